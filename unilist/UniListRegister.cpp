// Unit UniList's registration: form files find TUniList by name, and the
// palette page "Zelmar" shows it.
#include "unilist/UniList.h"

#include "platform/core/ClassRegistry.h"
#include "platform/design/Palette.h"

namespace UniList {

std::vector<const platform::TClassInfo*> PaletteClasses() { return {&TUniList::ClassInfo()}; }

// TPopupListBox is a part of other controls, never placed by itself: it
// stays off the palette.
void Register() {
  platform::RegisterClasses(PaletteClasses());
  platform::RegisterComponents("Zelmar", PaletteClasses());
}

} // namespace UniList
