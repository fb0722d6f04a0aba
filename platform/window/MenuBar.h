#pragma once
// The menu bar band of a top-level window: SM_CYMENU pixels between the
// caption and the client area, part of the window's frame. The system
// reserves it (the client area shrinks, the window keeps its size), hit
// tests it as HTMENU and paints it with the rest of the frame; what the bar
// shows is the window's own business: it draws its items over the band on
// WM_NCPAINT, after the default frame, through GetWindowDC.

#include "platform/graphics/Types.h"
#include "platform/window/WinTypes.h"

namespace platform {

// Shows or hides the band; the client area changes as for SWP_FRAMECHANGED
// (WM_SIZE when it changed size). False for a child or a dead window.
bool SetMenuBar(HWND Wnd, bool Shown);
bool HasMenuBar(HWND Wnd);
// The band in window coordinates; empty without one.
TRect GetMenuBarRect(HWND Wnd);
// Paints the frame (with the band) again.
void DrawMenuBar(HWND Wnd);

} // namespace platform
