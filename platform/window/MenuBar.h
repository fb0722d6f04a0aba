#pragma once
// The menu bar band of a top-level window: rows of SM_CYMENU pixels
// between the caption and the client area, part of the window's frame. The system
// reserves it (the client area shrinks, the window keeps its size), hit
// tests it as HTMENU and paints it with the rest of the frame; what the bar
// shows is the window's own business: it draws its items over the band on
// WM_NCPAINT, after the default frame, through GetWindowDC.

#include "platform/graphics/Types.h"
#include "platform/window/WinTypes.h"

namespace platform {

// Gives the band Rows rows (0 hides it; true is one row); the client area
// changes as for SWP_FRAMECHANGED (WM_SIZE when it changed size). False for
// a child or a dead window. AdjustWindowRectEx counts a menu as one row.
bool SetMenuBar(HWND Wnd, int Rows);
bool HasMenuBar(HWND Wnd);
// The band in window coordinates; empty without one.
TRect GetMenuBarRect(HWND Wnd);
// The width the band has (or would have): the window's inside its border.
int GetMenuBarWidth(HWND Wnd);
// Paints the frame (with the band) again.
void DrawMenuBar(HWND Wnd);

} // namespace platform
