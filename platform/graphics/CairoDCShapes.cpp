// Lines, rectangles, edges and bitmaps of TCairoDC.

#include "platform/graphics/BitmapImage.h"
#include "platform/graphics/CairoDC.h"
#include "platform/graphics/EdgePainter.h"
#include "platform/graphics/GdiConsts.h"
#include "platform/graphics/PixelFormat.h"

#include <algorithm>
#include <vector>

namespace platform {
namespace {

// A copy of Source's part Part in which the pixels of colour Transparent
// have no alpha.
cairo_surface_t* MaskedCopy(const TBitmapImage& Source, const TRect& Part, TColor Transparent) {
  // The copy is only as large as Part and its pixel (0, 0) is Part's top-left corner, so it has to
  // be placed by the destination corner alone. The caller owns the returned surface and destroys
  // it.
  cairo_surface_t* Copy = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, Part.Width(), Part.Height());
  // Pending Cairo drawing has to reach memory before the pixels are read directly.
  cairo_surface_flush(Source.Surface());
  const unsigned char* From = cairo_image_surface_get_data(Source.Surface());
  const int FromStride = cairo_image_surface_get_stride(Source.Surface());
  unsigned char* To = cairo_image_surface_get_data(Copy);
  const int ToStride = cairo_image_surface_get_stride(Copy);
  // The top byte is masked off here and in the loop, so alpha or an unused byte in the source
  // cannot spoil the match.
  const std::uint32_t Key = ColorToPixel(DrawingRGB(Transparent)) & 0xFFFFFF;
  for (int Y = 0; Y < Part.Height(); ++Y) {
    const auto* Row = reinterpret_cast<const std::uint32_t*>(From + (Part.Top + Y) * FromStride) + Part.Left;
    auto* Out = reinterpret_cast<std::uint32_t*>(To + Y * ToStride);
    for (int X = 0; X < Part.Width(); ++X) {
      const std::uint32_t Rgb = Row[X] & 0xFFFFFF;
      // Kept pixels get full alpha, where premultiplied and plain colour are the same; a matching
      // pixel becomes 0, which is fully transparent.
      Out[X] = Rgb == Key ? 0u : 0xFF000000u | Rgb;
    }
  }
  // Cairo has to be told that the pixels changed behind its back.
  cairo_surface_mark_dirty(Copy);
  return Copy;
}

} // namespace

// Expects FStrokes to hold the current line or frame. Gaps are painted only with an opaque
// background, and both parts go through the current raster operation.
void TCairoDC::PaintStrokes() {
  PaintWithRop(FStrokes.On, FState.Pen.Color);
  if (FState.BkMode == OPAQUE) PaintWithRop(FStrokes.Gaps, FState.BkColor);
}

void TCairoDC::LineTo(std::int32_t X, std::int32_t Y) {
  const TPoint From = FState.Position;
  // Moved before the drawing, so both ways out leave the position at the end point.
  FState.Position = {X, Y};
  // False means that nothing was painted and the line still has to be built from rectangles.
  if (FillStyledLine(From, {X, Y})) return;
  FStrokes.Clear();
  StrokeLine(FStrokes, From, {X, Y}, FState.Pen);
  PaintStrokes();
}

// Styled horizontal and vertical lines in the copy mode: one fill with a
// repeating tile of the pen's on and off pixels, starting at From and
// running towards To, rather than a rectangle per pixel (the same pixels,
// many times faster).
bool TCairoDC::FillStyledLine(TPoint From, TPoint To) {
  const std::span<const int> Steps = PenPattern(FState.Pen);
  const bool Horizontal = From.Y == To.Y;
  // Without a step pattern, in another raster operation, or for a slanted or zero-length line, the
  // caller takes over.
  if (Steps.empty() || FState.Rop2 != R2_COPYPEN || From == To || (!Horizontal && From.X != To.X)) return false;
  const bool Opaque = FState.BkMode == OPAQUE;
  TLineTile& T = FLineTile;
  // The tile is kept between calls. Steps are compared by address, not by content, so an array
  // changed in place would go unnoticed.
  if (!T.Pattern || T.Steps != Steps.data() || T.Pen != FState.Pen.Color || T.Back != FState.BkColor ||
      T.Opaque != Opaque || T.Horizontal != Horizontal) {
    if (T.Pattern) cairo_pattern_destroy(T.Pattern);
    std::vector<bool> On;
    // Even steps are on, odd ones off: steps of 3 and 1 would give on, on, on, off and a period of
    // 4.
    for (std::size_t I = 0; I < Steps.size(); ++I) On.insert(On.end(), std::size_t(Steps[I]), I % 2 == 0);
    const TColor Gap = Opaque ? FState.BkColor : clNone;
    const TColor Pen = FState.Pen.Color;
    const int Period = static_cast<int>(On.size());
    T.Pattern = Horizontal ? TilePattern(Period, 1, [&](int X, int) { return On[std::size_t(X)] ? Pen : Gap; })
                           : TilePattern(1, Period, [&](int, int Y) { return On[std::size_t(Y)] ? Pen : Gap; });
    T = {T.Pattern, Steps.data(), Pen, FState.BkColor, Opaque, Horizontal};
  }
  // Pattern space runs from the start pixel in the line's direction.
  const TPoint Start{From.X + FState.Origin.X, From.Y + FState.Origin.Y};
  // The matrix takes device points to tile points. Running backwards from Start.X = 10, x becomes
  // 11 - x: the centre of pixel 10 lands at 0.5, the first tile pixel, and that of pixel 9 at 1.5,
  // the second. Without the + 1 the start pixel would fall outside the first tile cell.
  const bool Forward = Horizontal ? To.X > From.X : To.Y > From.Y;
  cairo_matrix_t Matrix;
  if (Horizontal)
    cairo_matrix_init(&Matrix, Forward ? 1 : -1, 0, 0, 1, Forward ? -Start.X : Start.X + 1, 0);
  else
    cairo_matrix_init(&Matrix, 1, 0, 0, Forward ? 1 : -1, 0, Forward ? -Start.Y : Start.Y + 1);
  cairo_pattern_set_matrix(T.Pattern, &Matrix);
  // The start pixel is included and the end pixel is not, in either direction: from 2 to 6 covers
  // pixels 2 to 5, from 6 to 2 covers 3 to 6.
  const TRect Line = Horizontal ? TRect{std::min(From.X, To.X + 1), From.Y, std::max(To.X, From.X + 1), From.Y + 1}
                                : TRect{From.X, std::min(From.Y, To.Y + 1), From.X + 1, std::max(To.Y, From.Y + 1)};
  ApplyClip();
  cairo_set_source(FCr, T.Pattern);
  // The context's source is now the tile, so the remembered solid colour no longer describes it.
  FSourceColor = NoSource;
  const TRect D = ToDevice(Line);
  cairo_rectangle(FCr, D.Left, D.Top, D.Width(), D.Height());
  cairo_fill(FCr);
  return true;
}

