// The item records of TUniList: their layout, their alignment with the
// native items through every item message and a window recreation, the
// accessors and the outline commands.
#include "UniListTestSupport.h"

#include "platform/core/Exceptions.h"
#include "platform/window/native/ListBoxConsts.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace zelmar_test {
namespace {

// Both flags are needed for a round trip: Expand passes over an item without the first, and
// Collapse leaves an expanded item without the second as it is.
const TUniItemStates Expandable{isCanExpand, isCanCollapse};

TEST(UniUnit, ButtonSizeComesFromTheCheckBoxBitmapAtStart) {
  // The sizes are global state and this test has no fixture, so a Finalize first gives zeros
  // whatever ran before it.
  Uni::Finalize();
  EXPECT_EQ(Uni::ButtonWidth, 0);
  EXPECT_EQ(Uni::ButtonHeight, 0);
  Uni::Initialize();
  EXPECT_EQ(Uni::ButtonWidth, 13) << "52 / 4";
  EXPECT_EQ(Uni::ButtonHeight, 13) << "39 / 3";
  Uni::Finalize();
}

TEST(UniListTypes, ItemInfoIsOneWordWithTheCheckStateInTheLowByte) {
  // The word packs four bytes, lowest first: check state 0x02, states 0x84 (bits 2 and 7), Spare
  // 0x5A and Level 0x07, which read together as 0x075A8402.
  TItemInfo I;
  EXPECT_EQ(I.Word(), 0u) << "a new record is all zero";
  I.CheckState = cbGrayed;
  I.States = {isExpanded, isUser3};
  I.Spare = 0x5A;
  I.Level = 7;
  EXPECT_EQ(I.Word(), 0x075A8402u);
  std::uint32_t Raw = 0;
  std::memcpy(&Raw, &I, sizeof Raw);
  // The byte view pins the order in memory, not just the value of the word, so reordering the
  // fields or making one wider fails here.
  const unsigned char* Bytes = reinterpret_cast<const unsigned char*>(&I);
  EXPECT_EQ(Bytes[0], 2);
  EXPECT_EQ(Bytes[1], 0x84);
  EXPECT_EQ(Bytes[2], 0x5A);
  EXPECT_EQ(Bytes[3], 7);
  EXPECT_EQ(TItemInfo::FromWord(0x075A8402u), I);
  // 33 is 1 + 32, so the two default options sit at bits 0 and 5; moving an option in the enum
  // would change the meaning of stored values.
  EXPECT_EQ(TUniListOptions({loAutoCheck, loDrawFocus}).Raw(), 33) << "the stored default";
}

TEST_F(UniListTest, RecordsFollowAddInsertDeleteAndReset) {
  auto* L = MakeList({"a", "b", "c"});
  // The tags 100, 101 and 102 tell the records apart, which all-zero records would not.
  TagRecords(L);
  L->GetItems()->Insert(1, "new");
  EXPECT_EQ(Spares(L), (std::vector<int>{100, 0, 101, 102})) << "an inserted item starts all zero";
  // The list is now a, new, b, c, so index 2 is "b" and it is tag 101 that has to go.
  L->GetItems()->Delete(2);
  EXPECT_EQ(Spares(L), (std::vector<int>{100, 0, 102}));
  // These two go straight to the window instead of through GetItems, so the records must follow
  // the messages themselves; index -1 puts the string at the end.
  L->Perform(LB_INSERTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("end"));
  L->Perform(LB_ADDFILE, 0, reinterpret_cast<LPARAM>("file.txt"));
  EXPECT_EQ(Spares(L), (std::vector<int>{100, 0, 102, 0, 0}));
  EXPECT_EQ(L->RecordCount(), L->GetItems()->Count());
  L->GetItems()->Clear();
  EXPECT_EQ(L->RecordCount(), 0);
}

TEST_F(UniListTest, SortedListPutsTheNewRecordWhereTheItemWent) {
  auto* L = MakeList();
  L->SetSorted(true);
  Pump(); // the sorted window
  // Sorting leaves c, m, x, which is why index 0 below is "c" although it was added second.
  for (const char* S : {"m", "c", "x"}) L->GetItems()->Add(S);
  L->SetItemInfo(0, Info(cbChecked)); // "c"
  // "a" goes in at index 0 and moves "c" to 1. A new record put at the end instead would leave the
  // check mark on "a".
  L->GetItems()->Add("a");
  EXPECT_EQ(L->GetItems()->Strings(1), "c");
  EXPECT_EQ(L->GetCheckState(1), cbChecked);
  EXPECT_EQ(L->GetCheckState(0), cbUnchecked);
}

TEST_F(UniListTest, FailedItemMessagesRaiseAndLeaveTheRecordsAlone) {
  auto* L = MakeList({"a", "b"});
  TagRecords(L);
  // Index 5 lies past the two items; the call must raise before any record is removed, which the
  // tags show afterwards.
  EXPECT_THROW(L->Perform(LB_DELETESTRING, 5, 0), EListError);
  // A list that keeps strings cannot be given a count.
  EXPECT_THROW(L->Perform(LB_SETCOUNT, 10, 0), EListError);
  EXPECT_EQ(Spares(L), (std::vector<int>{100, 101}));
  // The two values lie just outside the valid range 0 to 1, one on each side.
  for (int Bad : {-1, 2}) {
    EXPECT_THROW(L->GetItemInfo(Bad), EListError) << Bad;
    EXPECT_THROW(L->SetChecked(Bad, true), EListError) << Bad;
    EXPECT_THROW(L->Expand(Bad), EListError) << Bad;
  }
}

TEST_F(UniListTest, DirectoryListingAndWindowTextLeaveEveryRecordZero) {
  const auto Dir = std::filesystem::temp_directory_path() / "unilist_dir_test";
  std::filesystem::create_directories(Dir);
  for (const char* Name : {"one.txt", "two.txt"}) std::ofstream(Dir / Name) << "x";
  auto* L = MakeList({"a"});
  TagRecords(L);
  const std::string PathPattern = (Dir / "*.txt").string();
  // The listing adds two files to the one item, giving three. The tag of "a" is lost as well: the
  // records are all zeroed, not merely extended.
  L->Perform(LB_DIR, 0, reinterpret_cast<LPARAM>(PathPattern.c_str()));
  EXPECT_EQ(L->GetItems()->Count(), 3);
  EXPECT_EQ(Spares(L), (std::vector<int>{0, 0, 0}));
  TagRecords(L);
  // The tags are set again first, so that the zeros below can only come from WM_SETTEXT; three
  // records remain.
  L->Perform(WM_SETTEXT, 0, reinterpret_cast<LPARAM>("text"));
  EXPECT_EQ(Spares(L), (std::vector<int>{0, 0, 0}));
  std::filesystem::remove_all(Dir);
}

TEST_F(UniListTest, RecordsSurviveWindowRecreationAlsoWhenSorting) {
  auto* L = MakeList({"d", "b", "c", "a"});
  // Each record gets its own Spare value (1 for "d", 2 for "b", 0 for "c", 4 for "a"), so it can
  // be recognised after the items change places.
  L->SetItemInfo(0, Info(cbChecked, {isHidden}, 3, 1));
  L->SetItemInfo(1, Info(cbGrayed, {isDisabled}, 1, 2));
  L->SetItemInfo(3, Info(cbUnchecked, {isUser2}, 255, 4));
  // The whole words are kept, so the comparison after the recreation covers all four fields at
  // once.
  const std::vector<std::uint32_t> Before{L->GetItemInfo(0).Word(), L->GetItemInfo(1).Word(), L->GetItemInfo(2).Word(),
                                          L->GetItemInfo(3).Word()};
  L->RecreateWnd();
  Pump();
  for (int I = 0; I < 4; ++I) EXPECT_EQ(L->GetItemInfo(I).Word(), Before[static_cast<std::size_t>(I)]) << I;
  L->SetSorted(true); // a new window, items re-added in sorted places
  Pump();
  ASSERT_EQ(L->GetItems()->Strings(0), "a");
  // Sorted order is a, b, c, d, so the Spare values 1, 2, 0, 4 of the old order d, b, c, a must
  // now read 4, 2, 0, 1.
  EXPECT_EQ(Spares(L), (std::vector<int>{4, 2, 0, 1}));
  EXPECT_EQ(L->GetCheckState(3), cbChecked) << "\"d\" kept its record";
  // "e" sorts last, at index 4. A saved record handed out once too often would show up here as a
  // word other than zero.
  L->GetItems()->Add("e");
  EXPECT_EQ(L->GetItemInfo(4).Word(), 0u) << "after the restore new items start at zero again";
}

TEST_F(UniListTest, ListOfMoreThan32767ItemsKeepsItsRecordsOverARecreation) {
  auto* L = MakeList();
  // Large enough that an index or count held in a signed 16-bit number would overflow.
  constexpr int N = 40000;
  L->GetItems()->BeginUpdate();
  for (int I = 0; I < N; ++I) L->GetItems()->Add("x");
  L->GetItems()->EndUpdate();
  // The indexes are both ends and the two sides of the 16-bit limit. The remainders fit a byte and
  // differ between neighbours: 32767 gives level 167 and Spare 137, 32768 gives 168 and 138.
  for (int I : {0, 32767, 32768, N - 1}) L->SetItemInfo(I, Info(cbChecked, {}, I % 200, I % 251));
  L->RecreateWnd();
  Pump();
  // Asserted, not just expected, since the loop below would raise on indexes past a shorter list.
  ASSERT_EQ(L->RecordCount(), N);
  for (int I : {0, 32767, 32768, N - 1}) {
    EXPECT_EQ(L->GetCheckState(I), cbChecked) << I;
    EXPECT_EQ(L->GetItemInfo(I).Level, I % 200) << I;
    EXPECT_EQ(L->GetItemInfo(I).Spare, I % 251) << I;
  }
  EXPECT_EQ(L->GetCheckState(1), cbUnchecked);
}

TEST_F(UniListTest, AccessorsChangeOnlyTheirOwnBits) {
  auto* L = MakeList({"a", "b", "c"});
  // Every field starts out different from zero, so an accessor that clears a neighbouring field is
  // noticed.
  L->SetItemInfo(1, Info(cbGrayed, {isUser1}, 4, 9));
  EXPECT_TRUE(L->GetChecked(1)) << "grayed counts as checked";
  L->SetDisabled(1, true);
  L->SetHidden(1, true);
  EXPECT_EQ(L->GetItemInfo(1), Info(cbGrayed, {isUser1, isDisabled, isHidden}, 4, 9));
  L->SetHidden(1, false);
  // This replaces the whole set of states: isUser1 and isDisabled go, while check state, Level and
  // Spare stay.
  L->SetItemState(1, {isExpanded});
  EXPECT_TRUE(L->GetExpanded(1));
  EXPECT_FALSE(L->GetDisabled(1));
  EXPECT_EQ(L->GetItemInfo(1), Info(cbGrayed, {isExpanded}, 4, 9));
  L->SetChecked(1, false);
  EXPECT_EQ(L->GetCheckState(1), cbUnchecked);
}

TEST_F(UniListTest, RadioStyleKeepsAtMostOneItemChecked) {
  auto* L = MakeList({"a", "b", "c"});
  L->SetListStyle(lsRadioButton);
  L->SetCheckState(0, cbChecked);
  L->SetCheckState(2, cbChecked);
  EXPECT_EQ(L->GetCheckState(0), cbUnchecked);
  EXPECT_EQ(L->GetCheckState(2), cbChecked);
  // Item 1 is not checked at this point, yet the call also clears item 2: in radio style, setting
  // an item first takes the mark from the others.
  L->SetChecked(1, false);
  for (int I = 0; I < 3; ++I) EXPECT_FALSE(L->GetChecked(I)) << I;
  L->CheckAll(cbChecked);
  for (int I = 0; I < 3; ++I) EXPECT_TRUE(L->GetChecked(I)) << "CheckAll does not go through the radio rule";
}

// An outline whose items report every expand and collapse, and whose
// expanding inserts Fanout children, expandable down to MaxLevel.
class OutlineTest : public UniListTest {
protected:
  // MaxLevel is the depth at which items stop being expandable. With 2, the items of levels 0 and
  // 1 can expand and those of level 2 cannot.
  TUniList* MakeOutline(int Roots, int Fanout, int MaxLevel) {
    auto* L = MakeList();
    for (int I = 0; I < Roots; ++I) L->GetItems()->Add("root" + std::to_string(I));
    for (int I = 0; I < Roots; ++I) L->SetItemState(I, Expandable);
    // The handler runs long after this function has returned, so L, Fanout and MaxLevel are
    // captured by value. It sets no levels; the ones the tests read are given by Expand.
    L->SetOnExpand(TExpandEvent([=, this](TObject*, int Index, TItemInfo Item) {
      Events.push_back("+" + L->GetItems()->Strings(Index));
      for (int K = 0; K < Fanout; ++K) {
        // Child K goes to Index + 1 + K, which keeps the children in order and leaves the parent
        // at Index, so its text can still be read there.
        L->GetItems()->Insert(Index + 1 + K, L->GetItems()->Strings(Index) + "." + std::to_string(K));
        if (Item.Level + 1 < MaxLevel) L->SetItemState(Index + 1 + K, Expandable);
      }
    }));
    L->SetOnCollapse(TExpandEvent(
        [=, this](TObject*, int Index, TItemInfo) { Events.push_back("-" + L->GetItems()->Strings(Index)); }));
    return L;
  }
  // One entry for each handler call, in call order: "+" or "-" and the text of the item.
  std::vector<std::string> Events;
};

TEST_F(OutlineTest, ExpandInsertsChildrenOneLevelDeeperAndCollapseRemovesAllDescendants) {
  auto* L = MakeOutline(2, 2, 3);
  L->Expand(0);
  EXPECT_EQ(Levels(L), (std::vector<int>{0, 1, 1, 0}));
  EXPECT_TRUE(L->GetExpanded(0));
  L->Expand(1);
  EXPECT_EQ(Levels(L), (std::vector<int>{0, 1, 2, 2, 1, 0}));
  // The parent is the nearest item above with a lower level: index 3 has level 2 and finds index
  // 1, index 4 has level 1 and finds the root.
  EXPECT_EQ(L->ParentIndex(3), 1);
  EXPECT_EQ(L->ParentIndex(4), 0);
  EXPECT_EQ(L->ParentIndex(5), -1);
  // Indexes 1 to 4 go, up to the next item that is not deeper than the root. The expanded
  // "root0.0" is deleted without a collapse event of its own, as the event list shows.
  L->Collapse(0);
  EXPECT_EQ(Levels(L), (std::vector<int>{0, 0}));
  EXPECT_FALSE(L->GetExpanded(0));
  EXPECT_EQ(Events, (std::vector<std::string>{"+root0", "+root0.0", "-root0"}));
  EXPECT_EQ(L->GetItems()->UpdateCount(), 0);
}

TEST_F(OutlineTest, ExpandAndCollapseDoNothingOnItemsThatCannot) {
  auto* L = MakeOutline(4, 1, 2);
  // Three reasons to refuse, one per item: disabled, not expandable, already expanded. Item 3
  // keeps its flags for the last part.
  L->SetItemState(0, {isCanExpand, isDisabled});
  L->SetItemState(1, {});
  L->SetItemState(2, {isCanExpand, isExpanded}); // expanded, not collapsible
  for (int I = 0; I < 3; ++I) L->Expand(I);
  L->Collapse(2);
  EXPECT_TRUE(Events.empty());
  EXPECT_EQ(L->GetItems()->Count(), 4);
  // A handler that inserts nothing leaves the item collapsed.
  L->SetOnExpand(TExpandEvent([](TObject*, int, TItemInfo) {}));
  L->Expand(3);
  EXPECT_FALSE(L->GetExpanded(3));
}

TEST_F(OutlineTest, ChildrenOfLevel255WrapToLevelZero) {
  // A limit of 300 keeps the handler's own test, 255 + 1 < 300, from being what stops the outline;
  // the level is a byte, so 256 is stored as 0.
  auto* L = MakeOutline(1, 1, 300);
  L->SetItemInfo(0, Info(cbUnchecked, Expandable, 255));
  L->Expand(0);
  EXPECT_EQ(Levels(L), (std::vector<int>{255, 0}));
}

TEST_F(OutlineTest, ExpandAllReachesEveryDepthAndCollapseAllGoesBackwards) {
  auto* L = MakeOutline(2, 2, 2);
  L->ExpandAll();
  // Each root has 2 children and 4 grandchildren, 7 items in all, so two roots make 14.
  EXPECT_EQ(L->GetItems()->Count(), 2 * (1 + 2 + 4));
  Events.clear();
  L->CollapseAll();
  EXPECT_EQ(L->GetItems()->Count(), 2);
  // Working from the end reaches children before their parent, so each gets its own event;
  // starting at "root0" would delete its descendants before they could report.
  EXPECT_EQ(Events, (std::vector<std::string>{"-root1.1", "-root1.0", "-root1", "-root0.1", "-root0.0", "-root0"}));
}

TEST_F(OutlineTest, HookRecordChangeIsOverwrittenAndARaisingHookClosesTheUpdate) {
  auto* L = MakeOutline(1, 1, 2);
  L->SetOnExpand(TExpandEvent([L](TObject*, int Index, TItemInfo) {
    // Without a child the item would stay collapsed, and the Collapse further down would have
    // nothing to do.
    L->GetItems()->Insert(Index + 1, "child");
    L->SetCheckState(Index, cbChecked);
  }));
  L->Expand(0);
  EXPECT_EQ(L->GetCheckState(0), cbUnchecked) << "the record read before the hook is stored";
  L->SetOnCollapse(TExpandEvent([](TObject*, int, TItemInfo) { throw std::runtime_error("no"); }));
  // The handler is called before any child is deleted, so an exception from it leaves the item
  // expanded with its child, and the update begun by Collapse still has to be ended.
  EXPECT_THROW(L->Collapse(0), std::runtime_error);
  EXPECT_EQ(L->GetItems()->Count(), 2) << "nothing deleted";
  EXPECT_TRUE(L->GetExpanded(0));
  EXPECT_EQ(L->GetItems()->UpdateCount(), 0);
}

} // namespace
} // namespace zelmar_test
