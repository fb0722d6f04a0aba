/*
 * Keeps a drawing state and turns logical rectangles into clipped pixels on a Cairo surface.
 * ToDevice adds the viewport origin, and UpdateClip combines surface bounds, device clip and
 * selected clip into FClip, which ApplyClip hands to Cairo only when a fill needs it. Plain fills
 * write straight into image memory where the format allows and otherwise use a Cairo path; hatches
 * and dithers use a repeating tile, and mixing modes rewrite pixels one by one. FClipApplied and
 * FSourceColor record what Cairo holds now, so code that changes Cairo's clip or source must reset
 * them.
 */
#include "platform/graphics/CairoDC.h"

#include "platform/core/Exceptions.h"
#include "platform/graphics/FontFace.h"
#include "platform/graphics/GdiConsts.h"
#include "platform/graphics/PixelAccess.h"
#include "platform/graphics/PixelFormat.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace platform {
namespace {

// The complements also set bits above the 24 colour bits, so the caller masks the result:
// ~0x0000FF is 0xFFFFFF00, of which 0xFFFF00 counts. An unknown mode leaves the destination as it
// is.
std::uint32_t Mix(int Rop, std::uint32_t Pen, std::uint32_t Dest) {
  switch (Rop) {
  case R2_BLACK: return 0;
  case R2_NOTMERGEPEN: return ~(Pen | Dest);
  case R2_MASKNOTPEN: return ~Pen & Dest;
  case R2_NOTCOPYPEN: return ~Pen;
  case R2_MASKPENNOT: return Pen & ~Dest;
  case R2_NOT: return ~Dest;
  case R2_XORPEN: return Pen ^ Dest;
  case R2_NOTMASKPEN: return ~(Pen & Dest);
  case R2_MASKPEN: return Pen & Dest;
  case R2_NOTXORPEN: return ~(Pen ^ Dest);
  case R2_NOP: return Dest;
  case R2_MERGENOTPEN: return ~Pen | Dest;
  case R2_COPYPEN: return Pen;
  case R2_MERGEPENNOT: return Pen | ~Dest;
  case R2_MERGEPEN: return Pen | Dest;
  case R2_WHITE: return 0xFFFFFF;
  default: return Dest;
  }
}

} // namespace

// A repeating tile of Width by Height pixels, Color(x, y) each (clNone:
// transparent), sampled pixel for pixel.
cairo_pattern_t* TCairoDC::TilePattern(int Width, int Height, const std::function<TColor(int, int)>& Color) {
  cairo_surface_t* Tile = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, Width, Height);
  cairo_surface_flush(Tile);
  unsigned char* Data = cairo_image_surface_get_data(Tile);
  const int Stride = cairo_image_surface_get_stride(Tile);
  for (int Y = 0; Y < Height; ++Y)
    for (int X = 0; X < Width; ++X) {
      const TColor C = Color(X, Y);
      // ARGB32 is premultiplied, so a transparent pixel must be 0 in its colour bits too.
      reinterpret_cast<std::uint32_t*>(Data + Y * Stride)[X] = C == clNone ? 0u : ColorToPixel(DrawingRGB(C));
    }
  cairo_surface_mark_dirty(Tile);
  cairo_pattern_t* Pattern = cairo_pattern_create_for_surface(Tile);
  // The pattern holds its own reference to the tile, so only the pattern is left for the caller to
  // destroy.
  cairo_surface_destroy(Tile);
  cairo_pattern_set_extend(Pattern, CAIRO_EXTEND_REPEAT);
  cairo_pattern_set_filter(Pattern, CAIRO_FILTER_NEAREST);
  return Pattern;
}

