#include "platform/controls/stdctrls/Label.h"

#include "platform/graphics/CanvasGuard.h"
#include "platform/graphics/Gdi.h"
#include "platform/graphics/GdiConsts.h"
#include "platform/window/Painting.h"

namespace platform {

const TClassInfo& TLabel::ClassInfo() { return ClassInfoOf<TLabel, TGraphicControl>("TLabel"); }

TLabel::TLabel(TComponent* AOwner) : TGraphicControl(AOwner) { SetBounds(0, 0, 100, 16); }

void TLabel::SetAlignment(unsigned Value) {
  if (Value == FAlignment) return;
  FAlignment = Value;
  Invalidate();
}

int TLabel::TextWidth() const {
  // Measured on the screen's context, as the caption is drawn: one line,
  // no prefix.
  HDC DC = GetDC(nullptr);
  if (!DC) return 0;
  TCanvas Canvas;
  int Width = 0;
  {
    TCanvasDCGuard Lent(Canvas, DC);
    Canvas.SetFont(GetFont());
    TRect R = Rect(0, 0, 0, 0);
    DrawText(Canvas.GetHandle(), GetCaption(), R, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    Width = R.Width();
  }
  ReleaseDC(nullptr, DC);
  return Width;
}

void TLabel::RealSetText(const std::string& Value) {
  TGraphicControl::RealSetText(Value);
  Invalidate();
}

void TLabel::Paint() {
  TCanvas* C = GetCanvas();
  C->GetBrush()->SetColor(GetColor());
  C->FillRect(GetClientRect());
  C->SetFont(GetFont());
  SetBkMode(C->GetHandle(), TRANSPARENT);
  TRect R = GetClientRect();
  // A text cut by the edge ends in an ellipsis, so it reads as cut.
  DrawText(C->GetHandle(), GetCaption(), R, FAlignment | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
}

} // namespace platform
