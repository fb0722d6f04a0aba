/*
 * Keeps a context and its selected bitmap pointing at each other; each switch of bitmap goes
 * through Take, which moves both pointers and the drawing target together.
 */
#include "platform/graphics/MemoryDC.h"

namespace platform {

TMemoryDC::TMemoryDC() : TCairoDC(Stock->Surface()) { Take(Stock.get()); }

TMemoryDC::~TMemoryDC() {
  if (FSelected) FSelected->FSelectedInto = nullptr;
}

HBITMAP TMemoryDC::SelectBitmap(HBITMAP Bitmap) {
  if (!Bitmap) return nullptr;
  if (Bitmap->FSelectedInto && Bitmap->FSelectedInto != this) return nullptr;
  HBITMAP Previous = FSelected;
  Take(Bitmap);
  return Previous;
}

void TMemoryDC::Take(TBitmapImage* Bitmap) {
  // Unlinking comes first, so taking the bitmap already selected still ends with it linked here.
  if (FSelected) FSelected->FSelectedInto = nullptr;
  FSelected = Bitmap;
  Bitmap->FSelectedInto = this;
  Retarget(Bitmap->Surface(), {Bitmap->Width(), Bitmap->Height()});
}

void TMemoryDC::BitmapGone(TBitmapImage* Bitmap) {
  if (Bitmap == FSelected) Take(Stock.get());
}

} // namespace platform
