#pragma once
// The message queue and the loop primitives of the GUI thread.
//
// What PeekMessage and GetMessage hand out, in this order: posted messages
// (oldest first), then input (mouse and keys become messages only now, so
// capture and focus are those of the moment), then the quit request, then
// WM_PAINT for a window with an invalid area (parents before children),
// then WM_TIMER for the timer due earliest.
//
// Waiting: GetMessage and WaitMessage wait while nothing is pending. In
// programs (the real clock) the wait is one poll over the watched file
// descriptors and the host's connection, bounded by the next timer's due
// time, so an idle program sleeps in the kernel and timers fire on time; a
// signal ends the wait early. On the virtual clock (tests) nothing blocks:
// the descriptors are polled without waiting, and when none is readable the
// clock moves to the next timer. When nothing could ever arrive (no timer,
// no descriptor, no host) they raise EInvalidOperation instead of hanging.
//
// The quit request (WM_QUIT) passes every filter and has no window.

#include "platform/window/WinTypes.h"

#include <functional>
#include <optional>

namespace platform {

inline constexpr UINT PM_NOREMOVE = 0x0000;
inline constexpr UINT PM_REMOVE = 0x0001;
inline constexpr UINT PM_NOYIELD = 0x0002;

// False when Wnd is not a window (0 posts to the thread itself).
bool PostMessage(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam);
bool PostThreadMessage(UINT Msg, WPARAM WParam, LPARAM LParam);
void PostQuitMessage(int ExitCode);

// Filter: Wnd nullptr for any window, (HWND)-1 for thread messages only;
// Min = Max = 0 for any number.
bool PeekMessage(MSG& Msg, HWND Wnd, UINT Min, UINT Max, UINT RemoveFlags);
// False when the message taken is WM_QUIT.
bool GetMessage(MSG& Msg, HWND Wnd, UINT Min, UINT Max);
void WaitMessage();
// Key-down messages make character messages by the keyboard layout (or the
// character the host sent with the key), posted to come next.
bool TranslateMessage(const MSG& Msg);
LRESULT DispatchMessage(const MSG& Msg);

// Takes and dispatches messages until none is pending, then runs the idle
// handler once. Stops before a quit request, which stays queued for the
// outer loop; returns false then.
bool PumpMessages();

// A class library's own processing of each message the built-in loops take
// (PumpMessages, AdvanceClock, modal waits): true means handled, and the
// message is neither translated nor dispatched.
void SetMessagePreprocessor(TMessagePreprocessor Preprocessor);
void SetIdleHandler(std::function<void()> Idle);

// Calls OnReadable on the GUI thread, from the message loop, whenever Fd is
// readable (or at its end or error: the handler reads and finds out). A
// second call for the same Fd replaces the handler. A descriptor that is
// closed while watched is dropped from the watch.
void WatchFd(int Fd, std::function<void()> OnReadable);
void UnwatchFd(int Fd);

// A wait of the caller's own, for at most the given milliseconds (nullopt:
// until something arrives), in place of the poll: while it is set the
// watched descriptors and the window host's connection are not polled. It
// feeds events through the input entry points and returns. (Hosts on a
// display attach through WindowHost.h instead.)
void SetMessageWaitHook(TMessageWaitHook Wait);

} // namespace platform
