/*
 * Writes a Cairo surface to a PNG file, flushing pending drawing first and raising an exception
 * with Cairo's reason on failure.
 */
#include "platform/graphics/SurfacePNG.h"

#include "platform/core/Exceptions.h"

namespace platform {

void SaveSurfaceToPNG(cairo_surface_t* Surface, const std::string& Path) {
  cairo_surface_flush(Surface);
  const cairo_status_t Status = cairo_surface_write_to_png(Surface, Path.c_str());
  if (Status != CAIRO_STATUS_SUCCESS)
    throw EInvalidGraphicOperation("Cannot write the picture \"" + Path + "\": " + cairo_status_to_string(Status));
}

} // namespace platform
