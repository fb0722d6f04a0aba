#pragma once
// Reading and writing the pixels of a Cairo surface directly, for the
// drawing code that mixes pixels itself (inversion, raster operations,
// copies between contexts). Internal to the drawing layer.

#include "platform/graphics/GdiObjects.h"
#include "platform/graphics/Types.h"

#include <cairo.h>

#include <cstdint>

namespace platform::detail {

// Pixel access to any surface: image surfaces directly; others (window
// surfaces) through a copy of the part needed, painted back afterwards when
// it was written. The copy is made with plain paints rather than Cairo's
// map-to-image, whose fallback for such surfaces misplaces parts that do
// not start at the origin.
class TPixelAccess {
public:
  TPixelAccess(cairo_surface_t* Surface, const TRect& Area, bool Write)
      : FSurface(Surface), FArea(Area), FWrite(Write) {
    cairo_surface_flush(Surface);
    if (cairo_surface_get_type(Surface) == CAIRO_SURFACE_TYPE_IMAGE) {
      FImage = Surface;
      FArea = {0, 0, 0, 0};
    } else {
      FImage = cairo_image_surface_create(CAIRO_FORMAT_RGB24, Area.Width(), Area.Height());
      Copy(FImage, Surface, -Area.Left, -Area.Top, Bounds(0, 0, Area.Width(), Area.Height()));
      cairo_surface_flush(FImage);
    }
    FData = cairo_image_surface_get_data(FImage);
    FStride = cairo_image_surface_get_stride(FImage);
  }
  ~TPixelAccess() {
    if (FImage == FSurface) {
      if (FWrite) cairo_surface_mark_dirty(FSurface);
      return;
    }
    if (FWrite) {
      cairo_surface_mark_dirty(FImage);
      Copy(FSurface, FImage, FArea.Left, FArea.Top, FArea);
    }
    cairo_surface_destroy(FImage);
  }
  TPixelAccess(const TPixelAccess&) = delete;
  TPixelAccess& operator=(const TPixelAccess&) = delete;

  std::uint32_t& At(int X, int Y) {
    return reinterpret_cast<std::uint32_t*>(FData + (Y - FArea.Top) * FStride)[X - FArea.Left];
  }
  // The pixels of row Y from column Left() on, for loops over a row.
  std::uint32_t* Row(int Y) { return &At(Left(), Y); }
  int Left() const { return FArea.Left; }

private:
  // Replaces the part Part of To with From placed at (X, Y).
  static void Copy(cairo_surface_t* To, cairo_surface_t* From, int X, int Y, const TRect& Part) {
    cairo_t* Cr = cairo_create(To);
    cairo_set_operator(Cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(Cr, From, X, Y);
    cairo_rectangle(Cr, Part.Left, Part.Top, Part.Width(), Part.Height());
    cairo_fill(Cr);
    cairo_destroy(Cr);
  }

  cairo_surface_t* FSurface;
  TRect FArea;
  bool FWrite;
  cairo_surface_t* FImage;
  unsigned char* FData;
  int FStride;
};

// Whether the pixel (X, Y) of the classic 8 by 8 hatch tile is on the line.
inline bool HatchHit(TBrushStyle Style, int X, int Y) {
  switch (Style) {
  case bsHorizontal: return Y == 0;
  case bsVertical: return X == 0;
  case bsFDiagonal: return X == Y;
  case bsBDiagonal: return X == 7 - Y;
  case bsCross: return X == 0 || Y == 0;
  case bsDiagCross: return X == Y || X == 7 - Y;
  default: return true;
  }
}

} // namespace platform::detail
