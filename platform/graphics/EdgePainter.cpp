/*
 * Turns edge flags into a list of coloured rectangles without drawing. PaintEdge picks a colour
 * pair for each ring and PaintRing appends its strips and shrinks the rectangle, so the inner ring
 * and the middle fill land inside what came before.
 */
#include "platform/graphics/EdgePainter.h"

#include "platform/graphics/GdiConsts.h"

namespace platform {
namespace {

struct TRingColors {
  TColor TopLeft;
  TColor BottomRight;
};

// The tests are in order of precedence: BF_MONO beats BF_FLAT, and both beat raised or sunken.
TRingColors OuterColors(unsigned Edge, unsigned Flags) {
  if (Flags & BF_MONO) return {clWindowFrame, clWindowFrame};
  if (Flags & BF_FLAT) return {clBtnShadow, clBtnShadow};
  if (Edge & BDR_RAISEDOUTER) return {(Flags & BF_SOFT) ? clBtnHighlight : cl3DLight, cl3DDkShadow};
  return {clBtnShadow, clBtnHighlight};
}

TRingColors InnerColors(unsigned Edge, unsigned Flags) {
  if (Flags & BF_MONO) return {clWindow, clWindow};
  if (Flags & BF_FLAT) return {clBtnFace, clBtnFace};
  if (Edge & BDR_RAISEDINNER) return {(Flags & BF_SOFT) ? cl3DLight : clBtnHighlight, clBtnShadow};
  return {cl3DDkShadow, cl3DLight};
}

} // namespace

void PaintRing(TPaintList& Out, TRect& Rect, TColor TopLeft, TColor BottomRight, unsigned Sides) {
  if (IsRectEmpty(Rect)) return;
  const TRect R = Rect;
  if (Sides & BF_TOP) Out.push_back({{R.Left, R.Top, R.Right, R.Top + 1}, TopLeft});
  if (Sides & BF_LEFT) Out.push_back({{R.Left, R.Top, R.Left + 1, R.Bottom}, TopLeft});
  if (Sides & BF_BOTTOM) Out.push_back({{R.Left, R.Bottom - 1, R.Right, R.Bottom}, BottomRight});
  if (Sides & BF_RIGHT) Out.push_back({{R.Right - 1, R.Top, R.Right, R.Bottom}, BottomRight});
  // Just the sides drawn move: 0,0,10,10 with top and left becomes 1,1,10,10. A single pixel with
  // all four sides turns inside out, 1,1,0,0, which is why emptiness is tested again before the
  // next ring or fill.
  if (Sides & BF_TOP) ++Rect.Top;
  if (Sides & BF_LEFT) ++Rect.Left;
  if (Sides & BF_BOTTOM) --Rect.Bottom;
  if (Sides & BF_RIGHT) --Rect.Right;
}

void PaintEdge(TPaintList& Out, TRect& Rect, unsigned Edge, unsigned Flags) {
  const unsigned Sides = Flags & BF_RECT;
  if (Edge & BDR_OUTER) {
    const TRingColors C = OuterColors(Edge, Flags);
    PaintRing(Out, Rect, C.TopLeft, C.BottomRight, Sides);
  }
  if (Edge & BDR_INNER) {
    const TRingColors C = InnerColors(Edge, Flags);
    PaintRing(Out, Rect, C.TopLeft, C.BottomRight, Sides);
  }
  if ((Flags & BF_MIDDLE) && !IsRectEmpty(Rect)) Out.push_back({Rect, (Flags & BF_MONO) ? clWindow : clBtnFace});
}

} // namespace platform
