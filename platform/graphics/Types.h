#pragma once
// Points, sizes and rectangles in whole pixels, with the classic helpers.
// A rectangle holds its left and top edges and excludes its right and
// bottom ones: (0, 0, 10, 5) covers columns 0..9 and rows 0..4.
// Shared by the drawing and the window layers, so it knows nothing of Cairo.

#include <algorithm>
#include <cstdint>

namespace platform {

struct TPoint {
  std::int32_t X = 0;
  std::int32_t Y = 0;

  friend constexpr bool operator==(const TPoint&, const TPoint&) = default;
};

struct TSize {
  std::int32_t cx = 0;
  std::int32_t cy = 0;

  friend constexpr bool operator==(const TSize&, const TSize&) = default;
};

struct TRect {
  std::int32_t Left = 0;
  std::int32_t Top = 0;
  std::int32_t Right = 0;
  std::int32_t Bottom = 0;

  constexpr std::int32_t Width() const { return Right - Left; }
  constexpr std::int32_t Height() const { return Bottom - Top; }
  constexpr TPoint TopLeft() const { return {Left, Top}; }
  constexpr TPoint BottomRight() const { return {Right, Bottom}; }

  friend constexpr bool operator==(const TRect&, const TRect&) = default;
};

constexpr TPoint Point(std::int32_t X, std::int32_t Y) { return {X, Y}; }

constexpr TRect Rect(std::int32_t Left, std::int32_t Top, std::int32_t Right, std::int32_t Bottom) {
  return {Left, Top, Right, Bottom};
}

// The rectangle of the given size whose top-left corner is (Left, Top).
constexpr TRect Bounds(std::int32_t Left, std::int32_t Top, std::int32_t Width, std::int32_t Height) {
  return {Left, Top, Left + Width, Top + Height};
}

// True when the rectangle covers no pixel (zero or negative width or height).
constexpr bool IsRectEmpty(const TRect& R) { return R.Right <= R.Left || R.Bottom <= R.Top; }

constexpr bool EqualRect(const TRect& A, const TRect& B) { return A == B; }

// Right and bottom edges are excluded, so a point on them is outside.
constexpr bool PtInRect(const TRect& R, TPoint P) {
  return P.X >= R.Left && P.X < R.Right && P.Y >= R.Top && P.Y < R.Bottom;
}

// Moves every edge outwards by Dx and Dy (inwards for negative values).
constexpr void InflateRect(TRect& R, std::int32_t Dx, std::int32_t Dy) {
  R.Left -= Dx;
  R.Top -= Dy;
  R.Right += Dx;
  R.Bottom += Dy;
}

constexpr void OffsetRect(TRect& R, std::int32_t Dx, std::int32_t Dy) {
  R.Left += Dx;
  R.Top += Dy;
  R.Right += Dx;
  R.Bottom += Dy;
}

// Dest := the common part of A and B; an empty result is (0, 0, 0, 0) and
// gives false.
constexpr bool IntersectRect(TRect& Dest, const TRect& A, const TRect& B) {
  TRect R{std::max(A.Left, B.Left), std::max(A.Top, B.Top), std::min(A.Right, B.Right), std::min(A.Bottom, B.Bottom)};
  if (IsRectEmpty(R)) {
    Dest = TRect{};
    return false;
  }
  Dest = R;
  return true;
}

// Dest := the smallest rectangle holding both; an empty operand is ignored.
// Both empty give (0, 0, 0, 0) and false.
constexpr bool UnionRect(TRect& Dest, const TRect& A, const TRect& B) {
  if (IsRectEmpty(A) && IsRectEmpty(B)) {
    Dest = TRect{};
    return false;
  }
  if (IsRectEmpty(A)) {
    Dest = B;
  } else if (IsRectEmpty(B)) {
    Dest = A;
  } else {
    Dest = {std::min(A.Left, B.Left), std::min(A.Top, B.Top), std::max(A.Right, B.Right), std::max(A.Bottom, B.Bottom)};
  }
  return true;
}

} // namespace platform
