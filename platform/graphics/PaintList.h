#pragma once
// What the stateless painters (frame controls, edges, pen lines) produce:
// rectangles of colour, which a device context fills in one go per colour.
// Keeping the shapes as data makes the painters independent of the backend
// and lets tests read them directly.

#include "platform/graphics/Colors.h"
#include "platform/graphics/Types.h"

#include <span>
#include <string_view>
#include <vector>

namespace platform {

struct TPaintRect {
  TRect Rect;
  TColor Color = clBlack;
  // Not clNone: a checkerboard of Color and Dither, Color where x + y is
  // even (the classic latched-button face).
  TColor Dither = clNone;
};

using TPaintList = std::vector<TPaintRect>;

// One colour of a piece of pixel art: Letter stands for Color (dithered
// with Dither when that is not clNone). Letters without an entry are left
// out, so "." usually means "keep what is there".
struct TArtColor {
  char Letter;
  TColor Color;
  TColor Dither = clNone;
};

// Adds the rows of pixel art with its top-left corner at Origin, every
// pixel Scale by Scale, each run of one letter as one rectangle.
void AddPixelArt(TPaintList& Out, TPoint Origin, int Scale, std::span<const std::string_view> Rows,
                 std::span<const TArtColor> Colors);

} // namespace platform
