#pragma once
// Placing, showing and enabling windows, and their coordinates.
//
// SetWindowPos sends WM_WINDOWPOSCHANGING (whose WINDOWPOS the handler may
// change), applies the change, and sends WM_WINDOWPOSCHANGED, from which
// DefWindowProc sends WM_MOVE and WM_SIZE as the client area moved or
// changed size. Nothing is sent when nothing changes. Top-level windows
// are activated unless SWP_NOACTIVATE (windows with WS_CHILD never are).
// Moving or resizing a child repaints what it uncovers in its parent; a
// top-level window keeps its pixels and is only painted again where it
// grew or when asked.

#include "platform/window/WinTypes.h"

namespace platform {

bool SetWindowPos(HWND Wnd, HWND InsertAfter, int X, int Y, int Width, int Height, UINT Flags);
bool MoveWindow(HWND Wnd, int X, int Y, int Width, int Height, bool Repaint);
bool BringWindowToTop(HWND Wnd);
// A move or size the user made outside the program (through a window
// manager), given in screen coordinates: WM_ENTERSIZEMOVE, then the change
// as SetWindowPos without activating or restacking, then WM_EXITSIZEMOVE.
// Nothing is sent when the window is already there.
void MoveWindowByUser(HWND Wnd, const TRect& Rect);
// Returns whether the window was visible before. SW_HIDE hides;
// SW_SHOWNA, SW_SHOWNOACTIVATE and SW_SHOWMINNOACTIVE show without
// activating; the other commands show and activate (sizes stay: windows are
// neither minimised nor maximised here). WM_SHOWWINDOW comes first.
bool ShowWindow(HWND Wnd, int Cmd);
// True when the window and all its ancestors are visible.
bool IsWindowVisible(HWND Wnd);
// Returns whether the window was disabled before. Disabling sends
// WM_CANCELMODE and takes focus and capture from the window; either way
// WM_ENABLE follows.
bool EnableWindow(HWND Wnd, bool Enable);
bool IsWindowEnabled(HWND Wnd);

// Whether a top-level window's place was left to the system (made with
// CW_USEDEFAULT, or marked so by a class library that placed it by its
// default cascade): a host under a window manager then lets the manager
// place it. Any move makes the place the program's again.
void SetWindowPlacedBySystem(HWND Wnd, bool Value);
bool IsWindowPlacedBySystem(HWND Wnd);
// Where the system puts the next window that leaves its place to it: a
// cascade from the top-left corner, one caption lower and further right
// each time, starting again within half the screen. ResetWindowSystem
// starts the cascade again.
TPoint NextDefaultWindowPosition();
// The sizes the user may give the window by its frame: the system's (from
// SM_CXMIN by SM_CYMIN up to the screen), then WM_GETMINMAXINFO, whose
// handler may change them.
MINMAXINFO GetMinMaxInfo(HWND Wnd);

bool GetWindowRect(HWND Wnd, TRect& Rect); // screen coordinates
bool GetClientRect(HWND Wnd, TRect& Rect); // (0, 0, width, height)
bool ScreenToClient(HWND Wnd, TPoint& Point);
bool ClientToScreen(HWND Wnd, TPoint& Point);
// From one window's client coordinates to another's (0: the screen);
// returns the horizontal offset in the low word, the vertical in the high.
int MapWindowPoints(HWND From, HWND To, TPoint* Points, UINT Count);
// Turns a client rectangle into the window rectangle that holds it.
bool AdjustWindowRectEx(TRect& Rect, DWORD Style, bool Menu, DWORD ExStyle);

// The deepest visible window under a screen point, going into enabled
// children only; a disabled child gives its parent. 0 over the desktop.
HWND WindowFromPoint(TPoint Point);
// The child of Parent under a point in Parent's client coordinates, Parent
// itself when none is, 0 outside Parent. The plain form considers hidden
// and disabled children too; the Ex form skips by CWP_* flags.
HWND ChildWindowFromPoint(HWND Parent, TPoint Point);
HWND ChildWindowFromPointEx(HWND Parent, TPoint Point, UINT Flags);

} // namespace platform
