#pragma once
// The example form's inspector: a panel with a combo box of every control
// of the example form (the form itself first) and, beside it, a
// TPropListBox showing the published properties of the one chosen. The
// designer's root is the example form, so reference properties offer its
// components. It stays empty until FillTargets.

#include "platform/controls/CustomPanel.h"
#include "platform/controls/stdctrls/CustomComboBox.h"
#include "propctrl/PropListBox.h"

#include <string>
#include <vector>

namespace designer {

class TExampleInspector : public platform::TCustomPanel {
public:
  static const platform::TClassInfo& ClassInfo();
  const platform::TClassInfo& ClassType() const override { return ClassInfo(); }

  // Its owner is the root whose controls are offered (the example form).
  // The combo box and the list are its own parts, made here: a form file
  // names the panel only.
  explicit TExampleInspector(platform::TComponent* Root);

  platform::TComboBox* Target() const { return FTarget; }
  PropCtrl::TPropListBox* Inspector() const { return FInspector; }
  // Offers the root's controls again (after controls were added).
  void FillTargets();
  // Chooses the control of that name, as a choice in the combo box would.
  void Choose(const std::string& Name);
  // Shows the properties of the control chosen in the combo box.
  void TargetChosen(platform::TObject* Sender);

private:
  platform::TComponent* FRoot;
  platform::TComboBox* FTarget = nullptr;
  PropCtrl::TPropListBox* FInspector = nullptr;
  std::vector<platform::TComponent*> FTargets;
};

} // namespace designer

template <>
struct platform::Published<designer::TExampleInspector> {
  using T = designer::TExampleInspector;
  static constexpr auto Props = std::tuple{Prop<&T::GetAlign, &T::SetAlign>("Align", platform::alNone),
                                           Prop<&T::GetTabOrder, &T::SetTabOrder>("TabOrder", -1)};
};
