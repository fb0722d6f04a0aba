/*
 * Keeps opaque pixels in a Cairo image surface that it owns from construction to destruction.
 * Pixel access goes straight to the surface's memory, bracketed by the calls Cairo needs to stay
 * in step, while copying and resizing are done by drawing one surface onto another.
 */
#include "platform/graphics/BitmapImage.h"

#include "platform/core/Exceptions.h"
#include "platform/graphics/MemoryDC.h"
#include "platform/graphics/PixelFormat.h"

#include <algorithm>

namespace platform {

TBitmapImage::TBitmapImage(std::int32_t Width, std::int32_t Height)
    : FWidth(std::max(0, Width)), FHeight(std::max(0, Height)),
      FSurface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, FWidth, FHeight)) {
  // The destructor does not run when a constructor throws, so the surface is released here.
  if (cairo_surface_status(FSurface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(FSurface);
    throw EInvalidGraphicOperation("Out of memory for a bitmap of " + std::to_string(FWidth) + " by " +
                                   std::to_string(FHeight) + " pixels");
  }
  // Cairo's new surfaces start zeroed, which is black in this format; hence the white paint.
  cairo_t* Cr = cairo_create(FSurface);
  cairo_set_source_rgb(Cr, 1, 1, 1);
  cairo_paint(Cr);
  cairo_destroy(Cr);
}

TBitmapImage::~TBitmapImage() {
  // A context still drawing on it goes back to its own blank bitmap.
  if (FSelectedInto) FSelectedInto->BitmapGone(this);
  cairo_surface_destroy(FSurface);
}

TColor TBitmapImage::GetPixel(std::int32_t X, std::int32_t Y) const {
  if (X < 0 || Y < 0 || X >= FWidth || Y >= FHeight) return clNone;
  cairo_surface_flush(FSurface);
  // The stride is in bytes and can exceed 4 * FWidth, so rows are found by it.
  const unsigned char* Row = cairo_image_surface_get_data(FSurface) + Y * cairo_image_surface_get_stride(FSurface);
  return PixelToColor(reinterpret_cast<const std::uint32_t*>(Row)[X]);
}

void TBitmapImage::SetPixel(std::int32_t X, std::int32_t Y, TColor Color) {
  if (X < 0 || Y < 0 || X >= FWidth || Y >= FHeight) return;
  cairo_surface_flush(FSurface);
  unsigned char* Row = cairo_image_surface_get_data(FSurface) + Y * cairo_image_surface_get_stride(FSurface);
  reinterpret_cast<std::uint32_t*>(Row)[X] = ColorToPixel(ColorToRGB(Color));
  // Tells Cairo that memory changed behind its back; otherwise it could go on using stale
  // contents.
  cairo_surface_mark_dirty_rectangle(FSurface, X, Y, 1, 1);
}

std::unique_ptr<TBitmapImage> TBitmapImage::Clone() const { return Resized(FWidth, FHeight); }

std::unique_ptr<TBitmapImage> TBitmapImage::Resized(std::int32_t Width, std::int32_t Height) const {
  auto Copy = std::make_unique<TBitmapImage>(Width, Height);
  cairo_t* Cr = cairo_create(Copy->FSurface);
  cairo_set_operator(Cr, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_surface(Cr, FSurface, 0, 0);
  // Limited to the overlap: with the SOURCE operator, the area beyond the old pixels would lose
  // its white.
  cairo_rectangle(Cr, 0, 0, std::min(FWidth, Copy->FWidth), std::min(FHeight, Copy->FHeight));
  cairo_fill(Cr);
  cairo_destroy(Cr);
  return Copy;
}

} // namespace platform
