/*
 * Checks the arithmetic of rectangles and regions on small numbers that can be counted by hand.
 * Rectangles are half-open, with the right and bottom edges outside, and from this follow the
 * rules for touching edges, empty operands and hit tests. Regions are built from rectangles by
 * union, subtraction and intersection, and are judged by the pixels they cover, not by the pieces
 * they are stored in.
 */
#include "platform/graphics/Types.h"
#include "platform/graphics/Region.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

struct TIntersectCase {
  TRect A, B, Expected;
  bool NonEmpty;
};

TEST(Rect, IntersectKeepsTheCommonPartAndEmptiesToZero) {
  const TIntersectCase Cases[] = {
      {{0, 0, 10, 10}, {5, 5, 20, 20}, {5, 5, 10, 10}, true},  {{0, 0, 10, 10}, {2, 3, 4, 5}, {2, 3, 4, 5}, true},
      {{0, 0, 10, 10}, {10, 0, 20, 10}, {0, 0, 0, 0}, false}, // touching edges share no pixel
      {{0, 0, 10, 10}, {20, 20, 30, 30}, {0, 0, 0, 0}, false}, {{0, 0, 0, 10}, {0, 0, 10, 10}, {0, 0, 0, 0}, false},
  };
  for (const auto& C : Cases) {
    // R starts with other values, so a miss has to write the zeros itself.
    TRect R{1, 2, 3, 4};
    EXPECT_EQ(IntersectRect(R, C.A, C.B), C.NonEmpty);
    EXPECT_EQ(R, C.Expected);
  }
}

TEST(Rect, UnionIgnoresEmptyOperands) {
  TRect R;
  // The second operand is 10 high but has no width, so it counts as empty and must not stretch the
  // result.
  EXPECT_TRUE(UnionRect(R, {0, 0, 5, 5}, {10, 10, 10, 20}));
  EXPECT_EQ(R, (TRect{0, 0, 5, 5}));
  EXPECT_TRUE(UnionRect(R, {0, 0, 5, 5}, {3, -2, 8, 1}));
  EXPECT_EQ(R, (TRect{0, -2, 8, 5}));
  // With both operands empty the call returns false and clears the result left by the union
  // before.
  EXPECT_FALSE(UnionRect(R, {}, {4, 4, 4, 4}));
  EXPECT_EQ(R, TRect{});
}

TEST(Rect, RightAndBottomEdgesAreOutside) {
  const TRect R = Bounds(10, 20, 5, 3);
  EXPECT_EQ(R, (TRect{10, 20, 15, 23}));
  EXPECT_TRUE(PtInRect(R, {10, 20}));
  EXPECT_TRUE(PtInRect(R, {14, 22}));
  EXPECT_FALSE(PtInRect(R, {15, 22}));
  EXPECT_FALSE(PtInRect(R, {14, 23}));
  EXPECT_FALSE(PtInRect(R, {9, 20}));
}

TEST(Rect, InflateAndOffsetMoveEdges) {
  TRect R{10, 10, 20, 30};
  // A negative amount moves the edges inward, 10 to 12 and 20 to 18, while the positive one moves
  // top and bottom outward.
  InflateRect(R, -2, 3);
  EXPECT_EQ(R, (TRect{12, 7, 18, 33}));
  OffsetRect(R, -12, 1);
  EXPECT_EQ(R, (TRect{0, 8, 6, 34}));
  EXPECT_EQ(R.Width(), 6);
  EXPECT_EQ(R.Height(), 26);
  InflateRect(R, -3, 0);
  EXPECT_TRUE(IsRectEmpty(R));
}

// The sum equals the number of pixels only while the parts do not overlap, which is how the union
// test notices a pixel counted twice.
int Area(const TRegion& R) {
  int Total = 0;
  for (const TRect& Part : R.Rects()) Total += Part.Width() * Part.Height();
  return Total;
}

TEST(Region, UnionOfOverlappingRectanglesCountsEachPixelOnce) {
  TRegion R({0, 0, 10, 10});
  R.Union({5, 5, 15, 15});
  EXPECT_EQ(Area(R), 100 + 100 - 25);
  EXPECT_EQ(R.Bounds(), (TRect{0, 0, 15, 15}));
  EXPECT_TRUE(R.Contains({14, 14}));
  // This point lies within the bounding rectangle but in neither of the two pieces.
  EXPECT_FALSE(R.Contains({14, 2}));
}

TEST(Region, SubtractLeavesAFrameAndIntersectCuts) {
  TRegion R({0, 0, 10, 10});
  R.Subtract({2, 2, 8, 8});
  EXPECT_EQ(Area(R), 100 - 36);
  EXPECT_FALSE(R.Contains({5, 5}));
  EXPECT_TRUE(R.Contains({1, 5}));
  R.Intersect(TRect{0, 0, 10, 3});
  EXPECT_EQ(Area(R), 20 + 4); // two whole rows and the frame's sides in the third
  R.Offset(5, 5);
  EXPECT_EQ(R.Bounds(), (TRect{5, 5, 15, 8}));
}

TEST(Region, EqualityComparesPixelsNotPieces) {
  // Two halves that share the edge at 5 cover the same pixels as the one square.
  TRegion Split({0, 0, 5, 10});
  Split.Union({5, 0, 10, 10});
  EXPECT_EQ(Split, TRegion({0, 0, 10, 10}));
  EXPECT_FALSE(Split == TRegion({0, 0, 10, 9}));
}

} // namespace
} // namespace platform
