#pragma once
// TMenuWindow: the window of one open drop-down. A top-level window of its
// own (so a host shows it as a real window above the others) that is never
// activated and never takes the focus: the menu tracker feeds it the
// items, the highlight and the place, and handles all input for it.

#include "platform/controls/CustomControl.h"
#include "platform/controls/menus/MenuItem.h"

namespace platform {

class TMenuWindow : public TCustomControl {
public:
  static const TClassInfo& ClassInfo();
  const TClassInfo& ClassType() const override { return ClassInfo(); }

  explicit TMenuWindow(TMenuItem* Items);

  TMenuItem* ItemsShown() const { return FItems; }
  int GetHighlight() const { return FHighlight; }
  void SetHighlight(int Index);
  // Sized to its items, at the screen point, shown above every window.
  void ShowAt(TPoint Screen);
  // Sized to its items again where it is (they changed while shown).
  void Refit();
  void SetFocus() override {}

protected:
  void CreateParams(TCreateParams& Params) override;
  void Paint() override;

private:
  TMenuItem* FItems;
  int FHighlight = -1;
};

} // namespace platform
