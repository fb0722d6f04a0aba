/*
 * Works out where windows and their parts lie, from the rectangles and styles in the window tree.
 * FrameLayout cuts a window's rectangle into frame parts and client area in the window's own
 * coordinates. WindowOrigin and ClientOrigin call each other up the parent chain and add those
 * client offsets to reach screen or root coordinates. The hit test in WindowAt works on the
 * screen, while VisibleRegion and its clipping helpers work in the root window. Nothing is cached
 * here, so a changed style or rectangle shows in the next call.
 */
#include "platform/window/detail/Geometry.h"

#include "platform/window/Styles.h"
#include "platform/window/SystemMetrics.h"
#include "platform/window/detail/SystemInstance.h"

#include <algorithm>

namespace platform::detail {
namespace {

// One frame style wins, tested in this order. WS_CAPTION contains the WS_DLGFRAME bit, so a
// captioned window without WS_THICKFRAME gets the dialog frame, not the thin border.
int FrameThickness(const TWindowRecord& W) {
  if (W.Style & WS_THICKFRAME) return GetSystemMetrics(SM_CXFRAME);
  if ((W.Style & WS_DLGFRAME) || (W.ExStyle & WS_EX_DLGMODALFRAME)) return GetSystemMetrics(SM_CXDLGFRAME);
  if (W.Style & WS_BORDER) return GetSystemMetrics(SM_CXBORDER);
  return 0;
}

// Unlike the frame styles, the two edge styles add up when both are set.
int EdgeThickness(const TWindowRecord& W) {
  int Edge = 0;
  if (W.ExStyle & WS_EX_CLIENTEDGE) Edge += GetSystemMetrics(SM_CXEDGE);
  if (W.ExStyle & WS_EX_STATICEDGE) Edge += GetSystemMetrics(SM_CXBORDER);
  return Edge;
}

int CaptionHeight(const TWindowRecord& W) {
  // WS_CAPTION is more than one bit, so the whole mask is compared; a window with just WS_BORDER
  // must not get a caption.
  if ((W.Style & WS_CAPTION) != WS_CAPTION) return 0;
  return GetSystemMetrics((W.ExStyle & WS_EX_TOOLWINDOW) ? SM_CYSMCAPTION : SM_CYCAPTION);
}

// Keeps a rectangle from turning inside out when the window is too small.
TRect Normalized(TRect R) {
  R.Right = std::max(R.Right, R.Left);
  R.Bottom = std::max(R.Bottom, R.Top);
  return R;
}

void ClipToParentChain(TRegion& Region, const TWindowRecord& W) {
  // The walk stops before the desktop, so a top-level window is not clipped here at all. Every
  // rectangle is moved to root coordinates first, because the region is kept in them.
  for (const TWindowRecord* A = W.Parent; A && !A->IsDesktop(); A = A->Parent) {
    TRect Client = ClientRectInWindow(*A);
    TPoint Origin = WindowOriginInRoot(*A);
    OffsetRect(Client, Origin.X, Origin.Y);
    Region.Intersect(Client);
  }
}

// Siblings above a window (or above any ancestor on the way) cover it when
// the covered window clips its siblings.
void RemoveSiblingsAbove(TRegion& Region, const TWindowRecord& W) {
  // Stops at the top-level window: other top-level windows take nothing away from the region.
  for (const TWindowRecord* C = &W; C->Parent && !C->IsTopLevel(); C = C->Parent) {
    if (!(C->Style & WS_CLIPSIBLINGS)) continue;
    for (const TWindowPtr& S : C->Parent->Children) {
      // Children run from front to back, so whatever comes before C lies above it and the rest
      // cannot cover it.
      if (S.get() == C) break;
      if (S->Visible()) {
        TRect R = S->Rect;
        // A sibling's rectangle counts from the parent's client area, hence the client origin and
        // not the window origin.
        TPoint Origin = ClientOriginInRoot(*C->Parent);
        OffsetRect(R, Origin.X, Origin.Y);
        Region.Subtract(R);
      }
    }
  }
}

bool IsExcluded(const TWindowRecord* W, const std::vector<const TWindowRecord*>& Excluded) {
  return std::find(Excluded.begin(), Excluded.end(), W) != Excluded.end();
}

TWindowRecord* DeepestChildAt(TWindowRecord& Parent, TPoint Screen, const std::vector<const TWindowRecord*>& Excluded) {
  TRect Client = ClientRectInWindow(Parent);
  TPoint Origin = WindowOriginOnScreen(Parent);
  OffsetRect(Client, Origin.X, Origin.Y);
  // A point on the parent's frame or scroll bars belongs to the parent, even where a child's
  // rectangle would reach under it.
  if (!PtInRect(Client, Screen)) return &Parent;
  for (const TWindowPtr& C : Parent.Children) {
    // Hidden, disabled and excluded children let the point through to the next sibling, and at
    // last to the parent.
    if (!C->Visible() || !C->Enabled() || IsExcluded(C.get(), Excluded)) continue;
    if (PtInRect(ScreenRect(*C), Screen)) return DeepestChildAt(*C, Screen, Excluded);
  }
  return &Parent;
}

} // namespace

TWindowRecord* WindowAt(TPoint Screen, const std::vector<const TWindowRecord*>& Excluded) {
  for (const TWindowPtr& T : Sys().Windows.Desktop().Children) {
    if (!T->Visible() || IsExcluded(T.get(), Excluded)) continue;
    if (!PtInRect(ScreenRect(*T), Screen)) continue;
    // A disabled top-level window still takes the hit itself, with no search of its children, so
    // the point does not fall through to a window behind it.
    return T->Enabled() ? DeepestChildAt(*T, Screen, Excluded) : T.get();
  }
  return nullptr;
}

// Takes the parts off from the outside in. For a 200 by 100 window with frame 4, caption 20, edge
// 2, both scroll bars 16 thick and no menu, the caption is {4, 4, 196, 24} and Inner is {6, 26,
// 194, 94}. The client is then {6, 26, 178, 78}, the vertical bar {178, 26, 194, 78} and the size
// box {178, 78, 194, 94}.
TFrameLayout FrameLayout(const TWindowRecord& W) {
  TFrameLayout L;
  const int Width = W.Rect.Width();
  const int Height = W.Rect.Height();
  L.Frame = FrameThickness(W);
  L.Edge = EdgeThickness(W);
  int Top = L.Frame;
  if (int Caption = CaptionHeight(W)) {
    L.Caption = Normalized({L.Frame, L.Frame, Width - L.Frame, L.Frame + Caption});
    Top += Caption;
  }
  if (W.MenuBarRows > 0 && !(W.Style & WS_CHILD)) {
    const int Band = W.MenuBarRows * GetSystemMetrics(SM_CYMENU);
    L.Menu = Normalized({L.Frame, Top, Width - L.Frame, Top + Band});
    Top += Band;
  }
  TRect Inner = Normalized({L.Frame + L.Edge, Top + L.Edge, Width - L.Frame - L.Edge, Height - L.Frame - L.Edge});
  const bool V = (W.Style & WS_VSCROLL) != 0;
  const bool H = (W.Style & WS_HSCROLL) != 0;
  const int BarW = GetSystemMetrics(SM_CXVSCROLL);
  const int BarH = GetSystemMetrics(SM_CYHSCROLL);
  L.Client = Inner;
  // When the inner area is narrower than the bar, the client shrinks to zero width and the bar
  // gets what there is: 10 pixels inside and a 16 pixel bar leave a bar of 10.
  if (V) L.Client.Right = std::max(Inner.Left, Inner.Right - BarW);
  if (H) L.Client.Bottom = std::max(Inner.Top, Inner.Bottom - BarH);
  if (V) L.VScroll = {L.Client.Right, Inner.Top, Inner.Right, L.Client.Bottom};
  if (H) L.HScroll = {Inner.Left, L.Client.Bottom, L.Client.Right, Inner.Bottom};
  if (V && H) L.SizeBox = {L.Client.Right, L.Client.Bottom, Inner.Right, Inner.Bottom};
  return L;
}

TRect ClientRectInWindow(const TWindowRecord& W) {
  if (W.IsDesktop()) return W.Rect;
  return FrameLayout(W).Client;
}

TSize ClientSize(const TWindowRecord& W) {
  TRect R = ClientRectInWindow(W);
  return {R.Width(), R.Height()};
}

TPoint ClientOriginInParent(const TWindowRecord& W) {
  TRect C = ClientRectInWindow(W);
  return {W.Rect.Left + C.Left, W.Rect.Top + C.Top};
}

namespace {

// The origin of a window, or of its client area, on the screen or (InRoot)
// in its top-level window, which is where the two part.
TPoint WindowOrigin(const TWindowRecord& W, bool InRoot);

// A child at {10, 20} in a top-level window at {100, 50} whose client area starts at {4, 24} has
// its window origin at {114, 94} on the screen and {14, 44} in the root.
TPoint ClientOrigin(const TWindowRecord& W, bool InRoot) {
  if (W.IsDesktop()) return {0, 0};
  TPoint P = WindowOrigin(W, InRoot);
  TRect C = ClientRectInWindow(W);
  return {P.X + C.Left, P.Y + C.Top};
}

TPoint WindowOrigin(const TWindowRecord& W, bool InRoot) {
  if (W.IsDesktop() || !W.Parent) return InRoot ? TPoint{0, 0} : W.Rect.TopLeft();
  if (InRoot && W.IsTopLevel()) return {0, 0};
  TPoint P = ClientOrigin(*W.Parent, InRoot);
  return {P.X + W.Rect.Left, P.Y + W.Rect.Top};
}

} // namespace

TPoint WindowOriginOnScreen(const TWindowRecord& W) { return WindowOrigin(W, false); }
TPoint ClientOriginOnScreen(const TWindowRecord& W) { return ClientOrigin(W, false); }
TPoint WindowOriginInRoot(const TWindowRecord& W) { return WindowOrigin(W, true); }
TPoint ClientOriginInRoot(const TWindowRecord& W) { return ClientOrigin(W, true); }

TRect ScreenRect(const TWindowRecord& W) {
  TPoint P = WindowOriginOnScreen(W);
  return Bounds(P.X, P.Y, W.Rect.Width(), W.Rect.Height());
}

// The walk includes the desktop record, unlike IsEnabledChain, which stops before it.
bool IsShowing(const TWindowRecord& W) {
  if (!W.Alive) return false;
  for (const TWindowRecord* A = &W; A; A = A->Parent)
    if (!A->Visible()) return false;
  return true;
}

bool IsEnabledChain(const TWindowRecord& W) {
  for (const TWindowRecord* A = &W; A && !A->IsDesktop(); A = A->Parent)
    if (!A->Enabled()) return false;
  return true;
}

// The result is in root coordinates, for the client area as well as for the whole window. It is
// empty for the desktop and for a window that is not showing.
TRegion VisibleRegion(const TWindowRecord& W, bool Client, bool ClipChildren) {
  if (!IsShowing(W) || W.IsDesktop()) return {};
  TRect Area = Client ? ClientRectInWindow(W) : Bounds(0, 0, W.Rect.Width(), W.Rect.Height());
  TPoint Origin = WindowOriginInRoot(W);
  OffsetRect(Area, Origin.X, Origin.Y);
  TRegion Region(Area);
  ClipToParentChain(Region, W);
  RemoveSiblingsAbove(Region, W);
  if (ClipChildren) {
    // Children are placed from the client origin even when the region covers the whole window.
    TPoint ClientOrigin = ClientOriginInRoot(W);
    for (const TWindowPtr& C : W.Children) {
      if (!C->Visible()) continue;
      TRect R = C->Rect;
      OffsetRect(R, ClientOrigin.X, ClientOrigin.Y);
      Region.Subtract(R);
    }
  }
  return Region;
}

} // namespace platform::detail
