#pragma once
// The component palette: the pages a package puts its component classes
// on, kept so that a designer program can list them. A page exists while
// it holds a class; pages keep the order of their first registration and
// classes the order they were registered in. Registrations belong to the
// current unit (PropEdits.h, BeginUnitRegistration) and go when it is
// unregistered.

#include "platform/core/ClassInfo.h"

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Puts Classes on Page. A class already on that page stays where it is;
// an empty page name or a null class raises EComponentError, registering
// nothing.
void RegisterComponents(std::string_view Page, std::span<const TClassInfo* const> Classes);
void RegisterComponents(std::string_view Page, std::initializer_list<const TClassInfo*> Classes);

std::vector<std::string> GetPalettePages();
// The classes on Page (letter case ignored), in registration order.
std::vector<const TClassInfo*> GetPaletteClasses(std::string_view Page);

} // namespace platform
