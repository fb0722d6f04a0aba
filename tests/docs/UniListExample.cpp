// An outline of check boxes: branches whose children the program adds when
// they open, checks toggled as a click or Space toggles them, and the
// events that report both.
#include "platform/controls/Application.h"
#include "platform/controls/Form.h"
#include "unilist/UniList.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using namespace platform;
using namespace UniList;

TEST(UniListGuide, AnOutlineOfCheckBoxesOpensOnDemand) {
  Application->Initialize();
  auto Form = std::make_unique<TForm>(nullptr);
  Form->SetBounds(0, 0, 300, 200);
  Form->Show();

  auto* List = new TUniList(Form.get());
  List->SetParent(Form.get());
  List->SetBounds(8, 8, 200, 150);
  List->SetListStyle(lsCheckBox);
  List->SetListOptions({loAutoCheck, loOutline, loDrawFocus});
  List->GetItems()->Add("Fruit");
  List->GetItems()->Add("Vegetables");
  // Each branch shows "+" until it is opened.
  for (int I = 0; I < 2; ++I) List->SetItemState(I, {isCanExpand, isCanCollapse});

  // Opening a branch asks for its children: the items inserted right
  // after it become its level.
  List->SetOnExpand(TExpandEvent([List](TObject*, int Index, TItemInfo) {
    List->GetItems()->Insert(Index + 1, "one");
    List->GetItems()->Insert(Index + 2, "two");
  }));
  std::vector<int> Clicked;
  List->SetOnClickCheck(TClickCheckEvent([&Clicked](TObject*, int Index) { Clicked.push_back(Index); }));

  List->Expand(0); // as "+" or a double-click on the item
  ASSERT_EQ(List->GetItems()->Count(), 4);
  EXPECT_EQ(List->GetItems()->Strings(1), "one");
  EXPECT_EQ(List->GetItemInfo(1).Level, 1);
  EXPECT_EQ(List->ParentIndex(2), 0);
  EXPECT_TRUE(List->GetExpanded(0));

  List->ToggleCheck(2); // as a click on the box, or Space
  EXPECT_EQ(List->GetCheckState(2), cbChecked);
  EXPECT_EQ(Clicked, std::vector<int>{2});
  List->SetDisabled(1, true);
  List->ToggleCheck(1); // a disabled item keeps its state
  EXPECT_EQ(List->GetCheckState(1), cbUnchecked);

  List->Collapse(0); // as "-": the children go
  EXPECT_EQ(List->GetItems()->Count(), 2);
  List->CheckAll(cbChecked);
  EXPECT_TRUE(List->GetChecked(0) && List->GetChecked(1));
}

} // namespace
