#pragma once
// The caret: one per thread, owned by a window. It is created hidden;
// HideCaret and ShowCaret count, and it shows while every hide has been
// matched by a show. Positions are in the owner's client coordinates. The
// screen image draws a showing caret as an inverted bar. It blinks only
// when told to (a host on a real display does): headless and in
// tests it stays on, so pictures do not depend on the clock. Destroying
// the owner destroys the caret.

#include "platform/window/WinTypes.h"

namespace platform {

// Width 0 takes the border width (1 pixel). Replaces any caret there was.
bool CreateCaret(HWND Wnd, int Width, int Height);
bool DestroyCaret();
// Wnd must own the caret (0: whoever owns it).
bool ShowCaret(HWND Wnd);
bool HideCaret(HWND Wnd);
bool SetCaretPos(int X, int Y);
bool GetCaretPos(TPoint& Point);

// Whether the caret blinks, every GetCaretBlinkTime milliseconds; off at
// the start. Creating, showing or moving the caret starts a blink with it
// on, so it stays in sight while typing.
void SetCaretBlinking(bool Blinking);
bool IsCaretBlinking();

// For tests and the screen image: the owner (0: no caret), whether it
// shows, and where it is in the owner's client coordinates.
struct TCaretInfo {
  HWND Owner = nullptr;
  bool Visible = false; // shown, and not in the off half of a blink
  int HideCount = 0;
  TRect Rect;
};
TCaretInfo GetCaretInfo();

} // namespace platform
