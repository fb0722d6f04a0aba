#pragma once
// The caret: one per thread, owned by a window. It is created hidden;
// HideCaret and ShowCaret count, and it shows while every hide has been
// matched by a show. Positions are in the owner's client coordinates. The
// screen image draws a showing caret as an inverted bar (it does not
// blink). Destroying the owner destroys the caret.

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

// For tests and the screen image: the owner (0: no caret), whether it
// shows, and where it is in the owner's client coordinates.
struct TCaretInfo {
  HWND Owner = nullptr;
  bool Visible = false;
  int HideCount = 0;
  TRect Rect;
};
TCaretInfo GetCaretInfo();

} // namespace platform
