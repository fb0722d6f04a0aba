#pragma once
// A bitmap of the drawing layer (what an HBITMAP names): opaque RGB pixels
// in memory, on a Cairo image surface so any device context can draw on it
// or copy from it. TBitmap is the persistent object around one of these.

#include "platform/graphics/Colors.h"
#include "platform/graphics/Types.h"

#include <cairo.h>

#include <memory>
#include <string>

namespace platform {

class TMemoryDC;

class TBitmapImage {
public:
  // A new bitmap is white. Negative sizes count as 0.
  TBitmapImage(std::int32_t Width, std::int32_t Height);
  ~TBitmapImage();
  TBitmapImage(const TBitmapImage&) = delete;
  TBitmapImage& operator=(const TBitmapImage&) = delete;

  std::int32_t Width() const { return FWidth; }
  std::int32_t Height() const { return FHeight; }
  cairo_surface_t* Surface() const { return FSurface; }

  // Direct pixel access, for building pictures and for tests; outside the
  // bitmap GetPixel gives clNone and SetPixel does nothing.
  TColor GetPixel(std::int32_t X, std::int32_t Y) const;
  void SetPixel(std::int32_t X, std::int32_t Y, TColor Color);

  std::unique_ptr<TBitmapImage> Clone() const;
  // A copy of the given size holding this one's pixels at the top left,
  // white where it grows.
  std::unique_ptr<TBitmapImage> Resized(std::int32_t Width, std::int32_t Height) const;

  // The memory context it is selected into, or nullptr; one at a time.
  TMemoryDC* SelectedInto() const { return FSelectedInto; }

private:
  friend class TMemoryDC;

  std::int32_t FWidth;
  std::int32_t FHeight;
  cairo_surface_t* FSurface;
  TMemoryDC* FSelectedInto = nullptr;
};

} // namespace platform
