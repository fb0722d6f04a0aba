/*
 * Keeps drawn faces in a vector ordered by use. A caller asks Find, draws on a miss and passes the
 * result to Add; both first empty the cache if the palette counter has moved.
 */
#include "platform/graphics/FaceCache.h"

#include "platform/graphics/Colors.h"

#include <algorithm>
#include <utility>

namespace platform {

TFaceCache& TFaceCache::Shared() {
  // Destroyed at exit like any static, so nothing is left behind.
  static TFaceCache Cache;
  return Cache;
}

void TFaceCache::DropIfPaletteChanged() {
  const std::uint64_t Now = SysColorsChangeCount();
  if (Now == FPalette) return;
  Clear();
  FPalette = Now;
}

const TFacePicture* TFaceCache::Find(const TFaceKey& Key) {
  DropIfPaletteChanged();
  const auto It = std::find_if(FEntries.begin(), FEntries.end(), [&](const TEntry& E) { return E.Key == Key; });
  if (It == FEntries.end()) return nullptr;
  // Moves the hit to the front and the newer entries back one place, so eviction can take from the
  // end.
  std::rotate(FEntries.begin(), It, It + 1);
  return &FEntries.front().Picture;
}

const TFacePicture& TFaceCache::Add(const TFaceKey& Key, TFacePicture Picture) {
  DropIfPaletteChanged();
  FPixels += Picture.Pixels.size();
  FEntries.insert(FEntries.begin(), TEntry{Key, std::move(Picture)});
  // The last entry stays even over budget, as it is the one returned.
  while (FPixels > BudgetPixels && FEntries.size() > 1) {
    FPixels -= FEntries.back().Picture.Pixels.size();
    FEntries.pop_back();
  }
  return FEntries.front().Picture;
}

void TFaceCache::Clear() {
  FEntries.clear();
  FPixels = 0;
}

} // namespace platform
