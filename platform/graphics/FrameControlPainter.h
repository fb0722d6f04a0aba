#pragma once
// DrawFrameControl's faces as coloured rectangles: check boxes, radio
// buttons, push faces (DFC_BUTTON) and scroll arrows (DFC_SCROLL), in the
// classic 3-D look. Sizes follow the rectangle: a check box is the largest
// square that fits, centred, and at 13 by 13 pixels it is the system
// check-box bitmap's cell exactly; a radio button is a 12-pixel circle
// (scaled by whole pixels in larger cells); a push face fills the
// rectangle.
//
// States (all eight mixes of checked, pushed and inactive look different):
//   check/radio  interior white; pushed or inactive: face colour; both:
//                face dithered with highlight. Inactive also greys the dark
//                ring and the mark. DFCS_BUTTON3STATE checked: grey mark.
//   push         raised; pushed: pressed (dark frame, shadow inside);
//                checked: sunken, dithered face (latched); checked and
//                pushed: pressed with the dithered face. Inactive: the
//                dark shadow turns to the shadow colour.
// DFCS_FLAT draws one thin ring (darker while a box is pushed, dotted on an
// inactive push face), DFCS_MONO one black ring (grey when inactive).

#include "platform/graphics/PaintList.h"

namespace platform {

// False, with nothing added, for a type that is not drawn here.
bool PaintFrameControl(TPaintList& Out, const TRect& Rect, unsigned Type, unsigned State);

} // namespace platform
