/*
 * Builds the labels and buttons that the dialog forms are made of. Both helpers go through
 * PlaceOn, which makes the parent the owner too, so the returned pointers are not for the caller
 * to delete.
 */
#include "platform/controls/dialogs/DialogParts.h"

#include "platform/graphics/Gdi.h"
#include "platform/graphics/GdiConsts.h"

namespace platform {

const TClassInfo& TDialogLabel::ClassInfo() { return ClassInfoOf<TDialogLabel, TGraphicControl>("TDialogLabel"); }

void TDialogLabel::Paint() {
  TCanvas& C = *GetCanvas();
  C.SetFont(GetFont());
  TRect R = GetClientRect();
  // Without this the text would be drawn on a filled box in the background colour.
  SetBkMode(C.GetHandle(), TRANSPARENT);
  DrawText(C.GetHandle(), GetCaption(), R, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
}

TDialogLabel* AddLabel(TWinControl* Parent, const TRect& Bounds, const std::string& Text) {
  auto* Label = PlaceOn<TDialogLabel>(Parent, Bounds);
  Label->SetCaption(Text);
  return Label;
}

TButton* AddButton(TWinControl* Parent, const TRect& Bounds, const std::string& Caption, TModalResult Result) {
  auto* Button = PlaceOn<TButton>(Parent, Bounds);
  Button->SetCaption(Caption);
  // With mrNone a click leaves the form open, and the caller's OnClick decides when to set a
  // result.
  Button->SetModalResult(Result);
  return Button;
}

} // namespace platform
