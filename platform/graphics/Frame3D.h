#pragma once
// Frame3D: Width rings of a 3-D frame just inside Rect, drawn with the
// canvas's pen (its width set to 1): the left and top edges in TopColor,
// the right and bottom edges and the top-right and bottom-left corners in
// BottomColor. Rect shrinks past the rings.

#include "platform/graphics/Canvas.h"

namespace platform {

void Frame3D(TCanvas* Canvas, TRect& Rect, TColor TopColor, TColor BottomColor, std::int32_t Width);

} // namespace platform
