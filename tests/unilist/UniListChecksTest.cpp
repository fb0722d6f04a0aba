// TUniList's check cells: toggling by style and options, the radio rule,
// hit testing, and the mouse and key commands.
#include "UniListTestSupport.h"

#include "platform/core/Exceptions.h"
#include "platform/window/Beep.h"
#include "platform/window/Clock.h"
#include "platform/window/Input.h"

namespace zelmar_test {
namespace {

// Drives a TUniList with simulated clicks, characters and keys, then reads back its check states,
// item index, item count, hit results and pending repaint area. Tests that cover many styles and
// options run a table of rows through one loop. Where a test must know whether a toggle was
// reported, Recorder installs a handler that appends the index to Clicked, so state and events are
// checked separately. Time matters: ClickItem advances the clock before it clicks, and the
// double-click test leaves that out between paired clicks.
class UniListChecksTest : public UniListTest {
protected:
  // A single click on item Index at X, far enough in time from the last
  // one not to make a double click.
  void ClickItem(TUniList* L, int Index, int X = 20, UINT Button = VK_LBUTTON) {
    AdvanceClock(1000);
    Click(At(L, X, L->ItemRect(Index).Top + 2), Button);
  }
  // Going through unsigned char keeps a character with the high bit set from turning negative.
  // Pump follows so that the list has handled the character before the test reads its state.
  void Type(char C) {
    InputChar(static_cast<unsigned char>(C));
    Pump();
  }
  TClickCheckEvent Recorder() {
    return TClickCheckEvent([this](TObject*, int Index) { Clicked.push_back(Index); });
  }
  std::vector<int> Clicked;
};

// AfterEachClick does two jobs: its length is the number of clicks and its entries are the states
// expected after them. {cbChecked, cbGrayed, cbUnchecked} means three clicks that end where they
// began. Reports tells whether those clicks must raise OnClickCheck, whatever the state does.
struct TToggleCase {
  const char* Name;
  TUniListStyle Style;
  TUniListOptions Options;
  TUniItemStates States;
  TCheckBoxState Start;
  std::vector<TCheckBoxState> AfterEachClick;
  bool Reports;
};

TEST_F(UniListChecksTest, ClicksToggleByStyleAndOptions) {
  const TUniListOptions Auto{loAutoCheck};
  const TToggleCase Cases[] = {
      {"three states cycle", ls3State, Auto, {}, cbUnchecked, {cbChecked, cbGrayed, cbUnchecked}, true},
      {"check box flips", lsCheckBox, Auto, {}, cbUnchecked, {cbChecked, cbUnchecked}, true},
      {"grayed check box becomes checked", lsCheckBox, Auto, {}, cbGrayed, {cbChecked}, true},
      {"push button keeps its state", lsPushButton, Auto, {}, cbChecked, {cbChecked}, true},
      {"standard stores the invisible state", lsStandard, Auto, {}, cbUnchecked, {cbChecked}, true},
      {"without auto-check only reports", lsCheckBox, {}, {}, cbUnchecked, {cbUnchecked}, true},
      {"hidden item is left alone", lsCheckBox, Auto, {isHidden}, cbUnchecked, {cbUnchecked}, false},
      {"disabled item is left alone", ls3State, Auto, {isDisabled}, cbChecked, {cbChecked}, false},
  };
  for (const TToggleCase& C : Cases) {
    auto* L = MakeList({"first", "second"});
    L->SetListStyle(C.Style);
    L->SetListOptions(C.Options);
    L->SetItemInfo(1, Info(C.Start, C.States));
    L->SetOnClickCheck(Recorder());
    Clicked.clear();
    for (TCheckBoxState Want : C.AfterEachClick) {
      ClickItem(L, 1, 100); // on the text: a click anywhere on the item toggles
      EXPECT_EQ(L->GetCheckState(1), Want) << C.Name;
    }
    // The event count is tested apart from the state: the row without loAutoCheck stays unchecked
    // after its click yet must report once, while the hidden row must report nothing.
    EXPECT_EQ(Clicked.size(), C.Reports ? C.AfterEachClick.size() : 0u) << C.Name;
    EXPECT_EQ(L->GetCheckState(0), cbUnchecked) << C.Name;
    delete L;
  }
}

// No options are set, so the list's defaults must already toggle on a click. Item 0 is checked
// first, the click on item 2 moves the check, and a second click on item 2 leaves the group with
// nothing checked.
TEST_F(UniListChecksTest, RadioClicksMoveTheCheckAndTheCheckedOneClearsIt) {
  auto* L = MakeList({"a", "b", "c"});
  L->SetListStyle(lsRadioButton);
  ClickItem(L, 0, 5);
  ClickItem(L, 2, 5);
  EXPECT_EQ(L->GetCheckState(0), cbUnchecked);
  EXPECT_EQ(L->GetCheckState(2), cbChecked);
  ClickItem(L, 2, 5);
  for (int I = 0; I < 3; ++I) EXPECT_EQ(L->GetCheckState(I), cbUnchecked) << I;
}

struct THitCase {
  const char* Name;
  TUniListStyle Style;
  TUniListOptions Options;
  int X; // negative: from the right edge of the client area
  TUniHitTest Want;
};

// CheckAll repaints the cells in sight that changed, and none when nothing
// changed.
TEST_F(UniListChecksTest, CheckAllInvalidatesOnlyChangedCellsInSight) {
  auto* L = MakeList();
  L->SetListStyle(lsCheckBox);
  for (int I = 0; I < 100; ++I) L->GetItems()->Add("item");
  L->SetTopIndex(50);
  Pump();
  // Emptying the update region first means that whatever GetUpdateRect finds afterwards comes from
  // CheckAll.
  ValidateRect(L->Handle(), nullptr);
  L->CheckAll(cbChecked);
  for (int I : {0, 50, 99}) EXPECT_TRUE(L->GetChecked(I)) << I;
  TRect Cell, Dirty;
  L->CheckRect(50, Cell);
  ASSERT_TRUE(GetUpdateRect(L->Handle(), &Dirty, false));
  EXPECT_TRUE(PtInRect(Dirty, TPoint{Cell.Left + 1, Cell.Top + 1})) << "the top item's cell";
  EXPECT_GE(Dirty.Top, 0) << "nothing above the top item";
  ValidateRect(L->Handle(), nullptr);
  L->CheckAll(cbChecked);
  EXPECT_FALSE(GetUpdateRect(L->Handle(), &Dirty, false)) << "no cell changed";
}

// The rows pin the cell at 13 pixels. From the left, X 0 to 12 hits and 13 is text; on the right,
// -1 becomes Width - 1 and -13 becomes Width - 13, both hits, while Width - 14 is text.
TEST_F(UniListChecksTest, HitTestFindsTheCellByLayout) {
  const THitCase Cases[] = {
      {"left cell, first pixel", lsCheckBox, {}, 0, uhtCheckBox},
      {"left cell, last pixel", lsCheckBox, {}, 12, uhtCheckBox},
      {"left cell, past it", lsCheckBox, {}, 13, uhtText},
      {"right cell, last pixel", lsCheckBox, {loRightButton}, -1, uhtCheckBox},
      {"right cell, first pixel", lsCheckBox, {loRightButton}, -13, uhtCheckBox},
      {"right cell, before it", lsCheckBox, {loRightButton}, -14, uhtText},
      {"right cell, left edge", lsCheckBox, {loRightButton}, 2, uhtText},
      {"push button style: whole item", lsPushButton, {}, 100, uhtCheckBox},
      {"push-like: whole item", lsRadioButton, {loPushLike}, -1, uhtCheckBox},
      {"standard: never the cell", lsStandard, {}, 0, uhtText},
  };
  auto* L = MakeList({"a", "b"});
  const int Width = L->ClientWidth();
  for (const THitCase& C : Cases) {
    L->SetListStyle(C.Style);
    L->SetListOptions(C.Options); // measures the items again
    const int Y = L->ItemRect(1).Top + 1;
    int Index = -7;
    EXPECT_EQ(L->HitTest(C.X < 0 ? Width + C.X : C.X, Y, Index), C.Want) << C.Name;
    EXPECT_EQ(Index, 1) << C.Name;
  }
  // Starting from 5 shows that a miss overwrites the index with -1 instead of leaving it.
  int Index = 5;
  EXPECT_EQ(L->HitTest(5, L->ItemRect(1).Bottom + 3, Index), uhtNoItem);
  EXPECT_EQ(Index, -1);
}

TEST_F(UniListChecksTest, RightClickSelectsTheItemUnderItAndFocuses) {
  auto* L = MakeList({"a", "b", "c"});
  L->SetListStyle(lsCheckBox);
  L->SetItemIndex(0);
  Form->SetFocus();
  ClickItem(L, 2, 40, VK_RBUTTON);
  EXPECT_EQ(L->GetItemIndex(), 2);
  EXPECT_EQ(L->GetCheckState(2), cbUnchecked) << "a right click does not toggle";
  // Focus goes back to the form so that the next click, which lands below the items, has to bring
  // it to the list by itself.
  Form->SetFocus();
  AdvanceClock(1000);
  Click(At(L, 40, L->ItemRect(2).Bottom + 20), VK_RBUTTON);
  EXPECT_EQ(L->GetItemIndex(), 2) << "below the last item the current item stays";
  EXPECT_TRUE(L->Focused());
}

TEST_F(UniListChecksTest, KeysToggleAndDriveTheOutline) {
  auto* L = MakeList({"root", "other"});
  L->SetListStyle(lsCheckBox);
  L->SetItemState(0, {isCanExpand, isCanCollapse});
  L->SetItemState(1, {isCanExpand, isCanCollapse});
  // The handler inserts a string and sets no level for it; the collapse below still has to remove
  // it as part of the expanded item.
  L->SetOnExpand(TExpandEvent([L](TObject*, int Index, TItemInfo) { L->GetItems()->Insert(Index + 1, "child"); }));
  L->SetOnClickCheck(Recorder());
  L->SetFocus();
  Type(' ');
  EXPECT_TRUE(Clicked.empty()) << "no current item, no toggle";
  L->SetItemIndex(0);
  Type(' ');
  EXPECT_EQ(L->GetCheckState(0), cbChecked);
  Type('+');
  EXPECT_EQ(L->GetItems()->Count(), 3);
  Type('-');
  EXPECT_EQ(L->GetItems()->Count(), 2);
  // Both items are closed and expandable here, so * gives each one child, 2 + 2 = 4, although item
  // 0 alone is current.
  Type('*');
  EXPECT_EQ(L->GetItems()->Count(), 4);
  Type('/');
  EXPECT_EQ(L->GetItems()->Count(), 2);
}

// Nothing in the check and outline commands beeps: at the last item, with
// no current item or past the end they do nothing, or raise for an index
// that is not there.
TEST_F(UniListChecksTest, CommandsAtAndPastTheEndStaySilent) {
  auto* L = MakeList({"a", "last"});
  L->SetListStyle(lsCheckBox);
  L->SetOnClickCheck(Recorder());
  L->SetFocus();
  ClearBeepLog();
  for (char C : {' ', '+', '-'}) Type(C);
  EXPECT_TRUE(Clicked.empty()) << "no current item";
  L->SetItemIndex(1);
  InputKey(VK_DOWN, true);
  InputKey(VK_DOWN, false);
  Pump();
  EXPECT_EQ(L->GetItemIndex(), 1) << "already at the end";
  for (char C : {'+', '-', '*', '/'}) Type(C);
  EXPECT_EQ(L->GetItems()->Count(), 2) << "nothing to expand or collapse";
  Type(' ');
  EXPECT_EQ(L->GetCheckState(1), cbChecked);
  ValidateRect(L->Handle(), nullptr);
  L->InvalidateCheck(2);
  L->InvalidateCheck(-1);
  TRect Dirty;
  EXPECT_FALSE(GetUpdateRect(L->Handle(), &Dirty, false)) << "no cell past the end to repaint";
  // With two items, index 2 is the first one past the end. The exception must come without an
  // event, hence the single entry in Clicked.
  EXPECT_THROW(L->ToggleCheck(2), EListError);
  EXPECT_EQ(Clicked, (std::vector<int>{1}));
  EXPECT_TRUE(BeepLog().empty());
}

TEST_F(UniListChecksTest, DoubleClickTogglesExpansionAndTheCheckTwice) {
  auto* L = MakeList({"root", "other"});
  L->SetListStyle(lsCheckBox);
  L->SetItemState(0, {isCanExpand, isCanCollapse});
  L->SetOnExpand(TExpandEvent([L](TObject*, int Index, TItemInfo) { L->GetItems()->Insert(Index + 1, "child"); }));
  L->SetOnClickCheck(Recorder());
  AdvanceClock(1000);
  // The point is taken once and stays right after expansion, because the child goes in below item
  // 0.
  const TPoint P = At(L, 5, L->ItemRect(0).Top + 2);
  Click(P);
  Click(P);
  EXPECT_TRUE(L->GetExpanded(0));
  EXPECT_EQ(L->GetItems()->Count(), 3);
  EXPECT_EQ(L->GetCheckState(0), cbUnchecked) << "two releases, two toggles";
  EXPECT_EQ(Clicked, (std::vector<int>{0, 0}));
  // Without this step the next click would follow the last pair too closely, and the clicks could
  // pair up differently.
  AdvanceClock(1000);
  Click(P);
  Click(P);
  EXPECT_FALSE(L->GetExpanded(0));
  EXPECT_EQ(L->GetItems()->Count(), 2);
}

} // namespace
} // namespace zelmar_test
