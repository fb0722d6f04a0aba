#pragma once
// The 3-D borders of DrawEdge as coloured rectangles. Each ring is one
// pixel: the top and left sides in the ring's light colour, then the
// bottom and right sides in its dark colour, so the top-right and
// bottom-left corners take the dark colour, as on classic buttons.
//
//   ring          top-left      bottom-right
//   raised outer  3-D light     3-D dark shadow   (BF_SOFT: highlight)
//   raised inner  highlight     shadow            (BF_SOFT: 3-D light)
//   sunken outer  shadow        highlight
//   sunken inner  3-D dark      3-D light
//
// BF_FLAT draws the outer ring in the shadow colour and the inner one in
// the face colour, BF_MONO both in the frame and window colours.

#include "platform/graphics/PaintList.h"

namespace platform {

// Rect shrinks past the rings drawn (the caller decides whether to keep it,
// as BF_ADJUST asks).
void PaintEdge(TPaintList& Out, TRect& Rect, unsigned Edge, unsigned Flags);

// One ring on the sides in Sides (BF_LEFT ...), shrinking Rect past it.
void PaintRing(TPaintList& Out, TRect& Rect, TColor TopLeft, TColor BottomRight, unsigned Sides);

} // namespace platform
