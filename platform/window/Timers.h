#pragma once
// Timers on the system clock. A timer of a window sends it WM_TIMER (wParam:
// the id) from the message loop; with a procedure, DispatchMessage calls the
// procedure instead. Setting an existing timer again restarts it with the
// new interval. Intervals below 10 ms are raised to 10. A window's timers
// die with it.

#include "platform/window/WinTypes.h"

namespace platform {

// Wnd 0: a timer of the thread, which needs a procedure; its id is chosen
// by the system (a new one unless Id names one of its timers). Returns the
// id, 0 on failure.
UINT_PTR SetTimer(HWND Wnd, UINT_PTR Id, UINT Elapse, TIMERPROC Proc);
bool KillTimer(HWND Wnd, UINT_PTR Id);

} // namespace platform
