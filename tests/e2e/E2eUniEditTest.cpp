// The multi-part edits of the example form under real X input: the pick
// list dropped by the mouse and driven by keys, a number stepped by the
// up/down buttons, and a check-box-style edit toggled by a click and Space.
#include "E2eSupport.h"

namespace e2e_test {
namespace {

std::string StatusOf(const TJson& D) { return Control(D, "Status")["caption"].Str(); }
std::string TextOf(const TJson& D, const std::string& Name) { return Control(D, Name)["text"].Str(); }

// Button Part ("dropDown", "ellipsis", "up", "down") of the edit Name.
TScreenRect ButtonOf(const TJson& D, const std::string& Name, const std::string& Part) {
  for (const TJson& B : Control(D, Name)["buttons"].Items)
    if (B["part"].Str() == Part) {
      if (!B["visible"].BoolValue) throw std::runtime_error(Part + " of " + Name + " is hidden");
      return RectOf(B["screen"]);
    }
  throw std::runtime_error("no button " + Part + " on " + Name);
}

// The pick list of the edit Name: the popup list among its controls.
const TJson& PickListOf(const TJson& D, const std::string& Name) {
  for (const TJson& C : Control(D, Name)["controls"].Items)
    if (C["class"].Str() == "TPopupListBox") return C;
  throw std::runtime_error("no pick list on " + Name);
}

TEST_F(E2eTest, ThePickListDropsByMouseMovesByArrowsAndChoosesByEnter) {
  TJson D = Dump();
  ASSERT_EQ(TextOf(D, "PickEdit"), "Green");
  EXPECT_FALSE(Control(D, "PickEdit")["droppedDown"].BoolValue);
  const TScreenRect Drop = ButtonOf(D, "PickEdit", "dropDown");
  ClickAt(Drop.CentreX(), Drop.CentreY());
  D = WaitFor("the pick list down", [](const TJson& J) { return Control(J, "PickEdit")["droppedDown"].BoolValue; });
  const TJson& List = PickListOf(D, "PickEdit");
  EXPECT_TRUE(List["visible"].BoolValue);
  EXPECT_EQ(List["itemIndex"].Int(), 1) << "the item equal to the text";
  EXPECT_EQ(D["focus"].Str(), "PickEdit") << "the edit keeps the focus";
  const TScreenRect Edit = ScreenOf(D, "PickEdit");
  const TScreenRect Shown = RectOf(List["screen"]);
  EXPECT_EQ(Shown.Left, Edit.Left);
  EXPECT_EQ(Shown.Top, Edit.Top + Edit.Height) << "right under the edit";
  // On the screen as in the headless picture of the dropped list.
  const TPicture Headless = Rendered("PickList");
  // The dropped state and the pixels need not change at the same moment, so the screen is compared
  // until it matches.
  const TPicture Shot = ScreenPartUntil(Shown, [&](const TPicture& P) { return Compare(P, Headless, 8).Pixels == 0; });
  const TDifference Diff = Compare(Shot, Headless, 8);
  // Compare leaves Pixels at 0 when the sizes differ, which also satisfies the wait above, so the
  // size has to be checked before the count means anything.
  ASSERT_TRUE(Diff.SameSize);
  EXPECT_EQ(Diff.Pixels, 0) << "of " << Diff.Total;

  // Green is item 1, so two Downs must reach 3, Yellow, and the Up goes back to 2, Blue.
  Keys({"Down", "Down"});
  // Assigning D ends what List refers to, so from here on the list is looked up again in each new
  // dump.
  D = WaitFor("Yellow highlighted", [](const TJson& J) { return PickListOf(J, "PickEdit")["itemIndex"].Int() == 3; });
  EXPECT_EQ(TextOf(D, "PickEdit"), "Green") << "the arrows move in the list, not the text";
  Keys({"Up"});
  WaitFor("Blue highlighted", [](const TJson& J) { return PickListOf(J, "PickEdit")["itemIndex"].Int() == 2; });
  Keys({"Return"});
  D = WaitFor("Blue chosen", [](const TJson& J) { return TextOf(J, "PickEdit") == "Blue"; });
  EXPECT_FALSE(Control(D, "PickEdit")["droppedDown"].BoolValue);
  EXPECT_FALSE(PickListOf(D, "PickEdit")["visible"].BoolValue);
  EXPECT_EQ(StatusOf(D), "Colour Blue picked.");
  EXPECT_EQ(D["focus"].Str(), "PickEdit");
}

TEST_F(E2eTest, TheUpDownButtonsStepANumberThatStopsAtTheEndsAndTheEllipsisResetsIt) {
  const TJson First = Dump();
  ASSERT_EQ(TextOf(First, "NumberEdit"), "5");
  const TScreenRect Up = ButtonOf(First, "NumberEdit", "up");
  const TScreenRect Down = ButtonOf(First, "NumberEdit", "down");
  const TScreenRect Ellipsis = ButtonOf(First, "NumberEdit", "ellipsis");
  struct TStep {
    // Points at one of the rectangles taken from the first dump, so the buttons must stay where
    // they are through all the steps.
    const TScreenRect* Button;
    const char* Text;
    const char* Status;
  };
  // Neighbouring steps need different status lines: the wait below looks at the status and would
  // be met by the old state if a step repeated the line before it. The last click leaves 10 in
  // place and is recognised by its own message.
  const TStep Steps[] = {
      {&Up, "6", "Number stepped to 6."},   {&Down, "5", "Number stepped to 5."},
      {&Down, "4", "Number stepped to 4."}, {&Ellipsis, "5", "Number reset to 5."},
      {&Up, "6", "Number stepped to 6."},   {&Up, "7", "Number stepped to 7."},
      {&Up, "8", "Number stepped to 8."},   {&Up, "9", "Number stepped to 9."},
      {&Up, "10", "Number stepped to 10."}, {&Up, "10", "Number already at 10."},
  };
  for (const TStep& S : Steps) {
    SCOPED_TRACE(S.Status);
    ClickAt(S.Button->CentreX(), S.Button->CentreY());
    const TJson D = WaitFor(S.Status, [&](const TJson& J) { return StatusOf(J) == S.Status; });
    EXPECT_EQ(TextOf(D, "NumberEdit"), S.Text);
  }
}

TEST_F(E2eTest, ACheckBoxStyleEditTogglesByClickAndBySpaceAndRefusesTypedText) {
  const TScreenRect E = ScreenOf(Dump(), "CheckEdit");
  ClickAt(E.CentreX(), E.CentreY());
  TJson D = WaitFor("checked by the click",
                    [](const TJson& J) { return Control(J, "CheckEdit")["checkState"].Str() == "checked"; });
  EXPECT_EQ(StatusOf(D), "Check-box edit checked.");
  EXPECT_EQ(D["focus"].Str(), "CheckEdit");
  Keys({"space"});
  D = WaitFor("unchecked by Space",
              [](const TJson& J) { return Control(J, "CheckEdit")["checkState"].Str() == "unchecked"; });
  EXPECT_EQ(StatusOf(D), "Check-box edit unchecked.");
  // Refused text changes nothing a wait could look for. The Space sent after it does, so once the
  // box is checked the letters have been handled too and the text can be compared.
  TypeText("ab");
  Keys({"space"});
  D = WaitFor("checked by Space",
              [](const TJson& J) { return Control(J, "CheckEdit")["checkState"].Str() == "checked"; });
  EXPECT_EQ(TextOf(D, "CheckEdit"), "Check-box edit") << "typed text is refused";
  EXPECT_EQ(Control(D, "CheckEdit")["editStyle"].Str(), "usCheckBox");
}

} // namespace
} // namespace e2e_test
