/*
 * Keeps each bar's range, page and position in the window's record and turns changes into a new
 * frame layout or a repaint. SetScrollPos and SetScrollRange fill in a mask for their own fields
 * and go through SetScrollInfo, so clamping, enabling and showing are decided in one place.
 * Whether a bar is shown is held in the window's style bits, apart from its state.
 */
#include "platform/window/ScrollBars.h"

#include "platform/window/Styles.h"
#include "platform/window/WindowPos.h"
#include "platform/window/detail/Internals.h"
#include "platform/window/detail/ScrollBarGeometry.h"
#include "platform/window/detail/SystemInstance.h"

#include <algorithm>

namespace platform {
namespace {

using detail::TScrollBarState;
using detail::TWindowRecord;

// SB_BOTH gives nullptr, since it names no single state; EnableScrollBar therefore asks for each
// bar in turn.
TScrollBarState* StateOf(HWND Wnd, int Bar) {
  TWindowRecord* W = detail::Wnd(Wnd);
  if (!W || W->IsDesktop()) return nullptr;
  if (Bar == SB_VERT) return &W->VScroll;
  if (Bar == SB_HORZ) return &W->HScroll;
  return nullptr;
}

DWORD StyleOf(int Bar) {
  switch (Bar) {
  case SB_VERT: return WS_VSCROLL;
  case SB_HORZ: return WS_HSCROLL;
  case SB_BOTH: return WS_VSCROLL | WS_HSCROLL;
  default: return 0;
  }
}

// Shows or hides bars; the frame is laid out again when that changes.
void ShowBars(HWND Wnd, DWORD Bits, bool Show) {
  TWindowRecord* W = detail::Wnd(Wnd);
  if (!W || !Bits) return;
  const DWORD Style = Show ? (W->Style | Bits) : (W->Style & ~Bits);
  // Without this, each change of range would lay out the frame again even when the bar stays as it
  // was.
  if (Style == W->Style) return;
  W->Style = Style;
  // The flags leave place, size, order and activation alone; only SWP_FRAMECHANGED has an effect,
  // making room for the bar or giving it back.
  SetWindowPos(Wnd, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

void Redraw(HWND Wnd) {
  if (TWindowRecord* W = detail::Wnd(Wnd)) detail::InvalidateFrame(*W);
}

} // namespace

int SetScrollInfo(HWND Wnd, int Bar, const SCROLLINFO& Info, bool DoRedraw) {
  TScrollBarState* S = StateOf(Wnd, Bar);
  if (!S) return 0;
  if (Info.fMask & SIF_RANGE) {
    S->Min = Info.nMin;
    // A reversed range collapses to one value: 10..5 becomes 10..10. This keeps the bounds of the
    // clamp below in order.
    S->Max = std::max(Info.nMin, Info.nMax);
  }
  if (Info.fMask & SIF_PAGE) S->Page = Info.nPage;
  if (Info.fMask & SIF_POS) S->Pos = Info.nPos;
  // Runs after all fields are stored, so the position is judged by the new range and page. In
  // 0..99 with page 10, asking for 95 gives 90; a shrinking range can move the position although
  // SIF_POS is not set.
  S->Pos = std::clamp(S->Pos, S->Min, detail::MaxScrollPos(*S));
  // Copied now because ShowBars can make the window receive messages, whose handlers may change
  // this state or destroy the window. S is not used after that call.
  const int Pos = S->Pos;
  if (Info.fMask & (SIF_RANGE | SIF_PAGE)) {
    const bool Need = detail::CanScroll(*S);
    // Becoming scrollable also clears what EnableScrollBar had set, even for a single arrow.
    if (Need)
      S->Disabled = ESB_ENABLE_BOTH;
    else if (Info.fMask & SIF_DISABLENOSCROLL)
      S->Disabled = ESB_DISABLE_BOTH;
    if (Need || !(Info.fMask & SIF_DISABLENOSCROLL)) ShowBars(Wnd, StyleOf(Bar), Need);
  }
  if (DoRedraw) Redraw(Wnd);
  return Pos;
}

bool GetScrollInfo(HWND Wnd, int Bar, SCROLLINFO& Info) {
  const TScrollBarState* S = StateOf(Wnd, Bar);
  if (!S) return false;
  if (Info.fMask & SIF_RANGE) {
    Info.nMin = S->Min;
    Info.nMax = S->Max;
  }
  if (Info.fMask & SIF_PAGE) Info.nPage = S->Page;
  if (Info.fMask & SIF_POS) Info.nPos = S->Pos;
  if (Info.fMask & SIF_TRACKPOS) {
    const auto& T = detail::Sys().ScrollTracker;
    // A drag changes TrackPos and leaves Pos to the window, so the two can differ. This is also
    // the way to read a dragged position too large for the 16 bits in the scroll message.
    Info.nTrackPos = T.IsPressed(Wnd, Bar, detail::TScrollPart::Thumb) ? S->TrackPos : S->Pos;
  }
  return true;
}

int SetScrollPos(HWND Wnd, int Bar, int Pos, bool DoRedraw) {
  TScrollBarState* S = StateOf(Wnd, Bar);
  if (!S) return 0;
  const int Previous = S->Pos;
  SCROLLINFO Info;
  Info.fMask = SIF_POS;
  Info.nPos = Pos;
  SetScrollInfo(Wnd, Bar, Info, DoRedraw);
  return Previous;
}

int GetScrollPos(HWND Wnd, int Bar) {
  const TScrollBarState* S = StateOf(Wnd, Bar);
  return S ? S->Pos : 0;
}

bool SetScrollRange(HWND Wnd, int Bar, int Min, int Max, bool DoRedraw) {
  if (!StateOf(Wnd, Bar)) return false;
  SCROLLINFO Info;
  Info.fMask = SIF_RANGE;
  Info.nMin = Min;
  Info.nMax = Max;
  SetScrollInfo(Wnd, Bar, Info, DoRedraw);
  return true;
}

bool GetScrollRange(HWND Wnd, int Bar, int& Min, int& Max) {
  const TScrollBarState* S = StateOf(Wnd, Bar);
  if (!S) return false;
  Min = S->Min;
  Max = S->Max;
  return true;
}

bool ShowScrollBar(HWND Wnd, int Bar, bool Show) {
  if (!detail::Wnd(Wnd) || !StyleOf(Bar)) return false;
  ShowBars(Wnd, StyleOf(Bar), Show);
  return true;
}

bool EnableScrollBar(HWND Wnd, int Bar, UINT Arrows) {
  bool Done = false;
  for (int B : {SB_HORZ, SB_VERT}) {
    if (Bar != SB_BOTH && Bar != B) continue;
    if (TScrollBarState* S = StateOf(Wnd, B)) {
      // Bits other than the two arrows are dropped. With both set, TScrollTracker::Start ignores
      // presses on the bar.
      S->Disabled = Arrows & ESB_DISABLE_BOTH;
      Done = true;
    }
  }
  if (Done) Redraw(Wnd);
  return Done;
}

} // namespace platform
