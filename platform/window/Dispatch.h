#pragma once
// Calling window procedures.
//
// A window's procedure starts as its class's and may be replaced
// (SetWindowLongPtr with GWLP_WNDPROC); a replacement keeps the previous
// one and passes on what it does not handle with CallWindowProc. That is
// how a class library routes a native window's messages through its
// objects: its procedure finds the object of the window (a window property
// or GWLP_USERDATA, set from CREATESTRUCT::lpCreateParams at WM_NCCREATE),
// lets the object handle the message and calls the native procedure for
// the rest.
//
// Re-entrancy: a procedure may destroy its own window, or run a nested
// message loop; the window's record stays valid (and dead) until every
// call into it has returned, and messages to a dead window return 0.
//
// Exceptions thrown by a procedure pass out through SendMessage and the
// loop to the caller (a class library catches them in its own procedure).
// Creation and destruction still finish: a window whose WM_CREATE threw,
// or whose WM_DESTROY threw, is destroyed all the same.

#include "platform/window/WinTypes.h"

namespace platform {

// Calls the window's procedure now and returns its answer; 0 when Wnd is
// not a window.
LRESULT SendMessage(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam);
// Calls Proc, which need not be the window's procedure; 0 for no Proc
// and for a window that is gone.
LRESULT CallWindowProc(WNDPROC Proc, HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam);
// The system's handling of any message a procedure does not take.
LRESULT DefWindowProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam);

} // namespace platform
