// What the system lets go of when a window goes.
#include "platform/window/Capture.h"
#include "platform/window/Caret.h"
#include "platform/window/Focus.h"
#include "platform/window/detail/Internals.h"
#include "platform/window/detail/SystemInstance.h"

namespace platform::detail {
namespace {

// True for W itself and anything below it; a null or dead handle gives false.
bool Inside(HWND Wnd, const TWindowRecord& W) {
  TWindowRecord* R = detail::Wnd(Wnd);
  return R && TWindowTable::IsWithin(R, &W);
}

} // namespace

// DestroyWindow calls this while the whole branch is still alive, so the usual functions can move
// activation and focus away. Activation goes first because it may move the focus; each later test
// reads the current state again.
void ReleaseInputOf(TWindowRecord& W) {
  TWindowSystem& S = Sys();
  if (Inside(S.Focus.Active, W)) ActivateNextTopLevel(*Wnd(S.Focus.Active));
  if (Inside(GetFocus(), W)) SetFocus(nullptr);
  if (Inside(GetCapture(), W)) ReleaseCapture();
  if (Inside(GetCaretInfo().Owner, W)) DestroyCaret();
  if (Inside(S.ScrollTracker.Window(), W)) S.ScrollTracker.Cancel();
  if (Inside(S.Input.LeaveTracked, W)) S.Input.LeaveTracked = nullptr;
  if (Inside(S.Input.HoverTracked, W)) StopHover();
  if (Inside(S.Input.LastClick.Wnd, W)) S.Input.LastClick.Valid = false;
}

// Called by FreeWindow after WM_NCDESTROY. It compares with this one handle, since each child gets
// its own call, and clears the focus, activation and capture fields directly, so no message goes
// to a dying window.
void ForgetWindow(TWindowRecord& W) {
  TWindowSystem& S = Sys();
  const HWND H = W.Handle();
  S.Timers.KillAllOf(H);
  S.Queue.DropFor(H);
  S.Surfaces.Drop(W.Id);
  // Whatever the destroy handlers set on the way out.
  if (S.Focus.Focus == H) S.Focus.Focus = nullptr;
  if (S.Focus.Active == H) S.Focus.Active = nullptr;
  if (S.Focus.Capture == H) S.Focus.Capture = nullptr;
  if (S.Caret.Owner == H) S.Caret = {};
  if (S.ScrollTracker.Window() == H) S.ScrollTracker.Reset();
  if (S.Input.LeaveTracked == H) S.Input.LeaveTracked = nullptr;
  if (S.Input.HoverTracked == H) StopHover();
  if (S.Input.LastClick.Wnd == H) S.Input.LastClick.Valid = false;
}

} // namespace platform::detail
