#pragma once
// PNG files of whatever was drawn: any Cairo surface, written by Cairo's
// own PNG writer.

#include <cairo.h>

#include <string>

namespace platform {

// Raises EInvalidGraphicOperation when the file cannot be written.
void SaveSurfaceToPNG(cairo_surface_t* Surface, const std::string& Path);

} // namespace platform
