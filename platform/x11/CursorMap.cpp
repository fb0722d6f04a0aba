/*
 * Translates cursor values into glyph numbers of the standard X11 cursor font, with several values
 * sharing one glyph.
 */
#include "platform/x11/CursorMap.h"

#include <X11/cursorfont.h>

namespace platform::x11 {

unsigned CursorFontShape(TCursor Cursor) {
  switch (Cursor) {
  // This result is no XC_ glyph, so callers must tell it apart before using the font.
  case crNone: return NoCursorShape;
  case crCross: return XC_crosshair;
  case crIBeam: return XC_xterm;
  case crSizeNESW: return XC_bottom_left_corner;
  case crSizeNS:
  case crVSplit: return XC_sb_v_double_arrow;
  case crSizeNWSE: return XC_bottom_right_corner;
  case crSizeWE:
  case crHSplit: return XC_sb_h_double_arrow;
  case crUpArrow: return XC_sb_up_arrow;
  case crHourGlass:
  case crSQLWait: return XC_watch;
  case crAppStart: return XC_watch;
  case crDrag:
  case crMultiDrag: return XC_dotbox;
  case crNoDrop:
  case crNo: return XC_circle;
  case crHelp: return XC_question_arrow;
  case crHandPoint: return XC_hand2;
  case crSizeAll: return XC_fleur;
  // Unlisted values get the ordinary arrow.
  default: return XC_left_ptr;
  }
}

} // namespace platform::x11
