// The six 24 by 24 palette icons, one per class on the palette pages that
// has a picture of its own, drawn as rows of palette letters: a data set
// over the navigator's buttons, the inspector's two columns, a button that
// starts and stops, a button with a check box, an edit with its drop-down
// button, and a list of check boxes in an outline.
#include "package/PackageResources.h"

#include "platform/graphics/BitmapResources.h"

#include <iterator>

namespace Zelmar {

using namespace platform;

namespace {

using TRows = std::string_view[24];

// One palette serves all six icons. Two letters may share a colour: '.' and 's' are both silver,
// so the ground outside a drawing matches a button's face, and 'w' and 'Y' are both white. A
// letter used in a row needs an entry here.
constexpr TPaletteEntry IconPalette[] = {
    {'.', clSilver}, {'s', clSilver}, {'#', clBlack}, {'w', clWhite},  {'g', clGray},  {'b', clNavy},
    {'B', clBlue},   {'G', clGreen},  {'r', clRed},   {'y', clYellow}, {'Y', clWhite}, {'o', clOlive},
};

// clang-format off
constexpr TRows DBJumpIcon = {
    "........########........",
    "......##YYYYYYYY##......",
    ".....#YYYYYYYYYYYY#.....",
    ".....##YYYYYYYYYY##.....",
    ".....#y##########y#.....",
    ".....#yyyyyyyyyyyy#.....",
    ".....#yyyyyyyyyyyy#.....",
    ".....##yyyyyyyyyy##.....",
    ".....#o##########o#.....",
    ".....#yyyyyyyyyyyy#.....",
    "......##yyyyyyyy##......",
    "........########........",
    "........................",
    "wwwwwww#gggggggwwwwwwww#",
    "wsssssg#g######wwsssssg#",
    "ws#s#sg#g#w#wwwwwss#s#g#",
    "ws###sg#g###wwwwwss###g#",
    "ws###sg#g#####wwwss###g#",
    "ws###sg#g#w#wwwwwss###g#",
    "ws#s#sg#g#w#wwwwwss#s#g#",
    "wsssssg#g#wwwwwwwsssssg#",
    "wgggggg#g#wwwwwwwgggggg#",
    "########wwwwwwww########",
    "........................",
};

// Column 11 divides names from values. Each item takes three rows and a grey line below, starting
// at rows 2, 6, 10, 14 and 18; the navy name at rows 10 to 12 is the selected item.
constexpr TRows PropListBoxIcon = {
    "gggggggggggggggggggggggw",
    "g######################w",
    "g#sssssssssgsssssssssssw",
    "g#ss######sgsBBBBBBBBssw",
    "g#sssssssssgsssssssssssw",
    "g#gggggggggggggggggggggw",
    "g##ssssssssgsssssssssssw",
    "g##s######sgsBBBBBBBBssw",
    "g##ssssssssgsssssssssssw",
    "g#gggggggggggggggggggggw",
    "g#bbbbbbbbbgwwwwwwwwwwww",
    "g#bbwwwwwbbgw#######wwww",
    "g#bbbbbbbbbgwwwwwwwwwwww",
    "g#gggggggggggggggggggggw",
    "g#sssssssssgsssssssssssw",
    "g#ss######sgsBBBBBBBBssw",
    "g#sssssssssgsssssssssssw",
    "g#gggggggggggggggggggggw",
    "g##ssssssssgsssssssssssw",
    "g#########sgsBBBBBBBBssw",
    "g##ssssssssgsssssssssssw",
    "g#gggggggggggggggggggggw",
    "g#gggggggggggggggggggggw",
    "wwwwwwwwwwwwwwwwwwwwwwww",
};

// The button fills rows 4 to 19, with four blank rows above and below. The green triangle widens
// from one pixel at row 7 to five at row 11 and narrows again to row 15; the red square is six by
// six, rows 8 to 13.
constexpr TRows StartButtonIcon = {
    "........................",
    "........................",
    "........................",
    "........................",
    "wwwwwwwwwwwwwwwwwwwwwww#",
    "wsssssssssssssssssssssg#",
    "wsssssssssssssssssssssg#",
    "wssGssssssssssssssssssg#",
    "wssGGssssssssssrrrrrrsg#",
    "wssGGGsssssssssrrrrrrsg#",
    "wssGGGGssssssssrrrrrrsg#",
    "wssGGGGGsssssssrrrrrrsg#",
    "wssGGGGssssssssrrrrrrsg#",
    "wssGGGsssssssssrrrrrrsg#",
    "wssGGsssssssssssssssssg#",
    "wssGssssss#ss#ssssssssg#",
    "wssssssss######sssssssg#",
    "wsssssssss#ss#ssssssssg#",
    "wgggggggggggggggggggggg#",
    "########################",
    "........................",
    "........................",
    "........................",
    "........................",
};

// Same button frame as StartButtonIcon, rows 4 to 19. The check box is seven by seven, from column
// 3 and row 8, and the two black bars to its right stand for text.
constexpr TRows UniButtonIcon = {
    "........................",
    "........................",
    "........................",
    "........................",
    "wwwwwwwwwwwwwwwwwwwwwww#",
    "wsssssssssssssssssssssg#",
    "wsssssssssssssssssssssg#",
    "wsssssssssssssssssssssg#",
    "wss#######ssssssssssssg#",
    "wss#wwww##ssssssssssssg#",
    "wss#www###ss########ssg#",
    "wss##w##w#ssssssssssssg#",
    "wss####ww#ss######ssssg#",
    "wss#w#www#ssssssssssssg#",
    "wss#######ssssssssssssg#",
    "wsssssssssssssssssssssg#",
    "wsssssssssssssssssssssg#",
    "wsssssssssssssssssssssg#",
    "wgggggggggggggggggggggg#",
    "########################",
    "........................",
    "........................",
    "........................",
    "........................",
};

// The edit takes rows 5 to 18. The arrow on its button shrinks from five pixels to three to one
// over rows 10 to 12.
constexpr TRows UniEditIcon = {
    "........................",
    "........................",
    "........................",
    "........................",
    "........................",
    "gggggggggggggggggggggggw",
    "g######################w",
    "g#wwwwwwwwwwwwwwwwwww#ww",
    "g#wwwwwwwww#wwwsssssg#ww",
    "g#wwwwwwwww#wwwsssssg#ww",
    "g#wwwwwwwww#www#####g#ww",
    "g#ww######w#wwws###sg#ww",
    "g#ww######w#wwwss#ssg#ww",
    "g#wwwwwwwww#wwwsssssg#ww",
    "g#wwwwwwwww#wwwsssssg#ww",
    "g#wwwwwwwww#wwwgggggg#ww",
    "g#wwwwwwwwwwww########ww",
    "g#wwwwwwwwwwwwwwwwwwwwww",
    "wwwwwwwwwwwwwwwwwwwwwwww",
    "........................",
    "........................",
    "........................",
    "........................",
    "........................",
};

// The upper box spans rows 3 to 9; the two indented ones span rows 10 to 16 and 16 to 22, sharing
// row 16 as a border. The grey line in column 6 branches at rows 13 and 19, the middle row of each
// indented box.
constexpr TRows UniListIcon = {
    "gggggggggggggggggggggggw",
    "g######################w",
    "g#wwwwwwwwwwwwwwwwwwwwww",
    "g#w#######wwwwwwwwwwwwww",
    "g#w#wwww##wwwwwwwwwwwwww",
    "g#w#www###wwbbbbbbbbbwww",
    "g#w##w##w#wwbbbbbbbbbwww",
    "g#w####ww#wwwwwwwwwwwwww",
    "g#w#w#www#wwwwwwwwwwwwww",
    "g#w#######wwwwwwwwwwwwww",
    "g#wwwwgww#######wwwwwwww",
    "g#wwwwgww#wwwww#wwwwwwww",
    "g#wwwwgww#wwwww#wwbbbbww",
    "g#wwwwggg#wwwww#wwbbbbww",
    "g#wwwwgww#wwwww#wwwwwwww",
    "g#wwwwgww#wwwww#wwwwwwww",
    "g#wwwwgww#######wwwwwwww",
    "g#wwwwgww#wwww##wwwwwwww",
    "g#wwwwgww#www###wwbbbbww",
    "g#wwwwggg##w##w#wwbbbbww",
    "g#wwwwwww####ww#wwwwwwww",
    "g#wwwwwww#w#www#wwwwwwww",
    "g#wwwwwww#######wwwwwwww",
    "wwwwwwwwwwwwwwwwwwwwwwww",
};
// clang-format on

struct TIcon {
  // The resource name, used alike to register the icon and to take it back.
  std::string_view Name;
  // A reference to the constant array above, so the rows are not copied. The type fixes 24 rows:
  // one too many does not compile, but a missing one becomes an empty string without an error.
  const TRows& Rows;
};

// The three functions below walk this table, so an icon added here is listed, registered and
// unregistered without further changes.
constexpr TIcon Icons[] = {
    {"TDBJUMP", DBJumpIcon},       {"TPROPLISTBOX", PropListBoxIcon}, {"TSTARTBUTTON", StartButtonIcon},
    {"TUNIBUTTON", UniButtonIcon}, {"TUNIEDIT", UniEditIcon},         {"TUNILIST", UniListIcon},
};

} // namespace

// The views point at string literals, not at the vector, so a name may be kept after the vector is
// gone.
std::vector<std::string_view> PaletteIconNames() {
  std::vector<std::string_view> Names;
  for (const TIcon& Icon : Icons) Names.push_back(Icon.Name);
  return Names;
}

void RegisterPaletteIcons() {
  for (const TIcon& Icon : Icons)
    RegisterBitmapResource(Icon.Name, PaletteIconSize, PaletteIconSize, Icon.Rows, IconPalette);
}

// Removes by name alone, so it must see the same names that RegisterPaletteIcons used.
void UnregisterPaletteIcons() {
  for (const TIcon& Icon : Icons) UnregisterBitmapResource(Icon.Name);
}

} // namespace Zelmar
