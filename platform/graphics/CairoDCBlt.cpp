// TCairoDC, copies between contexts: BitBlt and StretchBlt by ternary
// raster operation, and the retargeting a memory context needs.

#include "platform/graphics/CairoDC.h"

#include "platform/graphics/GdiConsts.h"
#include "platform/graphics/PixelAccess.h"
#include "platform/graphics/PixelFormat.h"
#include "platform/graphics/RasterOp.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

namespace platform {
namespace {

using detail::UsesPattern;
using detail::UsesSource;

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
    const auto Width = std::size_t(Area.Width());
    FCopy.resize(Width * std::size_t(Area.Height()));
    for (int Y = Area.Top; Y < Area.Bottom; ++Y)
      std::memcpy(FCopy.data() + std::size_t(Y - Area.Top) * Width, FAccess->Row(Y) + (Area.Left - FAccess->Left()),
                  Width * sizeof(std::uint32_t));
    FAccess.reset();
  }

  const TRect& Area() const { return FArea; }
  // Row Y from column Area().Left on; nullptr when the source has no row Y.
  const std::uint32_t* Row(std::int64_t Y) {
    if (Y < FArea.Top || Y >= FArea.Bottom) return nullptr;
    if (FAccess) return FAccess->Row(int(Y)) + (FArea.Left - FAccess->Left());
    return FCopy.data() + std::size_t(Y - FArea.Top) * std::size_t(FArea.Width());
  }

private:
  TRect FArea;
  std::unique_ptr<detail::TPixelAccess> FAccess;
  std::vector<std::uint32_t> FCopy;
};

// One axis of a copy, in device pixels: the destination span, the source
// span, and whether one runs against the other.
struct TStretch {
  std::int64_t DestStart, DestSize, SourceStart, SourceSize;
  bool Mirror;

  // The source pixel of destination pixel At: the nearest, by the centres.
  std::int64_t SourceAt(std::int64_t At) const {
    const std::int64_t J = ((At - DestStart) * 2 + 1) * SourceSize / (DestSize * 2);
    return SourceStart + (Mirror ? SourceSize - 1 - J : J);
  }
  bool Identity() const { return !Mirror && DestSize == SourceSize; }
  // The destination pixels [First, Last) of [From, To) whose source pixel
  // lies in [Lo, Hi); the mapping is monotonic, so they are one run.
  std::pair<int, int> WithSource(int From, int To, std::int64_t Lo, std::int64_t Hi) const {
    // Past the run's start: its source pixel is at or beyond the near end.
    const int First = FirstWhere(From, To, [&](std::int64_t S) { return Mirror ? S < Hi : S >= Lo; });
    const int Last = FirstWhere(First, To, [&](std::int64_t S) { return Mirror ? S < Lo : S >= Hi; });
    return {First, Last};
  }
  // The first pixel of [From, To) whose source pixel passes Test (To when
  // none does), Test turning true once along the span and staying so.
  template <class TTest>
  int FirstWhere(int From, int To, TTest Test) const {
    while (From < To) {
      const int Mid = From + (To - From) / 2;
      if (Test(SourceAt(Mid)))
        To = Mid;
      else
        From = Mid + 1;
    }
    return From;
  }
  // Whether Cairo's nearest filter picks the very pixels SourceAt names:
  // no mirror, coordinates in its fixed point's range, and a scale whose
  // half-steps are whole in that fixed point (16 bits of fraction), so no
  // rounding moves a centre across a pixel's edge.
  bool CairoExact() const {
    constexpr std::int64_t Range = std::int64_t(1) << 14;
    return !Mirror && (SourceSize << 17) % DestSize == 0 && DestStart > -Range && DestStart + DestSize < Range &&
           SourceStart > -Range && SourceStart + SourceSize < Range;
  }
  // Cairo's pattern matrix entries for this axis: scale and offset. When
  // scaling, its filter rounds a centre on a pixel's edge down where
  // SourceAt rounds up, hence the nudge of one fixed-point step; at the
  // same size no centre meets an edge and the offset stays whole, which
  // keeps Cairo on its plain copy.
  double CairoScale() const { return double(SourceSize) / double(DestSize); }
  double CairoOffset() const {
    const double Nudge = SourceSize == DestSize ? 0 : 1.0 / 65536;
    return double(SourceStart) - double(DestStart) * CairoScale() + Nudge;
  }
};

// The pattern under a row of the area: one row for a solid brush; for a
// hatch, a row per phase of the 8 by 8 tile, each made when first needed.
template <class TPatternAt>
class TPatternRows {
public:
  TPatternRows(const TRect& Area, bool Hatched, TPatternAt PatternAt)
      : FArea(Area), FHatched(Hatched), FPatternAt(PatternAt), FRows(Hatched ? 8 : 1) {}

