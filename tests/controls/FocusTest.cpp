// Focus, tab order and the keys a form takes.
#include "ControlTestSupport.h"

namespace zelmar_test {
namespace {

// Four probes stand in a row, 50 wide and 60 apart, so their left edges are at 10, 70, 130 and
// 190. Their tab order differs from their creation order, so a search that went by creation would
// fail.
class TFocusTest : public TControlTest {
protected:
  void SetUp() override {
    TControlTest::SetUp();
    MakeForm();
    for (int I = 0; I < 4; ++I) {
      TProbe* P = AddProbe(Form, "P" + std::to_string(I), Bounds(10 + 60 * I, 10, 50, 30));
      P->SetTabStop(true);
      Probes.push_back(P);
    }
    // Tab order against creation order: P0 P2 P1 P3.
    Probes[2]->SetTabOrder(1);
    Pump();
  }

  TWinControl* Focus() const { return FindControl(GetFocus()); }

  std::vector<TProbe*> Probes;
};

TEST_F(TFocusTest, SelectNextFollowsTheTabOrderAndWraps) {
  Probes[0]->SetFocus();
  const std::vector<TControl*> Forward = {Probes[2], Probes[1], Probes[3], Probes[0]};
  for (TControl* Expected : Forward) {
    Form->SelectNext(Focus(), true, true);
    EXPECT_EQ(Focus(), Expected);
  }
  // The loop has ended on P0, the first in order, so one step back has to wrap to the last.
  Form->SelectNext(Focus(), false, true);
  EXPECT_EQ(Focus(), Probes[3]);
}

TEST_F(TFocusTest, SelectNextPassesOverWhatCannotTakeTheFocus) {
  Probes[2]->SetEnabled(false);
  Probes[1]->SetVisible(false);
  Probes[3]->SetTabStop(false);
  Probes[0]->SetFocus();
  // Each of the other three fails for a different reason: P2 is disabled, P1 is hidden and P3 is
  // no tab stop. Only the last of these can be waived, by passing false as the third argument.
  Form->SelectNext(Focus(), true, true);
  EXPECT_EQ(Focus(), Probes[0]) << "nothing else qualifies: the search comes round";
  Form->SelectNext(Focus(), true, false);
  EXPECT_EQ(Focus(), Probes[3]) << "without the tab-stop check";
}

TEST_F(TFocusTest, TabAndShiftTabMoveTheFocus) {
  Probes[0]->SetFocus();
  Key(VK_TAB);
  EXPECT_EQ(Focus(), Probes[2]);
  // Key releases what it presses, so Shift is held down with separate calls around the Tab.
  InputKey(VK_SHIFT, true);
  Key(VK_TAB);
  InputKey(VK_SHIFT, false);
  Pump();
  EXPECT_EQ(Focus(), Probes[0]);
  EXPECT_EQ(Form->GetActiveControl(), Probes[0]);
}

TEST_F(TFocusTest, FocusingADisabledOrHiddenControlIsAnError) {
  Probes[1]->SetEnabled(false);
  Probes[2]->SetVisible(false);
  for (TProbe* P : {Probes[1], Probes[2]}) {
    try {
      P->SetFocus();
      // Reached only if SetFocus did not throw, which would otherwise pass unnoticed.
      ADD_FAILURE() << P->GetName();
    } catch (const EInvalidOperation& E) {
      EXPECT_EQ(E.Message(), "Cannot focus a disabled or invisible window");
    }
  }
  EXPECT_FALSE(Probes[1]->CanFocus());
}

TEST_F(TFocusTest, TheFormRemembersItsActiveControlAndRaisesEnterAndExit) {
  std::vector<std::string> Events;
  for (TProbe* P : Probes) {
    // P is captured by value because the loop variable changes with each probe, while Events is
    // shared by reference.
    P->SetOnEnter([&, P](TObject*) { Events.push_back("enter " + P->GetName()); });
    P->SetOnExit([&, P](TObject*) { Events.push_back("exit " + P->GetName()); });
  }
  Probes[1]->SetFocus();
  Probes[3]->SetFocus();
  EXPECT_EQ(Events, (std::vector<std::string>{"enter P1", "exit P1", "enter P3"}));
  EXPECT_EQ(Form->GetActiveControl(), Probes[3]);
  EXPECT_TRUE(Probes[3]->Focused());
  EXPECT_EQ(Screen->GetActiveForm(), Form);
  EXPECT_EQ(Screen->GetActiveControl(), Probes[3]);
}

TEST_F(TFocusTest, KeyPreviewLetsTheFormSeeKeysFirstAndSwallowThem) {
  std::vector<std::string> Seen;
  Form->SetKeyPreview(true);
  Form->SetOnKeyDown([&](TObject*, WORD& Key, TShiftState) {
    Seen.push_back("form " + std::to_string(Key));
    // Setting the key to 0 swallows it: the form logs 88, the code of X, and P0 has no entry for
    // it.
    if (Key == 'X') Key = 0;
  });
  Probes[0]->SetOnKeyDown([&](TObject*, WORD& Key, TShiftState) { Seen.push_back("P0 " + std::to_string(Key)); });
  Probes[0]->SetOnKeyPress([&](TObject*, char& C) { Seen.push_back(std::string("char ") + C); });
  Probes[0]->SetFocus();
  Key('A');
  Key('X');
  // The control never sees the swallowed key; its character was made
  // before the key was dispatched and still comes, as classic.
  EXPECT_EQ(Seen, (std::vector<std::string>{"form 65", "P0 65", "char a", "form 88", "char x"}));
}

} // namespace
} // namespace zelmar_test
