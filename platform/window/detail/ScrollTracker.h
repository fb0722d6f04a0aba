#pragma once
// A press on a window's scroll bar, followed until the button is released.
// While it lasts the tracker takes every mouse event itself (the window
// sees none), so the window's own mouse handling is not disturbed:
//
//   press on      first message           while held
//   an arrow      SB_LINEUP / SB_LINEDOWN repeated (400 ms, then every
//                                         100 ms) while the pointer stays
//                                         on the arrow
//   the track     SB_PAGEUP / SB_PAGEDOWN repeated likewise until the
//                                         thumb reaches the pointer
//   the thumb     -                       SB_THUMBTRACK at each new position
//   release       thumb: SB_THUMBPOSITION; always SB_ENDSCROLL
//
// The window moves its scroll position itself in answer, as classic.

#include "platform/window/WinTypes.h"
#include "platform/window/detail/ScrollBarGeometry.h"

namespace platform::detail {

class TScrollTracker {
public:
  bool Active() const { return FWnd != nullptr; }
  HWND Window() const { return FWnd; }
  // For drawing: the part held down while the pointer is over it.
  bool IsPressed(HWND Wnd, int Bar, TScrollPart Part) const;

  void Start(HWND Wnd, int Bar, TPoint Screen);
  void Move(TPoint Screen);
  void Release(TPoint Screen);
  // Ends with SB_ENDSCROLL (WM_CANCELMODE, the window going).
  void Cancel();
  // Forgets the tracking without a word.
  void Reset();

private:
  TScrollBarParts Parts() const;
  TScrollPart PartAt(TPoint Screen) const;
  void Send(WORD Code, int Pos);
  void Repeat();
  void SetRepeat(UINT Interval);
  void StopRepeat();
  void Redraw();

  HWND FWnd = nullptr;
  int FBar = 0;
  TScrollPart FPart = TScrollPart::None;
  TPoint FLast;
  bool FOver = false;
  int FGrab = 0; // where the thumb was taken, pixels from its leading edge
  UINT_PTR FTimer = 0;
  bool FFirstRepeat = true;
};

} // namespace platform::detail
