// Unit ZikJump's resources and registration: the ten 8 by 8 button glyphs
// (black on white, white transparent), the classes for form files and the
// palette, and the property editors the unit offers.
#include "navigator/ZikJump.h"

#include "platform/core/ClassRegistry.h"
#include "platform/design/Palette.h"
#include "platform/design/PropEdits.h"
#include "platform/graphics/BitmapResources.h"

#include <string>
#include <string_view>

namespace ZikJump {

using namespace platform;

namespace {

using TRows = std::string_view[8];

constexpr TRows Glyphs[10] = {
    {"....#.#.", "...##.#.", "..###.#.", ".####.#.", ".####.#.", "..###.#.", "...##.#.", "....#.#."},
    {"....#...", "...##...", "..###...", ".####...", ".####...", "..###...", "...##...", "....#..."},
    {"...#....", "...##...", "...###..", "...####.", "...####.", "...###..", "...##...", "...#...."},
    {".#.#....", ".#.##...", ".#.###..", ".#.####.", ".#.####.", ".#.###..", ".#.##...", ".#.#...."},
    {"........", "..####..", ".######.", ".######.", ".######.", ".######.", "..####..", "........"},
    {"##....##", ".##..##.", "..####..", "...##...", "..####..", ".##..##.", "##....##", "........"},
    {"..#..#..", "...##...", "...##...", "...##...", "...##...", "...##...", "...##...", "..#..#.."},
    {"........", ".......#", "......##", ".....##.", "#...##..", "##.##...", ".###....", "..#....."},
    {"..#.....", ".##.....", "#######.", ".##....#", "..#....#", ".......#", "...####.", "........"},
    {".....#..", ".....##.", ".#######", "#....##.", "#....#..", "#.......", ".####...", "........"},
};

constexpr TPaletteEntry Palette[] = {{'#', clBlack}, {'.', clWhite}};

} // namespace

void RegisterGlyphs() {
  // The prefix and name built here are built again in Zelmar::UnregisterResources, so a change to
  // one needs the other or the glyphs stay registered.
  for (int I = 0; I < 10; ++I) RegisterBitmapResource(std::string("MSB_") + ButtonNames[I], 8, 8, Glyphs[I], Palette);
}

// Package.cpp asks for this list again when the unit stops, to take the same classes out of the
// registry.
std::vector<const TClassInfo*> PaletteClasses() { return {&TDBJump::ClassInfo()}; }

// The package start has already registered the glyphs through RegisterResources; the call here
// lets a host that runs only this procedure have them too.
void Register() {
  RegisterGlyphs();
  RegisterClasses(PaletteClasses());
  RegisterComponents(PalettePage, PaletteClasses());
  RegisterPropertyEditor(TypeInfoOf<TMemo*>(), &TDBJump::ClassInfo(), "Editor", EditorClassOf<TClassProperty>());
}

} // namespace ZikJump
