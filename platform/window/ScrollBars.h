#pragma once
// The standard scroll bars of a window (WS_VSCROLL, WS_HSCROLL): a range,
// a page and a position each, drawn in the frame and worked by the mouse
// (see detail/ScrollTracker.h for what a press sends). Ranges start as
// 0..100. A change of range or page shows the bar when there is something
// to scroll and hides it when there is not (with SIF_DISABLENOSCROLL it
// stays, disabled); showing or hiding changes the client area, which the
// window learns through WM_SIZE. Positions are kept within
// Min..Max - (Page - 1).

#include "platform/window/WinTypes.h"

namespace platform {

struct SCROLLINFO {
  UINT fMask = 0; // SIF_RANGE, SIF_PAGE, SIF_POS, SIF_TRACKPOS, SIF_DISABLENOSCROLL
  int nMin = 0;
  int nMax = 0;
  UINT nPage = 0;
  int nPos = 0;
  int nTrackPos = 0; // the thumb's place while it is dragged
};

// Bar: SB_VERT or SB_HORZ. Returns the new position (0 on failure).
int SetScrollInfo(HWND Wnd, int Bar, const SCROLLINFO& Info, bool Redraw);
bool GetScrollInfo(HWND Wnd, int Bar, SCROLLINFO& Info);
// Returns the previous position.
int SetScrollPos(HWND Wnd, int Bar, int Pos, bool Redraw);
int GetScrollPos(HWND Wnd, int Bar);
bool SetScrollRange(HWND Wnd, int Bar, int Min, int Max, bool Redraw);
bool GetScrollRange(HWND Wnd, int Bar, int& Min, int& Max);
// Bar may be SB_BOTH.
bool ShowScrollBar(HWND Wnd, int Bar, bool Show);
// Arrows: ESB_ENABLE_BOTH, ESB_DISABLE_LTUP, ESB_DISABLE_RTDN, ESB_DISABLE_BOTH.
bool EnableScrollBar(HWND Wnd, int Bar, UINT Arrows);

} // namespace platform
