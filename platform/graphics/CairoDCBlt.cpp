// TCairoDC, copies between contexts: BitBlt and StretchBlt by ternary
// raster operation, and the retargeting a memory context needs.

#include "platform/graphics/CairoDC.h"

#include "platform/graphics/GdiConsts.h"
#include "platform/graphics/PixelAccess.h"
#include "platform/graphics/PixelFormat.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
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

// The part of the source on its surface (Area); pixels outside it have no
// source. Read in place, or, when a context copies onto itself, from a
// copy taken first.
class TSourcePixels {
public:
  TSourcePixels() = default;
  TSourcePixels(cairo_surface_t* Surface, const TRect& Area, bool Buffered) : FArea(Area) {
    if (IsRectEmpty(Area)) return;
    FAccess = std::make_unique<detail::TPixelAccess>(Surface, Area, false);
    if (!Buffered) return;
    FCopy.reserve(std::size_t(Area.Width()) * std::size_t(Area.Height()));
    for (int Y = Area.Top; Y < Area.Bottom; ++Y)
      for (int X = Area.Left; X < Area.Right; ++X) FCopy.push_back(FAccess->At(X, Y));
    FAccess.reset();
  }

  const TRect& Area() const { return FArea; }
  // Row Y from column Area().Left on; nullptr when the source has no row Y.
  const std::uint32_t* Row(std::int64_t Y) {
    if (Y < FArea.Top || Y >= FArea.Bottom) return nullptr;
    if (FAccess) return FAccess->Row(int(Y));
    return FCopy.data() + std::size_t(Y - FArea.Top) * std::size_t(FArea.Width());
  }

private:
  TRect FArea;
  std::unique_ptr<detail::TPixelAccess> FAccess;
  std::vector<std::uint32_t> FCopy;
};

} // namespace

