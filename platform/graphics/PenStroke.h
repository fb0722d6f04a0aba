#pragma once
// The pixels a pen covers, as rectangles: lines (end point excluded, as
// classic lines are, so a polyline draws each joint once) and the outline
// of Rectangle (inside the rectangle). Styled pens of width 1 alternate
// between On and Gap pixels: psDot is one on, one off; psDash six on, two
// off; psDashDot 6-2-1-2; psDashDotDot 6-2-1-2-1-2. Gap pixels take the
// background colour when the background mode is OPAQUE. Wider pens are
// solid, centred on horizontal and vertical lines.

#include "platform/graphics/GdiObjects.h"
#include "platform/graphics/Types.h"

#include <span>
#include <vector>

namespace platform {

struct TPenStrokes {
  std::vector<TRect> On;
  std::vector<TRect> Gaps;

  void Clear() {
    On.clear();
    Gaps.clear();
  }
};

void StrokeLine(TPenStrokes& Out, TPoint From, TPoint To, const TLogPen& Pen);
// The on and off lengths of a styled pen (empty for solid, clear and wide
// pens), starting with an on stretch.
std::span<const int> PenPattern(const TLogPen& Pen);
void StrokeFrame(TPenStrokes& Out, const TRect& Rect, const TLogPen& Pen);

} // namespace platform
