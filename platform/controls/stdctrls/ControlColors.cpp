/*
 * Refills the caller's brush at every request, so a changed Color is picked up the next time the
 * window asks.
 */
#include "platform/controls/stdctrls/ControlColors.h"

#include "platform/graphics/Gdi.h"

namespace platform {

LRESULT AnswerControlColors(const TControl& Control, TLogBrush& Brush, WPARAM DC) {
  SetTextColor(reinterpret_cast<HDC>(DC), Control.GetFont()->GetColor());
  Brush.Color = Control.GetColor();
  Brush.Style = bsSolid;
  return reinterpret_cast<LRESULT>(&Brush);
}

} // namespace platform
