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

// The part of the source on its surface, read once into a buffer so a
// context may copy onto itself; pixels outside it have no source.
struct TSourcePixels {
  TRect Area; // device pixels of the source
  std::vector<std::uint32_t> Pixels;

  bool At(std::int64_t X, std::int64_t Y, std::uint32_t& Pixel) const {
    if (X < Area.Left || Y < Area.Top || X >= Area.Right || Y >= Area.Bottom) return false;
    Pixel = Pixels[std::size_t(Y - Area.Top) * std::size_t(Area.Width()) + std::size_t(X - Area.Left)];
    return true;
  }
};

// Area lies on the surface.
TSourcePixels ReadSource(cairo_surface_t* Surface, const TRect& Area) {
  TSourcePixels S{Area, {}};
  if (IsRectEmpty(Area)) return S;
  S.Pixels.resize(std::size_t(Area.Width()) * std::size_t(Area.Height()));
  detail::TPixelAccess Access(Surface, Area, false);
  std::size_t I = 0;
  for (int Y = Area.Top; Y < Area.Bottom; ++Y)
    for (int X = Area.Left; X < Area.Right; ++X) S.Pixels[I++] = Access.At(X, Y) & 0xFFFFFF;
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

  // Coordinates this far out are no drawing anyone means; refusing them
  // keeps the arithmetic below in range.
  constexpr std::int64_t Limit = std::int64_t(1) << 28;
  for (const std::int64_t V : {X, Y, Width, Height, XSrc, YSrc, WidthSrc, HeightSrc})
    if (V < -Limit || V > Limit) return false;

  // Both rectangles normalised, in device pixels; opposite signs mirror.
  struct TSpan {
    std::int64_t Start, Size;
  };
  const auto Normal = [](std::int64_t At, std::int64_t Size, std::int64_t Origin) {
    return TSpan{std::min(At, At + Size) + Origin, Size < 0 ? -Size : Size};
  };
  const bool MirrorX = (Width < 0) != (WidthSrc < 0);
  const bool MirrorY = (Height < 0) != (HeightSrc < 0);
  const TSpan DX = Normal(X, Width, FState.Origin.X), DY = Normal(Y, Height, FState.Origin.Y);
  TSpan SX{0, 1}, SY{0, 1};
  TSourcePixels Pixels;
  if (From) {
    SX = Normal(XSrc, WidthSrc, From->FState.Origin.X);
    SY = Normal(YSrc, HeightSrc, From->FState.Origin.Y);
    // Only the part on the source's surface is read; the rest has no pixels.
    const auto Clamp = [](std::int64_t V, std::int32_t Max) {
      return static_cast<std::int32_t>(std::clamp<std::int64_t>(V, 0, Max));
    };
    const TRect OnSurface{Clamp(SX.Start, From->FSize.cx), Clamp(SY.Start, From->FSize.cy),
                          Clamp(SX.Start + SX.Size, From->FSize.cx), Clamp(SY.Start + SY.Size, From->FSize.cy)};
    Pixels = ReadSource(From->FSurface, OnSurface);
  }

  const auto ClampToDevice = [](std::int64_t V, std::int32_t Max) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(V, 0, Max));
  };
  const TRect Dest{ClampToDevice(DX.Start, FSize.cx), ClampToDevice(DY.Start, FSize.cy),
                   ClampToDevice(DX.Start + DX.Size, FSize.cx), ClampToDevice(DY.Start + DY.Size, FSize.cy)};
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
  // The source pixel of a destination pixel: the nearest, by the centres.
  const auto SourceAt = [](std::int64_t At, const TSpan& D, const TSpan& S, bool Mirror) {
    const std::int64_t J = ((At - D.Start) * 2 + 1) * S.Size / (D.Size * 2);
    return S.Start + (Mirror ? S.Size - 1 - J : J);
  };
  const std::uint32_t Solid = PatternPixel(0, 0);
  const bool Hatched = FState.Brush.Style != bsSolid;
  detail::TPixelAccess Out(FSurface, Area, true);
  for (const TRect& P : Parts)
    for (int Py = P.Top; Py < P.Bottom; ++Py)
      for (int Px = P.Left; Px < P.Right; ++Px) {
        std::uint32_t S = 0;
        if (NeedSource && !Pixels.At(SourceAt(Px, DX, SX, MirrorX), SourceAt(Py, DY, SY, MirrorY), S)) continue;
        const std::uint32_t Pat = NeedPattern && Hatched ? PatternPixel(Px, Py) : Solid;
        std::uint32_t& D = Out.At(Px, Py);
        D = (D & 0xFF000000u) | Ternary(Code, Pat, S, D & 0xFFFFFF);
      }
  return true;
}

} // namespace platform
