/*
 * Turns lines and rectangle outlines into lists of covered rectangles. PenPattern decides the
 * path: an empty pattern means solid bands or squares, any other sends the pixels in drawing order
 * through a TPatternWalker, which sorts them into On and Gaps. Each stroke makes its own walker,
 * so a pattern starts afresh with every line or frame. Results are appended to Out, which the
 * caller clears when it wants a new list.
 */
#include "platform/graphics/PenStroke.h"

#include <algorithm>
#include <cstdlib>
#include <span>

namespace platform {
namespace {

constexpr int SolidPattern[] = {1}; // one stretch, always on
constexpr int DotPattern[] = {1, 1};
constexpr int DashPattern[] = {6, 2};
constexpr int DashDotPattern[] = {6, 2, 1, 2};
constexpr int DashDotDotPattern[] = {6, 2, 1, 2, 1, 2};

} // namespace

std::span<const int> PenPattern(const TLogPen& Pen) {
  if (Pen.Width > 1) return {};
  switch (Pen.Style) {
  case psDot: return DotPattern;
  case psDash: return DashPattern;
  case psDashDot: return DashDotPattern;
  case psDashDotDot: return DashDotDotPattern;
  default: return {};
  }
}

namespace {

// Walks a pattern pixel by pixel, putting each into On or Gaps and joining
// neighbours on a row into one rectangle.
class TPatternWalker {
public:
  TPatternWalker(TPenStrokes& Out, std::span<const int> Pattern) : FOut(Out), FPattern(Pattern) {}

  void Pixel(TPoint P) {
    // Patterns begin with an on stretch and alternate, so even phases are on. SolidPattern has a
    // single entry, which keeps the phase at 0 and every pixel in On.
    Put(FPhase % 2 == 0 ? FOut.On : FOut.Gaps, P);
    if (++FCount >= FPattern[FPhase]) {
      FCount = 0;
      FPhase = (FPhase + 1) % FPattern.size();
    }
  }

private:
  // Only the last rectangle of the list is tried, growing right or left by one pixel: 3 then 4 on
  // a row become 3 to 5. Steep lines therefore give about one rectangle per row.
  static void Put(std::vector<TRect>& Rects, TPoint P) {
    if (!Rects.empty()) {
      TRect& Last = Rects.back();
      if (Last.Top == P.Y && Last.Bottom == P.Y + 1) {
        if (Last.Right == P.X) {
          ++Last.Right;
          return;
        }
        if (Last.Left == P.X + 1) {
          --Last.Left;
          return;
        }
      }
    }
    Rects.push_back({P.X, P.Y, P.X + 1, P.Y + 1});
  }

