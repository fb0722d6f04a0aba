/*
 * Lends the control's own canvas the window's device context for one paint, loads it with the
 * control's font and colour, then calls Paint.
 */
#include "platform/controls/CustomControl.h"

#include "platform/graphics/Brush.h"
#include "platform/graphics/CanvasGuard.h"

namespace platform {

const TClassInfo& TCustomControl::ClassInfo() { return ClassInfoOf<TCustomControl, TWinControl>("TCustomControl"); }

TCustomControl::TCustomControl(TComponent* AOwner) : TWinControl(AOwner), FCanvas(std::make_unique<TCanvas>()) {
  SetControlState(GetControlState() | TControlState{csCustomPaint});
}

TCustomControl::~TCustomControl() = default;

void TCustomControl::PaintWindow(HDC DC) {
  // Lent has to stay in scope until Paint returns, because Paint draws through this context.
  TCanvasDCGuard Lent(*FCanvas, DC);
  FCanvas->SetFont(GetFont());
  FCanvas->GetBrush()->SetColor(GetColor());
  Paint();
}

} // namespace platform
