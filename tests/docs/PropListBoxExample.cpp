// A run-time inspector: a TPropListBox with the TLightDesigner it holds,
// showing a button's properties, changing one through its row's editor,
// opening a nested one and following the selection.
#include "buttons/UniButton.h"
#include "platform/controls/Application.h"
#include "platform/controls/Form.h"
#include "propctrl/LightDesigner.h"
#include "propctrl/PropListBox.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using namespace platform;
using PropCtrl::TPropListBox;

// The row of the property Name, or -1.
int RowOf(TPropListBox& List, const std::string& Name) {
  for (int I = 0; I < List.GetItems()->Count(); ++I)
    if (List.GetItems()->Strings(I) == Name) return I;
  return -1;
}

TEST(PropListBoxGuide, InspectAndChangeAButton) {
  Application->Initialize();
  auto Form = std::make_unique<TForm>(nullptr);
  Form->SetName("Form1");
  Form->SetBounds(0, 0, 400, 300);
  Form->Show();
  auto* Button = new UniButton::TUniButton(Form.get());
  Button->SetName("Button1");
  Button->SetParent(Form.get());
  Button->SetBounds(8, 8, 100, 28);
  Button->SetCaption("Old");

  auto* Inspector = new TPropListBox(Form.get());
  Inspector->SetParent(Form.get());
  Inspector->SetBounds(120, 8, 270, 280);
  // The list comes with a designer of its own. One given to it becomes
  // its own too (freed with it), and tells it of each new selection
  // through OnSelectionChanged. Its root lets reference properties offer
  // the form's components.
  auto* Designer = new PropCtrl::TLightDesigner;
  Designer->SetForm(Form.get());
  Designer->SetOnSelectionChanged(TNotifyEvent(Inspector, &TPropListBox::ComponentSelectionChanged));
  Inspector->SetDesigner(Designer);
  int Rebuilt = 0;
  Inspector->SetOnListChanged(TNotifyEvent([&Rebuilt](TObject*) { ++Rebuilt; }));

  Inspector->Select(Button); // the same as Designer->SelectComponent(Button)
  EXPECT_GT(Rebuilt, 0);
  const int Caption = RowOf(*Inspector, "Caption");
  ASSERT_GE(Caption, 0);
  EXPECT_EQ(Inspector->GetProps(Caption)->GetValue(), "Old");
  // What typing in the value column and Enter end in.
  Inspector->GetProps(Caption)->SetValue("New");
  EXPECT_EQ(Button->GetCaption(), "New");

  // A value list: what Alt+Down drops and a double-click cycles.
  const int Style = RowOf(*Inspector, "ButtonStyle");
  ASSERT_GE(Style, 0);
  Inspector->GetProps(Style)->SetValue("bsCheckBox");
  EXPECT_EQ(Button->GetButtonStyle(), UniButton::bsCheckBox);

  // A class property opens like a branch ("+"): Font's own properties.
  const int Font = RowOf(*Inspector, "Font");
  ASSERT_GE(Font, 0);
  Inspector->Expand(Font);
  EXPECT_TRUE(Inspector->GetExpanded(Font));
  EXPECT_EQ(Inspector->GetItemInfo(Font + 1).Level, 1);

  // Selecting the form shows the form's properties.
  Inspector->Select(Form.get());
  ASSERT_GE(RowOf(*Inspector, "Caption"), 0);
  EXPECT_EQ(Inspector->GetProps(RowOf(*Inspector, "Caption"))->GetValue(), Form->GetCaption());
  EXPECT_LT(RowOf(*Inspector, "ButtonStyle"), 0);
}

} // namespace
