// TUniList's batches: many items with their objects and records in one
// native message, and every item's object or text read back in one.
#include "UniListTestSupport.h"

#include "platform/core/Exceptions.h"

#include <string_view>

namespace zelmar_test {
namespace {

std::vector<std::string> Texts(TUniList* L) {
  std::vector<std::string_view> Views;
  L->ItemTextViews(Views);
  return {Views.begin(), Views.end()};
}

TEST_F(UniListTest, ABatchPutsItsItemsObjectsAndRecordsInPlace) {
  auto* L = MakeList({"a", "b", "c"});
  TagRecords(L);
  TObject X, Y, Z;
  L->InsertItems(1, {{"x", &X, Info(cbChecked, {isCanExpand}, 2, 7)}, {"y", &Y, Info(cbGrayed, {}, 1, 8)}});
  EXPECT_EQ(Texts(L), (std::vector<std::string>{"a", "x", "y", "b", "c"}));
  EXPECT_EQ(Spares(L), (std::vector<int>{100, 7, 8, 101, 102}));
  EXPECT_EQ(Levels(L), (std::vector<int>{0, 2, 1, 0, 0}));
  EXPECT_EQ(L->GetCheckState(1), cbChecked);
  EXPECT_EQ(L->GetItemState(1), TUniItemStates{isCanExpand});
  L->InsertItems(L->RecordCount(), {{"z", &Z, Info(cbUnchecked, {}, 0, 9)}});
  std::vector<TObject*> Objects;
  L->ItemObjects(Objects);
  EXPECT_EQ(Objects, (std::vector<TObject*>{nullptr, &X, &Y, nullptr, nullptr, &Z}));
  EXPECT_EQ(L->GetItems()->Objects(2), &Y) << "the same objects as Items shows";
  EXPECT_EQ(L->GetItemInfo(5).Spare, 9);
}

TEST_F(UniListTest, ARefusedBatchRaisesAndLeavesItemsAndRecordsAlone) {
  auto* L = MakeList({"a", "b"});
  TagRecords(L);
  EXPECT_THROW(L->InsertItems(3, {{"x", nullptr, {}}}), EListError);
  EXPECT_EQ(Texts(L), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(Spares(L), (std::vector<int>{100, 101}));
  L->InsertItems(1, {});
  EXPECT_EQ(L->RecordCount(), 2);
}

// Expand follows its item while the hook adds items, above it too; the
// hook here adds both as batches.
TEST_F(UniListTest, ExpandFollowsItsItemPastABatchInsertedAboveIt) {
  auto* L = MakeList({"root0", "root1"});
  L->SetItemState(1, {isCanExpand, isCanCollapse});
  L->SetOnExpand(TExpandEvent([L](TObject*, int Index, TItemInfo) {
    L->InsertItems(0, {{"above", nullptr, {}}});
    L->InsertItems(Index + 2, {{"child0", nullptr, {}}, {"child1", nullptr, {}}});
  }));
  L->Expand(1);
  EXPECT_EQ(Texts(L), (std::vector<std::string>{"above", "root0", "root1", "child0", "child1"}));
  EXPECT_TRUE(L->GetExpanded(2)) << "the expanded item, moved down by one";
  EXPECT_FALSE(L->GetExpanded(1));
  EXPECT_EQ(Levels(L), (std::vector<int>{0, 0, 0, 1, 1}));
}

TEST_F(UniListTest, BatchRecordsSurviveAWindowRecreation) {
  auto* L = MakeList({"a"});
  L->InsertItems(0, {{"x", nullptr, Info(cbChecked, {isHidden}, 3, 5)}, {"y", nullptr, Info(cbGrayed, {}, 1, 6)}});
  const std::vector<int> Before = Spares(L);
  L->RecreateWnd();
  Pump();
  EXPECT_EQ(Texts(L), (std::vector<std::string>{"x", "y", "a"}));
  EXPECT_EQ(Spares(L), Before);
  EXPECT_EQ(L->GetItemInfo(0).Word(), Info(cbChecked, {isHidden}, 3, 5).Word());
}

// Inside an update bracket a changed cell is not invalidated by itself:
// the bracket's end repaints the whole list, the cell with it.
TEST_F(UniListTest, ACellChangedInsideAnUpdateIsRepaintedWhenItEnds) {
  auto* L = MakeList({"a", "b", "c"});
  L->SetListStyle(lsCheckBox);
  Pump();
  ValidateRect(L->Handle(), nullptr);
  TRect Cell, Dirty;
  L->CheckRect(1, Cell);
  L->GetItems()->BeginUpdate();
  L->SetChecked(1, true);
  EXPECT_FALSE(GetUpdateRect(L->Handle(), &Dirty, false)) << "nothing drawn meanwhile";
  L->GetItems()->EndUpdate();
  ASSERT_TRUE(GetUpdateRect(L->Handle(), &Dirty, false));
  EXPECT_TRUE(PtInRect(Dirty, TPoint{Cell.Left + 1, Cell.Top + 1}));
  Pump();
  ValidateRect(L->Handle(), nullptr);
  L->SetChecked(2, true);
  ASSERT_TRUE(GetUpdateRect(L->Handle(), &Dirty, false)) << "outside a bracket the cell itself";
}

} // namespace
} // namespace zelmar_test
