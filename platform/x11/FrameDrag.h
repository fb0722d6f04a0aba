#pragma once
// Moving and sizing by the window's own frame. Windows draw their frames
// themselves, so under a window manager a press on the caption or a sizing
// border is handed to it (_NET_WM_MOVERESIZE), which then moves or sizes
// the X window; the configure that follows moves the system's window.

#include "platform/window/WinTypes.h"

namespace platform::x11 {

inline constexpr int NoFrameDrag = -1;

// The _NET_WM_MOVERESIZE direction of a hit-test code (HTCAPTION: move),
// or NoFrameDrag for a part that neither moves nor sizes.
int FrameDragDirection(LRESULT Hit);

} // namespace platform::x11
