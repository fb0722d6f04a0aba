/*
 * Follows one mouse press on a window's scroll bar from Start through Move to Release or Cancel
 * and turns it into WM_VSCROLL or WM_HSCROLL messages. Arrows and page areas send a step at once
 * and repeat it by timer, while the thumb sends positions as it moves. The bar's geometry is
 * worked out afresh for each question, so it follows changes made by the window's handlers. A
 * handler may also destroy the window; Send then resets the tracker, so code after a Send must
 * check again that the press is still active.
 */
#include "platform/window/detail/ScrollTracker.h"

#include "platform/window/Dispatch.h"
#include "platform/window/Messages.h"
#include "platform/window/Styles.h"
#include "platform/window/detail/Geometry.h"
#include "platform/window/detail/Internals.h"
#include "platform/window/detail/SystemInstance.h"

namespace platform::detail {
namespace {

constexpr UINT FirstRepeatDelay = 400;
constexpr UINT RepeatInterval = 100;

TScrollBarState& BarState(TWindowRecord& W, int Bar) { return Bar == SB_VERT ? W.VScroll : W.HScroll; }

int Along(TPoint P, bool Vertical) { return Vertical ? P.Y : P.X; }

} // namespace

// Gives screen coordinates, to match the pointer. A dragged thumb is placed by TrackPos, so it
// follows the pointer even if the window never updates Pos.
TScrollBarParts TScrollTracker::Parts() const {
  TWindowRecord* W = Wnd(FWnd);
  if (!W) return {};
  const TFrameLayout L = FrameLayout(*W);
  TRect Bar = FBar == SB_VERT ? L.VScroll : L.HScroll;
  const TPoint O = WindowOriginOnScreen(*W);
  OffsetRect(Bar, O.X, O.Y);
  const TScrollBarState& S = BarState(*W, FBar);
  return ScrollBarParts(Bar, FBar == SB_VERT, S, FPart == TScrollPart::Thumb ? S.TrackPos : S.Pos);
}

TScrollPart TScrollTracker::PartAt(TPoint Screen) const { return ScrollPartAt(Parts(), Screen); }

// The thumb counts as pressed wherever the pointer goes; other parts only while it is over them.
bool TScrollTracker::IsPressed(HWND Wnd, int Bar, TScrollPart Part) const {
  return FWnd == Wnd && FBar == Bar && FPart == Part && (FOver || Part == TScrollPart::Thumb);
}

void TScrollTracker::Start(HWND Window, int Bar, TPoint Screen) {
  TWindowRecord* W = Wnd(Window);
  if (!W || Active()) return;
  const TScrollBarState& S = BarState(*W, Bar);
  if (!CanScroll(S) || S.Disabled == ESB_DISABLE_BOTH) return;
  FWnd = Window;
  FBar = Bar;
  // Cleared before PartAt, because Parts reads FPart and would place a thumb left from before by
  // its old TrackPos.
  FPart = TScrollPart::None;
  FPart = PartAt(Screen);
  FLast = Screen;
  FOver = true;
  if (FPart == TScrollPart::None) {
    Reset();
    return;
  }
  if (FPart == TScrollPart::Thumb) {
    // Must come before Parts, which now places the thumb by TrackPos.
    BarState(*W, Bar).TrackPos = S.Pos;
    const TScrollBarParts P = Parts();
    // Where in the thumb it was taken: a thumb starting at 92 and pressed at 97 gives 5. Move
    // subtracts this, so the thumb does not jump to the pointer.
    FGrab = Along(Screen, P.Vertical) - Along(P.Thumb.TopLeft(), P.Vertical);
    Redraw();
    return;
  }
  Redraw();
  Repeat();
  FFirstRepeat = true;
  // The step just sent may have ended the press, and then no timer may start.
  if (Active()) SetRepeat(FirstRepeatDelay);
}

void TScrollTracker::Move(TPoint Screen) {
  if (!Active()) return;
  FLast = Screen;
  if (FPart != TScrollPart::Thumb) {
    const bool Over = PartAt(Screen) == FPart;
    if (Over != FOver) {
      FOver = Over;
      Redraw();
    }
    return;
  }
  TWindowRecord* W = Wnd(FWnd);
  TScrollBarState& S = BarState(*W, FBar);
  const TScrollBarParts P = Parts();
  // With the track at 16 and a grab of 5, a pointer at 107 gives offset 86.
  const int Offset = Along(Screen, P.Vertical) - Along(P.Track.TopLeft(), P.Vertical) - FGrab;
  const int Pos = ScrollPosAt(P, S, Offset);
  // Several pixels can mean the same position; the window hears only of changes.
  if (Pos == S.TrackPos) return;
  S.TrackPos = Pos;
  Redraw();
  Send(SB_THUMBTRACK, Pos);
}

void TScrollTracker::Release(TPoint Screen) {
  if (!Active()) return;
  FLast = Screen;
  StopRepeat();
  if (FPart == TScrollPart::Thumb) {
    // Sends the position of the last Move; the release point itself does not shift the thumb.
    if (TWindowRecord* W = Wnd(FWnd)) Send(SB_THUMBPOSITION, BarState(*W, FBar).TrackPos);
  }
  if (Active()) Send(SB_ENDSCROLL, 0);
  Redraw();
  Reset();
}

void TScrollTracker::Cancel() {
  if (!Active()) return;
  StopRepeat();
  const HWND Window = FWnd;
  FWnd = nullptr;
  if (Wnd(Window)) {
    FWnd = Window;
    Send(SB_ENDSCROLL, 0);
    Redraw();
  }
  Reset();
}

void TScrollTracker::Reset() {
  StopRepeat();
  FWnd = nullptr;
  FPart = TScrollPart::None;
}

void TScrollTracker::Send(WORD Code, int Pos) {
  const HWND Window = FWnd;
  const UINT Msg = FBar == SB_VERT ? WM_VSCROLL : WM_HSCROLL;
  // Only the low 16 bits of the position fit: 70000 arrives as 4464. A handler gets the full value
  // through GetScrollInfo with SIF_TRACKPOS.
  SendMessage(Window, Msg, MAKEWPARAM(Code, static_cast<WORD>(Pos)), 0);
  if (!Wnd(Window)) Reset();
}

void TScrollTracker::Repeat() {
  if (!Active() || !FOver) return;
  // Paging stops once the thumb has come under the pointer.
  if ((FPart == TScrollPart::PageUp || FPart == TScrollPart::PageDown) && PartAt(FLast) != FPart) return;
  switch (FPart) {
  case TScrollPart::ArrowUp: Send(SB_LINEUP, 0); break;
  case TScrollPart::ArrowDown: Send(SB_LINEDOWN, 0); break;
  case TScrollPart::PageUp: Send(SB_PAGEUP, 0); break;
  case TScrollPart::PageDown: Send(SB_PAGEDOWN, 0); break;
  default: break;
  }
}

void TScrollTracker::SetRepeat(UINT Interval) {
  StopRepeat();
  FTimer = Sys().Timers.SetInternal(
      Interval,
      [this] {
        Repeat();
        // The first firing replaces the long delay with the short interval, unless the step ended
        // the press.
        if (Active() && FFirstRepeat) {
          FFirstRepeat = false;
          SetRepeat(RepeatInterval);
        }
      },
      Sys().Clock.Now());
}

void TScrollTracker::StopRepeat() {
  if (FTimer) Sys().Timers.KillInternal(FTimer);
  FTimer = 0;
}

void TScrollTracker::Redraw() {
  if (TWindowRecord* W = Wnd(FWnd)) InvalidateFrame(*W);
}

} // namespace platform::detail
