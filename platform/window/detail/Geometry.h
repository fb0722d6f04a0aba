#pragma once
// Where the parts of a window lie. From the outside in: the frame (a
// border of 1 pixel, a dialog frame of 3, a sizing frame of 4), the
// caption bar, the menu bar band, the client edge (2 pixels, 1 for a static edge), then the
// scroll bars at the right and bottom of what is left, and the client area.
//
// Coordinates: "window" ones start at the window's top-left corner; "root"
// ones at the top-left corner of the top-level window holding it, which is
// where the window's pixels lie in that window's surface.

#include "platform/graphics/Region.h"
#include "platform/window/detail/WindowRecord.h"

#include <vector>

namespace platform::detail {

struct TFrameLayout {
  int Frame = 0; // the outer border's thickness
  int Edge = 0;  // the client edge's thickness
  TRect Caption; // empty without a caption
  TRect Menu;    // the menu bar band; empty without one
  TRect VScroll; // empty while the bar is hidden
  TRect HScroll;
  TRect SizeBox; // the corner between two shown bars
  TRect Client;
};

TFrameLayout FrameLayout(const TWindowRecord& W);
TRect ClientRectInWindow(const TWindowRecord& W);
TSize ClientSize(const TWindowRecord& W);

// The client area's top-left corner in the parent's client coordinates
// (screen coordinates for a top-level window): what WM_MOVE reports.
TPoint ClientOriginInParent(const TWindowRecord& W);
TPoint WindowOriginOnScreen(const TWindowRecord& W);
TPoint ClientOriginOnScreen(const TWindowRecord& W);
TPoint WindowOriginInRoot(const TWindowRecord& W);
TPoint ClientOriginInRoot(const TWindowRecord& W);
// The window rectangle in screen coordinates.
TRect ScreenRect(const TWindowRecord& W);

// True when the window and all its ancestors are visible.
bool IsShowing(const TWindowRecord& W);
// True when the window and all its ancestors are enabled.
bool IsEnabledChain(const TWindowRecord& W);

// The part of the window that drawing may reach, in root coordinates:
// inside every ancestor's client area, without the siblings above it when
// a window on the way clips siblings, and without its visible children
// when ClipChildren. Client: only the client area, else the whole window.
TRegion VisibleRegion(const TWindowRecord& W, bool Client, bool ClipChildren);

// The deepest visible window under a screen point, going into enabled
// children only (the top of each stacking order first), passing over the
// windows in Excluded. The top-level window found may itself be disabled.
TWindowRecord* WindowAt(TPoint Screen, const std::vector<const TWindowRecord*>& Excluded);

} // namespace platform::detail
