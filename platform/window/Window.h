#pragma once
// Creating and destroying windows, and the window tree.
//
// A window with WS_CHILD lies inside its parent; any other window is a
// top-level window, a child of the desktop, and a parent given for it
// becomes its owner (destroyed with it). New child windows go to the bottom
// of their siblings' stacking order, so the first created is on top and
// first in GetWindow order; new top-level windows go to the top of theirs.
//
// Creation sends WM_NCCREATE (0 refuses the window), WM_CREATE (-1 refuses
// it), WM_PARENTNOTIFY to the ancestors (unless WS_EX_NOPARENTNOTIFY),
// WM_SIZE and WM_MOVE; a WS_VISIBLE window is then shown. Destruction
// destroys owned windows, hides the window (activation and focus move on,
// capture and caret are released), notifies the ancestors, sends WM_DESTROY
// to the window and then to its children, top-down, and finally
// WM_NCDESTROY to the children and then the window, bottom-up. After its
// WM_NCDESTROY a handle is dead for good.

#include "platform/window/WinTypes.h"

#include <functional>
#include <string>

namespace platform {

HWND CreateWindowEx(DWORD ExStyle, const std::string& ClassName, const std::string& WindowName, DWORD Style, int X,
                    int Y, int Width, int Height, HWND Parent, UINT_PTR Id = 0, void* Param = nullptr);
bool DestroyWindow(HWND Wnd);
bool IsWindow(HWND Wnd);

HWND GetDesktopWindow();
// The parent of a child window; the owner of a WS_POPUP window; else 0.
// A window whose parent is the desktop has no parent here.
HWND GetParent(HWND Wnd);
// Moves a window under another (0: the desktop, making it top-level,
// whatever its style). Its rectangle keeps its numbers, now in the new
// parent's coordinates. Returns the old parent (0 for the desktop), or 0
// on failure (a window cannot go inside itself).
HWND SetParent(HWND Wnd, HWND NewParent);
HWND GetWindow(HWND Wnd, UINT Cmd);
HWND GetTopWindow(HWND Wnd);
HWND GetAncestor(HWND Wnd, UINT Flags);
bool IsChild(HWND Parent, HWND Wnd);
// Every window inside Parent, each before its own children, the top of
// each stacking order first, until Proc returns false.
void EnumChildWindows(HWND Parent, const std::function<bool(HWND)>& Proc);
// The top-level windows, the top of the stacking order first.
void EnumWindows(const std::function<bool(HWND)>& Proc);

HWND GetDlgItem(HWND Parent, int Id);
int GetDlgCtrlID(HWND Wnd);

} // namespace platform
