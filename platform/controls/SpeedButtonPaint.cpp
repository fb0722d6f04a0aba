// TSpeedButton, drawing: reads the state, never changes it. The face comes
// from DrawFrameControl (raised, pressed, latched) or, on a flat button,
// from DrawEdge once the pointer is over it; glyph and caption are placed
// by CalcButtonLayout and move a pixel down and right while pressed.

#include "platform/controls/SpeedButton.h"

#include "platform/controls/SpeedButtonLayout.h"
#include "platform/graphics/BitmapImage.h"
#include "platform/graphics/Gdi.h"

namespace platform {
namespace {

// The glyph of the given state in a strip of Count pictures; a missing
// latched one falls back to the pressed one, the others to the first.
int GlyphIndex(TButtonState State, int Count) {
  int Index = static_cast<int>(State);
  if (Index >= Count && State == bsExclusive) Index = static_cast<int>(bsDown);
  return Index < Count ? Index : 0;
}

// Pixels that stay visible in the grey, embossed copy: neither the
// transparent colour nor light (white highlights vanish, as they did).
bool IsInk(TColor Pixel, TColor Transparent) {
  if (Pixel == Transparent) return false;
  const int Light = (GetRValue(Pixel) * 30 + GetGValue(Pixel) * 59 + GetBValue(Pixel) * 11) / 100;
  return Light < 192;
}

} // namespace

TSize TSpeedButton::GlyphSize() const {
  if (FGlyph->Empty()) return {0, 0};
  return {FGlyph->GetWidth() / FNumGlyphs, FGlyph->GetHeight()};
}

void TSpeedButton::Paint() {
  HDC DC = GetCanvas()->GetHandle();
  const TButtonState State = GetState();
  TRect Rect = GetClientRect();
  PaintFace(DC, Rect, State);
  TSize TextSize{0, 0};
  const std::string Caption = GetCaption();
  if (!Caption.empty()) {
    TRect Measure{0, 0, Rect.Width(), 0};
    DrawText(DC, Caption, Measure, DT_CALCRECT | DT_SINGLELINE);
    TextSize = {Measure.Width(), Measure.Height()};
  }
  TButtonPlaces Places = CalcButtonLayout(Rect, GlyphSize(), TextSize, FLayout, FMargin, FSpacing);
  if (State == bsDown || State == bsExclusive) {
    Places.Glyph.X += 1;
    Places.Glyph.Y += 1;
    OffsetRect(Places.Text, 1, 1);
  }
  PaintGlyph(DC, Places.Glyph, State);
  if (!Caption.empty()) PaintCaption(DC, Places.Text, State);
}

// Rect shrinks to what the face leaves for glyph and caption.
void TSpeedButton::PaintFace(HDC DC, TRect& Rect, TButtonState State) const {
  const bool Pressed = State == bsDown, Latched = State == bsExclusive;
  if (!FFlat) {
    DrawFrameControl(DC, Rect, DFC_BUTTON,
                     DFCS_BUTTONPUSH | (Pressed ? DFCS_PUSHED : 0u) | (Latched ? DFCS_CHECKED : 0u));
    InflateRect(Rect, -2, -2);
    return;
  }
  TRect Edge = Rect;
  if (Latched) {
    // The latched face's dither, under the sunken ring.
    DrawFrameControl(DC, Rect, DFC_BUTTON, DFCS_BUTTONPUSH | DFCS_CHECKED | DFCS_FLAT);
    DrawEdge(DC, Edge, BDR_SUNKENOUTER, BF_RECT);
  } else if (Pressed) {
    DrawEdge(DC, Edge, BDR_SUNKENOUTER, BF_RECT);
  } else if (State == bsUp && FMouseInControl) {
    DrawEdge(DC, Edge, BDR_RAISEDINNER, BF_RECT);
  }
  InflateRect(Rect, -1, -1);
}

void TSpeedButton::PaintGlyph(HDC DC, TPoint At, TButtonState State) const {
  const TSize Size = GlyphSize();
  if (Size.cx <= 0 || Size.cy <= 0) return;
  const TColor Transparent = FGlyph->GetTransparentColor();
  if (State != bsDisabled || FNumGlyphs > 1) {
    const int Index = GlyphIndex(State, FNumGlyphs);
    DC->DrawBitmap(At.X, At.Y, FGlyph->GetHandle(), Bounds(Index * Size.cx, 0, Size.cx, Size.cy), Transparent);
    return;
  }
  // Embossed in grey: the ink in the highlight colour a pixel down and
  // right, then in the shadow colour on top.
  const TColor Light = TColor(ColorToRGB(clBtnHighlight));
  const TColor Dark = TColor(ColorToRGB(clBtnShadow));
  TColor Key = RGB(255, 0, 255);
  if (Key == Light || Key == Dark) Key = RGB(0, 255, 1);
  TBitmapImage Emboss(Size.cx + 1, Size.cy + 1);
  for (int Y = 0; Y <= Size.cy; ++Y)
    for (int X = 0; X <= Size.cx; ++X) Emboss.SetPixel(X, Y, Key);
  const TBitmapImage& Source = *FGlyph->GetHandle();
  for (int Y = 0; Y < Size.cy; ++Y)
    for (int X = 0; X < Size.cx; ++X)
      if (IsInk(Source.GetPixel(X, Y), Transparent)) Emboss.SetPixel(X + 1, Y + 1, Light);
  for (int Y = 0; Y < Size.cy; ++Y)
    for (int X = 0; X < Size.cx; ++X)
      if (IsInk(Source.GetPixel(X, Y), Transparent)) Emboss.SetPixel(X, Y, Dark);
  DC->DrawBitmap(At.X, At.Y, &Emboss, Bounds(0, 0, Size.cx + 1, Size.cy + 1), Key);
}

void TSpeedButton::PaintCaption(HDC DC, TRect Rect, TButtonState State) const {
  SetBkMode(DC, TRANSPARENT);
  constexpr unsigned Format = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
  if (State == bsDisabled) {
    TRect Lit = Rect;
    OffsetRect(Lit, 1, 1);
    SetTextColor(DC, clBtnHighlight);
    DrawText(DC, GetCaption(), Lit, Format);
    SetTextColor(DC, clBtnShadow);
  } else {
    SetTextColor(DC, clBtnText);
  }
  DrawText(DC, GetCaption(), Rect, Format);
}

} // namespace platform
