#pragma once
// The one way input enters the system, shared by tests and hosts. Each call
// queues an event stamped with the clock's time and updates the devices'
// state (GetAsyncKeyState, GetCursorPos) at once; the message loop turns
// the events into messages in order, when it takes them:
//
//   mouse: the deepest visible enabled window under the pointer is hit
//     tested (WM_NCHITTEST; HTTRANSPARENT passes on to the window below),
//     or the capture holder takes everything. A press in an inactive
//     top-level window sends WM_MOUSEACTIVATE and activates it. Then
//     WM_SETCURSOR (not under capture), then WM_MOUSEMOVE, WM_?BUTTONDOWN,
//     WM_?BUTTONUP, or WM_?BUTTONDBLCLK for a second press of the same
//     button on the same window within GetDoubleClickTime and within
//     SM_CXDOUBLECLK/SM_CYDOUBLECLK pixels, if the window's class has
//     CS_DBLCLKS; over the frame, the WM_NC* forms. A press on a disabled
//     window gives it WM_SETCURSOR with HTERROR (DefWindowProc beeps) and
//     nothing else.
//   keys: WM_KEYDOWN/WM_KEYUP to the focus window, WM_SYSKEYDOWN/UP while
//     Alt is down (without Ctrl), for F10 and for Alt itself, or when no
//     window has the focus (then to the active window). TranslateMessage
//     makes WM_CHAR/WM_SYSCHAR.
//   characters: WM_CHAR to the focus window, for text a host has without
//     a key.
//
// A mouse button event at a place other than the pointer's moves the
// pointer there first. The enter and leave notices of class-library
// controls (CM_MOUSEENTER, CM_MOUSELEAVE) belong to the class library,
// which alone knows its windowless controls; it builds them on the mouse
// messages and on WM_MOUSELEAVE from TrackMouseEvent.

#include "platform/window/WinTypes.h"

namespace platform {

void InputMouseMove(int X, int Y);
// Button: VK_LBUTTON, VK_RBUTTON or VK_MBUTTON.
void InputMouseButton(UINT Button, bool Down, int X, int Y);
// Delta: WHEEL_DELTA per notch away from the user.
void InputMouseWheel(int Delta, int X, int Y);
// Char: the character the key types, when the host knows it (0: the
// keyboard layout decides).
void InputKey(UINT VirtualKey, bool Down, char32_t Char = 0);
void InputChar(char32_t Char);

// WM_MOUSELEAVE when the pointer leaves the window's client area, and
// WM_MOUSEHOVER when it rests within SM_CXDOUBLECLK pixels for the hover
// time (HOVER_DEFAULT: 400 ms); each is reported once per request.
struct TRACKMOUSEEVENT {
  DWORD dwFlags = 0; // TME_LEAVE, TME_HOVER, TME_CANCEL, TME_QUERY
  HWND hwndTrack = nullptr;
  DWORD dwHoverTime = 0;
};
inline constexpr DWORD HOVER_DEFAULT = 0xFFFFFFFF;
bool TrackMouseEvent(TRACKMOUSEEVENT& Track);

} // namespace platform