namespace {

int RegionKind(const TRegion& R) {
  return R.IsEmpty() ? NULLREGION : R.Rects().size() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

// Runs before the delegated constructor takes any reference, so throwing here leaks nothing.
TSize ImageSize(cairo_surface_t* Surface) {
  if (!Surface || cairo_surface_get_type(Surface) != CAIRO_SURFACE_TYPE_IMAGE)
    throw EInvalidGraphicOperation("A device context on this surface needs the surface's size");
  return {cairo_image_surface_get_width(Surface), cairo_image_surface_get_height(Surface)};
}

} // namespace

TCairoDC::TCairoDC(cairo_surface_t* Surface) : TCairoDC(Surface, ImageSize(Surface)) {}

TCairoDC::TCairoDC(cairo_surface_t* Surface, TSize Size)
    : FSurface(cairo_surface_reference(Surface)), FSize(Size), FCr(cairo_create(Surface)) {
  // cairo_create reports failure through the status, not a null pointer. The destructor does not
  // run when this constructor throws, so both references are released by hand.
  if (cairo_status(FCr) != CAIRO_STATUS_SUCCESS) {
    cairo_destroy(FCr);
    cairo_surface_destroy(FSurface);
    throw EInvalidGraphicOperation("Cannot draw on this surface");
  }
  cairo_set_antialias(FCr, CAIRO_ANTIALIAS_NONE);
  UpdateClip();
}

TCairoDC::~TCairoDC() {
  if (FLineTile.Pattern) cairo_pattern_destroy(FLineTile.Pattern);
  cairo_destroy(FCr);
  cairo_surface_destroy(FSurface);
}

// ---- state -------------------------------------------------------------

TColor TCairoDC::SetTextColor(TColor Color) { return std::exchange(FState.TextColor, Color); }
TColor TCairoDC::SetBkColor(TColor Color) { return std::exchange(FState.BkColor, Color); }

// Returns the previous mode, or 0 with nothing changed when Mode is neither of the two.
int TCairoDC::SetBkMode(int Mode) {
  if (Mode != TRANSPARENT && Mode != OPAQUE) return 0;
  return std::exchange(FState.BkMode, Mode);
}

int TCairoDC::SetROP2(int Mode) {
  // The range test relies on the R2 codes being consecutive; 0 is the failure result.
  if (Mode < R2_BLACK || Mode > R2_WHITE) return 0;
  return std::exchange(FState.Rop2, Mode);
}

void TCairoDC::SelectFont(const TLogFont& Font) {
  // Equal fonts are not enough to return early: a state that has never loaded its font still has a
  // null Face.
  if (Font == FState.Font && FState.Face) return;
  // Loaded now, so a missing family shows where the font is chosen.
  const TFontFace& Loaded = TFontFace::ForFont(Font);
  // Changed only after ForFont has returned, so an exception leaves the old font and face paired.
  // Only the address is kept, so the face must outlive this state and its saved copies.
  FState.Font = Font;
  FState.Face = &Loaded;
}

TPoint TCairoDC::MoveTo(std::int32_t X, std::int32_t Y) { return std::exchange(FState.Position, TPoint{X, Y}); }

// Moves later coordinates only. The selected clip is stored in device pixels and stays where it
// is, so FClip needs no update.
TPoint TCairoDC::SetViewportOrg(std::int32_t X, std::int32_t Y) { return std::exchange(FState.Origin, TPoint{X, Y}); }

int TCairoDC::SaveDC() {
  FSaved.push_back(FState);
  // The result is the 1-based level that RestoreDC accepts.
  return static_cast<int>(FSaved.size());
}

bool TCairoDC::RestoreDC(int Saved) {
  const int Count = static_cast<int>(FSaved.size());
  // Negative values count back from the latest: with three states saved, -1 gives 3 + 1 - 1 = 3.
  // Zero stays 0 and is refused below.
  const int Level = Saved < 0 ? Count + 1 + Saved : Saved;
  if (Level < 1 || Level > Count) return false;
  FState = FSaved[static_cast<std::size_t>(Level - 1)];
  // Drops the restored level and those above it: restoring level 2 of 3 copies FSaved[1] and
  // leaves one state. The copy has to come first.
  FSaved.resize(static_cast<std::size_t>(Level - 1));
  UpdateClip();
  return true;
}

// ---- clipping ------------------------------------------------------------

TRect TCairoDC::ToDevice(TRect R) const {
  OffsetRect(R, FState.Origin.X, FState.Origin.Y);
  return R;
}

void TCairoDC::SetDeviceClip(const TRegion* Region) {
  // An empty region and nullptr differ: the first lets nothing be drawn, the second lifts the
  // limit.
  FHasDeviceClip = Region != nullptr;
  FDeviceClip = Region ? *Region : TRegion();
  UpdateClip();
}

// Must follow any change to the device clip or to the state's clip. Cairo itself is not touched
// until ApplyClip.
void TCairoDC::UpdateClip() {
  FClip = TRegion(Bounds(0, 0, FSize.cx, FSize.cy));
  if (FHasDeviceClip) FClip.Intersect(FDeviceClip);
  if (FState.HasClip) FClip.Intersect(FState.Clip);
  FClipApplied = false;
}

// Call this before building a path: cairo_clip takes the current path as the clip and clears it.
void TCairoDC::ApplyClip() {
  if (FClipApplied) return;
  // cairo_clip can only narrow the present clip, so a wider one needs the reset first.
  cairo_reset_clip(FCr);
  for (const TRect& R : FClip.Rects()) cairo_rectangle(FCr, R.Left, R.Top, R.Width(), R.Height());
  // An empty region adds no rectangles; this one of no area makes the clip shut out all drawing.
  if (FClip.IsEmpty()) cairo_rectangle(FCr, 0, 0, 0, 0);
  cairo_clip(FCr);
  FClipApplied = true;
}

// Clips the next drawing to Rect as well; the following ApplyClip puts the
// context's own clip back.
void TCairoDC::ClipTemporarily(const TRect& Rect) {
  TRegion Narrower = FClip;
  Narrower.Intersect(ToDevice(Rect));
  cairo_reset_clip(FCr);
  for (const TRect& R : Narrower.Rects()) cairo_rectangle(FCr, R.Left, R.Top, R.Width(), R.Height());
  if (Narrower.IsEmpty()) cairo_rectangle(FCr, 0, 0, 0, 0);
  cairo_clip(FCr);
  // FClip itself is unchanged. Drawing meant for the narrower clip must avoid FillRects and other
  // callers of ApplyClip, which would undo it; FillNow is the fill for this case.
  FClipApplied = false;
}

int TCairoDC::ClipKind() const { return RegionKind(FClip); }

int TCairoDC::SelectClipRgn(const TRegion* Region) {
  FState.HasClip = Region != nullptr;
  FState.Clip = Region ? *Region : TRegion();
  // The region arrives in logical coordinates and is fixed to device pixels here. The result
  // describes FClip, which may be smaller than the region given.
  FState.Clip.Offset(FState.Origin.X, FState.Origin.Y);
  UpdateClip();
  return ClipKind();
}

int TCairoDC::IntersectClipRect(const TRect& Rect) {
  // Without a selected clip FState.Clip is empty, and intersecting that would leave nothing, so
  // start from the whole surface.
  if (!FState.HasClip) FState.Clip = TRegion(Bounds(0, 0, FSize.cx, FSize.cy));
  FState.HasClip = true;
  FState.Clip.Intersect(ToDevice(Rect));
  UpdateClip();
  return ClipKind();
}

int TCairoDC::ExcludeClipRect(const TRect& Rect) {
  // As in IntersectClipRect, begin with the whole surface, since there is nothing to subtract from
  // in an empty region.
  if (!FState.HasClip) FState.Clip = TRegion(Bounds(0, 0, FSize.cx, FSize.cy));
  FState.HasClip = true;
  FState.Clip.Subtract(ToDevice(Rect));
  UpdateClip();
  return ClipKind();
}

int TCairoDC::GetClipBox(TRect& Rect) const {
  Rect = FClip.Bounds();
  // Back to logical coordinates: with the origin at (10, 20), a device box of {10, 20, 60, 70}
  // becomes {0, 0, 50, 50}.
  if (!FClip.IsEmpty()) OffsetRect(Rect, -FState.Origin.X, -FState.Origin.Y);
  return ClipKind();
}

// ---- filling -------------------------------------------------------------

void TCairoDC::SetSourceColor(TColor Color) {
  const TColor Rgb = DrawingRGB(Color);
  // Skips the Cairo call when the colour is already set. This holds only while whoever sets
  // another source also puts FSourceColor back to NoSource.
  if (Rgb == FSourceColor) return;
  cairo_set_source_rgb(FCr, GetRValue(Rgb) / 255.0, GetGValue(Rgb) / 255.0, GetBValue(Rgb) / 255.0);
  FSourceColor = Rgb;
}

void TCairoDC::FillRects(std::span<const TRect> Rects, TColor Color) {
  // FillPixels draws nothing when it returns false, so the Cairo path below never paints a second
  // time.
  if (Rects.empty() || FillPixels(Rects, Color)) return;
  ApplyClip();
  SetSourceColor(Color);
  for (const TRect& R : Rects)
    if (!IsRectEmpty(R)) cairo_rectangle(FCr, R.Left + FState.Origin.X, R.Top + FState.Origin.Y, R.Width(), R.Height());
  cairo_fill(FCr);
}

// A plain colour on a picture in memory: the pixels set directly, inside
// the clip. Cairo's way (a path, its clip, a composite) costs far more
// than the pixels themselves for the small rectangles controls fill.
// False, with nothing drawn, for any other surface.
bool TCairoDC::FillPixels(std::span<const TRect> Rects, TColor Color) {
  if (cairo_surface_get_type(FSurface) != CAIRO_SURFACE_TYPE_IMAGE) return false;
  const cairo_format_t Format = cairo_image_surface_get_format(FSurface);
  // The loop below writes 32-bit words, so formats with another pixel layout are left to Cairo.
  if (Format != CAIRO_FORMAT_RGB24 && Format != CAIRO_FORMAT_ARGB32) return false;
  // Finishes Cairo's pending drawing, which might otherwise land on top of the pixels written
  // here.
  cairo_surface_flush(FSurface);
  unsigned char* Data = cairo_image_surface_get_data(FSurface);
  if (!Data) return false;
  const int Stride = cairo_image_surface_get_stride(FSurface);
  const TRect Picture{0, 0, cairo_image_surface_get_width(FSurface), cairo_image_surface_get_height(FSurface)};
  const std::uint32_t Pixel = ColorToPixel(DrawingRGB(Color));
  for (const TRect& R : Rects)
    for (const TRect& C : FClip.Rects()) {
      TRect Part;
      // Clipping uses FClip, not the clip set in Cairo. Picture is checked as well because FSize
      // comes from the caller and may exceed the image; without it the writes could run past the
      // data. At origin (10, 0), {2, 2, 6, 4} becomes {12, 2, 16, 4}, and a clip ending at x = 14
      // leaves two rows of two pixels.
      if (!IntersectRect(Part, ToDevice(R), C) || !IntersectRect(Part, Part, Picture)) continue;
      for (int Y = Part.Top; Y < Part.Bottom; ++Y)
        std::fill_n(reinterpret_cast<std::uint32_t*>(Data + std::ptrdiff_t(Y) * Stride) + Part.Left, Part.Width(),
                    Pixel);
      // Tells Cairo that the pixels changed without it, so it drops anything it cached of them.
      cairo_surface_mark_dirty_rectangle(FSurface, Part.Left, Part.Top, Part.Width(), Part.Height());
    }
  return true;
}

// Fills under the clip that is set now (which may be a temporary one).
void TCairoDC::FillNow(const TRect& Rect, TColor Color) {
  if (IsRectEmpty(Rect)) return;
  SetSourceColor(Color);
  const TRect D = ToDevice(Rect);
  cairo_rectangle(FCr, D.Left, D.Top, D.Width(), D.Height());
  cairo_fill(FCr);
}

// A checkerboard anchored at the logical origin: First where x + y is even.
void TCairoDC::FillDither(const TRect& Rect, TColor First, TColor Second) {
  if (IsRectEmpty(Rect)) return;
  cairo_pattern_t* Pattern = TilePattern(2, 2, [&](int X, int Y) { return (X + Y) % 2 == 0 ? First : Second; });
  FillWithTile(Rect, Pattern);
}

// Fills Rect with a tile anchored at the logical origin, as brushes are.
void TCairoDC::FillWithTile(const TRect& Rect, cairo_pattern_t* Pattern) {
  cairo_matrix_t Matrix;
  // A pattern matrix maps drawing coordinates to the tile, hence the minus signs: with the origin
  // at (10, 20), device pixel (10, 20) samples tile pixel (0, 0).
  cairo_matrix_init_translate(&Matrix, -FState.Origin.X, -FState.Origin.Y);
  cairo_pattern_set_matrix(Pattern, &Matrix);
  ApplyClip();
  cairo_set_source(FCr, Pattern);
  // Otherwise SetSourceColor could take the old colour as still set, and the next plain fill would
  // use the tile.
  FSourceColor = NoSource;
  const TRect D = ToDevice(Rect);
  cairo_rectangle(FCr, D.Left, D.Top, D.Width(), D.Height());
  cairo_fill(FCr);
  // Uses up the caller's reference. A caller that keeps its pattern has to take an extra one
  // before the call.
  cairo_pattern_destroy(Pattern);
}

void TCairoDC::FillBrush(const TRect& Rect, const TLogBrush& Brush) {
  if (Brush.Style == bsClear || IsRectEmpty(Rect)) return;
  if (Brush.Style == bsSolid)
    FillRects({&Rect, 1}, Brush.Color);
  else
    FillHatch(Rect, Brush);
}

// The classic 8 by 8 hatches in the brush colour; between the lines the
// background colour when the background mode is OPAQUE.
void TCairoDC::FillHatch(const TRect& Rect, const TLogBrush& Brush) {
  const TColor Gap = FState.BkMode == OPAQUE ? FState.BkColor : clNone;
  FillWithTile(
      Rect, TilePattern(8, 8, [&](int X, int Y) { return detail::HatchHit(Brush.Style, X, Y) ? Brush.Color : Gap; }));
}

// Mixes Color into the pixels of Rects (logical coordinates) by the mixing
// mode Rop, inside the clip region.
void TCairoDC::MixRects(std::span<const TRect> Rects, TColor Color, int Rop) {
  // Parts are collected first so that pixel access covers just their common bounds. Rectangles
  // that overlap are mixed twice where they meet, which cancels out for R2_NOT and R2_XORPEN, so
  // callers pass separate ones.
  std::vector<TRect> Parts;
  TRect Area;
  for (const TRect& R : Rects)
    for (const TRect& C : FClip.Rects()) {
      TRect Part;
      if (IntersectRect(Part, ToDevice(R), C)) {
        Parts.push_back(Part);
        UnionRect(Area, Area, Part);
      }
    }
  if (Parts.empty()) return;
  const std::uint32_t Pen = ColorToPixel(DrawingRGB(Color)) & 0xFFFFFF;
  detail::TPixelAccess Pixels(FSurface, Area, true);
  for (const TRect& P : Parts)
    for (int Y = P.Top; Y < P.Bottom; ++Y)
      for (int X = P.Left; X < P.Right; ++X) {
        std::uint32_t& Pixel = Pixels.At(X, Y);
        // Keeps the top byte of the pixel and changes only the colour bits.
        Pixel = (Pixel & 0xFF000000u) | (Mix(Rop, Pen, Pixel & 0xFFFFFF) & 0xFFFFFF);
      }
}

void TCairoDC::PaintWithRop(std::span<const TRect> Rects, TColor Color) {
  // R2_COPYPEN ignores the old pixels and can take the fast fill; R2_NOP would change nothing; the
  // other modes have to read the destination.
  if (FState.Rop2 == R2_COPYPEN)
    FillRects(Rects, Color);
  else if (FState.Rop2 != R2_NOP)
    MixRects(Rects, Color, FState.Rop2);
}

void TCairoDC::Paint(const TPaintList& List) {
  // Consecutive rectangles of one plain colour go into one fill.
  for (std::size_t I = 0; I < List.size();) {
    const TPaintRect& First = List[I];
    if (First.Dither != clNone) {
      FillDither(First.Rect, First.Color, First.Dither);
      ++I;
      continue;
    }
    ApplyClip();
    SetSourceColor(First.Color);
    std::size_t End = I;
    for (; End < List.size() && List[End].Dither == clNone && List[End].Color == First.Color; ++End) {
      const TRect D = ToDevice(List[End].Rect);
      if (!IsRectEmpty(D)) cairo_rectangle(FCr, D.Left, D.Top, D.Width(), D.Height());
    }
    cairo_fill(FCr);
    I = End;
  }
}

void TCairoDC::FillRect(const TRect& Rect, const TLogBrush& Brush) { FillBrush(Rect, Brush); }

void TCairoDC::FrameRect(const TRect& Rect, const TLogBrush& Brush) {
  if (IsRectEmpty(Rect) || Brush.Style == bsClear) return;
  // FStrokes is shared scratch space and may still hold the strokes of an earlier call.
  FStrokes.Clear();
  StrokeFrame(FStrokes, Rect, TLogPen{Brush.Color, 1, psSolid});
  FillRects(FStrokes.On, Brush.Color);
}

// R2_NOT looks only at the destination, so the colour passed has no effect. Inverting the same
// rectangle again restores it.
void TCairoDC::InvertRect(const TRect& Rect) { MixRects({&Rect, 1}, clBlack, R2_NOT); }

void TCairoDC::DrawFocusRect(const TRect& Rect) {
  if (IsRectEmpty(Rect)) return;
  // The border pixels, each once, every other one inverted.
  std::vector<TRect> Pixels;
  const auto Add = [&](int X, int Y) {
    // The parity is taken in logical coordinates, so the dots move with the origin. For {0, 0, 4,
    // 3} the inverted pixels are (0, 0), (2, 0), (0, 2), (2, 2) and (3, 1).
    if (((X + Y) & 1) == 0) Pixels.push_back({X, Y, X + 1, Y + 1});
  };
  const TRect& R = Rect;
  for (int X = R.Left; X < R.Right; ++X) Add(X, R.Top);
  // In a rectangle one pixel high, top and bottom are the same row; adding it twice would invert
  // it back. The test on the right column does the same for width 1.
  if (R.Bottom - 1 > R.Top)
    for (int X = R.Left; X < R.Right; ++X) Add(X, R.Bottom - 1);
  // The corners already belong to the top and bottom rows, so the sides leave those rows out.
  for (int Y = R.Top + 1; Y < R.Bottom - 1; ++Y) {
    Add(R.Left, Y);
    if (R.Right - 1 > R.Left) Add(R.Right - 1, Y);
  }
  MixRects(Pixels, clBlack, R2_NOT);
}

void TCairoDC::SetPixel(std::int32_t X, std::int32_t Y, TColor Color) {
  const TRect R{X, Y, X + 1, Y + 1};
  FillRects({&R, 1}, Color);
}

TColor TCairoDC::GetPixel(std::int32_t X, std::int32_t Y) const {
  const TPoint D{X + FState.Origin.X, Y + FState.Origin.Y};
  // Besides giving clNone for clipped pixels, this keeps the read below within the context's size.
  if (!FClip.Contains(D)) return clNone;
  detail::TPixelAccess Pixels(FSurface, {D.X, D.Y, D.X + 1, D.Y + 1}, false);
  return PixelToColor(Pixels.At(D.X, D.Y));
}

} // namespace platform
