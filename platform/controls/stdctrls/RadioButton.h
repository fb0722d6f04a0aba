#pragma once
// TRadioButton: a radio button whose check the wrapper keeps; checking it
// unchecks the other radio buttons with the same parent control. A click
// checks it (a checked one stays checked) and raises OnClick.

#include "platform/controls/stdctrls/ButtonControl.h"

namespace platform {

class TRadioButton : public TButtonControl {
public:
  static const TClassInfo& ClassInfo();
  const TClassInfo& ClassType() const override { return ClassInfo(); }

  explicit TRadioButton(TComponent* AOwner);

  bool GetChecked() const { return FChecked; }
  void SetChecked(bool Value);

protected:
  DWORD ButtonStyle() const override;
  void CreateWnd() override;
  void Clicked() override;

private:
  void UncheckSiblings();

  bool FChecked = false;
};

template <>
struct Published<TRadioButton> {
  using T = TRadioButton;
  static constexpr auto Props = std::tuple{Prop<&T::GetChecked, &T::SetChecked>("Checked", false)};
};

} // namespace platform
