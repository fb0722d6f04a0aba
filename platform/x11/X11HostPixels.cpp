// Pixels from a window's bitmap to its X window, only the damaged part,
// with the caret inverted over them as on the composed screen; the cursor
// shape on every X window.
#include "platform/x11/CursorMap.h"
#include "platform/x11/X11HostImpl.h"

#include <X11/Xutil.h>
#include <cairo.h>

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace platform::x11 {

void TX11Host::SyncCaret() {
  THostCaret Now = HostCaretArea();
  if (Now == FCaret) return;
  // Where it was and where it is are drawn again (it is inverted there).
  for (const THostCaret* Spot : {&FCaret, &Now}) {
    auto It = Spot->Root ? FMirrors.find(Spot->Root) : FMirrors.end();
    if (It != FMirrors.end()) It->second.Damage.Add(Spot->Area);
  }
  FCaret = std::move(Now);
}

void TX11Host::PutPixels(TMirror& M, HWND Wnd) {
  if (M.Damage.Empty()) return;
  TBitmapImage* Image = WindowPixels(Wnd);
  if (!Image) {
    // Nothing drawn yet: what is there waits for the first paint.
    M.Damage.Take(Bounds(0, 0, 0, 0));
    return;
  }
  cairo_surface_t* Surface = Image->Surface();
  cairo_surface_flush(Surface);
  const unsigned char* Data = cairo_image_surface_get_data(Surface);
  const int Stride = cairo_image_surface_get_stride(Surface);
  if (!Data) return;
  const TRegion* Caret = FCaret.Root == Wnd ? &FCaret.Area : nullptr;
  const bool DirectPixels = FVisual->red_mask == 0xFF0000 && FVisual->green_mask == 0xFF00 &&
                            FVisual->blue_mask == 0xFF && (FDepth == 24 || FDepth == 32);
  for (const TRect& R : M.Damage.Take(Bounds(0, 0, Image->Width(), Image->Height()))) {
    const int Width = R.Width(), Height = R.Height();
    std::vector<std::uint32_t> Pixels(static_cast<std::size_t>(Width) * static_cast<std::size_t>(Height));
    for (int Y = 0; Y < Height; ++Y)
      std::memcpy(&Pixels[static_cast<std::size_t>(Y) * Width], Data + (R.Top + Y) * Stride + R.Left * 4,
                  static_cast<std::size_t>(Width) * 4);
    if (Caret)
      for (TRect C : Caret->Rects()) {
        if (!IntersectRect(C, C, R)) continue;
        for (int Y = C.Top; Y < C.Bottom; ++Y)
          for (int X = C.Left; X < C.Right; ++X)
            Pixels[static_cast<std::size_t>(Y - R.Top) * Width + (X - R.Left)] ^= 0x00FFFFFF;
      }
    XImage* I = nullptr;
    if (DirectPixels) {
      I = XCreateImage(FDisplay, FVisual, static_cast<unsigned>(FDepth), ZPixmap, 0,
                       reinterpret_cast<char*>(Pixels.data()), static_cast<unsigned>(Width),
                       static_cast<unsigned>(Height), 32, Width * 4);
      if (!I) continue;
      // The buffer is in this machine's byte order; Xlib swaps if the
      // server's differs.
      I->byte_order = std::endian::native == std::endian::little ? LSBFirst : MSBFirst;
    } else {
      I = XCreateImage(FDisplay, FVisual, static_cast<unsigned>(FDepth), ZPixmap, 0, nullptr,
                       static_cast<unsigned>(Width), static_cast<unsigned>(Height), 32, 0);
      if (!I) continue;
      I->data = static_cast<char*>(std::malloc(static_cast<std::size_t>(I->bytes_per_line) * Height));
      if (!I->data) {
        XDestroyImage(I);
        continue;
      }
      // Any other true-colour visual: each channel scaled into its mask.
      auto Channel = [](std::uint32_t Value, unsigned long Mask) -> unsigned long {
        if (!Mask) return 0;
        const int Shift = std::countr_zero(Mask);
        const unsigned long Max = Mask >> Shift;
        return ((Value * Max + 127) / 255) << Shift;
      };
      for (int Y = 0; Y < Height; ++Y)
        for (int X = 0; X < Width; ++X) {
          const std::uint32_t P = Pixels[static_cast<std::size_t>(Y) * Width + X];
          XPutPixel(I, X, Y,
                    Channel((P >> 16) & 0xFF, FVisual->red_mask) | Channel((P >> 8) & 0xFF, FVisual->green_mask) |
                        Channel(P & 0xFF, FVisual->blue_mask));
        }
    }
    XPutImage(FDisplay, M.Xid, FGc, I, 0, 0, R.Left, R.Top, static_cast<unsigned>(Width),
              static_cast<unsigned>(Height));
    if (DirectPixels) I->data = nullptr; // ours, in the vector
    XDestroyImage(I);
  }
}

Cursor TX11Host::CursorFor(TCursor Shape) {
  const unsigned FontShape = CursorFontShape(Shape);
  auto It = FCursors.find(FontShape);
  if (It != FCursors.end()) return It->second;
  Cursor C;
  if (FontShape == NoCursorShape) {
    // No shape: an empty one-pixel cursor.
    const char Empty = 0;
    Pixmap Blank = XCreateBitmapFromData(FDisplay, FRoot, &Empty, 1, 1);
    XColor Black{};
    C = XCreatePixmapCursor(FDisplay, Blank, Blank, &Black, &Black, 0, 0);
    XFreePixmap(FDisplay, Blank);
  } else {
    C = XCreateFontCursor(FDisplay, FontShape);
  }
  FCursors[FontShape] = C;
  return C;
}

void TX11Host::SyncCursor() {
  TCursor Shape = GetCursorShape();
  if (IsCursorHidden()) Shape = crNone;
  if (Shape == FCursorShape) return;
  FCursorShape = Shape;
  const Cursor C = CursorFor(Shape);
  for (auto& [Wnd, M] : FMirrors)
    if (M.Xid) XDefineCursor(FDisplay, M.Xid, C);
}

} // namespace platform::x11
