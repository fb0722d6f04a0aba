/*
 * Keeps a count of menu rows for a window and leaves the geometry to FrameLayout, which turns the
 * count into a band above the client area.
 */
#include "platform/window/MenuBar.h"

#include "platform/window/Painting.h"
#include "platform/window/Styles.h"
#include "platform/window/WindowPos.h"
#include "platform/window/detail/Geometry.h"
#include "platform/window/detail/Internals.h"
#include "platform/window/detail/SystemInstance.h"

#include <algorithm>

namespace platform {

bool SetMenuBar(HWND Wnd, int Rows) {
  detail::TWindowRecord* W = detail::Wnd(Wnd);
  if (!W || !W->IsTopLevel() || (W->Style & WS_CHILD)) return false;
  Rows = std::max(Rows, 0);
  // An unchanged count skips the frame update below.
  if (W->MenuBarRows == Rows) return true;
  W->MenuBarRows = Rows;
  // The new band moves the client area, so the frame is announced as changed; place, size, order
  // and activation stay.
  SetWindowPos(Wnd, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  return true;
}

bool HasMenuBar(HWND Wnd) {
  const detail::TWindowRecord* W = detail::Wnd(Wnd);
  return W && W->MenuBarRows > 0;
}

TRect GetMenuBarRect(HWND Wnd) {
  const detail::TWindowRecord* W = detail::Wnd(Wnd);
  return W ? detail::FrameLayout(*W).Menu : TRect{};
}

int GetMenuBarWidth(HWND Wnd) {
  const detail::TWindowRecord* W = detail::Wnd(Wnd);
  // Never negative, even when the window is narrower than its two frame sides.
  return W ? std::max(0, W->Rect.Width() - 2 * detail::FrameLayout(*W).Frame) : 0;
}

void DrawMenuBar(HWND Wnd) {
  if (detail::TWindowRecord* W = detail::Wnd(Wnd)) detail::InvalidateFrame(*W);
}

} // namespace platform