  // Row Py from column Area.Left on.
  const std::uint32_t* Row(int Py) {
    std::vector<std::uint32_t>& Row = FRows[FHatched ? std::size_t(Py & 7) : 0];
    if (Row.empty()) {
      Row.resize(std::size_t(FArea.Width()));
      for (int Px = FArea.Left; Px < FArea.Right; ++Px) Row[std::size_t(Px - FArea.Left)] = FPatternAt(Px, Py);
    }
    return Row.data();
  }

private:
  TRect FArea;
  bool FHatched;
  TPatternAt FPatternAt;
  std::vector<std::vector<std::uint32_t>> FRows;
};

// Mixes the source and the pattern into the parts of Out by Code, a row at
// a time: the source row read in place when the copy keeps its size, or
// gathered once per source row when it scales.
template <class TPatternAt>
void MixPixels(cairo_surface_t* Out, std::uint8_t Code, const std::vector<TRect>& Parts, const TRect& Area,
               TSourcePixels& Pixels, const TStretch& SX, const TStretch& SY, TPatternRows<TPatternAt>& Pattern) {
  const bool NeedSource = UsesSource(Code);
  const auto Width = std::size_t(Area.Width());
  const TRect& Have = Pixels.Area();
  int First = Area.Left, Last = Area.Right;
  std::vector<std::uint32_t> Line;   // the gathered source row, or zeros without a source
  std::vector<std::int64_t> Columns; // when scaling, each column's place in a source row
  if (NeedSource) {
    std::tie(First, Last) = SX.WithSource(Area.Left, Area.Right, Have.Left, Have.Right);
    if (!SX.Identity()) {
      Line.resize(Width);
      Columns.resize(Width);
      for (int X = First; X < Last; ++X) Columns[std::size_t(X - Area.Left)] = SX.SourceAt(X) - Have.Left;
    }
  } else {
    Line.assign(Width, 0);
  }
  const detail::TRowMixer Mix = detail::RowMixer(Code);
  const detail::TTernaryMasks Masks(Code);
  detail::TPixelAccess Access(Out, Area, true);
  for (const TRect& P : Parts) {
    const int Left = std::max(P.Left, First), Right = std::min(P.Right, Last);
    if (Left >= Right) continue;
    const auto At = std::size_t(Left - Area.Left); // Left's index in Area's rows
    std::int64_t Gathered = -1;                    // the source row now in Line
    for (int Py = P.Top; Py < P.Bottom; ++Py) {
      const std::uint32_t* Source = Line.data() + At;
      if (NeedSource) {
        const std::int64_t Sy = SY.SourceAt(Py);
        const std::uint32_t* Row = Pixels.Row(Sy);
        if (!Row) continue;
        if (SX.Identity()) {
          Source = Row + (SX.SourceAt(Left) - Have.Left);
        } else if (Sy != Gathered) {
          for (std::size_t C = At; C < At + std::size_t(Right - Left); ++C) Line[C] = Row[Columns[C]];
          Gathered = Sy;
        }
      }
      std::uint32_t* Dest = Access.Row(Py) + (Left - Access.Left());
      Mix(Dest, Source, Pattern.Row(Py) + At, Right - Left, Masks);
    }
  }
}

} // namespace