void TCairoDC::Rectangle(const TRect& Rect) {
  if (IsRectEmpty(Rect)) return;
  const TLogPen& Pen = FState.Pen;
  TRect Inside = Rect;
  if (Pen.Style == psClear) {
    // Without a pen the filled area is one pixel smaller, as it always was.
    --Inside.Right;
    --Inside.Bottom;
  } else {
    // Only solid and inside-frame pens count with their width, others as one pixel, and width 0
    // also counts as one. A solid pen of width 3 leaves 14 by 14 pixels of a 20 by 20 rectangle to
    // fill.
    const int W = Pen.Style == psSolid || Pen.Style == psInsideFrame ? std::max(1, Pen.Width) : 1;
    InflateRect(Inside, -W, -W);
  }
  const TLogBrush& Brush = FState.Brush;
  // A wide pen can use up the whole rectangle; then only the frame is drawn.
  if (!IsRectEmpty(Inside) && Brush.Style != bsClear) {
    // Outside the copy mode the interior is combined in the brush's plain colour, whatever its
    // style.
    if (FState.Rop2 == R2_COPYPEN)
      FillBrush(Inside, Brush);
    else
      PaintWithRop({&Inside, 1}, Brush.Color);
  }
  FStrokes.Clear();
  StrokeFrame(FStrokes, Rect, Pen);
  PaintStrokes();
}

bool TCairoDC::DrawEdge(TRect& Rect, unsigned Edge, unsigned Flags) {
  FPaint.clear();
  // The edge works on a copy, so the caller's rectangle changes only when BF_ADJUST asks for the
  // space left inside.
  TRect Inside = Rect;
  PaintEdge(FPaint, Inside, Edge, Flags);
  Paint(FPaint);
  if (Flags & BF_ADJUST) Rect = Inside;
  return true;
}

void TCairoDC::DrawBitmap(std::int32_t X, std::int32_t Y, HBITMAP Bitmap, const TRect& Source, TColor Transparent) {
  if (!Bitmap) return;
  TRect Part;
  if (!IntersectRect(Part, Source, Bounds(0, 0, Bitmap->Width(), Bitmap->Height()))) return;
  // What is cut off at the left or top moves the destination along: with X = 10 and Source.Left =
  // -5, Part.Left is 0 and drawing starts at 15.
  const TRect Dest =
      ToDevice(Bounds(X + Part.Left - Source.Left, Y + Part.Top - Source.Top, Part.Width(), Part.Height()));
  // The extra reference on the bitmap's own surface lets the one destroy below serve both cases.
  cairo_surface_t* Picture =
      Transparent == clNone ? cairo_surface_reference(Bitmap->Surface()) : MaskedCopy(*Bitmap, Part, Transparent);
  // The bitmap's surface is whole, so its origin lies Part.Left before the destination: for
  // Dest.Left = 100 and Part.Left = 20 it is placed at 80. The masked copy already starts at Part.
  const TPoint Offset = Transparent == clNone ? TPoint{Dest.Left - Part.Left, Dest.Top - Part.Top} : Dest.TopLeft();
  ApplyClip();
  cairo_set_source_surface(FCr, Picture, Offset.X, Offset.Y);
  cairo_pattern_set_filter(cairo_get_source(FCr), CAIRO_FILTER_NEAREST);
  FSourceColor = NoSource;
  cairo_rectangle(FCr, Dest.Left, Dest.Top, Dest.Width(), Dest.Height());
  cairo_fill(FCr);
  // Gives up only this method's reference; the context's source pattern holds its own until it is
  // replaced.
  cairo_surface_destroy(Picture);
}

} // namespace platform
