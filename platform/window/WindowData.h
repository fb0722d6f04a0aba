#pragma once
// What a window carries: its styles, id, procedure and user data, the
// extra bytes of its class, its text and named properties.
//
// GWL_STYLE and GWL_EXSTYLE changes send WM_STYLECHANGING (which may change
// the new value) and WM_STYLECHANGED; like classic, they do not redraw or
// re-lay-out the frame until SetWindowPos with SWP_FRAMECHANGED.

#include "platform/window/WinTypes.h"

#include <string>
#include <string_view>

namespace platform {

// Index: GWL_STYLE, GWL_EXSTYLE, GWL_ID, GWLP_USERDATA, GWLP_WNDPROC,
// GWLP_HWNDPARENT (the parent or owner; setting it sets the owner), or a
// byte offset into the class's extra bytes. Setting returns the previous
// value; 0 for a dead window or a bad index.
LONG_PTR GetWindowLongPtr(HWND Wnd, int Index);
LONG_PTR SetWindowLongPtr(HWND Wnd, int Index, LONG_PTR Value);
LONG GetWindowLong(HWND Wnd, int Index);
LONG SetWindowLong(HWND Wnd, int Index, LONG Value);

// Through WM_SETTEXT, WM_GETTEXTLENGTH and WM_GETTEXT, so a window class
// may keep its text elsewhere.
bool SetWindowText(HWND Wnd, const std::string& Text);
std::string GetWindowText(HWND Wnd);
int GetWindowTextLength(HWND Wnd);

// Named values a window carries for its users. RemoveProp returns the
// value it took away.
bool SetProp(HWND Wnd, const std::string& Name, void* Value);
void* GetProp(HWND Wnd, std::string_view Name);
void* RemoveProp(HWND Wnd, std::string_view Name);

// The one object a class library keeps for a window (its control), read
// on every message without a search by name; nullptr once the window is
// destroyed or for an unknown handle.
bool SetWindowObject(HWND Wnd, void* Object);
void* GetWindowObject(HWND Wnd);

} // namespace platform
