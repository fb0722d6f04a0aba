/*
 * Derives the size of one check-box face from the system bitmap, which is loaded just to be
 * measured and then deleted; a 52 by 39 bitmap gives 13 by 13, and a failed load leaves both sizes
 * unchanged.
 */
#include "package/Uni.h"

#include "platform/graphics/Gdi.h"
#include "platform/graphics/GdiConsts.h"

namespace Uni {

std::uint16_t ButtonWidth = 0;
std::uint16_t ButtonHeight = 0;

void Initialize() {
  platform::HBITMAP Bitmap = platform::LoadBitmap(0, platform::OBM_CHECKBOXES);
  platform::BITMAP Info;
  if (Bitmap && platform::GetObject(Bitmap, Info)) {
    ButtonWidth = static_cast<std::uint16_t>(Info.bmWidth / 4);
    ButtonHeight = static_cast<std::uint16_t>(Info.bmHeight / 3);
  }
  if (Bitmap) platform::DeleteObject(Bitmap);
}

void Finalize() {
  ButtonWidth = 0;
  ButtonHeight = 0;
}

} // namespace Uni
