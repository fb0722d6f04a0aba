#pragma once
// A form with a caption and a menu bar shaped like the string-list
// editor's (File, Edit, Align, Ok; a sub-menu under File), every click
// logged by item name, and short ways to reach the bar and the drop-downs
// on the screen.

#include "ControlTestSupport.h"

#include "platform/controls/menus/Menu.h"
#include "platform/controls/menus/MenuTracker.h"
#include "platform/controls/menus/MenuWindow.h"

namespace zelmar_test {

class TMenuTest : public TControlTest {
protected:
  void SetUp() override;
  void TearDown() override;

  TMenuItem* AddItem(TMenuItem* Parent, const std::string& Name, const std::string& Caption, TShortCut Code = 0,
                     const std::string& Hint = {});
  TMenuItem* Item(const std::string& Name) const { return dynamic_cast<TMenuItem*>(Form->FindComponent(Name)); }

  // The centre of bar item Index, on the screen.
  TPoint BarItemCentre(int Index) const;
  // The centre of line Index of open drop-down Level, on the screen.
  TPoint LineCentre(int Level, int Index) const;
  int Highlight(int Level) const { return TrackedWindow(Level) ? TrackedWindow(Level)->GetHighlight() : -2; }
  void KeyWith(UINT Modifier, UINT VirtualKey);

  TMainMenu* Menu = nullptr;
  TProbe* Body = nullptr;
  std::vector<std::string> Clicks;
};

} // namespace zelmar_test
