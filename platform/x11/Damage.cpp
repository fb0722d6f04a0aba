/*
 * Empties the gathered region before clipping it, so damage outside Pixels is dropped, not kept
 * for later.
 */
#include "platform/x11/Damage.h"

namespace platform::x11 {

std::vector<TRect> TDamage::Take(const TRect& Pixels) {
  TRegion Area = std::move(FArea);
  FArea.Clear();
  Area.Intersect(Pixels);
  if (Area.IsEmpty()) return {};
  if (Area.Rects().size() > MaxPieces) return {Area.Bounds()};
  return Area.Rects();
}

} // namespace platform::x11
