#pragma once
// TStartButton: a TUniButton with a second caption that changes places
// with the first at every change of the check state.
//
// The check state is this control's own (FCaptionState): the window
// procedure answers BM_GETCHECK from it and takes every BM_SETCHECK into
// it, so even the push-button kind, whose window keeps no state of its
// own, alternates on each click. Every state change the base makes
// (SetCheckState, Checked, Toggle) arrives as BM_SETCHECK and swaps.

#include "buttons/UniButton.h"

#include <string>
#include <vector>

namespace StartButton {

using UniButton::TCheckBoxState;

class TStartButton : public UniButton::TUniButton {
public:
  static const platform::TClassInfo& ClassInfo();
  const platform::TClassInfo& ClassType() const override { return ClassInfo(); }

  using TUniButton::TUniButton;

  // The caption not shown at present.
  const std::string& GetCaption2() const { return FCaption2; }
  void SetCaption2(const std::string& Value) { FCaption2 = Value; }

  void WndProc(platform::TMessage& Message) override;

private:
  void CheckStateSent(platform::TMessage& Message);

  std::string FCaption2;
  // The state the present arrangement of the captions belongs to.
  TCheckBoxState FCaptionState = UniButton::cbUnchecked;
};

inline constexpr const char* PalettePage = "Zelmar";
std::vector<const platform::TClassInfo*> PaletteClasses();
// Registers the unit's class for form files and puts it on the palette.
void Register();

} // namespace StartButton

template <>
struct platform::Published<StartButton::TStartButton> {
  using T = StartButton::TStartButton;
  static constexpr auto Props = std::tuple{Prop<&T::GetCaption2, &T::SetCaption2>("Caption2")};
};
