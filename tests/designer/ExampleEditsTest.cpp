// The example form's multi-part edits, headless: the number's stepping
// from every kind of text, the button styles reporting what they became,
// and the state dump's members for an edit.
#include "DesignerTestSupport.h"
#include "JsonReader.h"

#include "apps/designer/probe/StateDump.h"
#include "platform/window/Beep.h"

namespace designer_test {
namespace {

using namespace UniEdit;
using ExampleEditsTest = DesignerTest;

// Index is the edit's own button number; the tests here use 1 for the ellipsis, 2 for up and 3 for
// down. Button bounds are relative to the edit, so the middle is converted to the screen point
// that Click expects.
TPoint ButtonCentre(TUniEdit* E, int Index) {
  TSpeedButton* B = E->Button(Index);
  return E->ClientToScreen({B->GetLeft() + B->GetWidth() / 2, B->GetTop() + B->GetHeight() / 2});
}

TEST_F(ExampleEditsTest, TheNumberStepsFromItsTextAndStopsAtTheEnds) {
  struct TCase {
    const char* Text;
    bool Down;
    const char* After;
    const char* Status;
    bool Beeps;
  };
  // The range is 0 to 10, and a step at either end leaves the text and beeps. Text that is no
  // number or lies outside the range counts as 5 and is not clamped: "12" down gives 4, where
  // clamping to 10 would give 9.
  const TCase Cases[] = {
      {"5", false, "6", "Number stepped to 6.", false},   {"5", true, "4", "Number stepped to 4.", false},
      {"10", false, "10", "Number already at 10.", true}, {"0", true, "0", "Number already at 0.", true},
      {"1", true, "0", "Number stepped to 0.", false},    {"abc", false, "6", "Number stepped to 6.", false},
      {"12", true, "4", "Number stepped to 4.", false},   {"-3", false, "6", "Number stepped to 6.", false},
      {"7x", true, "4", "Number stepped to 4.", false},
  };
  TUniEdit* E = Example()->Edits().Number();
  for (const TCase& C : Cases) {
    SCOPED_TRACE(std::string(C.Text) + (C.Down ? " down" : " up"));
    E->SetText(C.Text);
    // Cleared after the text is set, so only beeps from the click are counted.
    ClearBeepLog();
    Click(ButtonCentre(E, C.Down ? 3 : 2));
    EXPECT_EQ(E->GetText(), C.After);
    EXPECT_EQ(Status(), C.Status);
    EXPECT_EQ(BeepLog().size(), C.Beeps ? 1u : 0u);
  }
  // The last case left "4" in the edit, so finding "5" shows that the button did something.
  Click(ButtonCentre(E, 1));
  EXPECT_EQ(E->GetText(), "5") << "the ellipsis resets it";
  EXPECT_EQ(Status(), "Number reset to 5.");
}

TEST_F(ExampleEditsTest, TheButtonStylesReportWhatTheyBecame) {
  TExampleEdits& Edits = Example()->Edits();
  Click(At(Edits.Check()));
  EXPECT_TRUE(Edits.Check()->GetChecked());
  EXPECT_EQ(Status(), "Check-box edit checked.");
  // Key names no target: Space reaches the check edit because the click before it left the focus
  // there.
  Key(VK_SPACE);
  EXPECT_FALSE(Edits.Check()->GetChecked());
  EXPECT_EQ(Status(), "Check-box edit unchecked.");
  Click(At(Edits.Radio()));
  EXPECT_TRUE(Edits.Radio()->GetChecked());
  EXPECT_EQ(Status(), "Radio-button edit checked.");
  Click(At(Edits.Push()));
  Key(VK_SPACE);
  // The click was the first press and Space the second, so both ways are counted.
  EXPECT_EQ(Status(), "Push-button edit pressed (2).");
  EXPECT_FALSE(Edits.Push()->GetChecked()) << "a push button keeps its state";
}

TEST_F(ExampleEditsTest, TheDumpGivesAnEditsTextStateButtonsAndOpenList) {
  TExampleEdits& Edits = Example()->Edits();
  Edits.Check()->SetCheckState(cbChecked);
  TJson D = ParseJson(DumpState(0));
  // This refers into the parsed dump, so it must not be used once D is assigned again below; later
  // checks look their edit up anew.
  const TJson& Number = *FindNamed(D, "NumberEdit");
  EXPECT_EQ(Number["class"].Str(), "TUniEdit");
  EXPECT_EQ(Number["text"].Str(), "5");
  EXPECT_EQ(Number["editStyle"].Str(), "usEdit");
  std::vector<std::string> Shown;
  for (const TJson& B : Number["buttons"].Items)
    if (B["visible"].BoolValue) Shown.push_back(B["part"].Str());
  EXPECT_EQ(Shown, (std::vector<std::string>{"ellipsis", "up", "down"}));
  // The array holds hidden buttons as well: up is second among the visible ones but has index 2
  // here, the same as Button(2).
  const TJson& Up = Number["buttons"].Items[2];
  const TPoint UpAt = Edits.Number()->ClientToScreen(Edits.Number()->Button(2)->BoundsRect().TopLeft());
  EXPECT_EQ(Up["screen"]["left"].Int(), UpAt.X);
  EXPECT_EQ(Up["screen"]["top"].Int(), UpAt.Y);
  const TJson& Check = *FindNamed(D, "CheckEdit");
  EXPECT_EQ(Check["checkState"].Str(), "checked");
  EXPECT_EQ(Check["editStyle"].Str(), "usCheckBox");
  EXPECT_FALSE((*FindNamed(D, "PickEdit"))["droppedDown"].BoolValue);

  Edits.Pick()->DropDown();
  Pump();
  D = ParseJson(DumpState(1));
  EXPECT_TRUE((*FindNamed(D, "PickEdit"))["droppedDown"].BoolValue);
  Edits.Pick()->CloseUp(false);
  Pump();
  // The parsed dump is a temporary that lives to the end of this expression, long enough for the
  // flag to be read.
  EXPECT_FALSE((*FindNamed(ParseJson(DumpState(2)), "PickEdit"))["droppedDown"].BoolValue);
}

} // namespace
} // namespace designer_test