// Source's pixels onto the parts, shifted by Offset, where Source has them
// (SourceArea, in its own pixels): a plain copy, done by Cairo.
void TCairoDC::CopySurface(cairo_surface_t* Source, const std::vector<TRect>& Parts, const TRect& SourceArea,
                           TPoint Offset) {
  TRect OnSource = SourceArea;
  OffsetRect(OnSource, Offset.X, Offset.Y);
  cairo_save(FCr);
  cairo_reset_clip(FCr);
  bool Any = false;
  for (const TRect& P : Parts) {
    TRect R;
    if (!IntersectRect(R, P, OnSource)) continue;
    cairo_rectangle(FCr, R.Left, R.Top, R.Width(), R.Height());
    Any = true;
  }
  if (Any) {
    cairo_set_operator(FCr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(FCr, Source, Offset.X, Offset.Y);
    cairo_pattern_set_filter(cairo_get_source(FCr), CAIRO_FILTER_NEAREST);
    cairo_fill(FCr);
  } else {
    cairo_new_path(FCr);
  }
  cairo_restore(FCr);
  FClipApplied = false;
  FSourceColor = NoSource;
}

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
  const auto Clamp = [](std::int64_t V, std::int32_t Max) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(V, 0, Max));
  };
  const bool MirrorX = (Width < 0) != (WidthSrc < 0);
  const bool MirrorY = (Height < 0) != (HeightSrc < 0);
  const TSpan DX = Normal(X, Width, FState.Origin.X), DY = Normal(Y, Height, FState.Origin.Y);
  TSpan SX{0, 1}, SY{0, 1};
  TRect SourceArea;
  if (From) {
    SX = Normal(XSrc, WidthSrc, From->FState.Origin.X);
    SY = Normal(YSrc, HeightSrc, From->FState.Origin.Y);
    // Only the part on the source's surface is read; the rest has no pixels.
    SourceArea = {Clamp(SX.Start, From->FSize.cx), Clamp(SY.Start, From->FSize.cy),
                  Clamp(SX.Start + SX.Size, From->FSize.cx), Clamp(SY.Start + SY.Size, From->FSize.cy)};
  }

  const TRect Dest{Clamp(DX.Start, FSize.cx), Clamp(DY.Start, FSize.cy), Clamp(DX.Start + DX.Size, FSize.cx),
                   Clamp(DY.Start + DY.Size, FSize.cy)};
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
  // A plain copy at the same size is Cairo's own (From is another
  // context: a copy onto itself must go through the buffer).
  if (Code == 0xCC && From != this && !MirrorX && !MirrorY && DX.Size == SX.Size && DY.Size == SY.Size) {
    CopySurface(From->FSurface, Parts, SourceArea, TPoint{int(DX.Start - SX.Start), int(DY.Start - SY.Start)});
    return true;
  }
  TSourcePixels Pixels;
  if (From) Pixels = TSourcePixels(From->FSurface, SourceArea, From == this);
  // The source column of each destination column and the source row of
  // each destination row: the nearest pixel, by the centres.
  const auto SourceAt = [](std::int64_t At, const TSpan& D, const TSpan& S, bool Mirror) {
    const std::int64_t J = ((At - D.Start) * 2 + 1) * S.Size / (D.Size * 2);
    return S.Start + (Mirror ? S.Size - 1 - J : J);
  };
  std::vector<std::int64_t> Columns(std::size_t(Area.Width())), Rows(std::size_t(Area.Height()));
  if (NeedSource) {
    for (int X = Area.Left; X < Area.Right; ++X) Columns[std::size_t(X - Area.Left)] = SourceAt(X, DX, SX, MirrorX);
    for (int Y = Area.Top; Y < Area.Bottom; ++Y) Rows[std::size_t(Y - Area.Top)] = SourceAt(Y, DY, SY, MirrorY);
  }
  const std::uint32_t Solid = PatternPixel(0, 0);
  const bool Hatched = NeedPattern && FState.Brush.Style != bsSolid;
  detail::TPixelAccess Out(FSurface, Area, true);
  const auto Run = [&](auto Op) {
    const TRect& Have = Pixels.Area();
    for (const TRect& P : Parts)
      for (int Py = P.Top; Py < P.Bottom; ++Py) {
        const std::uint32_t* Source = NeedSource ? Pixels.Row(Rows[std::size_t(Py - Area.Top)]) : nullptr;
        if (NeedSource && !Source) continue;
        std::uint32_t* Dest = Out.Row(Py) - (Out.Left() - P.Left); // Dest[I] is column P.Left + I
        for (int Px = P.Left; Px < P.Right; ++Px) {
          std::uint32_t S = 0;
          if (NeedSource) {
            const std::int64_t Sx = Columns[std::size_t(Px - Area.Left)];
            if (Sx < Have.Left || Sx >= Have.Right) continue;
            S = Source[Sx - Have.Left];
          }
          const std::uint32_t Pat = Hatched ? PatternPixel(Px, Py) : Solid;
          std::uint32_t& D = Dest[Px - P.Left];
          D = 0xFF000000u | (Op(Pat, S, D) & 0xFFFFFF);
        }
      }
  };
  // The common operations spelt out; any other through its truth table.
  using U = std::uint32_t;
  switch (Code) {
  case 0xCC: Run([](U, U S, U) { return S; }); break;
  case 0x88: Run([](U, U S, U D) { return S & D; }); break;
  case 0xEE: Run([](U, U S, U D) { return S | D; }); break;
  case 0x66: Run([](U, U S, U D) { return S ^ D; }); break;
  case 0x44: Run([](U, U S, U D) { return S & ~D; }); break;
  case 0x33: Run([](U, U S, U) { return ~S; }); break;
  case 0xC0: Run([](U P, U S, U) { return P & S; }); break;
  case 0xF0: Run([](U P, U, U) { return P; }); break;
  case 0x55: Run([](U, U, U D) { return ~D; }); break;
  default: Run([Code](U P, U S, U D) { return Ternary(Code, P, S, D); }); break;
  }
  return true;
}

} // namespace platform
