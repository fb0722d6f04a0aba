#pragma once
// The bitmap resources of the program: pictures compiled in as rows of
// palette letters, which units register when they start and controls load
// by name or number (TBitmap::LoadFromResourceName, LoadBitmap). Names are
// compared without regard to letter case, as resource names always were.
//
//   const std::string_view Rows[] = {"#..#", ".##.", ".##.", "#..#"};
//   const TPaletteEntry Palette[] = {{'#', clBlack}, {'.', clWhite}};
//   RegisterBitmapResource("MSB_DELETE", 4, 4, Rows, Palette);

#include "platform/graphics/BitmapImage.h"
#include "platform/graphics/Colors.h"

#include <memory>
#include <span>
#include <string_view>

namespace platform {

struct TPaletteEntry {
  char Letter;
  TColor Color;
};

// Checks the picture (Height rows of Width letters, every letter in the
// palette) and raises EInvalidGraphic naming the resource and the place of
// the first fault. A resource registered again is replaced.
void RegisterBitmapResource(std::string_view Name, int Width, int Height, std::span<const std::string_view> Rows,
                            std::span<const TPaletteEntry> Palette);
void RegisterBitmapResource(int Id, int Width, int Height, std::span<const std::string_view> Rows,
                            std::span<const TPaletteEntry> Palette);
void UnregisterBitmapResource(std::string_view Name);
void UnregisterBitmapResource(int Id);

bool HasBitmapResource(std::string_view Name);
bool HasBitmapResource(int Id);

// A new bitmap of the resource; an unknown resource raises EResNotFound
// naming it ("Resource MSB_FIRST not found").
std::unique_ptr<TBitmapImage> LoadBitmapResource(std::string_view Name);
std::unique_ptr<TBitmapImage> LoadBitmapResource(int Id);

// The system's own bitmaps (OBM_CHECKBOXES); nullptr for an unknown number.
std::unique_ptr<TBitmapImage> LoadSystemBitmap(int Id);

} // namespace platform
