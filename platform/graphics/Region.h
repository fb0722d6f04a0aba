#pragma once
// A region: a set of pixels kept as disjoint rectangles. Clipping of a
// device context and, in the window layer, the invalid area of a window
// are regions. Small by design: a handful of rectangles, linear operations.

#include "platform/graphics/Types.h"

#include <vector>

namespace platform {

class TRegion {
public:
  TRegion() = default;
  explicit TRegion(const TRect& R);

  bool IsEmpty() const { return FRects.empty(); }
  const std::vector<TRect>& Rects() const { return FRects; }
  // The smallest rectangle holding the region, (0, 0, 0, 0) when empty.
  TRect Bounds() const;
  bool Contains(TPoint P) const;

  void Clear() { FRects.clear(); }
  void Union(const TRect& R);
  void Union(const TRegion& Other);
  void Intersect(const TRect& R);
  void Intersect(const TRegion& Other);
  void Subtract(const TRect& R);
  void Offset(std::int32_t Dx, std::int32_t Dy);

  friend bool operator==(const TRegion& A, const TRegion& B);

private:
  std::vector<TRect> FRects;
};

} // namespace platform