  TPenStrokes& FOut;
  std::span<const int> FPattern;
  std::size_t FPhase = 0;
  int FCount = 0;
};

// Bresenham from From towards To, To itself left out.
template <class F>
void ForEachLinePixel(TPoint From, TPoint To, F&& Visit) {
  const int Dx = std::abs(To.X - From.X), Sx = From.X < To.X ? 1 : -1;
  const int Dy = -std::abs(To.Y - From.Y), Sy = From.Y < To.Y ? 1 : -1;
  // Error tells which axis to step, and both may step at once. From (0, 0) to (4, 2) it starts at
  // 4 - 2 = 2 and visits (0, 0), (1, 1), (2, 1) and (3, 2).
  int Error = Dx + Dy;
  TPoint P = From;
  while (P != To) {
    Visit(P);
    const int E2 = 2 * Error;
    if (E2 >= Dy) {
      Error += Dy;
      P.X += Sx;
    }
    if (E2 <= Dx) {
      Error += Dx;
      P.Y += Sy;
    }
  }
}

void SolidLine(TPenStrokes& Out, TPoint From, TPoint To, int Width) {
  // How far the band reaches above or left of the line. Even widths put the extra pixel on that
  // side: width 3 gives 1, width 4 gives 2, so a line at Y 10 covers rows 8 to 11.
  const int Before = (Width - 1) / 2 + (Width > 1 && Width % 2 == 0 ? 1 : 0);
  if (From.Y == To.Y) {
    // Drawn leftwards, the excluded end is the left one: from 5 to 2 gives Left 3 and Right 6,
    // covering 3, 4 and 5.
    const int Left = From.X < To.X ? From.X : To.X + 1;
    const int Right = From.X < To.X ? To.X : From.X + 1;
    Out.On.push_back({Left, From.Y - Before, Right, From.Y - Before + Width});
  } else if (From.X == To.X) {
    const int Top = From.Y < To.Y ? From.Y : To.Y + 1;
    const int Bottom = From.Y < To.Y ? To.Y : From.Y + 1;
    Out.On.push_back({From.X - Before, Top, From.X - Before + Width, Bottom});
  } else if (Width <= 1) {
    TPatternWalker Walker(Out, SolidPattern);
    ForEachLinePixel(From, To, [&](TPoint P) { Walker.Pixel(P); });
  } else {
    ForEachLinePixel(From, To, [&](TPoint P) { Out.On.push_back(Bounds(P.X - Before, P.Y - Before, Width, Width)); });
  }
}

} // namespace

void StrokeLine(TPenStrokes& Out, TPoint From, TPoint To, const TLogPen& Pen) {
  if (Pen.Style == psClear || From == To) return;
  const std::span<const int> Steps = PenPattern(Pen);
  if (Steps.empty()) {
    SolidLine(Out, From, To, Pen.Width < 1 ? 1 : Pen.Width);
    return;
  }
  TPatternWalker Walker(Out, Steps);
  ForEachLinePixel(From, To, [&](TPoint P) { Walker.Pixel(P); });
}

void StrokeFrame(TPenStrokes& Out, const TRect& Rect, const TLogPen& Pen) {
  if (Pen.Style == psClear || IsRectEmpty(Rect)) return;
  const std::span<const int> Steps = PenPattern(Pen);
  if (Steps.empty()) {
    // Solid outlines lie inside the rectangle, however wide the pen.
    const int W = std::max(1, Pen.Width);
    const TRect& R = Rect;
    // When opposite bands would meet or overlap, as with width 2 in a height of 4, no interior is
    // left and the whole rectangle is one block.
    if (R.Width() <= 2 * W || R.Height() <= 2 * W) {
      Out.On.push_back(R);
      return;
    }
    Out.On.push_back({R.Left, R.Top, R.Right, R.Top + W});
    // The sides fit between the top and bottom bands, so no corner is covered twice.
    Out.On.push_back({R.Left, R.Top + W, R.Left + W, R.Bottom - W});
    Out.On.push_back({R.Right - W, R.Top + W, R.Right, R.Bottom - W});
    Out.On.push_back({R.Left, R.Bottom - W, R.Right, R.Bottom});
    return;
  }
  // Clockwise round the border, each pixel once.
  TPatternWalker Walker(Out, Steps);
  const TRect& R = Rect;
  for (int X = R.Left; X < R.Right; ++X) Walker.Pixel({X, R.Top});
  for (int Y = R.Top + 1; Y < R.Bottom; ++Y) Walker.Pixel({R.Right - 1, Y});
  // A rectangle one row high has its bottom edge on the top one, and one column wide its left on
  // the right; the checks keep those pixels from being walked again. A 3 by 3 frame walks 3 + 2 +
  // 2 + 1 = 8 pixels.
  if (R.Bottom - 1 > R.Top)
    for (int X = R.Right - 2; X >= R.Left; --X) Walker.Pixel({X, R.Bottom - 1});
  if (R.Right - 1 > R.Left)
    for (int Y = R.Bottom - 2; Y > R.Top; --Y) Walker.Pixel({R.Left, Y});
}

} // namespace platform
