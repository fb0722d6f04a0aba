/*
 * Puts the native BUTTON window class behind the button controls and turns its messages into
 * clicks. CreateParams takes the kind of button from the descendant's ButtonStyle, and Dispatch
 * leads a reported click to Clicked, which is a plain Click for a push button and a state step for
 * a check box. A push button also answers CM_DIALOGKEY, so Enter and Escape can click it without
 * the focus.
 */
#include "platform/controls/stdctrls/ButtonControl.h"

#include "platform/controls/Form.h"
#include "platform/controls/stdctrls/ControlColors.h"
#include "platform/window/Dispatch.h"
#include "platform/window/Messages.h"
#include "platform/window/Styles.h"
#include "platform/window/VirtualKeys.h"
#include "platform/window/native/ButtonConsts.h"

namespace platform {

const TClassInfo& TButtonControl::ClassInfo() { return ClassInfoOf<TButtonControl, TWinControl>("TButtonControl"); }
const TClassInfo& TButton::ClassInfo() { return ClassInfoOf<TButton, TButtonControl>("TButton"); }
const TClassInfo& TCustomCheckBox::ClassInfo() {
  return ClassInfoOf<TCustomCheckBox, TButtonControl>("TCustomCheckBox");
}
const TClassInfo& TCheckBox::ClassInfo() { return ClassInfoOf<TCheckBox, TCustomCheckBox>("TCheckBox"); }

TButtonControl::TButtonControl(TComponent* AOwner) : TWinControl(AOwner) {
  SetControlStyle({csSetCaption, csDoubleClicks});
  SetTabStop(true);
}

void TButtonControl::CreateParams(TCreateParams& Params) {
  TWinControl::CreateParams(Params);
  CreateSubClass(Params, "BUTTON");
  Params.Style |= ButtonStyle();
}

void TButtonControl::Dispatch(TMessage& M) {
  if (M.Msg == CN_COMMAND) {
    // Other notifications of the button end here as well, without reaching TWinControl.
    if (HIWORD(M.WParam) == BN_CLICKED) Clicked();
    return;
  }
  if (M.Msg == CN_CTLCOLORBTN) {
    M.Result = AnswerControlColors(*this, FColorBrush, M.WParam);
    return;
  }
  TWinControl::Dispatch(M);
}

TButton::TButton(TComponent* AOwner) : TButtonControl(AOwner) { SetBounds(0, 0, 75, 25); }

DWORD TButton::ButtonStyle() const { return FDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON; }

void TButton::SetDefault(bool Value) {
  if (Value == FDefault) return;
  FDefault = Value;
  // The last argument, 1, makes the window redraw itself in the new style.
  if (HandleAllocated()) SendMessage(Handle(), BM_SETSTYLE, ButtonStyle(), 1);
}

bool TButton::AnswersKey(WPARAM Key) {
  if (!CanFocus()) return false;
  // Escape depends on FCancel alone; where the focus is matters only for Enter.
  if (Key == VK_ESCAPE) return FCancel;
  if (Key != VK_RETURN) return false;
  if (Focused()) return true;
  // The default button gives way to another push button holding the focus.
  TCustomForm* Form = GetParentForm(this);
  const bool OtherButtonFocused = Form && dynamic_cast<TButton*>(Form->GetActiveControl()) != nullptr;
  return FDefault && !OtherButtonFocused;
}

void TButton::Dispatch(TMessage& M) {
  if (M.Msg == CM_DIALOGKEY && AnswersKey(M.WParam)) {
    Click();
    M.Result = 1;
    return;
  }
  TButtonControl::Dispatch(M);
}

void TButton::Click() {
  // The form gets the result before the inherited Click runs, so an OnClick handler can still
  // replace it.
  if (TCustomForm* Form = GetParentForm(this); Form && FModalResult != mrNone) Form->SetModalResult(FModalResult);
  TButtonControl::Click();
}

TCustomCheckBox::TCustomCheckBox(TComponent* AOwner) : TButtonControl(AOwner) { SetBounds(0, 0, 97, 17); }

// The window only shows the state; the wrapper steps it.
DWORD TCustomCheckBox::ButtonStyle() const { return BS_3STATE; }

void TCustomCheckBox::CreateWnd() {
  TButtonControl::CreateWnd();
  // A new window starts unchecked, so the kept state is sent to it.
  SendMessage(Handle(), BM_SETCHECK, FState, 0);
}

void TCustomCheckBox::SetState(TCheckBoxState Value) {
  if (Value == FState) return;
  // The field and the window change before Click, so an OnClick handler sees the new state.
  FState = Value;
  if (HandleAllocated()) SendMessage(Handle(), BM_SETCHECK, FState, 0);
  Click();
}

void TCustomCheckBox::Clicked() {
  // With FAllowGrayed the cycle is unchecked, grey, checked, unchecked; without it, unchecked and
  // checked alternate, and a box that is still grey goes to checked.
  switch (FState) {
  case cbUnchecked: SetState(FAllowGrayed ? cbGrayed : cbChecked); break;
  case cbChecked: SetState(cbUnchecked); break;
  case cbGrayed: SetState(cbChecked); break;
  }
}

} // namespace platform
