/*
 * Draws a panel as frames nested in one shrinking rectangle and keeps its child controls inside
 * them. FrameWidth adds up the same widths that Paint steps through, so a change to one needs the
 * same change in the other. Bevel and border widths need only a realign and a repaint, while the
 * border style belongs to the window's styles and needs a new window.
 */
#include "platform/controls/CustomPanel.h"

#include "platform/graphics/Frame3D.h"
#include "platform/graphics/Gdi.h"
#include "platform/graphics/GdiConsts.h"
#include "platform/window/Messages.h"
#include "platform/window/Styles.h"

namespace platform {

const TClassInfo& TCustomPanel::ClassInfo() { return ClassInfoOf<TCustomPanel, TCustomControl>("TCustomPanel"); }
const TClassInfo& TPanel::ClassInfo() { return ClassInfoOf<TPanel, TCustomPanel>("TPanel"); }

TCustomPanel::TCustomPanel(TComponent* AOwner) : TCustomControl(AOwner) {
  SetControlStyle(
      {csAcceptsControls, csCaptureMouse, csClickEvents, csSetCaption, csOpaque, csDoubleClicks, csReplicatable});
  SetBounds(0, 0, 185, 41);
  SetColor(clBtnFace);
  SetParentColor(true);
}

void TCustomPanel::CreateParams(TCreateParams& Params) {
  TCustomControl::CreateParams(Params);
  if (FBorderStyle == bsSingle) {
    if (GetCtl3D())
      Params.ExStyle |= WS_EX_CLIENTEDGE;
    else
      Params.Style |= WS_BORDER;
  }
}

void TCustomPanel::Dispatch(TMessage& M) {
  if (M.Msg == CM_TEXTCHANGED) {
    Invalidate();
    return;
  }
  // A bordered panel swaps WS_EX_CLIENTEDGE for WS_BORDER, or back, in CreateParams, so the window
  // is made again; with bsNone neither style is used.
  if (M.Msg == CM_CTL3DCHANGED && FBorderStyle == bsSingle) RecreateWnd();
  TCustomControl::Dispatch(M);
}

// With a border of 3, a bevel width of 2 and both bevels on, this is 3 + 2 + 2 = 7 for each side.
// bvSpace counts like a visible bevel.
int TCustomPanel::FrameWidth() const {
  int W = FBorderWidth;
  if (FBevelOuter != bvNone) W += FBevelWidth;
  if (FBevelInner != bvNone) W += FBevelWidth;
  return W;
}

void TCustomPanel::AdjustClientRect(TRect& Rect) {
  const int W = FrameWidth();
  InflateRect(Rect, -W, -W);
}

namespace {

void Bevel(TCanvas* Canvas, TRect& R, TBevelCut Cut, int Width) {
  if (Cut == bvNone) return;
  TColor Top = clBtnHighlight, Bottom = clBtnShadow;
  if (Cut == bvLowered) std::swap(Top, Bottom);
  // Both edges in the face colour: the bevel takes up room without showing an edge.
  if (Cut == bvSpace) Top = Bottom = clBtnFace;
  Frame3D(Canvas, R, Top, Bottom, Width);
}

} // namespace

void TCustomPanel::Paint() {
  TCanvas* C = GetCanvas();
  TRect R = GetClientRect();
  Bevel(C, R, FBevelOuter, FBevelWidth);
  if (FBorderWidth > 0) Frame3D(C, R, GetColor(), GetColor(), FBorderWidth);
  Bevel(C, R, FBevelInner, FBevelWidth);
  C->GetBrush()->SetColor(GetColor());
  C->FillRect(R);
  // The text goes straight onto the fill above, with no background box of its own.
  SetBkMode(C->GetHandle(), TRANSPARENT);
  DrawText(C->GetHandle(), GetCaption(), R, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

void TCustomPanel::SetBevelOuter(TBevelCut Value) {
  if (FBevelOuter == Value) return;
  FBevelOuter = Value;
  Realign();
  Invalidate();
}

void TCustomPanel::SetBevelInner(TBevelCut Value) {
  if (FBevelInner == Value) return;
  FBevelInner = Value;
  Realign();
  Invalidate();
}

void TCustomPanel::SetBevelWidth(int Value) {
  if (Value < 1) Value = 1;
  if (FBevelWidth == Value) return;
  FBevelWidth = Value;
  Realign();
  Invalidate();
}

void TCustomPanel::SetBorderWidth(int Value) {
  if (Value < 0) Value = 0;
  if (FBorderWidth == Value) return;
  FBorderWidth = Value;
  Realign();
  Invalidate();
}

void TCustomPanel::SetBorderStyle(TBorderStyle Value) {
  // Whatever is not bsNone is stored as bsSingle, so later tests need only tell these two apart.
  if (Value != bsNone) Value = bsSingle;
  if (FBorderStyle == Value) return;
  FBorderStyle = Value;
  RecreateWnd();
}

} // namespace platform
