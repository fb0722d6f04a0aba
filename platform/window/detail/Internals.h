#pragma once
// The window system's internal calls between its parts.

#include "platform/window/detail/MessageQueue.h"
#include "platform/window/detail/WindowRecord.h"

#include <array>
#include <optional>

namespace platform::detail {

// Dispatch.cpp: calling a window's procedure, with the spies told first.
void NotifySpies(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam, bool Posted);
LRESULT Deliver(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam, bool Posted);

// Focus.cpp: activation.
bool IsActivatable(const TWindowRecord& W);
HWND ActivateWindow(HWND Wnd, WORD State);
void ActivateNextTopLevel(const TWindowRecord& Leaving);
// After a window was hidden: activation leaves it.
void WindowHidden(TWindowRecord& W);

// WindowCleanup.cpp: a window on its way out. ReleaseInputOf runs before
// the destroy messages (activation, focus, capture and caret leave the
// window and what is inside it, with their messages); ForgetWindow after
// its WM_NCDESTROY (timers, posted messages, surface, any stale state).
void ReleaseInputOf(TWindowRecord& W);
void ForgetWindow(TWindowRecord& W);

// Painting.cpp: invalid areas.
// The whole window: client area (to be erased), frame and children.
void InvalidateWhole(TWindowRecord& W);
void InvalidateFrame(TWindowRecord& W);
// An area of Parent's client area that was uncovered: Parent and every
// child there are painted again.
void ExposeArea(TWindowRecord& Parent, const TRect& Area);
// The first showing window, parents before children, with frame or
// client to paint that passes the window filter.
TWindowRecord* NextWindowToPaint(HWND Filter);
// Sends WM_NCPAINT when the window's frame is due.
void PaintFrameIfDue(TWindowRecord& W);

// NonClient.cpp: the frame.
LRESULT HitTestFrame(const TWindowRecord& W, TPoint Screen);
void PaintFrame(HWND Wnd);

// InputTranslator.cpp: raw input into messages. Preview shows what the
// event would become without sending anything; Commit carries it out
// (hit testing, activation, WM_SETCURSOR, key state, double clicks, mouse
// tracking) and gives nothing when the event ends there.
std::optional<MSG> PreviewInput(const TInputEvent& Event);
std::optional<MSG> CommitInput(const TInputEvent& Event);
// Records a key going down or up in a key table (left and right keys also
// move their common code; a fresh press flips the toggle bit).
void UpdateKeyTable(std::array<BYTE, 256>& Keys, UINT Key, bool Down, bool Repeat);
// The common code of a left or right modifier key, else the key itself.
UINT CommonKey(UINT Key);
// Starts or ends the hover count of TrackMouseEvent at a pointer position.
void RestartHover(TPoint Screen);
void StopHover();

// MessageLoop.cpp: a message taken by one of the built-in loops.
void ProcessMessage(MSG& Msg);

} // namespace platform::detail
