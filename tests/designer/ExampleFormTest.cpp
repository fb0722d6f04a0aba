// The example form as a person uses it: each control driven through the
// input entry points, and what it tells the rest of the form.
#include "DesignerTestSupport.h"

#include "apps/designer/CalcField.h"
#include "platform/core/PropAccess.h"
#include "platform/graphics/Colors.h"
#include "platform/window/Focus.h"
#include "platform/window/Screen.h"

namespace designer_test {
namespace {

using namespace UniButton;
using UniList::TUniList;

TEST(EvaluateForDisplayTest, AnswersAndErrorsAreTextNeverExceptions) {
  // One calculator serves all the cases, so their order matters: "x = 2*3" must run before "x + 1"
  // for the latter to give 7. It also shows that an error leaves the calculator usable for the
  // next text.
  calc::TCalculator Calc;
  struct TCase {
    const char* Text;
    const char* Shown;
  };
  // A result is shown after "= ", an error as its bare message, and blank text as nothing at all,
  // so the three outcomes can be told apart by their text.
  const TCase Cases[] = {
      {"2+3*4", "= 14"},
      {"", ""},
      {"   ", ""},
      {"x = 2*3", "= 6"},
      {"x + 1", "= 7"}, // variables persist from one text to the next
      {"2+", "Syntax error."},
      {"nosuch(1)", "Unknown function or variable \"nosuch\"."},
      {"(((", "Syntax error."},
  };
  for (const TCase& C : Cases) {
    SCOPED_TRACE(C.Text);
    EXPECT_EQ(designer::EvaluateForDisplay(Calc, C.Text), C.Shown);
  }
  // Deep nesting is the evaluator's to refuse; it must come back as text.
  EXPECT_FALSE(designer::EvaluateForDisplay(Calc, std::string(100000, '(') + "1").empty());
}

using ExampleFormTest = DesignerTest;

TEST_F(ExampleFormTest, TheExpressionIsEvaluatedAsItIsTyped) {
  TEdit* E = Example()->Calc().Edit();
  TLabel* R = Example()->Calc().Result();
  EXPECT_EQ(R->GetCaption(), "= 14") << "the first text is evaluated at once";
  E->SetFocus();
  // With the whole text selected, the first typed character replaces "2+3*4" instead of being
  // added to it.
  E->SelectAll();
  // The text is evaluated while still incomplete, so an error shows in passing. The next character
  // makes it "7*6" and the result recovers without any further action.
  Type("7*");
  EXPECT_EQ(E->GetText(), "7*");
  EXPECT_EQ(R->GetCaption(), "Syntax error.");
  Type("6");
  EXPECT_EQ(R->GetCaption(), "= 42");
  // Two backspaces take "7*6" back to "7", and the typing that follows makes it "7/0".
  Key(VK_BACK);
  Key(VK_BACK);
  Type("/0");
  EXPECT_EQ(E->GetText(), "7/0");
  EXPECT_FALSE(R->GetCaption().empty()) << "a division by zero is shown, whatever it gives";
}

TEST_F(ExampleFormTest, EachButtonKindAnswersAPress) {
  struct TCase {
    TButtonStyle Kind;
    std::vector<TCheckBoxState> States; // after each of three presses
    std::string Status;                 // after the first
  };
  // Each kind starts unchecked. The three-state button goes round checked, grayed, unchecked,
  // while the others alternate between two states. The last two rows must stay in this order: they
  // share one press counter, so three presses of the push button make the owner-drawn one start at
  // 4.
  const TCase Cases[] = {
      {bs3State, {cbChecked, cbGrayed, cbUnchecked}, "Three-state pressed, now checked."},
      {bsCheckBox, {cbChecked, cbUnchecked, cbChecked}, "Check box pressed, now checked."},
      {bsRadioButton, {cbChecked, cbUnchecked, cbChecked}, "Radio button pressed, now checked."},
      {bsPushButton, {cbChecked, cbUnchecked, cbChecked}, "Push button pressed (1)."},
      {bsOwnerDraw, {cbChecked, cbUnchecked, cbChecked}, "Owner-drawn pressed (4)."},
  };
  for (const TCase& C : Cases) {
    SCOPED_TRACE(C.Status);
    TUniButton* B = Example()->Button(C.Kind);
    ASSERT_NE(B, nullptr);
    for (std::size_t I = 0; I < C.States.size(); ++I) {
      Click(At(B));
      EXPECT_EQ(B->GetCheckState(), C.States[I]) << "press " << I + 1;
      // Later presses change the status text, so it is compared after the first one only.
      if (I == 0) {
        EXPECT_EQ(Status(), C.Status);
      }
    }
  }
  EXPECT_EQ(Status(), "Owner-drawn pressed (6).") << "presses of both push kinds are counted together";
}

TEST_F(ExampleFormTest, TheOwnerDrawnButtonPaintsItsBandByItsState) {
  TUniButton* B = Example()->Button(bsOwnerDraw);
  // A point 6 pixels in from the left edge, at half height, lies in the painted band. It is worked
  // out once because the button does not move between the two readings.
  const TPoint Band = At(B, 6, B->GetHeight() / 2);
  EXPECT_EQ(GetScreenPixel(Band.X, Band.Y), ColorToRGB(clNavy));
  // Click handles the pending messages before it returns, so the new state is already on the
  // screen when the pixel is read again.
  Click(At(B));
  ASSERT_EQ(B->GetCheckState(), cbChecked);
  EXPECT_EQ(GetScreenPixel(Band.X, Band.Y), ColorToRGB(clGreen));
}

TEST_F(ExampleFormTest, TheTwoCaptionButtonSwapsItsCaptionsAtEachClick) {
  StartButton::TStartButton* S = Example()->StartStop();
  EXPECT_EQ(S->GetCaption(), "Start");
  EXPECT_EQ(S->GetCaption2(), "Stop");
  Click(At(S));
  EXPECT_EQ(S->GetCaption(), "Stop");
  EXPECT_EQ(S->GetCaption2(), "Start");
  EXPECT_EQ(Status(), "Two-caption button: now Stop.");
  // The captions are exchanged as a pair and neither is lost, so a second click restores the first
  // arrangement.
  Click(At(S));
  EXPECT_EQ(S->GetCaption(), "Start");
  EXPECT_EQ(S->GetCaption2(), "Stop");
}

TEST_F(ExampleFormTest, TheOutlineTogglesCheckCellsAndOpensBranchesFromItsTable) {
  TUniList* L = Example()->Outline();
  ASSERT_EQ(L->GetItems()->Strings(2), "Banana");
  EXPECT_FALSE(L->GetChecked(2));
  const TRect R = L->ItemRect(2);
  // Six pixels in from the item's left edge lands in its check cell. The double click further down
  // aims 60 pixels in, to land on the text instead.
  Click(At(L, R.Left + 6, (R.Top + R.Bottom) / 2));
  EXPECT_TRUE(L->GetChecked(2));
  EXPECT_EQ(Status(), "Banana checked.");

  // The row is looked up by its text, and the index stays good after the branch opens because the
  // children are inserted below it: Carrot at +1 and Roots at +3.
  const int Vegetables = L->GetItems()->IndexOf("Vegetables");
  ASSERT_GE(Vegetables, 0);
  L->SetFocus();
  L->SetItemIndex(Vegetables);
  InputChar(U'+');
  Pump();
  ASSERT_TRUE(L->GetExpanded(Vegetables));
  EXPECT_EQ(L->GetItems()->Strings(Vegetables + 1), "Carrot");
  EXPECT_EQ(L->GetItems()->Strings(Vegetables + 3), "Roots");
  const UniList::TItemInfo Roots = L->GetItemInfo(Vegetables + 3);
  // The level grows by one with each branch entered: Roots, inside Vegetables, is at 1, and Beet,
  // inside Roots, is at 2.
  EXPECT_EQ(Roots.Level, 1);
  EXPECT_TRUE(Roots.States.Contains(UniList::isCanExpand)) << "a node with children can open";
  EXPECT_FALSE(L->GetItemInfo(Vegetables + 1).States.Contains(UniList::isCanExpand)) << "a leaf cannot";

  // A double click on the text opens a branch too.
  const TRect RootsRect = L->ItemRect(Vegetables + 3);
  const TPoint P = At(L, RootsRect.Left + 60, (RootsRect.Top + RootsRect.Bottom) / 2);
  // Two presses at the same point with the clock standing still make a double click. The Click
  // helper cannot be used for this, since it moves the clock on by 1000 after each click and so
  // keeps two clicks apart.
  InputMouseButton(VK_LBUTTON, true, P.X, P.Y);
  InputMouseButton(VK_LBUTTON, false, P.X, P.Y);
  InputMouseButton(VK_LBUTTON, true, P.X, P.Y);
  InputMouseButton(VK_LBUTTON, false, P.X, P.Y);
  Pump();
  EXPECT_EQ(L->GetItems()->Strings(Vegetables + 4), "Beet");
  EXPECT_EQ(L->GetItemInfo(Vegetables + 4).Level, 2);
}

TEST_F(ExampleFormTest, TheRadioGroupKeepsOneChoice) {
  TUniList* L = Example()->RadioGroup();
  // The group starts with item 1 chosen, so choosing item 2 must also clear a mark and not just
  // set one.
  EXPECT_TRUE(L->GetChecked(1));
  const TRect R = L->ItemRect(2);
  Click(At(L, R.Left + 6, (R.Top + R.Bottom) / 2));
  EXPECT_TRUE(L->GetChecked(2));
  EXPECT_FALSE(L->GetChecked(1));
  EXPECT_EQ(Status(), "Size Large chosen.");
}

TEST_F(ExampleFormTest, TheFloatingListIsWorkedByKeysWhileTheButtonKeepsTheFocus) {
  TDropButton* D = Example()->FruitButton();
  // The same list object serves each time the button drops it, so L stays usable through the whole
  // test while the list is shown and hidden.
  UniList::TPopupListBox* L = D->List();
  Click(At(D));
  ASSERT_TRUE(L->GetVisible());
  EXPECT_EQ(GetFocus(), D->Handle());
  TRect Wnd;
  GetWindowRect(L->Handle(), Wnd);
  // The client point (0, height) of the button is the first one below its bottom left corner, and
  // that is where the list's window must begin.
  EXPECT_EQ(Wnd.TopLeft(), D->ClientToScreen({0, D->GetHeight()})) << "dropped right under the button";
  EXPECT_EQ(L->GetItemIndex(), 0);
  // Two steps down from item 0 select item 2, "Banana". The keys go to the button, which has the
  // focus, so it must pass them on to the list.
  Key(VK_DOWN);
  Key(VK_DOWN);
  EXPECT_EQ(L->GetItemIndex(), 2);
  EXPECT_EQ(GetFocus(), D->Handle()) << "the focus never leaves the owner";
  Key(VK_RETURN);
  EXPECT_FALSE(L->GetVisible());
  EXPECT_EQ(D->Choice(), "Banana");
  EXPECT_EQ(Status(), "Banana chosen from the floating list.");
  EXPECT_EQ(GetFocus(), D->Handle());

  // Dropped again, the last choice is selected; Escape keeps it.
  Click(At(D));
  EXPECT_EQ(L->GetItemIndex(), 2);
  // Moves the selection off the last choice first, so that Escape has something to discard.
  // Without this step the test could not tell a cancelled list from an accepted one.
  Key(VK_DOWN);
  Key(VK_ESCAPE);
  EXPECT_FALSE(L->GetVisible());
  EXPECT_EQ(D->Choice(), "Banana");

  // A click on an item chooses it; a click on the button closes the list.
  Click(At(D));
  const TRect Item = L->ItemRect(4);
  // The item's rectangle is in the list's own client coordinates, so the list and not the button
  // maps it to the screen.
  Click(L->ClientToScreen({Item.Left + 10, (Item.Top + Item.Bottom) / 2}));
  EXPECT_FALSE(L->GetVisible());
  EXPECT_EQ(D->Choice(), "Cherry");
  Click(At(D));
  ASSERT_TRUE(L->GetVisible());
  // The button's press both falls outside the open list and would normally drop it. The list must
  // end up closed, not closed and then dropped again.
  Click(At(D));
  EXPECT_FALSE(L->GetVisible());
  EXPECT_EQ(D->Choice(), "Cherry");
}

TEST_F(ExampleFormTest, AClickElsewhereClosesTheFloatingListWithoutAChoice) {
  TDropButton* D = Example()->FruitButton();
  Click(At(D));
  ASSERT_TRUE(D->DroppedDown());
  // Not the memo: the list lies over it.
  Click(At(Example()->Outline()));
  EXPECT_FALSE(D->DroppedDown());
  // Nothing was chosen earlier on this form, so the choice is still empty. A click outside must
  // not take the selected item as an answer.
  EXPECT_TRUE(D->Choice().empty());
}

TEST_F(ExampleFormTest, TheLabelPublishesWhatAStaticTextShows) {
  TLabel* L = Example()->Status();
  // A property or event that is not published has no property information, so a null result names
  // the missing one in the failure message.
  for (const char* Name :
       {"Align", "Caption", "Color", "Enabled", "Font", "ParentColor", "ParentFont", "ParentShowHint", "PopupMenu",
        "ShowHint", "Visible", "OnClick", "OnDblClick", "OnMouseDown", "OnMouseMove", "OnMouseUp"})
    EXPECT_NE(GetPropInfo(L, Name), nullptr) << Name;
  // Written by name and read back both ways, to show that the published property and the ordinary
  // getter work on the same value.
  SetStrProp(L, "Caption", "set by name");
  EXPECT_EQ(L->GetCaption(), "set by name");
  EXPECT_EQ(GetStrProp(L, "Caption"), "set by name");
}

} // namespace
} // namespace designer_test
