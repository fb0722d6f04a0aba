// Frame controls of TCairoDC: each face is painted once into a picture
// (FaceCache.h) and copied from there afterwards. On an image surface the
// copy writes the pixels directly, which costs a fraction of one Cairo
// fill; other surfaces get the picture through Cairo.

#include "platform/graphics/CairoDC.h"
#include "platform/graphics/FaceCache.h"
#include "platform/graphics/FrameControlPainter.h"

#include <algorithm>
#include <cstring>

namespace platform {
namespace {

TRect BoundsOf(const TPaintList& List) {
  TRect Area{0, 0, 0, 0};
  for (const TPaintRect& P : List) UnionRect(Area, Area, P.Rect);
  return Area;
}

// A view of Picture's pixels as a Cairo surface; the caller finishes and
// destroys it while the pixels still live.
cairo_surface_t* SurfaceOn(const TFacePicture& Picture) {
  auto* Data = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(Picture.Pixels.data()));
  return cairo_image_surface_create_for_data(Data, CAIRO_FORMAT_ARGB32, Picture.Width, Picture.Height,
                                             Picture.Width * 4);
}

// The rectangles of List painted by the same code as on any context, in
// their logical places, so that the dither keeps its phase; where nothing
// is painted the picture stays transparent.
TFacePicture Render(const TPaintList& List, const TRect& Face) {
  const TRect Area = BoundsOf(List);
  TFacePicture Picture;
  Picture.Offset = {Area.Left - Face.Left, Area.Top - Face.Top};
  Picture.Width = Area.Width();
  Picture.Height = Area.Height();
  Picture.Pixels.assign(std::size_t(Picture.Width) * std::size_t(Picture.Height), 0u);
  if (Picture.Pixels.empty()) return Picture;
  cairo_surface_t* Surface = SurfaceOn(Picture);
  {
    TCairoDC DC(Surface);
    DC.SetViewportOrg(-Area.Left, -Area.Top);
    DC.Paint(List);
  }
  cairo_surface_finish(Surface);
  cairo_surface_destroy(Surface);
  Picture.Opaque =
      std::all_of(Picture.Pixels.begin(), Picture.Pixels.end(), [](std::uint32_t P) { return (P >> 24) != 0; });
  return Picture;
}

bool IsDirectFormat(cairo_surface_t* Surface) {
  if (cairo_surface_get_type(Surface) != CAIRO_SURFACE_TYPE_IMAGE) return false;
  const cairo_format_t Format = cairo_image_surface_get_format(Surface);
  return Format == CAIRO_FORMAT_ARGB32 || Format == CAIRO_FORMAT_RGB24;
}

} // namespace

bool TCairoDC::DrawFrameControl(const TRect& Rect, unsigned Type, unsigned State) {
  // Unsigned, so far-off rectangles cannot overflow the sum.
  const auto Phase = std::int32_t((unsigned(Rect.Left) + unsigned(Rect.Top)) & 1u);
  const TFaceKey Key{Type, State, Rect.Width(), Rect.Height(), Phase};
  TFaceCache& Cache = TFaceCache::Shared();
  if (const TFacePicture* Picture = Cache.Find(Key)) {
    PaintFace(*Picture, Rect);
    return true;
  }
  FPaint.clear();
  if (!PaintFrameControl(FPaint, Rect, Type, State)) return false;
  if (!TFaceCache::Keeps(Key)) {
    Paint(FPaint);
    return true;
  }
  PaintFace(Cache.Add(Key, Render(FPaint, Rect)), Rect);
  return true;
}

void TCairoDC::PaintFace(const TFacePicture& Picture, const TRect& Face) {
  if (Picture.Pixels.empty()) return;
  const TRect Dest =
      ToDevice(Bounds(Face.Left + Picture.Offset.X, Face.Top + Picture.Offset.Y, Picture.Width, Picture.Height));
  // Directly only where the context draws straight onto the image (no
  // group pushed in between).
  if (IsDirectFormat(FSurface) && cairo_get_group_target(FCr) == FSurface)
    CopyFace(Picture, Dest);
  else
    CompositeFace(Picture, Dest);
}

// Writes the picture's pixels into the image surface under the clip: whole
// rows for an opaque face, else the pixels it covers.
void TCairoDC::CopyFace(const TFacePicture& Picture, const TRect& Dest) {
  cairo_surface_flush(FSurface);
  unsigned char* Data = cairo_image_surface_get_data(FSurface);
  const int Stride = cairo_image_surface_get_stride(FSurface);
  const TRect Image = Bounds(0, 0, cairo_image_surface_get_width(FSurface), cairo_image_surface_get_height(FSurface));
  for (const TRect& Clip : FClip.Rects()) {
    TRect Part;
    if (!IntersectRect(Part, Dest, Clip) || !IntersectRect(Part, Part, Image)) continue;
    const std::size_t Width = std::size_t(Part.Width());
    for (int Y = Part.Top; Y < Part.Bottom; ++Y) {
      const std::uint32_t* From =
          Picture.Pixels.data() + std::size_t(Y - Dest.Top) * std::size_t(Picture.Width) + (Part.Left - Dest.Left);
      auto* To = reinterpret_cast<std::uint32_t*>(Data + std::ptrdiff_t(Y) * Stride) + Part.Left;
      if (Picture.Opaque) {
        std::memcpy(To, From, Width * sizeof(std::uint32_t));
        continue;
      }
      for (std::size_t X = 0; X < Width; ++X)
        if (From[X] >> 24) To[X] = From[X];
    }
    cairo_surface_mark_dirty_rectangle(FSurface, Part.Left, Part.Top, Part.Width(), Part.Height());
  }
}

void TCairoDC::CompositeFace(const TFacePicture& Picture, const TRect& Dest) {
  cairo_surface_t* Source = SurfaceOn(Picture);
  ApplyClip();
  cairo_set_source_surface(FCr, Source, Dest.Left, Dest.Top);
  cairo_pattern_set_filter(cairo_get_source(FCr), CAIRO_FILTER_NEAREST);
  cairo_rectangle(FCr, Dest.Left, Dest.Top, Dest.Width(), Dest.Height());
  cairo_fill(FCr);
  // The pattern must not outlive the pixels, which belong to the cache.
  FSourceColor = NoSource;
  SetSourceColor(clBlack);
  cairo_surface_finish(Source);
  cairo_surface_destroy(Source);
}

} // namespace platform
