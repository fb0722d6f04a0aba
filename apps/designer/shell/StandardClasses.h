#pragma once
// The platform's own controls as the designer offers them: on the palette
// page "Standard" and in the class registry, so that form files may name
// them, together with the form and menu classes every form file needs.
// Registered under the unit "Designer", so that UnregisterStandardClasses
// takes back exactly these.

#include "platform/core/ClassInfo.h"

#include <vector>

namespace designer {

inline constexpr const char* StandardPage = "Standard";

// The classes of the page, in its order.
std::vector<const platform::TClassInfo*> StandardClasses();

// Call after the package's Register procedures, so the page comes last.
void RegisterStandardClasses();
void UnregisterStandardClasses();

} // namespace designer