// Source's pixels onto the parts within OnDest, the destination pixels
// that have a source, through ToSource (destination to source pixels): a
// plain copy by Cairo, nearest pixel.
void TCairoDC::CopySurface(cairo_surface_t* Source, const std::vector<TRect>& Parts, const TRect& OnDest,
                           const cairo_matrix_t& ToSource) {
  cairo_save(FCr);
  cairo_reset_clip(FCr);
  bool Any = false;
  for (const TRect& P : Parts) {
    TRect R;
    if (!IntersectRect(R, P, OnDest)) continue;
    cairo_rectangle(FCr, R.Left, R.Top, R.Width(), R.Height());
    Any = true;
  }
  if (Any) {
    cairo_set_operator(FCr, CAIRO_OPERATOR_SOURCE);
    cairo_pattern_t* Pattern = cairo_pattern_create_for_surface(Source);
    cairo_pattern_set_matrix(Pattern, &ToSource);
    cairo_pattern_set_filter(Pattern, CAIRO_FILTER_NEAREST);
    cairo_set_source(FCr, Pattern);
    cairo_pattern_destroy(Pattern);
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

// A copy's rectangles in device pixels: each axis's stretch, the part of
// the source on its surface, and the destination's parts inside the clip
// with their bounds.
struct TCairoDC::TBltMap {
  TStretch AlongX{}, AlongY{};
  TRect SourceArea;
  std::vector<TRect> Parts;
  TRect Area;
};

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
  TBltMap Map;
  if (!MapBlt(Map, From, {X, Y}, {Width, Height}, {XSrc, YSrc}, {WidthSrc, HeightSrc})) return false;
  if (!Map.Parts.empty()) MixBlt(Code, From, Map);
  return true;
}

bool TCairoDC::MapBlt(TBltMap& Map, const TCairoDC* From, TPoint At, TSize Size, TPoint AtSrc, TSize SizeSrc) const {
  // Coordinates this far out are no drawing anyone means; refusing them
  // keeps the arithmetic below in range.
  constexpr std::int64_t Limit = std::int64_t(1) << 28;
  for (const std::int64_t V : {At.X, At.Y, Size.cx, Size.cy, AtSrc.X, AtSrc.Y, SizeSrc.cx, SizeSrc.cy})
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
  const bool MirrorX = (Size.cx < 0) != (SizeSrc.cx < 0);
  const bool MirrorY = (Size.cy < 0) != (SizeSrc.cy < 0);
  const TSpan DX = Normal(At.X, Size.cx, FState.Origin.X), DY = Normal(At.Y, Size.cy, FState.Origin.Y);
  TSpan SX{0, 1}, SY{0, 1};
  if (From) {
    SX = Normal(AtSrc.X, SizeSrc.cx, From->FState.Origin.X);
    SY = Normal(AtSrc.Y, SizeSrc.cy, From->FState.Origin.Y);
    // Only the part on the source's surface is read; the rest has no pixels.
    Map.SourceArea = {Clamp(SX.Start, From->FSize.cx), Clamp(SY.Start, From->FSize.cy),
                      Clamp(SX.Start + SX.Size, From->FSize.cx), Clamp(SY.Start + SY.Size, From->FSize.cy)};
  }

  const TRect Dest{Clamp(DX.Start, FSize.cx), Clamp(DY.Start, FSize.cy), Clamp(DX.Start + DX.Size, FSize.cx),
                   Clamp(DY.Start + DY.Size, FSize.cy)};
  for (const TRect& C : FClip.Rects()) {
    TRect Part;
    if (IntersectRect(Part, Dest, C)) {
      Map.Parts.push_back(Part);
      UnionRect(Map.Area, Map.Area, Part);
    }
  }
  Map.AlongX = TStretch{DX.Start, DX.Size, SX.Start, SX.Size, MirrorX};
  Map.AlongY = TStretch{DY.Start, DY.Size, SY.Start, SY.Size, MirrorY};
  return true;
}

void TCairoDC::MixBlt(std::uint8_t Code, TCairoDC* From, const TBltMap& Map) {
  const TStretch& AlongX = Map.AlongX;
  const TStretch& AlongY = Map.AlongY;
  const TRect& SourceArea = Map.SourceArea;
  // A plain copy Cairo makes pixel for pixel is Cairo's own (From is
  // another context: a copy onto itself must go through the buffer).
  if (Code == 0xCC && From != this && AlongX.CairoExact() && AlongY.CairoExact()) {
    const auto [Left, Right] = AlongX.WithSource(Map.Area.Left, Map.Area.Right, SourceArea.Left, SourceArea.Right);
    const auto [Top, Bottom] = AlongY.WithSource(Map.Area.Top, Map.Area.Bottom, SourceArea.Top, SourceArea.Bottom);
    cairo_matrix_t ToSource;
    cairo_matrix_init(&ToSource, AlongX.CairoScale(), 0, 0, AlongY.CairoScale(), AlongX.CairoOffset(),
                      AlongY.CairoOffset());
    CopySurface(From->FSurface, Map.Parts, TRect{Left, Top, Right, Bottom}, ToSource);
    return;
  }
  TSourcePixels Pixels;
  if (From) Pixels = TSourcePixels(From->FSurface, SourceArea, From == this);
  const bool Hatched = UsesPattern(Code) && FState.Brush.Style != bsSolid;
  const std::uint32_t Solid = PatternPixel(0, 0);
  TPatternRows Pattern(Map.Area, Hatched, [&](int Px, int Py) { return Hatched ? PatternPixel(Px, Py) : Solid; });
  MixPixels(FSurface, Code, Map.Parts, Map.Area, Pixels, AlongX, AlongY, Pattern);
}

} // namespace platform
