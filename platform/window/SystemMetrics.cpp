/*
 * Answers questions about sizes and double-click timing. Screen sizes are read from the desktop's
 * rectangle at each call, so they follow SetScreenSize, while the other sizes come from a fixed
 * table. The double-click time is kept in the shared input state.
 */
#include "platform/window/SystemMetrics.h"

#include "platform/window/detail/SystemInstance.h"

namespace platform {
namespace {

constexpr UINT DefaultDoubleClickTime = 500;

int ScreenWidth() { return detail::Sys().Windows.Desktop().Rect.Width(); }
int ScreenHeight() { return detail::Sys().Windows.Desktop().Rect.Height(); }

// The fixed sizes of the classic look.
int FixedMetric(int Index) {
  switch (Index) {
  case SM_CXVSCROLL:
  case SM_CYHSCROLL:
  case SM_CYVSCROLL:
  case SM_CXHSCROLL:
  // Also the thumb length ScrollBarGeometry.cpp uses, in both directions, for a bar without a
  // page.
  case SM_CYVTHUMB:
  case SM_CXHTHUMB:
  case SM_CXSMICON:
  case SM_CYSMICON: return 16;
  case SM_CYCAPTION:
  case SM_CXSIZE:
  case SM_CYSIZE: return 18;
  case SM_CYSMCAPTION: return 14;
  case SM_CYMENU: return 19;
  case SM_CXBORDER:
  case SM_CYBORDER: return 1;
  case SM_CXEDGE:
  case SM_CYEDGE: return 2;
  // SM_CXFIXEDFRAME and SM_CXSIZEFRAME, with their CY partners, have the same numbers as the
  // DLGFRAME and FRAME names, so they are answered here too; adding them as cases would not
  // compile.
  case SM_CXDLGFRAME:
  case SM_CYDLGFRAME: return 3;
  case SM_CXFRAME:
  case SM_CYFRAME: return 4;
  case SM_CXDOUBLECLK:
  case SM_CYDOUBLECLK:
  case SM_CXDRAG:
  case SM_CYDRAG: return 4;
  case SM_CXICON:
  case SM_CYICON:
  case SM_CXCURSOR:
  case SM_CYCURSOR: return 32;
  case SM_CXMENUCHECK:
  case SM_CYMENUCHECK: return 13;
  case SM_CXMIN: return 112;
  case SM_CYMIN: return 27;
  case SM_MOUSEPRESENT:
  case SM_MOUSEWHEELPRESENT: return 1;
  case SM_CMOUSEBUTTONS: return 3;
  case SM_SWAPBUTTON: return 0;
  default: return 0;
  }
}

} // namespace

int GetSystemMetrics(int Index) {
  switch (Index) {
  case SM_CXSCREEN:
  case SM_CXVIRTUALSCREEN:
  case SM_CXFULLSCREEN: return ScreenWidth();
  case SM_CYSCREEN:
  case SM_CYVIRTUALSCREEN: return ScreenHeight();
  // The height left below a maximised window's caption.
  case SM_CYFULLSCREEN: return ScreenHeight() - FixedMetric(SM_CYCAPTION);
  // An unknown index ends in the table's default and gives 0.
  default: return FixedMetric(Index);
  }
}

UINT GetDoubleClickTime() { return detail::Sys().Input.DoubleClickTime; }

bool SetDoubleClickTime(UINT Milliseconds) {
  detail::Sys().Input.DoubleClickTime = Milliseconds ? Milliseconds : DefaultDoubleClickTime;
  return true;
}

UINT GetCaretBlinkTime() { return 530; }

} // namespace platform
