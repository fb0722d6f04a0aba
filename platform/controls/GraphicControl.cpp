/*
 * Turns a WM_PAINT sent to a windowless control into a call of Paint, and hands the other messages
 * on to TControl.
 */
#include "platform/controls/GraphicControl.h"

#include "platform/graphics/CanvasGuard.h"
#include "platform/window/Messages.h"

namespace platform {

const TClassInfo& TGraphicControl::ClassInfo() { return ClassInfoOf<TGraphicControl, TControl>("TGraphicControl"); }

TGraphicControl::TGraphicControl(TComponent* AOwner) : TControl(AOwner), FCanvas(std::make_unique<TCanvas>()) {}

TGraphicControl::~TGraphicControl() = default;

void TGraphicControl::Dispatch(TMessage& M) {
  if (M.Msg == WM_PAINT) {
    WMPaint(M);
    return;
  }
  TControl::Dispatch(M);
}

void TGraphicControl::WMPaint(TMessage& M) {
  TWMPaint P(M);
  // Without a context in the message there is nothing to draw on, so Paint is not called.
  if (!P.DC) return;
  // The parent's context outlives this paint; the canvas lets go of it.
  TCanvasDCGuard Lent(*FCanvas, P.DC);
  // Set before each Paint, so the lent context draws with the control's current font.
  FCanvas->SetFont(GetFont());
  Paint();
}

} // namespace platform
