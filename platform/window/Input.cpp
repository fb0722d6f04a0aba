/*
 * Turns calls from hosts into queued events and changes the device side of the input state before
 * queuing. AsyncKeys and CursorPos therefore run ahead of SyncKeys, which change when an event is
 * taken. TrackMouseEvent uses the same state: it stores requests that later pointer moves and the
 * hover timer answer.
 */
#include "platform/window/Input.h"

#include "platform/window/Clock.h"
#include "platform/window/MessageLoop.h"
#include "platform/window/Messages.h"
#include "platform/window/Styles.h"
#include "platform/window/VirtualKeys.h"
#include "platform/window/WindowPos.h"
#include "platform/window/detail/Geometry.h"
#include "platform/window/detail/Internals.h"
#include "platform/window/detail/SystemInstance.h"

namespace platform {
namespace {

using detail::Sys;
using detail::TInputEvent;
using TKind = detail::TInputEvent::TKind;

constexpr DWORD DefaultHoverTime = 400;

void Queue(TInputEvent Event) {
  Event.Time = GetTickCount();
  Sys().Queue.PostInput(Event);
}

// No event is queued when the pointer is already there, so a click in place brings no extra move.
void MoveTo(int X, int Y) {
  if (Sys().Input.CursorPos == Point(X, Y)) return;
  InputMouseMove(X, Y);
}

bool PointerInClient(HWND Wnd) {
  detail::TWindowRecord* W = detail::Wnd(Wnd);
  if (!W) return false;
  TPoint P = Sys().Input.CursorPos;
  ScreenToClient(Wnd, P);
  TRect Client;
  GetClientRect(Wnd, Client);
  // Being inside the rectangle is not enough: a child or another window over that point makes the
  // answer false.
  return PtInRect(Client, P) && detail::WindowAt(Sys().Input.CursorPos, {}) == W;
}

} // namespace

void InputMouseMove(int X, int Y) {
  Sys().Input.CursorPos = {X, Y};
  TInputEvent E;
  E.Kind = TKind::MouseMove;
  E.Pos = {X, Y};
  Queue(E);
}

void InputMouseButton(UINT Button, bool Down, int X, int Y) {
  // Tested before MoveTo, so an unknown button does not move the pointer either.
  if (Button != VK_LBUTTON && Button != VK_RBUTTON && Button != VK_MBUTTON) return;
  MoveTo(X, Y);
  detail::UpdateKeyTable(Sys().Input.AsyncKeys, Button, Down, false);
  TInputEvent E;
  E.Kind = TKind::MouseButton;
  E.Pos = {X, Y};
  E.Button = Button;
  E.Down = Down;
  Queue(E);
}

void InputMouseWheel(int Delta, int X, int Y) {
  MoveTo(X, Y);
  TInputEvent E;
  E.Kind = TKind::MouseWheel;
  E.Pos = {X, Y};
  E.WheelDelta = Delta;
  Queue(E);
}

void InputKey(UINT VirtualKey, bool Down, char32_t Char) {
  if (VirtualKey == 0 || VirtualKey > 255) return;
  detail::TInputState& In = Sys().Input;
  const UINT Key = detail::CommonKey(VirtualKey);
  TInputEvent E;
  E.Kind = TKind::Key;
  E.Key = Key;
  E.Down = Down;
  // Must be read before UpdateKeyTable sets the down bit, or a first press would count as a
  // repeat. The event carries the common code, such as VK_SHIFT for VK_LSHIFT, while the table is
  // given the side key too.
  E.Repeat = Down && (In.AsyncKeys[Key] & 0x80);
  E.Char = Char;
  E.Pos = In.CursorPos;
  detail::UpdateKeyTable(In.AsyncKeys, VirtualKey, Down, E.Repeat);
  Queue(E);
}

void InputChar(char32_t Char) {
  TInputEvent E;
  E.Kind = TKind::Char;
  E.Char = Char;
  E.Pos = Sys().Input.CursorPos;
  Queue(E);
}

bool TrackMouseEvent(TRACKMOUSEEVENT& Track) {
  detail::TInputState& In = Sys().Input;
  // A query comes before the handle test, since it reads no window from the caller.
  if (Track.dwFlags & TME_QUERY) {
    Track.dwFlags = (In.LeaveTracked ? TME_LEAVE : 0) | (In.HoverTracked ? TME_HOVER : 0);
    Track.hwndTrack = In.LeaveTracked ? In.LeaveTracked : In.HoverTracked;
    Track.dwHoverTime = In.HoverTime;
    return true;
  }
  if (!detail::Wnd(Track.hwndTrack)) return false;
  if (Track.dwFlags & TME_CANCEL) {
    // Cancelling takes effect only for the window that holds the request; another window's request
    // stays.
    if ((Track.dwFlags & TME_LEAVE) && In.LeaveTracked == Track.hwndTrack) In.LeaveTracked = nullptr;
    if ((Track.dwFlags & TME_HOVER) && In.HoverTracked == Track.hwndTrack) detail::StopHover();
    return true;
  }
  const bool Inside = PointerInClient(Track.hwndTrack);
  if (Track.dwFlags & TME_LEAVE) {
    // Asked for when the pointer is already elsewhere: the leave is due now.
    if (Inside)
      In.LeaveTracked = Track.hwndTrack;
    else
      PostMessage(Track.hwndTrack, WM_MOUSELEAVE, 0, 0);
  }
  if ((Track.dwFlags & TME_HOVER) && Inside) {
    In.HoverTracked = Track.hwndTrack;
    // Has to be set before RestartHover, which reads it for the timer. A hover asked for with the
    // pointer outside is dropped without a message.
    In.HoverTime = Track.dwHoverTime == HOVER_DEFAULT || Track.dwHoverTime == 0 ? DefaultHoverTime : Track.dwHoverTime;
    detail::RestartHover(In.CursorPos);
  }
  return true;
}

} // namespace platform
