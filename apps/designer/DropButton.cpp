#include "apps/designer/DropButton.h"

#include "apps/designer/probe/Json.h"

#include "platform/controls/ControlMessages.h"
#include "platform/window/Messages.h"

#include <algorithm>

namespace designer {

using namespace platform;

const TClassInfo& TDropButton::ClassInfo() { return ClassInfoOf<TDropButton, TButton>("TDropButton"); }

TDropButton::TDropButton(TComponent* AOwner) : TButton(AOwner), FList(new UniList::TPopupListBox(this)) {
  FList->SetName("FloatingList");
  FList->SetParent(this);
  // A press on the button itself while the list is down is the button's
  // own click (which closes it), not a press elsewhere.
  FList->SetDropButton(this);
  FList->SetOnCloseUp([this](bool Accept) { CloseUp(Accept); });
}

void TDropButton::Click() {
  if (DroppedDown())
    FList->CloseUp(false);
  else
    DropDown();
  TButton::Click();
}

void TDropButton::DropDown() {
  const int Index = FList->GetItems()->IndexOf(FChoice);
  FList->SetItemIndex(Index >= 0 ? Index : 0);
  const TPoint Below = ClientToScreen({0, GetHeight()});
  const int Rows = std::min(FList->GetItems()->Count(), 8);
  FList->SetBounds(Below.X, Below.Y, std::max(GetWidth(), 120), Rows * FList->GetItemHeight() + 4);
  SetFocus();
  FList->SetVisible(true);
}

void TDropButton::CloseUp(bool Accept) {
  if (!Accept || FList->GetItemIndex() < 0) return;
  FChoice = FList->GetItems()->Strings(FList->GetItemIndex());
  if (FOnChoose) FOnChoose(this);
}

void TDropButton::Notification(TComponent* AComponent, TOperation Operation) {
  TButton::Notification(AComponent, Operation);
  // The list goes first when the button is freed; no message may reach it after.
  if (Operation == opRemove && AComponent == FList) FList = nullptr;
}

void TDropButton::WndProc(TMessage& Message) {
  if (FList && FList->IsPopupMessage(Message)) return;
  // Enter is the list's while it is down, not the dialog key that clicks
  // the focused button (which would close the list unchosen).
  if (Message.Msg == CM_DIALOGKEY && DroppedDown()) return;
  TButton::WndProc(Message);
}

void TDropButton::WriteState(TJsonWriter& J) const {
  J.Member("choice", Choice());
  J.Member("droppedDown", DroppedDown());
}

} // namespace designer
