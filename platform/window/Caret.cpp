/*
 * Keeps the caret's owner, size, position and hide count in the shared system state and blinks it
 * from an internal timer. Calls that act on an existing caret first go through Owner(), which
 * discards a caret whose window has died.
 */
#include "platform/window/Caret.h"

#include "platform/window/SystemMetrics.h"
#include "platform/window/detail/SystemInstance.h"

namespace platform {
namespace {

detail::TCaretState& State() { return detail::Sys().Caret; }

void StopBlink();

// The caret's owner, or 0 after it died.
HWND Owner() {
  detail::TCaretState& C = State();
  if (C.Owner && !detail::Wnd(C.Owner)) {
    // The timer goes first: resetting the state wipes its id, and it could then no longer be
    // killed.
    StopBlink();
    C = {};
  }
  return C.Owner;
}

// Kept apart from the caret's state, so the setting outlives each caret.
bool Blinking = false;

void StopBlink() {
  detail::TCaretState& C = State();
  if (C.BlinkTimer) detail::Sys().Timers.KillInternal(C.BlinkTimer);
  C.BlinkTimer = 0;
  C.BlinkOff = false;
}

void RestartBlink() {
  // Without this a second timer would flip BlinkOff as well.
  StopBlink();
  if (!Blinking) return;
  detail::TWindowSystem& S = detail::Sys();
  State().BlinkTimer = S.Timers.SetInternal(
      GetCaretBlinkTime(),
      [] {
        detail::TCaretState& C = State();
        // Owner() may reset the state and kill this very timer; C refers to the same storage and
        // stays valid.
        if (Owner()) C.BlinkOff = !C.BlinkOff;
      },
      S.Clock.Now());
}

bool OwnedBy(HWND Wnd) {
  HWND O = Owner();
  return O && (Wnd == nullptr || Wnd == O);
}

} // namespace

bool CreateCaret(HWND Wnd, int Width, int Height) {
  if (!detail::Wnd(Wnd)) return false;
  detail::TCaretState& C = State();
  C.Owner = Wnd;
  C.Width = Width > 0 ? Width : GetSystemMetrics(SM_CXBORDER);
  C.Height = Height > 0 ? Height : GetSystemMetrics(SM_CYBORDER);
  C.Pos = {0, 0};
  C.HideCount = 1;
  RestartBlink();
  return true;
}

bool DestroyCaret() {
  if (!Owner()) return false;
  StopBlink();
  State() = {};
  return true;
}

bool ShowCaret(HWND Wnd) {
  if (!OwnedBy(Wnd)) return false;
  detail::TCaretState& C = State();
  // The count stops at 0, so extra shows are not saved up: show, show, hide leaves it hidden.
  if (C.HideCount > 0) --C.HideCount;
  if (C.HideCount == 0) RestartBlink();
  return true;
}

bool HideCaret(HWND Wnd) {
  if (!OwnedBy(Wnd)) return false;
  ++State().HideCount;
  return true;
}

bool SetCaretPos(int X, int Y) {
  if (!Owner()) return false;
  detail::TCaretState& C = State();
  // Setting the same position again leaves the blink phase alone.
  if (C.Pos != Point(X, Y)) RestartBlink();
  C.Pos = {X, Y};
  return true;
}

bool GetCaretPos(TPoint& Point) {
  if (!Owner()) return false;
  Point = State().Pos;
  return true;
}

void SetCaretBlinking(bool On) {
  Blinking = On;
  if (Owner())
    RestartBlink();
  else
    StopBlink();
}

bool IsCaretBlinking() { return Blinking; }

TCaretInfo GetCaretInfo() {
  TCaretInfo Info;
  if (!Owner()) return Info;
  const detail::TCaretState& C = State();
  Info.Owner = C.Owner;
  Info.HideCount = C.HideCount;
  Info.Visible = C.HideCount == 0 && !C.BlinkOff;
  Info.Rect = Bounds(C.Pos.X, C.Pos.Y, C.Width, C.Height);
  return Info;
}

} // namespace platform
