/*
 * Keeps the checked state in FChecked, mirrors it to the native button, and clears the sibling
 * buttons when this one becomes checked.
 */
#include "platform/controls/stdctrls/RadioButton.h"

#include "platform/window/Dispatch.h"
#include "platform/window/native/ButtonConsts.h"

namespace platform {

const TClassInfo& TRadioButton::ClassInfo() { return ClassInfoOf<TRadioButton, TButtonControl>("TRadioButton"); }

TRadioButton::TRadioButton(TComponent* AOwner) : TButtonControl(AOwner) { SetBounds(0, 0, 113, 17); }

// The window only shows the check; the wrapper decides it.
DWORD TRadioButton::ButtonStyle() const { return BS_RADIOBUTTON; }

void TRadioButton::CreateWnd() {
  TButtonControl::CreateWnd();
  // A new window starts unchecked, so the stored state is sent to it.
  SendMessage(Handle(), BM_SETCHECK, FChecked ? BST_CHECKED : BST_UNCHECKED, 0);
}

void TRadioButton::SetChecked(bool Value) {
  if (Value == FChecked) return;
  // Stored before the calls below, so a nested SetChecked(true) returns at once.
  FChecked = Value;
  if (HandleAllocated()) SendMessage(Handle(), BM_SETCHECK, FChecked ? BST_CHECKED : BST_UNCHECKED, 0);
  // Unchecking stops here, so clearing a sibling does not start another round.
  if (!Value) return;
  UncheckSiblings();
  Click();
}

void TRadioButton::UncheckSiblings() {
  TWinControl* Parent = GetParent();
  if (!Parent) return;
  for (int I = 0; I < Parent->ControlCount(); ++I)
    if (auto* Other = dynamic_cast<TRadioButton*>(Parent->Controls(I)); Other && Other != this)
      Other->SetChecked(false);
}

void TRadioButton::Clicked() { SetChecked(true); }

} // namespace platform
