#pragma once
// Mouse capture: while a window holds it, every mouse message goes to that
// window as a client-area message, in its client coordinates, wherever the
// pointer is, and no WM_SETCURSOR is sent. The window losing the capture
// gets WM_CAPTURECHANGED (lParam: the window taking it, or 0). Capture is
// not released by a button release; its holder releases it.

#include "platform/window/WinTypes.h"

namespace platform {

HWND SetCapture(HWND Wnd);
bool ReleaseCapture();
HWND GetCapture();

} // namespace platform
