/*
 * Keeps a set of pixels as a list of non-empty rectangles that do not overlap. Subtract cuts
 * pieces up through AppendDifference, Union is built on Subtract, and Intersect keeps the
 * overlaps. An empty list is the empty region. The split depends on the order of the calls, so
 * equality compares the pixels covered and not the lists.
 */
#include "platform/graphics/Region.h"

namespace platform {
namespace {

// Appends the parts of Piece outside Hole (at most four bands).
void AppendDifference(std::vector<TRect>& Out, const TRect& Piece, const TRect& Hole) {
  TRect Common;
  if (!IntersectRect(Common, Piece, Hole)) {
    Out.push_back(Piece);
    return;
  }
  // The upper and lower bands take the full width, the side bands only the height of the overlap,
  // so no corner is covered twice. (0,0,10,10) less (3,3,6,6) gives (0,0,10,3), (0,6,10,10),
  // (0,3,3,6) and (6,3,10,6).
  if (Piece.Top < Common.Top) Out.push_back({Piece.Left, Piece.Top, Piece.Right, Common.Top});
  if (Common.Bottom < Piece.Bottom) Out.push_back({Piece.Left, Common.Bottom, Piece.Right, Piece.Bottom});
  if (Piece.Left < Common.Left) Out.push_back({Piece.Left, Common.Top, Common.Left, Common.Bottom});
  if (Common.Right < Piece.Right) Out.push_back({Common.Right, Common.Top, Piece.Right, Common.Bottom});
}

} // namespace

TRegion::TRegion(const TRect& R) {
  if (!IsRectEmpty(R)) FRects.push_back(R);
}

TRect TRegion::Bounds() const {
  TRect Result;
  for (const TRect& R : FRects) UnionRect(Result, Result, R);
  return Result;
}

bool TRegion::Contains(TPoint P) const {
  for (const TRect& R : FRects)
    if (PtInRect(R, P)) return true;
  return false;
}

void TRegion::Union(const TRect& R) {
  if (IsRectEmpty(R)) return;
  // Keeping the rectangles disjoint: take R out of what is there, then add it.
  Subtract(R);
  FRects.push_back(R);
}

void TRegion::Union(const TRegion& Other) {
  for (const TRect& R : Other.FRects) Union(R);
}

void TRegion::Intersect(const TRect& R) {
  std::vector<TRect> Kept;
  for (const TRect& Piece : FRects) {
    TRect Common;
    if (IntersectRect(Common, Piece, R)) Kept.push_back(Common);
  }
  FRects = std::move(Kept);
}

void TRegion::Intersect(const TRegion& Other) {
  std::vector<TRect> Kept;
  // Both lists are disjoint, so the overlaps of their pairs are disjoint too and need no further
  // cutting.
  for (const TRect& Piece : FRects)
    for (const TRect& R : Other.FRects) {
      TRect Common;
      if (IntersectRect(Common, Piece, R)) Kept.push_back(Common);
    }
  FRects = std::move(Kept);
}

void TRegion::Subtract(const TRect& R) {
  if (IsRectEmpty(R)) return;
  std::vector<TRect> Kept;
  for (const TRect& Piece : FRects) AppendDifference(Kept, Piece, R);
  FRects = std::move(Kept);
}

void TRegion::Offset(std::int32_t Dx, std::int32_t Dy) {
  for (TRect& R : FRects) OffsetRect(R, Dx, Dy);
}

bool operator==(const TRegion& A, const TRegion& B) {
  // Same pixels, whatever the split into rectangles.
  TRegion OnlyA = A;
  // Both differences are needed: an empty OnlyA alone shows only that A lies within B.
  for (const TRect& R : B.FRects) OnlyA.Subtract(R);
  TRegion OnlyB = B;
  for (const TRect& R : A.FRects) OnlyB.Subtract(R);
  return OnlyA.IsEmpty() && OnlyB.IsEmpty();
}

} // namespace platform
