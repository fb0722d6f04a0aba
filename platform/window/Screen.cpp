/*
 * Composes pictures of the screen and of single windows by copying the top-level windows' surfaces
 * into fresh bitmaps. The desktop record's rectangle is where the screen size is kept, and a whole
 * capture reads it, fills the background and draws the windows over it. Pixel reads and PNG files
 * are made from such captures. The caret is inverted on the copy, so the windows' own surfaces
 * stay without it.
 */
#include "platform/window/Screen.h"

#include "platform/core/Exceptions.h"
#include "platform/graphics/CairoDC.h"
#include "platform/graphics/SurfacePNG.h"
#include "platform/window/Caret.h"
#include "platform/window/detail/Geometry.h"
#include "platform/window/detail/SystemInstance.h"

#include <algorithm>

namespace platform {
namespace {

using detail::Sys;
using detail::TWindowRecord;

// The caret in the root coordinates of its top-level window, clipped to
// where its owner can show it; empty when it does not show.
TRegion CaretInRoot(const TWindowRecord*& Root) {
  // Cleared first, so that the early return leaves a value that matches no window in InvertCaret.
  Root = nullptr;
  const TCaretInfo Caret = GetCaretInfo();
  TWindowRecord* Owner = detail::Wnd(Caret.Owner);
  if (!Caret.Visible || !Owner || !detail::IsShowing(*Owner)) return {};
  Root = detail::TWindowTable::Root(*Owner);
  TRect R = Caret.Rect;
  const TPoint O = detail::ClientOriginInRoot(*Owner);
  OffsetRect(R, O.X, O.Y);
  TRegion Area(R);
  Area.Intersect(detail::VisibleRegion(*Owner, true, false));
  return Area;
}

// RootAt is where the root's top left corner falls in DC. In the picture of a window at (30, 40)
// inside its root it is (-30, -40), and a caret at (35, 50) lands at (5, 10).
void InvertCaret(TCairoDC& DC, const TWindowRecord& Root, TPoint RootAt) {
  const TWindowRecord* CaretRoot = nullptr;
  TRegion Caret = CaretInRoot(CaretRoot);
  if (CaretRoot != &Root) return;
  Caret.Offset(RootAt.X, RootAt.Y);
  for (const TRect& R : Caret.Rects()) DC.InvertRect(R);
}

void DrawTopLevel(TCairoDC& DC, TWindowRecord& T) {
  TBitmapImage& Pixels = Sys().Surfaces.SurfaceOf(T);
  const TPoint At = T.Rect.TopLeft();
  DC.DrawBitmap(At.X, At.Y, &Pixels, Bounds(0, 0, Pixels.Width(), Pixels.Height()), clNone);
  // Done before the next window is drawn, so a window higher in the order covers this caret too.
  InvertCaret(DC, T, At);
}

// Throws where CaptureWindow would return nullptr, so a caller that has passed it can use the
// capture's result.
TWindowRecord& Live(HWND Wnd) {
  TWindowRecord* W = detail::Wnd(Wnd);
  if (!W || W->IsDesktop()) throw EInvalidOperation("Not a window");
  return *W;
}

} // namespace

void SetScreenSize(int Width, int Height) {
  Sys().Windows.Desktop().Rect = Bounds(0, 0, std::max(Width, 1), std::max(Height, 1));
}

TSize GetScreenSize() {
  const TRect& R = Sys().Windows.Desktop().Rect;
  return {R.Width(), R.Height()};
}

std::unique_ptr<TBitmapImage> CaptureScreen() {
  const TSize Size = GetScreenSize();
  auto Image = std::make_unique<TBitmapImage>(Size.cx, Size.cy);
  TCairoDC DC(Image->Surface());
  DC.FillRect(Bounds(0, 0, Size.cx, Size.cy), TLogBrush{clBackground, bsSolid});
  const std::vector<detail::TWindowPtr> TopLevels = Sys().Windows.TopLevels();
  // The list starts with the frontmost window; walking it backwards lets upper windows cover lower
  // ones.
  for (auto It = TopLevels.rbegin(); It != TopLevels.rend(); ++It)
    if ((*It)->Alive && (*It)->Visible()) DrawTopLevel(DC, **It);
  return Image;
}

std::unique_ptr<TBitmapImage> CaptureWindow(HWND Wnd) {
  TWindowRecord* W = detail::Wnd(Wnd);
  if (!W || W->IsDesktop()) return nullptr;
  TWindowRecord* Root = detail::TWindowTable::Root(*W);
  TBitmapImage& Pixels = Sys().Surfaces.SurfaceOf(*Root);
  const TPoint O = detail::WindowOriginInRoot(*W);
  // A window larger than its top-level window's bitmap shows only what
  // has pixels (huge windows are clipped, not allocated whole).
  const int Width = std::clamp(Pixels.Width() - O.X, 0, std::max(W->Rect.Width(), 0));
  // With a bitmap 600 high, a window 300 high at 500 gives 100 rows, and one at 700 gives 0.
  const int Height = std::clamp(Pixels.Height() - O.Y, 0, std::max(W->Rect.Height(), 0));
  auto Image = std::make_unique<TBitmapImage>(Width, Height);
  TCairoDC DC(Image->Surface());
  DC.DrawBitmap(0, 0, &Pixels, Bounds(O.X, O.Y, Width, Height), clNone);
  InvertCaret(DC, *Root, {-O.X, -O.Y});
  return Image;
}

// Each call composes the whole screen; to read many pixels, capture once and ask the image.
TColor GetScreenPixel(int X, int Y) { return CaptureScreen()->GetPixel(X, Y); }

void SaveScreenPNG(const std::string& Path) { SaveSurfaceToPNG(CaptureScreen()->Surface(), Path); }

void SaveWindowPNG(HWND Wnd, const std::string& Path) {
  Live(Wnd);
  SaveSurfaceToPNG(CaptureWindow(Wnd)->Surface(), Path);
}

} // namespace platform
