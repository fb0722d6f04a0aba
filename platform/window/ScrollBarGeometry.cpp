/*
 * Turns a scroll bar's rectangle and state into the rectangles of its arrows, track and thumb, and
 * maps points back to parts and thumb offsets back to positions. Placing the thumb and reading it
 * back both use MaxScrollPos as the end of the travel, so the two must change together. Results
 * are in the coordinates of the bar passed in.
 */
#include "platform/window/detail/ScrollBarGeometry.h"

#include "platform/window/SystemMetrics.h"

#include <algorithm>

namespace platform::detail {
namespace {

constexpr int MinThumb = 8;

int Length(const TRect& R, bool Vertical) { return Vertical ? R.Height() : R.Width(); }

// A span [From, From + Size) along the bar's axis, across its whole width.
TRect Span(const TRect& Bar, bool Vertical, int From, int Size) {
  if (Vertical) return {Bar.Left, Bar.Top + From, Bar.Right, Bar.Top + From + Size};
  return {Bar.Left + From, Bar.Top, Bar.Left + From + Size, Bar.Bottom};
}

int ThumbLength(int Track, const TScrollBarState& S) {
  if (S.Page == 0) return GetSystemMetrics(SM_CYVTHUMB);
  // Computed in 64 bits because Max - Min + 1 can exceed an int. The division needs Max >= Min,
  // which SetScrollInfo keeps. A track of 168 with page 10 in 0..99 gives a thumb of 16.
  const long long Range = static_cast<long long>(S.Max) - S.Min + 1;
  return std::max(MinThumb, static_cast<int>(Track * static_cast<long long>(S.Page) / Range));
}

} // namespace

// In 0..99 a page of 99 can still move by one place, while a page of 100 covers everything.
bool CanScroll(const TScrollBarState& S) {
  if (S.Max <= S.Min) return false;
  return S.Page == 0 || static_cast<long long>(S.Page) <= static_cast<long long>(S.Max) - S.Min;
}

// The last position that still shows a full page: 90 for 0..99 with page 10. Pages 0 and 1 both
// give Max.
int MaxScrollPos(const TScrollBarState& S) {
  const int Page = static_cast<int>(std::min<UINT>(S.Page, 0x7FFFFFFF));
  return std::max(S.Min, S.Max - std::max(Page - 1, 0));
}

TScrollBarParts ScrollBarParts(const TRect& Bar, bool Vertical, const TScrollBarState& S, int Pos) {
  TScrollBarParts P;
  P.Vertical = Vertical;
  P.Bar = Bar;
  const int Len = Length(Bar, Vertical);
  const int Thick = Vertical ? Bar.Width() : Bar.Height();
  // On a short bar the arrows share the length: 20 long and 16 thick gives two arrows of 10 and no
  // track.
  const int Arrow = std::min(Thick, Len / 2);
  P.ArrowUp = Span(Bar, Vertical, 0, Arrow);
  P.ArrowDown = Span(Bar, Vertical, Len - Arrow, Arrow);
  const int Track = Len - 2 * Arrow;
  P.Track = Span(Bar, Vertical, Arrow, Track);
  const int Thumb = ThumbLength(Track, S);
  // The thumb stays empty here, and ScrollPartAt then answers None between the arrows.
  if (!CanScroll(S) || Thumb > Track) return P;
  const int Top = MaxScrollPos(S);
  const int Clamped = std::clamp(Pos, S.Min, Top);
  const long long Travel = Track - Thumb;
  // A bar 200 long and 16 thick has a track of 168; with a thumb of 16 the travel is 152, so
  // position 45 of 0..90 gives offset 76.
  const int Offset = Top > S.Min ? static_cast<int>(Travel * (Clamped - S.Min) / (Top - S.Min)) : 0;
  P.Thumb = Span(Bar, Vertical, Arrow + Offset, Thumb);
  return P;
}

TScrollPart ScrollPartAt(const TScrollBarParts& Parts, TPoint P) {
  if (!PtInRect(Parts.Bar, P)) return TScrollPart::None;
  if (PtInRect(Parts.ArrowUp, P)) return TScrollPart::ArrowUp;
  if (PtInRect(Parts.ArrowDown, P)) return TScrollPart::ArrowDown;
  if (IsRectEmpty(Parts.Thumb)) return TScrollPart::None;
  if (PtInRect(Parts.Thumb, P)) return TScrollPart::Thumb;
  const int At = Parts.Vertical ? P.Y : P.X;
  const int ThumbStart = Parts.Vertical ? Parts.Thumb.Top : Parts.Thumb.Left;
  return At < ThumbStart ? TScrollPart::PageUp : TScrollPart::PageDown;
}

int ScrollPosAt(const TScrollBarParts& Parts, const TScrollBarState& S, int Offset) {
  const int Track = Length(Parts.Track, Parts.Vertical);
  const int Thumb = Length(Parts.Thumb, Parts.Vertical);
  const int Travel = Track - Thumb;
  const int Top = MaxScrollPos(S);
  if (Travel <= 0 || Top <= S.Min) return S.Min;
  const long long Span = Top - S.Min;
  // Adding half the travel rounds to the nearest position: offset 77 of 152 over 0..90 gives 46,
  // where plain division would give 45.
  const long long Pos = S.Min + (std::clamp(Offset, 0, Travel) * Span + Travel / 2) / Travel;
  return static_cast<int>(Pos);
}

} // namespace platform::detail
