// TCairoDC, copies between contexts: BitBlt and StretchBlt by ternary
// raster operation, and the retargeting a memory context needs.

#include "platform/graphics/CairoDC.h"

#include "platform/graphics/GdiConsts.h"
#include "platform/graphics/PixelAccess.h"
#include "platform/graphics/PixelFormat.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace platform {
namespace {

// Bit I of Code is the result for pattern bit I & 4, source bit I & 2 and
// destination bit I & 1, applied to all 24 colour bits at once.
std::uint32_t Ternary(std::uint8_t Code, std::uint32_t P, std::uint32_t S, std::uint32_t D) {
  std::uint32_t Result = 0;
  for (int I = 0; I < 8; ++I)
    if ((Code >> I) & 1) Result |= ((I & 4) ? P : ~P) & ((I & 2) ? S : ~S) & ((I & 1) ? D : ~D);
  return Result & 0xFFFFFF;
}

// Whether the result changes with the pattern, the source, the destination.
bool UsesPattern(std::uint8_t Code) { return ((Code >> 4) ^ Code) & 0x0F; }
bool UsesSource(std::uint8_t Code) { return ((Code >> 2) ^ Code) & 0x33; }

// The source rectangle read once into a buffer, so a context may copy onto
// itself; Valid says which pixels lay on the source's surface.
struct TSourcePixels {
  TRect Area; // device pixels of the source
  std::vector<std::uint32_t> Pixels;
  std::vector<bool> Valid;

  bool At(int X, int Y, std::uint32_t& Pixel) const {
    if (X < Area.Left || Y < Area.Top || X >= Area.Right || Y >= Area.Bottom) return false;
    const std::size_t I = std::size_t(Y - Area.Top) * std::size_t(Area.Width()) + std::size_t(X - Area.Left);
    Pixel = Pixels[I];
    return Valid[I];
  }
};

TSourcePixels ReadSource(cairo_surface_t* Surface, TSize Size, const TRect& Area) {
  TSourcePixels S{Area, std::vector<std::uint32_t>(std::size_t(Area.Width()) * std::size_t(Area.Height())),
                  std::vector<bool>(std::size_t(Area.Width()) * std::size_t(Area.Height()), false)};
  TRect OnSurface;
  if (!IntersectRect(OnSurface, Area, Bounds(0, 0, Size.cx, Size.cy))) return S;
  detail::TPixelAccess Access(Surface, OnSurface, false);
  for (int Y = OnSurface.Top; Y < OnSurface.Bottom; ++Y)
    for (int X = OnSurface.Left; X < OnSurface.Right; ++X) {
      const std::size_t I = std::size_t(Y - Area.Top) * std::size_t(Area.Width()) + std::size_t(X - Area.Left);
      S.Pixels[I] = Access.At(X, Y) & 0xFFFFFF;
      S.Valid[I] = true;
    }
  return S;
}

} // namespace

void TCairoDC::Retarget(cairo_surface_t* Surface, TSize Size) {
  cairo_t* Cr = cairo_create(Surface);
  cairo_set_antialias(Cr, CAIRO_ANTIALIAS_NONE);
  cairo_destroy(FCr);
  cairo_surface_destroy(FSurface);
  FSurface = cairo_surface_reference(Surface);
  FSize = Size;
  FCr = Cr;
  FSourceColor = NoSource;
  UpdateClip();
}

// The selected brush at device pixel (X, Y): hatches are anchored at the
// logical origin and show the background colour between their lines.
std::uint32_t TCairoDC::PatternPixel(int X, int Y) const {
  const TLogBrush& B = FState.Brush;
  TColor C = B.Color;
  if (B.Style != bsSolid && B.Style != bsClear &&
      !detail::HatchHit(B.Style, (X - FState.Origin.X) & 7, (Y - FState.Origin.Y) & 7))
    C = FState.BkColor;
  return ColorToPixel(DrawingRGB(C)) & 0xFFFFFF;
}

