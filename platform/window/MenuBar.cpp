#include "platform/window/MenuBar.h"

#include "platform/window/Painting.h"
#include "platform/window/Styles.h"
#include "platform/window/WindowPos.h"
#include "platform/window/detail/Geometry.h"
#include "platform/window/detail/Internals.h"
#include "platform/window/detail/SystemInstance.h"

namespace platform {

bool SetMenuBar(HWND Wnd, bool Shown) {
  detail::TWindowRecord* W = detail::Wnd(Wnd);
  if (!W || !W->IsTopLevel() || (W->Style & WS_CHILD)) return false;
  if (W->MenuBar == Shown) return true;
  W->MenuBar = Shown;
  SetWindowPos(Wnd, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  return true;
}

bool HasMenuBar(HWND Wnd) {
  const detail::TWindowRecord* W = detail::Wnd(Wnd);
  return W && W->MenuBar;
}

TRect GetMenuBarRect(HWND Wnd) {
  const detail::TWindowRecord* W = detail::Wnd(Wnd);
  return W ? detail::FrameLayout(*W).Menu : TRect{};
}

void DrawMenuBar(HWND Wnd) {
  if (detail::TWindowRecord* W = detail::Wnd(Wnd)) detail::InvalidateFrame(*W);
}

} // namespace platform
