#pragma once
// A memory device context (CreateCompatibleDC): a Cairo context that draws
// on whichever bitmap is selected into it. It starts with a blank bitmap
// of one pixel of its own, as the classic ones did. A bitmap is selected
// into one context at a time; when it is destroyed while selected, the
// context goes back to its own bitmap instead of drawing on freed pixels.

#include "platform/graphics/BitmapImage.h"
#include "platform/graphics/CairoDC.h"

#include <memory>

namespace platform {

namespace detail {
// Made before the Cairo context, which needs a surface from the start.
struct TMemoryDCStock {
  std::unique_ptr<TBitmapImage> Stock = std::make_unique<TBitmapImage>(1, 1);
};
} // namespace detail

class TMemoryDC : private detail::TMemoryDCStock, public TCairoDC {
public:
  TMemoryDC();
  ~TMemoryDC() override;

  // Selects Bitmap (nullptr: nothing happens) and returns the bitmap
  // selected before, the context's own blank one included; nullptr when
  // Bitmap is selected into another context.
  HBITMAP SelectBitmap(HBITMAP Bitmap) override;
  HBITMAP Selected() const { return FSelected; }

private:
  friend class TBitmapImage;
  void BitmapGone(TBitmapImage* Bitmap);
  void Take(TBitmapImage* Bitmap);

  TBitmapImage* FSelected = nullptr;
};

} // namespace platform
