/*
 * Carries out canvas drawing by forwarding it to a device context, after making sure that the
 * context has the tools the call depends on. Drawing and queries go through Require, which obtains
 * a context if there is none and selects just the tools whose bits are missing from FState. A
 * change to a tool only clears its bit, so the work waits for the next call that needs it. Drawing
 * methods end with Changed, which raises the event; bitmap methods return early without it when
 * there is nothing to draw.
 */
#include "platform/graphics/Canvas.h"

#include "platform/core/Exceptions.h"
#include "platform/core/Published.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/BitmapImage.h"
#include "platform/graphics/CairoDC.h"
#include "platform/graphics/GdiConsts.h"

#include <algorithm>

namespace platform {

const TClassInfo& TCanvas::ClassInfo() { return ClassInfoOf<TCanvas, TPersistent>("TCanvas"); }

TCanvas::TCanvas()
    : FFont(std::make_unique<TFont>()), FPen(std::make_unique<TPen>()), FBrush(std::make_unique<TBrush>()) {
  // The canvas owns its tools and they call back into it: changing a font, pen or brush through
  // its getter is noticed just like assigning a new one.
  FFont->SetOnChange(TNotifyEvent(this, &TCanvas::FontChanged));
  FPen->SetOnChange(TNotifyEvent(this, &TCanvas::PenChanged));
  FBrush->SetOnChange(TNotifyEvent(this, &TCanvas::BrushChanged));
}

TCanvas::~TCanvas() = default;

// An override has to attach a context with SetHandle; Require looks at FHandle again afterwards
// and raises the same error if it is still null.
void TCanvas::CreateHandle() { throw EInvalidGraphicOperation("Canvas does not allow drawing"); }

void TCanvas::SetHandle(HDC Value) {
  // Setting the same context again keeps the record of selected tools.
  if (Value == FHandle) return;
  FHandle = Value;
  // Nothing is known about a new context, so the tool bits are dropped and each tool is selected
  // again when first needed.
  FState = Value ? unsigned(HandleValid) : 0u;
}

HDC TCanvas::GetHandle() { return Require(AllValid); }

HDC TCanvas::Require(unsigned State) {
  if (!FHandle) {
    CreateHandle();
    if (!FHandle) throw EInvalidGraphicOperation("Canvas does not allow drawing");
  }
  // Only what is asked for and not yet valid: State 9 (handle and brush) with FState 3 (handle and
  // font) leaves 8, the brush, and FState ends as 11.
  const unsigned Needed = State & ~FState;
  if (Needed & FontValid) {
    FHandle->SelectFont(FFont->LogFont());
    FHandle->SetTextColor(FFont->GetColor());
  }
  if (Needed & PenValid) {
    // The pen's mode becomes the context's raster operation, so it is set along with the pen and
    // shares its bit.
    FHandle->SelectPen(FPen->LogPen());
    FHandle->SetROP2(PenModeToROP2(FPen->GetMode()));
  }
  if (Needed & BrushValid) {
    // The brush also decides the background behind text and in the gaps of styled lines: opaque in
    // its colour when solid, none otherwise. Selecting it overwrites a background mode set
    // directly on the context.
    const TLogBrush& Brush = FBrush->LogBrush();
    FHandle->SelectBrush(Brush);
    FHandle->SetBkColor(Brush.Color);
    FHandle->SetBkMode(Brush.Style == bsSolid ? OPAQUE : TRANSPARENT);
  }
  FState |= State | HandleValid;
  return FHandle;
}

// Keeps the context itself and forgets only the tools.
void TCanvas::Refresh() { FState &= HandleValid; }

// The three handlers touch no context, so a tool may change while none is attached.
void TCanvas::FontChanged(TObject*) { FState &= ~unsigned(FontValid); }
void TCanvas::PenChanged(TObject*) { FState &= ~unsigned(PenValid); }
void TCanvas::BrushChanged(TObject*) { FState &= ~unsigned(BrushValid); }

void TCanvas::Changed() {
  if (FOnChange) FOnChange(this);
}

TPoint TCanvas::GetPenPos() { return Require(HandleValid)->GetCurrentPosition(); }

TRect TCanvas::GetClipRect() {
  TRect R;
  Require(HandleValid)->GetClipBox(R);
  return R;
}

TColor TCanvas::GetPixels(std::int32_t X, std::int32_t Y) { return Require(HandleValid)->GetPixel(X, Y); }

void TCanvas::SetPixels(std::int32_t X, std::int32_t Y, TColor Color) {
  Require(HandleValid | PenValid)->SetPixel(X, Y, Color);
  Changed();
}

void TCanvas::FillRect(const TRect& Rect) {
  Require(HandleValid | BrushValid)->FillRect(Rect, FBrush->LogBrush());
  Changed();
}

void TCanvas::FrameRect(const TRect& Rect) {
  Require(HandleValid | BrushValid)->FrameRect(Rect, FBrush->LogBrush());
  Changed();
}

void TCanvas::Rectangle(std::int32_t X1, std::int32_t Y1, std::int32_t X2, std::int32_t Y2) {
  Require(HandleValid | PenValid | BrushValid)->Rectangle({X1, Y1, X2, Y2});
  Changed();
}

void TCanvas::MoveTo(std::int32_t X, std::int32_t Y) { Require(HandleValid)->MoveTo(X, Y); }

void TCanvas::LineTo(std::int32_t X, std::int32_t Y) {
  // The brush is needed even for a line, because it supplies the background colour and mode for
  // the gaps of a styled pen.
  Require(HandleValid | PenValid | BrushValid)->LineTo(X, Y);
  Changed();
}

void TCanvas::Polyline(std::span<const TPoint> Points) {
  if (Points.empty()) return;
  HDC DC = Require(HandleValid | PenValid | BrushValid);
  // MoveTo returns the position it replaces, which is put back after the last line. A single point
  // draws no line but still raises the change event.
  const TPoint Kept = DC->MoveTo(Points[0].X, Points[0].Y);
  for (std::size_t I = 1; I < Points.size(); ++I) DC->LineTo(Points[I].X, Points[I].Y);
  DC->MoveTo(Kept.X, Kept.Y);
  Changed();
}

void TCanvas::TextOut(std::int32_t X, std::int32_t Y, const std::string& Text) {
  HDC DC = Require(HandleValid | FontValid | BrushValid);
  DC->ExtTextOut(X, Y, 0, nullptr, Text);
  // The move comes after the text and uses the width measured in the font that Require has just
  // selected; Y stays the same.
  DC->MoveTo(X + DC->GetTextExtentPoint(Text).cx, Y);
  Changed();
}

void TCanvas::TextRect(const TRect& Rect, std::int32_t X, std::int32_t Y, const std::string& Text) {
  HDC DC = Require(HandleValid | FontValid | BrushValid);
  // ETO_OPAQUE fills with the background colour, which Require took from the brush, so a hatched
  // brush gives a plain fill here.
  const unsigned Options = ETO_CLIPPED | (FBrush->GetStyle() != bsClear ? ETO_OPAQUE : 0u);
  DC->ExtTextOut(X, Y, Options, &Rect, Text);
  Changed();
}

TSize TCanvas::TextExtent(const std::string& Text) {
  return Require(HandleValid | FontValid)->GetTextExtentPoint(Text);
}

void TCanvas::Draw(std::int32_t X, std::int32_t Y, TBitmap* Bitmap) {
  if (!Bitmap || Bitmap->Empty()) return;
  // From here on clNone stands for a bitmap without a transparent colour.
  const TColor Transparent = Bitmap->GetTransparent() ? Bitmap->GetTransparentColor() : clNone;
  const TRect Whole = Bounds(0, 0, Bitmap->GetWidth(), Bitmap->GetHeight());
  // A transparent bitmap takes this way whatever the copy mode, which is then ignored.
  if (Transparent != clNone || FCopyMode == cmSrcCopy) {
    Require(HandleValid)->DrawBitmap(X, Y, Bitmap->GetHandle(), Whole, Transparent);
  } else {
    // BitBlt reads from a context, so the bitmap's surface gets a temporary one. The brush is
    // selected as well because some copy modes, such as cmPatCopy, combine with it.
    TCairoDC Source(Bitmap->GetHandle()->Surface());
    Require(HandleValid | BrushValid)
        ->BitBlt(X, Y, Whole.Width(), Whole.Height(), &Source, 0, 0, static_cast<std::uint32_t>(FCopyMode));
  }
  Changed();
}

void TCanvas::StretchDraw(const TRect& Rect, TBitmap* Bitmap) {
  if (!Bitmap || Bitmap->Empty()) return;
  const TColor Transparent = Bitmap->GetTransparent() ? Bitmap->GetTransparentColor() : clNone;
  TCairoDC Source(Bitmap->GetHandle()->Surface());
  HDC DC = Require(HandleValid | BrushValid);
  if (Transparent == clNone) {
    DC->StretchBlt(Rect.Left, Rect.Top, Rect.Width(), Rect.Height(), &Source, 0, 0, Bitmap->GetWidth(),
                   Bitmap->GetHeight(), static_cast<std::uint32_t>(FCopyMode));
  } else {
    // Scaled first, so the transparent colour is left out at the new size;
    // only the part that can show is scaled.
    const TRect Whole{std::min(Rect.Left, Rect.Right), std::min(Rect.Top, Rect.Bottom), std::max(Rect.Left, Rect.Right),
                      std::max(Rect.Top, Rect.Bottom)};
    TRect Clip, Shown;
    DC->GetClipBox(Clip);
    // With nothing visible no scaled bitmap is made, though the change event is still raised.
    if (IntersectRect(Shown, Whole, Clip)) {
      TBitmapImage Scaled(Shown.Width(), Shown.Height());
      TCairoDC ScaledDC(Scaled.Surface());
      // Shifted so that the visible part falls on the small bitmap: with Rect.Left = 100 and the
      // clip from 300 to 500, scaling starts at -200 in a bitmap 200 wide.
      ScaledDC.StretchBlt(Rect.Left - Shown.Left, Rect.Top - Shown.Top, Rect.Width(), Rect.Height(), &Source, 0, 0,
                          Bitmap->GetWidth(), Bitmap->GetHeight(), SRCCOPY);
      DC->DrawBitmap(Shown.Left, Shown.Top, &Scaled, Bounds(0, 0, Shown.Width(), Shown.Height()), Transparent);
    }
  }
  Changed();
}

void TCanvas::CopyRect(const TRect& Dest, TCanvas* Canvas, const TRect& Source) {
  if (!Canvas) return;
  // The source canvas has to have a context or be able to create one, else this raises before
  // anything is drawn.
  HDC From = Canvas->GetHandle();
  Require(HandleValid | BrushValid)
      ->StretchBlt(Dest.Left, Dest.Top, Dest.Width(), Dest.Height(), From, Source.Left, Source.Top, Source.Width(),
                   Source.Height(), static_cast<std::uint32_t>(FCopyMode));
  Changed();
}

void TCanvas::BrushCopy(const TRect& Dest, TBitmap* Bitmap, const TRect& Source, TColor Color) {
  // Source sizes must be positive, since Map divides by them.
  if (!Bitmap || Bitmap->Empty() || Source.Width() <= 0 || Source.Height() <= 0) return;
  // Only the part of Source on the bitmap has pixels; Dest shrinks alike.
  TRect Part;
  if (!IntersectRect(Part, Source, Bounds(0, 0, Bitmap->GetWidth(), Bitmap->GetHeight()))) return;
  const auto Map = [](std::int32_t V, std::int32_t From, std::int32_t FromSize, std::int32_t To, std::int32_t ToSize) {
    // The product is taken in 64 bits, so large rectangles do not overflow. With Source.Left =
    // -10, a source width of 100 and a Dest from 50 that is 200 wide, bitmap column 0 lands at 50
    // + 10 * 200 / 100 = 70.
    return static_cast<std::int32_t>(To + std::int64_t(V - From) * ToSize / FromSize);
  };
  const TRect Into{Map(Part.Left, Source.Left, Source.Width(), Dest.Left, Dest.Width()),
                   Map(Part.Top, Source.Top, Source.Height(), Dest.Top, Dest.Height()),
                   Map(Part.Right, Source.Left, Source.Width(), Dest.Left, Dest.Width()),
                   Map(Part.Bottom, Source.Top, Source.Height(), Dest.Top, Dest.Height())};
  // The brush under the bitmap with Color left out, then copied as a whole.
  TBitmapImage Under(Part.Width(), Part.Height());
  TCairoDC UnderDC(Under.Surface());
  // Composed at the bitmap's own size, so Color is compared with original pixels and the brush is
  // scaled together with the picture.
  UnderDC.FillRect(Bounds(0, 0, Part.Width(), Part.Height()), TLogBrush{FBrush->GetColor(), FBrush->GetStyle()});
  UnderDC.DrawBitmap(0, 0, Bitmap->GetHandle(), Part, Color);
  // The brush is already part of the picture, so only the context is required, and the canvas's
  // copy mode plays no part.
  Require(HandleValid)
      ->StretchBlt(Into.Left, Into.Top, Into.Width(), Into.Height(), &UnderDC, 0, 0, Part.Width(), Part.Height(),
                   SRCCOPY);
  Changed();
}

void TCanvas::DrawFocusRect(const TRect& Rect) {
  Require(HandleValid | BrushValid)->DrawFocusRect(Rect);
  Changed();
}

} // namespace platform
