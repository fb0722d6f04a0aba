#pragma once
// The damaged part of one window's pixels: what painting touched or the
// display lost, gathered until the host next copies pixels to the screen.
// Only that part is copied; past a handful of rectangles their bounding
// box is copied in one piece instead, since each copy costs a request.

#include "platform/graphics/Region.h"

#include <vector>

namespace platform::x11 {

class TDamage {
public:
  static constexpr std::size_t MaxPieces = 16;

  void Add(const TRect& Area) { FArea.Union(Area); }
  void Add(const TRegion& Area) { FArea.Union(Area); }
  bool Empty() const { return FArea.IsEmpty(); }
  // The rectangles to copy, within Pixels (the window's bitmap, which may
  // be smaller than the window); the damage is then gone.
  std::vector<TRect> Take(const TRect& Pixels);

private:
  TRegion FArea;
};

} // namespace platform::x11
