#pragma once
// platform/x11 (library zelmar-x11, over Xlib): the host that shows the
// window system on an X display. Without it the system runs headless, which
// stays the default; a program calls Open and from then on
//
//   - every top-level window of the system (forms, dialogs, message boxes,
//     the floating lists on the desktop, drop-down menus, hints) is an X
//     window, made, placed, sized, shown, stacked and destroyed after it.
//     The host brings the X side up to date each time the message loop is
//     about to wait, so what a program did in one turn of the loop reaches
//     the screen at once. Windows the system never activates (WS_CHILD on
//     the desktop, WS_EX_NOACTIVATE, or topmost tool windows without a
//     caption) are override-redirect: the window manager leaves them alone
//     and they never take the focus. Topmost windows stay above; owned
//     windows (modal dialogs) are transient for their owner's X window.
//     Every X window carries _NET_WM_PID and WM_CLIENT_MACHINE; the size
//     hints give the frame's limits (GetMinMaxInfo; a window without a
//     sizing border keeps its size) and ask for the place only when the
//     program chose it (IsWindowPlacedBySystem: else the window manager
//     places it).
//     Windows draw their own frames, so the window manager is asked for no
//     decorations and the screen looks as the headless pictures do; a
//     press on the caption or a sizing border is handed to a window
//     manager that moves windows (FrameDrag.h).
//   - the pixels come from the window's bitmap: on expose, and after
//     painting only the damaged area (Damage.h), with the caret inverted
//     over them as on the composed screen. The caret blinks.
//   - X events enter through Input.h, the tests' entry points: pointer
//     motion and buttons 1-3, the wheel, keys (KeyMap.h; text through the
//     input method as UTF-8, auto-repeat as repeated key-downs), focus in
//     and out (activation; a window that gets the focus while disabled is
//     activated once enabled again, if it still has it), configure (moves
//     and sizes by the window manager, through MoveWindowByUser, which
//     closes what stood at the old place), the window manager's close
//     (WM_CLOSE), the pointer leaving.
//   - cursor shapes follow the system's cursor (CursorMap.h); the CLIPBOARD
//     selection holds what the edits cut and copy and gives them what other
//     programs copied (UTF8_STRING, STRING, TARGETS; no incremental
//     transfers; SelectionText.h reads replies); message boxes are real
//     modal windows made of the system's own BUTTON windows.
//
// The message loop polls the connection together with the watched
// descriptors and the next timer (MessageLoop.h), so an idle program uses
// no CPU. A program that only peeks (never waits) is not brought up to
// date until it waits. A lost connection ends the program with a message
// on stderr and exit status 1. Open sets the screen size to the display's,
// and LC_CTYPE to C.UTF-8 when it was C, so the input method speaks UTF-8.

#include "platform/window/WinTypes.h"

#include <string>

namespace platform::x11 {

// nullptr: $DISPLAY. False, without raising, when no display can be opened
// (the system then stays headless). True at once when already open.
bool Open(const char* DisplayName = nullptr);
// Destroys the X windows and returns to headless; the system's windows
// stay.
void Close();
bool IsOpen();

// The X window standing for a top-level window (0: none yet, or no
// display), for tests and tools that look at the screen from outside.
unsigned long XWindowOf(HWND Wnd);
// The display's name as opened (empty when closed).
std::string DisplayName();

} // namespace platform::x11
