/*
 * Keeps a single capture holder in the shared focus state and tells the window losing it with
 * WM_CAPTURECHANGED.
 */
#include "platform/window/Capture.h"

#include "platform/window/Dispatch.h"
#include "platform/window/Messages.h"
#include "platform/window/detail/SystemInstance.h"

namespace platform {

HWND SetCapture(HWND Wnd) {
  detail::TFocusState& F = detail::Sys().Focus;
  if (!detail::Wnd(Wnd)) return nullptr;
  HWND Old = F.Capture;
  if (Old == Wnd) return Old;
  // Stored before the message goes out, so the loser's handler already sees the new holder.
  F.Capture = Wnd;
  if (Old && detail::Wnd(Old)) SendMessage(Old, WM_CAPTURECHANGED, 0, HandleToLParam(Wnd));
  return Old;
}

bool ReleaseCapture() {
  detail::TFocusState& F = detail::Sys().Focus;
  HWND Old = F.Capture;
  if (!Old) return true;
  F.Capture = nullptr;
  if (detail::Wnd(Old)) SendMessage(Old, WM_CAPTURECHANGED, 0, 0);
  return true;
}

HWND GetCapture() {
  detail::TFocusState& F = detail::Sys().Focus;
  // A holder that has died is dropped here.
  if (F.Capture && !detail::Wnd(F.Capture)) F.Capture = nullptr;
  return F.Capture;
}

} // namespace platform
