#pragma once
// The keyboard focus and the active top-level window.
//
// SetFocus sends WM_KILLFOCUS to the window losing the focus (wParam: the
// one gaining it) and then WM_SETFOCUS to the one gaining it (wParam: the
// one that lost it). While WM_KILLFOCUS runs no window has the focus; if
// its handler moves the focus elsewhere, that move stands. Focusing a
// window inside a top-level window that is not active activates that one
// first.
//
// Activation sends WM_NCACTIVATE and WM_ACTIVATE (WA_INACTIVE, lParam the
// window activated) to the window losing it, brings the new one to the top
// of its band and sends it WM_NCACTIVATE and WM_ACTIVATE (WA_ACTIVE or
// WA_CLICKACTIVE, lParam the window deactivated); DefWindowProc then gives
// it the focus unless the focus is already inside it. Windows with WS_CHILD
// (such as a drop-down list placed on the desktop) are never activated.
// When the active window is hidden or destroyed, activation goes to its
// owner if that can take it, else to the top-most window that can.

#include "platform/window/WinTypes.h"

namespace platform {

// Returns the window that had the focus; 0 and no change for a dead window.
HWND SetFocus(HWND Wnd);
HWND GetFocus();

HWND SetActiveWindow(HWND Wnd);
HWND GetActiveWindow();
HWND GetForegroundWindow();
bool SetForegroundWindow(HWND Wnd);

} // namespace platform
