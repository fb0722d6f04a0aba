// The frame of a window: hit testing and drawing in the classic look.
#include "platform/graphics/Gdi.h"
#include "platform/window/Focus.h"
#include "platform/window/Messages.h"
#include "platform/window/Painting.h"
#include "platform/window/Styles.h"
#include "platform/window/detail/Geometry.h"
#include "platform/window/detail/Internals.h"
#include "platform/window/detail/ScrollBarGeometry.h"
#include "platform/window/detail/SystemInstance.h"

namespace platform::detail {
namespace {

// The close box at the right end of a caption with a system menu.
TRect CloseBox(const TWindowRecord& W, const TRect& Caption) {
  // An empty rectangle stands for no close box. HitTestFrame needs no extra test for it, as no
  // point lies in an empty one.
  if (!(W.Style & WS_SYSMENU) || IsRectEmpty(Caption)) return {};
  const int Size = Caption.Height() - 4;
  // For a caption 18 high with Right = 200, Size is 14 and the box runs from X 182 to 198: 16
  // wide, 14 high, two pixels clear of the caption's top, bottom and right.
  return {Caption.Right - 2 - Size - 2, Caption.Top + 2, Caption.Right - 2, Caption.Top + 2 + Size};
}

// P is in window coordinates, and HitTestFrame has already ruled out the client area, bars and
// caption. With F = 4 in a window 100 wide, X 0 to 3 is left and 96 to 99 right; a corner answers
// where two strips meet. HTBORDER is left for a point further in than the frame.
LRESULT SizingEdge(const TWindowRecord& W, TPoint P) {
  const int F = FrameLayout(W).Frame;
  const bool L = P.X < F, R = P.X >= W.Rect.Width() - F;
  const bool T = P.Y < F, B = P.Y >= W.Rect.Height() - F;
  if (T) return L ? HTTOPLEFT : R ? HTTOPRIGHT : HTTOP;
  if (B) return L ? HTBOTTOMLEFT : R ? HTBOTTOMRIGHT : HTBOTTOM;
  if (L) return HTLEFT;
  if (R) return HTRIGHT;
  return HTBORDER;
}

// R comes in as the whole window and leaves as what lies inside the border, which PaintFrame may
// fill next. A frame wider than 1 gets a two-pixel raised edge and then L.Frame - 2 rings: for
// width 4 the loop runs with I = 2 and 3.
void PaintBorder(HDC DC, const TWindowRecord& W, const TFrameLayout& L, TRect& R) {
  if (L.Frame == 0) return;
  if (L.Frame == 1) {
    FrameRect(DC, R, clWindowFrame);
    InflateRect(R, -1, -1);
    return;
  }
  TRect Outer = R;
  DrawEdge(DC, Outer, EDGE_RAISED, BF_RECT | BF_ADJUST);
  const TColor Fill = (W.Style & WS_THICKFRAME) ? clActiveBorder : clBtnFace;
  for (int I = 2; I < L.Frame; ++I) {
    FrameRect(DC, Outer, Fill);
    InflateRect(Outer, -1, -1);
  }
  R = Outer;
}

void PaintCloseBox(HDC DC, const TRect& Box) {
  DrawFrameControl(DC, Box, DFC_BUTTON, DFCS_BUTTONPUSH);
  const int Inset = Box.Width() / 4 + 1;
  DC->SelectPen({clBtnText, 1, psSolid});
  // The second pass shifts both strokes one pixel right, which makes the cross two pixels thick.
  for (int Thick = 0; Thick < 2; ++Thick) {
    MoveToEx(DC, Box.Left + Inset + Thick, Box.Top + Inset, nullptr);
    LineTo(DC, Box.Right - Inset + Thick - 1, Box.Bottom - Inset);
    MoveToEx(DC, Box.Right - Inset - 2 + Thick, Box.Top + Inset, nullptr);
    LineTo(DC, Box.Left + Inset - 1 + Thick - 1, Box.Bottom - Inset);
  }
}

void PaintCaption(HDC DC, const TWindowRecord& W, const TRect& Caption) {
  if (IsRectEmpty(Caption)) return;
  const bool Active = GetActiveWindow() == W.Handle();
  FillRect(DC, Caption, Active ? clActiveCaption : clInactiveCaption);
  TRect Text = Caption;
  Text.Left += 4;
  const TRect Box = CloseBox(W, Caption);
  // The text ends two pixels left of the box, so a long title is cut with an ellipsis and doesn't
  // run under the button.
  if (!IsRectEmpty(Box)) Text.Right = Box.Left - 2;
  TLogFont Font;
  Font.Style = {fsBold};
  DC->SelectFont(Font);
  SetBkMode(DC, TRANSPARENT);
  SetTextColor(DC, Active ? clCaptionText : clInactiveCaptionText);
  DrawText(DC, W.Text, Text, DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX | DT_END_ELLIPSIS);
  if (!IsRectEmpty(Box)) PaintCloseBox(DC, Box);
}

void PaintScrollBar(HDC DC, const TWindowRecord& W, int Bar) {
  const TFrameLayout L = FrameLayout(W);
  const TRect Rect = Bar == SB_VERT ? L.VScroll : L.HScroll;
  if (IsRectEmpty(Rect)) return;
  const TScrollBarState& S = Bar == SB_VERT ? W.VScroll : W.HScroll;
  const TScrollTracker& T = Sys().ScrollTracker;
  const bool Dragging = T.IsPressed(W.Handle(), Bar, TScrollPart::Thumb);
  // While the thumb is held it is drawn at TrackPos, so it follows the drag even when Pos stays
  // where it was.
  const TScrollBarParts P = ScrollBarParts(Rect, Bar == SB_VERT, S, Dragging ? S.TrackPos : S.Pos);
  const bool Usable = CanScroll(S);
  auto ArrowState = [&](TScrollPart Part, UINT DisabledBit) {
    unsigned State = T.IsPressed(W.Handle(), Bar, Part) ? unsigned(DFCS_PUSHED) : 0u;
    if (!Usable || (S.Disabled & DisabledBit)) State |= DFCS_INACTIVE;
    return State;
  };
  const bool V = Bar == SB_VERT;
  DrawFrameControl(DC, P.ArrowUp, DFC_SCROLL,
                   (V ? DFCS_SCROLLUP : DFCS_SCROLLLEFT) | ArrowState(TScrollPart::ArrowUp, ESB_DISABLE_LTUP));
  DrawFrameControl(DC, P.ArrowDown, DFC_SCROLL,
                   (V ? DFCS_SCROLLDOWN : DFCS_SCROLLRIGHT) | ArrowState(TScrollPart::ArrowDown, ESB_DISABLE_RTDN));
  FillRect(DC, P.Track, clScrollBar);
  if (T.IsPressed(W.Handle(), Bar, TScrollPart::PageUp) || T.IsPressed(W.Handle(), Bar, TScrollPart::PageDown)) {
    // Darkens the track between the held side's arrow and the thumb. This has to follow the
    // track's own fill, which would cover it.
    TRect Held = P.Track;
    if (T.IsPressed(W.Handle(), Bar, TScrollPart::PageUp))
      (V ? Held.Bottom : Held.Right) = V ? P.Thumb.Top : P.Thumb.Left;
    else
      (V ? Held.Top : Held.Left) = V ? P.Thumb.Bottom : P.Thumb.Right;
    FillRect(DC, Held, cl3DDkShadow);
  }
  if (!IsRectEmpty(P.Thumb)) DrawFrameControl(DC, P.Thumb, DFC_BUTTON, DFCS_BUTTONPUSH);
}

} // namespace

// The order decides: the named parts are tried first, and what remains is border. With the
// window's origin at (100, 50), screen point (103, 52) becomes (3, 2); in a sizing frame of 4 that
// is HTTOPLEFT.
LRESULT HitTestFrame(const TWindowRecord& W, TPoint Screen) {
  const TPoint O = WindowOriginOnScreen(W);
  const TPoint P{Screen.X - O.X, Screen.Y - O.Y};
  if (!PtInRect(Bounds(0, 0, W.Rect.Width(), W.Rect.Height()), P)) return HTNOWHERE;
  const TFrameLayout L = FrameLayout(W);
  if (PtInRect(L.Client, P)) return HTCLIENT;
  if (PtInRect(L.VScroll, P)) return HTVSCROLL;
  if (PtInRect(L.HScroll, P)) return HTHSCROLL;
  if (PtInRect(L.SizeBox, P)) return HTNOWHERE;
  if (PtInRect(L.Menu, P)) return HTMENU;
  if (PtInRect(L.Caption, P)) return PtInRect(CloseBox(W, L.Caption), P) ? HTCLOSE : HTCAPTION;
  if (W.Style & WS_THICKFRAME) return SizingEdge(W, P);
  return HTBORDER;
}

void PaintFrame(HWND Wnd) {
  TWindowRecord* W = detail::Wnd(Wnd);
  if (!W) return;
  const TFrameLayout L = FrameLayout(*W);
  HDC DC = GetWindowDC(Wnd);
  if (!DC) return;
  // Keeps the fills and edges below off the client area, which WM_PAINT looks after.
  DC->ExcludeClipRect(L.Client);
  TRect R = Bounds(0, 0, W->Rect.Width(), W->Rect.Height());
  PaintBorder(DC, *W, L, R);
  if (L.Frame > 1) FillRect(DC, R, clBtnFace);
  PaintCaption(DC, *W, L.Caption);
  // The band's face; the window draws its bar's items over it.
  if (!IsRectEmpty(L.Menu)) FillRect(DC, L.Menu, clMenu);
  if (L.Edge > 0) {
    TRect Edge = {L.Frame, L.Caption.Bottom > 0 ? L.Caption.Bottom : L.Frame, W->Rect.Width() - L.Frame,
                  W->Rect.Height() - L.Frame};
    const unsigned Kind = (W->ExStyle & WS_EX_CLIENTEDGE) ? EDGE_SUNKEN : BDR_SUNKENOUTER;
    DrawEdge(DC, Edge, Kind, BF_RECT | BF_ADJUST);
    // BF_ADJUST has shrunk Edge by the sunken edge, so with both styles the thin line lands inside
    // it.
    if ((W->ExStyle & WS_EX_CLIENTEDGE) && (W->ExStyle & WS_EX_STATICEDGE))
      DrawEdge(DC, Edge, BDR_SUNKENOUTER, BF_RECT);
  }
  PaintScrollBar(DC, *W, SB_VERT);
  PaintScrollBar(DC, *W, SB_HORZ);
  if (!IsRectEmpty(L.SizeBox)) FillRect(DC, L.SizeBox, clBtnFace);
  ReleaseDC(Wnd, DC);
}

} // namespace platform::detail
