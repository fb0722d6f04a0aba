// Faults the random stress found, each pinned by the short sequence it
// shrank to.
#include "../unilist/UniListTestSupport.h"

#include "buttons/StartButton.h"
#include "platform/window/Messages.h"
#include "platform/window/Window.h"
#include "platform/window/native/ButtonConsts.h"
#include "platform/window/native/ListBoxConsts.h"

namespace zelmar_test {
namespace {

class StressRegressionTest : public UniListTest {
protected:
  static void Tag(TUniList* L, int Index, int Tag) {
    TItemInfo Info = L->GetItemInfo(Index);
    Info.Spare = static_cast<std::uint8_t>(Tag);
    L->SetItemInfo(Index, Info);
  }
};

// WM_CLOSE destroys the window and its items from outside; the records
// went on, so the next item took a stale record and the count was off.
TEST_F(StressRegressionTest, AWindowClosedFromOutsideTakesTheRecordsAlong) {
  auto* L = MakeList({"one", "two"});
  Tag(L, 0, 7);
  Tag(L, 1, 8);
  const HWND Old = L->Handle();
  SendMessage(Old, WM_CLOSE, 0, 0);
  Pump();
  EXPECT_FALSE(IsWindow(Old));
  EXPECT_EQ(L->GetItems()->Count(), 0);
  EXPECT_EQ(L->RecordCount(), 0);
  L->GetItems()->Add("three");
  ASSERT_EQ(L->RecordCount(), 1);
  EXPECT_EQ(L->GetItemInfo(0).Spare, 0) << "a fresh record for the new item";
}

// In a sorted list the program's OnExpand adds a child that sorts before
// the expanded item: Expand then wrote the item's record, read before the
// hook, at the item's old place, over the child's.
TEST_F(StressRegressionTest, ExpandInASortedListFollowsTheItemTheHookMoved) {
  auto* L = MakeList({"b parent", "c other"});
  L->SetSorted(true);
  Pump();
  Tag(L, 0, 1);
  Tag(L, 1, 2);
  L->SetItemState(0, {isCanExpand, isCanCollapse});
  L->SetOnExpand(TExpandEvent([L](platform::TObject*, int Index, TItemInfo) {
    L->GetItems()->Insert(Index + 1, "a child"); // sorts to the top
    Tag(L, L->GetItems()->IndexOf("a child"), 3);
  }));
  L->Expand(0);
  ASSERT_EQ(L->GetItems()->Strings(0), "a child");
  ASSERT_EQ(L->GetItems()->Strings(1), "b parent");
  EXPECT_EQ(L->GetItemInfo(0).Spare, 3) << "the child keeps its record";
  EXPECT_EQ(L->GetItemInfo(1).Spare, 1);
  EXPECT_TRUE(L->GetExpanded(1)) << "the parent, where it now is, is expanded";
  EXPECT_FALSE(L->GetExpanded(0));
  // Collapsing follows it the same way when its hook moves it.
  L->SetOnCollapse(TExpandEvent([L](platform::TObject*, int, TItemInfo) { L->GetItems()->Insert(0, "0 first"); }));
  L->Collapse(1);
  EXPECT_EQ(L->GetItems()->Strings(2), "b parent");
  EXPECT_FALSE(L->GetExpanded(2));
  EXPECT_EQ(L->GetItemInfo(2).Spare, 1);
}

// BM_SETCHECK with a state byte past the three states left the captions'
// state at that byte, which no toggle or form file knows.
TEST_F(StressRegressionTest, AStartButtonTakesAStateBytePastGrayedAsChecked) {
  auto* B = new StartButton::TStartButton(Form);
  B->SetParent(Form);
  B->SetCaption("A");
  B->SetCaption2("B");
  SendMessage(B->Handle(), BM_SETCHECK, 0xB0, 0);
  EXPECT_EQ(B->GetCheckState(), UniButton::cbChecked);
  EXPECT_EQ(B->GetCaption(), "B");
  SendMessage(B->Handle(), BM_SETCHECK, 0x07, 0);
  EXPECT_EQ(B->GetCheckState(), UniButton::cbChecked) << "the same state again";
  EXPECT_EQ(B->GetCaption(), "B");
}

} // namespace
} // namespace zelmar_test
