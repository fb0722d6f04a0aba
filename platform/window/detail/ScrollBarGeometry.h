#pragma once
// The parts of a scroll bar: an arrow at each end (square, or shared
// halves of a bar too short for two), the track between them and the thumb
// on the track. The thumb's length follows the page (16 pixels without a
// page, at least 8); it is left out when the track is too short or there is
// nothing to scroll.

#include "platform/window/detail/WindowRecord.h"

namespace platform::detail {

enum class TScrollPart { None, ArrowUp, ArrowDown, PageUp, PageDown, Thumb };

struct TScrollBarParts {
  bool Vertical = true;
  TRect Bar;
  TRect ArrowUp;   // left for a horizontal bar
  TRect ArrowDown; // right
  TRect Track;
  TRect Thumb; // empty without a thumb
};

// Whether there is anything to scroll: a range longer than the page.
bool CanScroll(const TScrollBarState& S);
// The highest position: Max less the page, less one.
int MaxScrollPos(const TScrollBarState& S);
TScrollBarParts ScrollBarParts(const TRect& Bar, bool Vertical, const TScrollBarState& S, int Pos);
TScrollPart ScrollPartAt(const TScrollBarParts& Parts, TPoint P);
// The position that puts the thumb's leading edge at Offset pixels into
// the track.
int ScrollPosAt(const TScrollBarParts& Parts, const TScrollBarState& S, int Offset);

} // namespace platform::detail