bool TCairoDC::BitBlt(std::int32_t X, std::int32_t Y, std::int32_t Width, std::int32_t Height, TDeviceContext* Source,
                      std::int32_t XSrc, std::int32_t YSrc, std::uint32_t Rop) {
  return StretchBlt(X, Y, Width, Height, Source, XSrc, YSrc, Width, Height, Rop);
}

bool TCairoDC::StretchBlt(std::int32_t X, std::int32_t Y, std::int32_t Width, std::int32_t Height,
                          TDeviceContext* Source, std::int32_t XSrc, std::int32_t YSrc, std::int32_t WidthSrc,
                          std::int32_t HeightSrc, std::uint32_t Rop) {
  const auto Code = static_cast<std::uint8_t>(Rop >> 16);
  const bool NeedSource = UsesSource(Code);
  const bool NeedPattern = UsesPattern(Code);
  TCairoDC* From = NeedSource && Source ? Source->PixelContext() : nullptr;
  if (NeedSource && !From) return false;
  if (NeedPattern && FState.Brush.Style == bsClear) return true; // a hollow brush paints nothing
  if (Width == 0 || Height == 0 || (NeedSource && (WidthSrc == 0 || HeightSrc == 0))) return true;

  // Normalise both rectangles; opposite signs mirror the copy.
  const bool MirrorX = (Width < 0) != (WidthSrc < 0);
  const bool MirrorY = (Height < 0) != (HeightSrc < 0);
  const TRect Dest =
      ToDevice(TRect{std::min(X, X + Width), std::min(Y, Y + Height), std::max(X, X + Width), std::max(Y, Y + Height)});
  TRect Src{std::min(XSrc, XSrc + WidthSrc), std::min(YSrc, YSrc + HeightSrc), std::max(XSrc, XSrc + WidthSrc),
            std::max(YSrc, YSrc + HeightSrc)};
  TSourcePixels Pixels;
  if (From) {
    OffsetRect(Src, From->FState.Origin.X, From->FState.Origin.Y);
    Pixels = ReadSource(From->FSurface, From->FSize, Src);
  }

  std::vector<TRect> Parts;
  TRect Area;
  for (const TRect& C : FClip.Rects()) {
    TRect Part;
    if (IntersectRect(Part, Dest, C)) {
      Parts.push_back(Part);
      UnionRect(Area, Area, Part);
    }
  }
  if (Parts.empty()) return true;
  // The source pixel for each destination column and row, nearest first.
  const auto SourceIndex = [](int I, int DestSize, int SrcSize, bool Mirror) {
    const int J = int((std::int64_t(I) * 2 + 1) * SrcSize / (std::int64_t(DestSize) * 2));
    return Mirror ? SrcSize - 1 - J : J;
  };
  const int DW = Dest.Width(), DH = Dest.Height(), SW = Src.Width(), SH = Src.Height();
  const std::uint32_t Solid = PatternPixel(0, 0);
  const bool Hatched = FState.Brush.Style != bsSolid;
  detail::TPixelAccess Out(FSurface, Area, true);
  for (const TRect& P : Parts)
    for (int Py = P.Top; Py < P.Bottom; ++Py)
      for (int Px = P.Left; Px < P.Right; ++Px) {
        std::uint32_t S = 0;
        if (NeedSource) {
          const int Sx = Src.Left + SourceIndex(Px - Dest.Left, DW, SW, MirrorX);
          const int Sy = Src.Top + SourceIndex(Py - Dest.Top, DH, SH, MirrorY);
          if (!Pixels.At(Sx, Sy, S)) continue;
        }
        const std::uint32_t Pat = NeedPattern && Hatched ? PatternPixel(Px, Py) : Solid;
        std::uint32_t& D = Out.At(Px, Py);
        D = (D & 0xFF000000u) | Ternary(Code, Pat, S, D & 0xFFFFFF);
      }
  return true;
}

} // namespace platform
