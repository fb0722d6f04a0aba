/*
 * Draws a single line of text over a filled background, and asks for a repaint when the caption or
 * the alignment changes.
 */
#include "apps/designer/Label.h"

#include "platform/graphics/Gdi.h"
#include "platform/graphics/GdiConsts.h"

namespace designer {

using namespace platform;

const TClassInfo& TLabel::ClassInfo() { return ClassInfoOf<TLabel, TGraphicControl>("TLabel"); }

TLabel::TLabel(TComponent* AOwner) : TGraphicControl(AOwner) { SetBounds(0, 0, 100, 16); }

void TLabel::SetAlignment(unsigned Value) {
  if (Value == FAlignment) return;
  FAlignment = Value;
  Invalidate();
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
  // FAlignment goes straight into the DrawText flags, where 0 is DT_LEFT. DT_VCENTER works only
  // together with DT_SINGLELINE, and DT_NOPREFIX shows an ampersand as written.
  DrawText(C->GetHandle(), GetCaption(), R, FAlignment | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

} // namespace designer
