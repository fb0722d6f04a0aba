#pragma once
// Where a speed button puts its glyph and caption: a pure function of the
// client rectangle, the two sizes and the layout properties, so tests can
// walk its cases directly.
//
//   Margin  -1: glyph and caption centred as a block; else the glyph sits
//           Margin pixels from the edge that Layout names
//   Spacing -1: the room left is shared evenly (margin, gap, margin); else
//           the gap between glyph and caption
// Without a glyph or without a caption there is no gap. Across the layout
// direction both are centred.

#include "platform/graphics/Types.h"

#include <cstdint>

namespace platform {

enum TButtonLayout : std::uint8_t;

struct TButtonPlaces {
  TPoint Glyph; // top-left corner of the glyph
  TRect Text;   // the caption's box
};

TButtonPlaces CalcButtonLayout(const TRect& Client, TSize GlyphSize, TSize TextSize, TButtonLayout Layout, int Margin,
                               int Spacing);

} // namespace platform
