#pragma once
// The classic cursor numbers to shapes of the X cursor font. crNone has
// no shape (the host shows an empty cursor); numbers that name no shape
// show the arrow, as they do headless.

#include "platform/window/Cursors.h"

namespace platform::x11 {

inline constexpr unsigned NoCursorShape = ~0u;

// A shape of <X11/cursorfont.h>, or NoCursorShape for crNone.
unsigned CursorFontShape(TCursor Cursor);

} // namespace platform::x11
