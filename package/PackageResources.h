#pragma once
// The package's resources, registered when the package loads and taken
// back when it unloads: the navigator's ten glyphs (MSB_FIRST ..
// MSB_REFRESH), the edit's glyphs 2 to 5, the calculator's texts and the
// six palette icons. The string-list editor's form and texts come with
// unit Sed's start.

#include <string_view>
#include <vector>

namespace Zelmar {

inline constexpr int PaletteIconSize = 24;

// The palette icons' resource names, the class names in capitals:
// TDBJUMP, TPROPLISTBOX, TSTARTBUTTON, TUNIBUTTON, TUNIEDIT, TUNILIST.
std::vector<std::string_view> PaletteIconNames();
void RegisterPaletteIcons();
void UnregisterPaletteIcons();

void RegisterResources();
void UnregisterResources();

} // namespace Zelmar
