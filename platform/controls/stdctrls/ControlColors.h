#pragma once
// The answer a wrapper gives when its native window asks for its colours
// (WM_CTLCOLOR*, reflected as CN_CTLCOLOR*): the control's font colour
// for the text and a brush of the control's Color, which the control keeps
// alive in Brush.

#include "platform/controls/Control.h"

namespace platform {

LRESULT AnswerControlColors(const TControl& Control, TLogBrush& Brush, WPARAM DC);

} // namespace platform
