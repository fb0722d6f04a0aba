#pragma once
// TDropButton: a push button that drops a floating list (TPopupListBox)
// under itself. It is the list's owner in the sense of the drop-down
// contract: it keeps the keyboard focus while the list is down and passes
// each of its messages through the list's IsPopupMessage first, so the
// arrow keys and Enter work the list while the focus stays here. An
// accepted choice becomes the button's Choice and raises OnChoose.

#include "apps/designer/probe/Dumpable.h"
#include "platform/controls/stdctrls/ButtonControl.h"
#include "unilist/PopupListBox.h"

#include <string>

namespace designer {

class TDropButton : public platform::TButton, public TDumpable {
public:
  static const platform::TClassInfo& ClassInfo();
  const platform::TClassInfo& ClassType() const override { return ClassInfo(); }

  explicit TDropButton(platform::TComponent* AOwner);

  UniList::TPopupListBox* List() const { return FList; }
  // The item chosen last; empty before any choice.
  const std::string& Choice() const { return FChoice; }
  const platform::TNotifyEvent& GetOnChoose() const { return FOnChoose; }
  void SetOnChoose(const platform::TNotifyEvent& Value) { FOnChoose = Value; }

  // Shows the list under the button, with the last choice selected.
  void DropDown();
  bool DroppedDown() const { return FList && FList->GetVisible(); }
  // Its choice and whether its list is down.
  void WriteState(TJsonWriter& J) const override;

  // A click drops the list, or closes it when it is down.
  void Click() override;
  void WndProc(platform::TMessage& Message) override;

protected:
  void Notification(platform::TComponent* AComponent, platform::TOperation Operation) override;

private:
  void CloseUp(bool Accept);

  UniList::TPopupListBox* FList;
  std::string FChoice;
  platform::TNotifyEvent FOnChoose;
};

} // namespace designer

template <>
struct platform::Published<designer::TDropButton> {
  using T = designer::TDropButton;
  static constexpr auto Props = std::tuple{Prop<&T::GetOnChoose, &T::SetOnChoose>("OnChoose")};
};
