/*
 * Offers classic GDI calls as free functions that forward to the device context they are given.
 * With a null context, the drawing and query calls return their failure value (0, false, clNone,
 * RGN_ERROR or nullptr) and leave output arguments untouched. Bitmaps and memory contexts are
 * created here as raw pointers that the caller owns and gives back through DeleteObject and
 * DeleteDC.
 */
#include "platform/graphics/Gdi.h"

#include "platform/core/Exceptions.h"
#include "platform/graphics/BitmapImage.h"
#include "platform/graphics/BitmapResources.h"
#include "platform/graphics/MemoryDC.h"

namespace platform {

std::int32_t DrawText(HDC DC, std::string_view Text, TRect& Rect, unsigned Format) {
  return DC ? DC->DrawText(Text, Rect, Format) : 0;
}

bool DrawFrameControl(HDC DC, const TRect& Rect, unsigned Type, unsigned State) {
  return DC && DC->DrawFrameControl(Rect, Type, State);
}

bool DrawEdge(HDC DC, TRect& Rect, unsigned Edge, unsigned Flags) { return DC && DC->DrawEdge(Rect, Edge, Flags); }

// True reports that there was a context, not that pixels changed; the same holds for the other
// wrappers that return true after forwarding.
bool DrawFocusRect(HDC DC, const TRect& Rect) {
  if (!DC) return false;
  DC->DrawFocusRect(Rect);
  return true;
}

bool ExtTextOut(HDC DC, std::int32_t X, std::int32_t Y, unsigned Options, const TRect* Rect, std::string_view Text) {
  if (!DC) return false;
  DC->ExtTextOut(X, Y, Options, Rect, Text);
  return true;
}

bool TextOut(HDC DC, std::int32_t X, std::int32_t Y, std::string_view Text) {
  return ExtTextOut(DC, X, Y, 0, nullptr, Text);
}

bool FillRect(HDC DC, const TRect& Rect, const TLogBrush& Brush) {
  if (!DC) return false;
  DC->FillRect(Rect, Brush);
  return true;
}

bool FillRect(HDC DC, const TRect& Rect, TColor Color) { return FillRect(DC, Rect, TLogBrush{Color, bsSolid}); }

bool FrameRect(HDC DC, const TRect& Rect, const TLogBrush& Brush) {
  if (!DC) return false;
  DC->FrameRect(Rect, Brush);
  return true;
}

bool FrameRect(HDC DC, const TRect& Rect, TColor Color) { return FrameRect(DC, Rect, TLogBrush{Color, bsSolid}); }

bool InvertRect(HDC DC, const TRect& Rect) {
  if (!DC) return false;
  DC->InvertRect(Rect);
  return true;
}

bool MoveToEx(HDC DC, std::int32_t X, std::int32_t Y, TPoint* Previous) {
  if (!DC) return false;
  const TPoint Old = DC->MoveTo(X, Y);
  if (Previous) *Previous = Old;
  return true;
}

bool LineTo(HDC DC, std::int32_t X, std::int32_t Y) {
  if (!DC) return false;
  DC->LineTo(X, Y);
  return true;
}

bool Rectangle(HDC DC, std::int32_t Left, std::int32_t Top, std::int32_t Right, std::int32_t Bottom) {
  if (!DC) return false;
  DC->Rectangle({Left, Top, Right, Bottom});
  return true;
}

// The result is read back after the write, so it is the colour the context now reports there and
// may differ from Color.
TColor SetPixel(HDC DC, std::int32_t X, std::int32_t Y, TColor Color) {
  if (!DC) return clNone;
  DC->SetPixel(X, Y, Color);
  return DC->GetPixel(X, Y);
}

TColor GetPixel(HDC DC, std::int32_t X, std::int32_t Y) { return DC ? DC->GetPixel(X, Y) : clNone; }

// 0 is no valid mode in classic GDI, so it can stand for failure here, in GetBkMode and in
// SetROP2.
int SetBkMode(HDC DC, int Mode) { return DC ? DC->SetBkMode(Mode) : 0; }
int GetBkMode(HDC DC) { return DC ? DC->GetBkMode() : 0; }
TColor SetBkColor(HDC DC, TColor Color) { return DC ? DC->SetBkColor(Color) : clNone; }
TColor SetTextColor(HDC DC, TColor Color) { return DC ? DC->SetTextColor(Color) : clNone; }
int SetROP2(HDC DC, int Mode) { return DC ? DC->SetROP2(Mode) : 0; }

bool SetViewportOrgEx(HDC DC, std::int32_t X, std::int32_t Y, TPoint* Previous) {
  if (!DC) return false;
  const TPoint Old = DC->SetViewportOrg(X, Y);
  if (Previous) *Previous = Old;
  return true;
}

int SaveDC(HDC DC) { return DC ? DC->SaveDC() : 0; }
bool RestoreDC(HDC DC, int Saved) { return DC && DC->RestoreDC(Saved); }

int SelectClipRect(HDC DC, const TRect* Rect) {
  if (!DC) return RGN_ERROR;
  // A null rectangle goes on as a null region, unlike an empty rectangle, which still builds a
  // region.
  if (!Rect) return DC->SelectClipRgn(nullptr);
  const TRegion Region(*Rect);
  return DC->SelectClipRgn(&Region);
}

int SelectClipRgn(HDC DC, const TRegion* Region) { return DC ? DC->SelectClipRgn(Region) : RGN_ERROR; }

int IntersectClipRect(HDC DC, std::int32_t Left, std::int32_t Top, std::int32_t Right, std::int32_t Bottom) {
  return DC ? DC->IntersectClipRect({Left, Top, Right, Bottom}) : RGN_ERROR;
}

int ExcludeClipRect(HDC DC, std::int32_t Left, std::int32_t Top, std::int32_t Right, std::int32_t Bottom) {
  return DC ? DC->ExcludeClipRect({Left, Top, Right, Bottom}) : RGN_ERROR;
}

int GetClipBox(HDC DC, TRect& Rect) { return DC ? DC->GetClipBox(Rect) : RGN_ERROR; }

bool GetTextExtentPoint(HDC DC, std::string_view Text, TSize& Size) {
  if (!DC) return false;
  Size = DC->GetTextExtentPoint(Text);
  return true;
}

bool GetTextMetrics(HDC DC, TTextMetric& Metric) {
  if (!DC) return false;
  Metric = DC->GetTextMetrics();
  return true;
}

// The context argument is ignored, so null works too. Negative sizes are refused before anything
// is built, while zero reaches the constructor. Exceptions of other types than the one caught pass
// to the caller.
HBITMAP CreateCompatibleBitmap(HDC, std::int32_t Width, std::int32_t Height) {
  if (Width < 0 || Height < 0) return nullptr;
  try {
    return new TBitmapImage(Width, Height);
  } catch (const EInvalidGraphicOperation&) {
    return nullptr; // no memory for it: the classic call's failure
  }
}

HDC CreateCompatibleDC(HDC) { return new TMemoryDC(); }

// The cast lets only memory contexts be deleted: for null or another kind of context it gives a
// null pointer, so nothing is deleted and the result is false.
bool DeleteDC(HDC DC) {
  auto* Memory = dynamic_cast<TMemoryDC*>(DC);
  delete Memory;
  return Memory != nullptr;
}

HBITMAP SelectObject(HDC DC, HBITMAP Bitmap) { return DC ? DC->SelectBitmap(Bitmap) : nullptr; }

bool BitBlt(HDC Dest, std::int32_t X, std::int32_t Y, std::int32_t Width, std::int32_t Height, HDC Source,
            std::int32_t XSrc, std::int32_t YSrc, std::uint32_t Rop) {
  return Dest && Dest->BitBlt(X, Y, Width, Height, Source, XSrc, YSrc, Rop);
}

bool StretchBlt(HDC Dest, std::int32_t X, std::int32_t Y, std::int32_t Width, std::int32_t Height, HDC Source,
                std::int32_t XSrc, std::int32_t YSrc, std::int32_t WidthSrc, std::int32_t HeightSrc,
                std::uint32_t Rop) {
  return Dest && Dest->StretchBlt(X, Y, Width, Height, Source, XSrc, YSrc, WidthSrc, HeightSrc, Rop);
}

bool PatBlt(HDC DC, std::int32_t X, std::int32_t Y, std::int32_t Width, std::int32_t Height, std::uint32_t Rop) {
  // The null source suits raster operations that use just the brush and the destination.
  return DC && DC->BitBlt(X, Y, Width, Height, nullptr, 0, 0, Rop);
}

// Instance only chooses the source: 0 means the system bitmaps, any other value the bitmap
// resources. Checking first makes an unknown Id give nullptr without a load attempt, and release()
// hands ownership to the caller.
HBITMAP LoadBitmap(std::uintptr_t Instance, int Id) {
  if (Instance == 0) return LoadSystemBitmap(Id).release();
  return HasBitmapResource(Id) ? LoadBitmapResource(Id).release() : nullptr;
}

HBITMAP LoadBitmap(std::uintptr_t Instance, std::string_view Name) {
  // System bitmaps are reached by number alone, so a zero Instance fails for every name.
  if (Instance == 0 || !HasBitmapResource(Name)) return nullptr;
  return LoadBitmapResource(Name).release();
}

bool GetObject(HBITMAP Bitmap, BITMAP& Info) {
  if (!Bitmap) return false;
  Info = BITMAP{};
  Info.bmWidth = Bitmap->Width();
  Info.bmHeight = Bitmap->Height();
  // The distance in bytes between rows as cairo lays them out, which may include padding, so code
  // stepping through rows needs this rather than a value computed from the width.
  Info.bmWidthBytes = cairo_image_surface_get_stride(Bitmap->Surface());
  return true;
}

bool DeleteObject(HBITMAP Bitmap) {
  // A bitmap still selected into a context is kept alive, so that the context is not left with a
  // dangling pointer; it has to be deselected before it can be deleted.
  if (!Bitmap || Bitmap->SelectedInto()) return false;
  delete Bitmap;
  return true;
}

} // namespace platform
