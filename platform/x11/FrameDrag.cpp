/*
 * Maps hit-test codes to _NET_WM_MOVERESIZE directions, which run clockwise from 0 at the top left
 * corner, with 8 for moving.
 */
#include "platform/x11/FrameDrag.h"

#include "platform/window/Messages.h"

namespace platform::x11 {

int FrameDragDirection(LRESULT Hit) {
  switch (Hit) {
  case HTTOPLEFT: return 0;
  case HTTOP: return 1;
  case HTTOPRIGHT: return 2;
  case HTRIGHT: return 3;
  case HTBOTTOMRIGHT: return 4;
  case HTBOTTOM: return 5;
  case HTBOTTOMLEFT: return 6;
  case HTLEFT: return 7;
  case HTCAPTION: return 8;
  default: return NoFrameDrag;
  }
}

} // namespace platform::x11
