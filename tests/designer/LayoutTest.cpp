// The main form's layout: the calculator's answer shown whole, and every
// part of the window following its size, there and back.
#include "DesignerTestSupport.h"

#include "apps/designer/CalcField.h"

#include <map>

namespace designer_test {
namespace {

using LayoutTest = DesignerTest;

// R of C on the screen.
TRect ScreenBounds(const TControl* C) {
  // A control's Left and Top count from its parent's client area, so the parent does the
  // conversion, and C must have a parent.
  const TPoint P = C->GetParent()->ClientToScreen({C->GetLeft(), C->GetTop()});
  return Bounds(P.X, P.Y, C->GetWidth(), C->GetHeight());
}

// Each expression is typed as a user would type it, so the label changes through the field's own
// key handling. The last case stays in the field after the loop, and the hint check below relies
// on that when it compares with Answers[2][1].
TEST_F(LayoutTest, TheAnswerIsShownWholeOnALineOfItsOwnWithItsTextAsHint) {
  TEdit* E = Example()->Calc().Edit();
  TLabel* R = Example()->Calc().Result();
  const char* const Answers[][2] = {
      {"1/0", "Floating point division by zero"},
      {"nosuch(1)", "Unknown function or variable \"nosuch\"."},
      {"45`", "= 0.7853981633974483"},
  };
  for (const auto& A : Answers) {
    SCOPED_TRACE(A[0]);
    E->SetFocus();
    // With the old text selected, typing replaces it; otherwise the second case would be added to
    // "1/0".
    E->SelectAll();
    Type(A[0]);
    // Stops the test on a wrong answer, since the width and place checks below would then measure
    // some other text.
    ASSERT_EQ(R->GetCaption(), A[1]);
    EXPECT_EQ(R->GetHint(), A[1]) << "the hint holds the whole text";
    EXPECT_TRUE(R->GetShowHint());
    EXPECT_LE(R->TextWidth(), R->GetWidth()) << "the label has room for the whole text";
    const TRect Shown = ScreenBounds(R), Field = ScreenBounds(E), Form = ScreenBounds(Example());
    EXPECT_GE(Shown.Top, Field.Bottom) << "on a line of its own, under the field";
    EXPECT_GE(Shown.Left, Form.Left);
    EXPECT_LE(Shown.Right, Form.Right) << "inside the example form";
  }
  // The pointer resting on the answer shows it whole in the hint window.
  const TPoint On = At(R, 4, R->GetHeight() / 2);
  InputMouseMove(On.X, On.Y);
  Pump();
  // The clock is moved by hand to just past the hint pause, so the test need not really wait for
  // it.
  AdvanceClock(Application->GetHintPause() + 10);
  Pump();
  THintWindow* Hint = Application->HintWindow();
  ASSERT_TRUE(Hint && Hint->IsShowing());
  EXPECT_EQ(Hint->GetCaption(), Answers[2][1]);
  InputMouseMove(0, 0);
  Pump();
}

// Where each named control is on the screen.
std::map<std::string, TRect> Places(TMainForm* Main, const std::vector<std::string>& Names) {
  std::map<std::string, TRect> Out;
  for (const std::string& N : Names) {
    // The example form is asked for by its own name; any other name is looked up in the main form
    // first and then in the example form. A name that is not found, or is no control, gets no
    // entry, so callers compare the map's size with the number of names.
    TComponent* C = N == "ExampleForm" ? Main->Example() : Main->FindComponent(N);
    if (!C) C = Main->Example()->FindComponent(N);
    auto* Control = dynamic_cast<TControl*>(C);
    if (Control) Out[N] = ScreenBounds(Control);
  }
  return Out;
}

// Measures the parts, grows the window and compares each part's change with the table. Notes with
// 0, 0, 1, 1 keeps its corner and becomes 200 wider and 120 taller; PickEdit with 1, 0, 0, 0 only
// moves 200 to the right.
TEST_F(LayoutTest, EveryPartFollowsTheWindowsSizeThereAndBack) {
  struct TFollow {
    const char* Name;
    int DLeft, DTop, DWidth, DHeight; // in units of the growth
  };
  // The window grows by DW across and DH down.
  const TFollow Follows[] = {
      {"ToolBar", 0, 0, 1, 0},      {"HelpLine", 0, 1, 1, 0},   {"ExampleForm", 0, 0, 1, 1},
      {"StatusLine", 0, 1, 1, 0},   {"RecordsRow", 0, 1, 1, 0}, {"Outline", 0, 0, 0, 0},
      {"PickEdit", 1, 0, 0, 0},     {"Expression", 0, 0, 1, 0}, {"ExpressionResult", 0, 0, 1, 0},
      {"Notes", 0, 0, 1, 1},        {"Size", 0, 1, 1, 0},       {"Jump", 0, 1, 0, 0},
      {"RecordAmount", 0, 1, 0, 0}, {"Status", 0, 1, 1, 0},     {"Help", 0, 1, 1, 0},
  };
  std::vector<std::string> Names;
  for (const TFollow& F : Follows) Names.push_back(F.Name);
  const auto Before = Places(Main, Names);
  ASSERT_EQ(Before.size(), Names.size()) << "every part is there";
  // The two amounts differ, so a part that follows the height where it should follow the width is
  // noticed.
  constexpr int DW = 200, DH = 120;
  const TRect Window = Main->BoundsRect();
  // The window's own corner stays put, so a change in a part's screen position comes from the
  // layout alone.
  Main->SetBounds(Window.Left, Window.Top, Window.Width() + DW, Window.Height() + DH);
  Pump();
  const auto After = Places(Main, Names);
  for (const TFollow& F : Follows) {
    SCOPED_TRACE(F.Name);
    const TRect& B = Before.at(F.Name);
    const TRect& A = After.at(F.Name);
    EXPECT_EQ(A.Left - B.Left, F.DLeft * DW);
    EXPECT_EQ(A.Top - B.Top, F.DTop * DH);
    EXPECT_EQ(A.Width() - B.Width(), F.DWidth * DW);
    EXPECT_EQ(A.Height() - B.Height(), F.DHeight * DH);
  }
  EXPECT_EQ(Main->FindComponent("ToolBar") ? static_cast<TControl*>(Main->FindComponent("ToolBar"))->GetWidth() : 0,
            Main->GetClientWidth())
      << "the tool bar spans the window";
  // Back to the designed size: everything where it was, also after a
  // window too small for its columns.
  Main->SetBounds(Window.Left, Window.Top, Window.Width(), Window.Height());
  Pump();
  EXPECT_EQ(Places(Main, Names), Before);
  // Smaller than the columns need. The way back is checked again after this, because a part that
  // lost its distances while squeezed would not return to its place.
  Main->SetBounds(Window.Left, Window.Top, 120, 90);
  Pump();
  for (const char* Name : {"FieldsColumn", "Notes", "Desk"}) {
    // Desk is owned by the main form, the other two by the example form.
    auto* C = dynamic_cast<TControl*>(Name == std::string("Desk") ? Main->FindComponent(Name)
                                                                  : Main->Example()->FindComponent(Name));
    ASSERT_NE(C, nullptr) << Name;
    EXPECT_GE(C->GetWidth(), 0) << Name << " has no negative size";
    EXPECT_GE(C->GetHeight(), 0) << Name;
  }
  Main->SetBounds(Window.Left, Window.Top, Window.Width(), Window.Height());
  Pump();
  EXPECT_EQ(Places(Main, Names), Before);
}

} // namespace
} // namespace designer_test
