// Unit UniList's registration: form files find TUniList by name, and the
// palette page "Zelmar" shows it.
#include "unilist/UniList.h"

#include "platform/core/ClassRegistry.h"

namespace UniList {

std::vector<const platform::TClassInfo*> PaletteClasses() { return {&TUniList::ClassInfo()}; }

// The palette itself comes with the design layer; until then the page's
// classes are registered for streaming and PaletteClasses names them.
void Register() { platform::RegisterClasses(PaletteClasses()); }

} // namespace UniList
