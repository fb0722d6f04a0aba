#pragma once
// Pieces the dialog forms share: a one-line text label, the OK / Cancel /
// Help button row, and the placing of controls on a form.

#include "platform/controls/GraphicControl.h"
#include "platform/controls/WinControl.h"
#include "platform/controls/stdctrls/ButtonControl.h"

#include <string>

namespace platform {

class TCustomForm;

// Text drawn left-aligned, vertically centred, with "&" prefixes.
class TDialogLabel : public TGraphicControl {
public:
  static const TClassInfo& ClassInfo();
  const TClassInfo& ClassType() const override { return ClassInfo(); }
  using TGraphicControl::TGraphicControl;

protected:
  void Paint() override;
};

// Makes a control of class C owned by and placed on Form.
template <class C>
C* PlaceOn(TWinControl* Parent, const TRect& Bounds) {
  auto* Control = new C(Parent);
  Control->SetParent(Parent);
  Control->SetBoundsRect(Bounds);
  return Control;
}

TDialogLabel* AddLabel(TWinControl* Parent, const TRect& Bounds, const std::string& Text);
// A push button that ends the modal form with Result (mrNone: it does not).
TButton* AddButton(TWinControl* Parent, const TRect& Bounds, const std::string& Caption, TModalResult Result);

} // namespace platform
