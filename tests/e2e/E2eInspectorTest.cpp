// The example form's inspector under real X input: a caption typed into
// the in-place editor changes the button on the screen, values chosen
// from the drop-down list, a Boolean cycled by a double click, a font
// expanded and its size typed, a refused number reported in the "Error"
// box with the old value kept, the splitter dragged, and the arrow keys
// moving the selection with the editor following.
#include "E2eInspectorSupport.h"

#include <string>
#include <vector>

namespace e2e_test {
namespace {

TEST_F(E2eInspector, ACaptionTypedInTheInspectorChangesTheButtonOnTheScreen) {
  TJson D = Dump();
  ASSERT_EQ(Target(D), "PushButton");
  const TScreenRect Button = ScreenOf(D, "PushButton");
  const TPicture Before = ScreenPartUntil(Button, [](const TPicture&) { return true; });
  EditRow("Caption");
  Retype("Go on");
  Keys({"Return"});
  D = WaitFor("the new caption", [](const TJson& J) { return Control(J, "PushButton")["caption"].Str() == "Go on"; });
  EXPECT_EQ(ValueOf(D, "Caption"), "Go on");
  EXPECT_EQ(EditorText(D), "Go on");
  const TPicture After = ScreenPartUntil(Button, [&](const TPicture& P) { return Compare(P, Before, 8).Pixels > 20; });
  EXPECT_GT(Compare(After, Before, 8).Pixels, 20) << "the button shows its new caption";
}

TEST_F(E2eInspector, ValuesAreChosenFromTheDropDownList) {
  EditRow("ButtonStyle");
  TJson D = Dump();
  const TScreenRect Ed = ScreenOf(D, "InspectorEditor");
  // The value button at the editor's right edge.
  ClickAt(Ed.Left + Ed.Width - 5, Ed.CentreY());
  D = WaitFor("the value list down",
              [](const TJson& J) { return Control(J, "InspectorPickList")["visible"].BoolValue; });
  EXPECT_EQ(D["focus"].Str(), "InspectorEditor");
  // Sorted: bs3State, bsCheckBox, bsGroupBox, bsOwnerDraw, bsPushButton, bsRadioButton.
  EXPECT_EQ(Control(D, "InspectorPickList")["itemIndex"].Int(), 4);
  Keys({"Down", "Return"});
  D = WaitFor("a radio button", [](const TJson& J) { return ValueOf(J, "ButtonStyle") == "bsRadioButton"; });
  EXPECT_FALSE(Control(D, "InspectorPickList")["visible"].BoolValue);
  EXPECT_EQ(EditorText(D), "bsRadioButton");
  // The outline, chosen in the combo box: dropped by the mouse, moved by keys.
  D = ChooseTarget("Outline");
  D = WaitFor("the outline's properties", [](const TJson& J) { return RowOf(J, "ItemHeight") >= 0; });
  const int TopBefore = Control(D, "Outline")["bounds"]["top"].Int();
  // Its Align, by Alt+Down and the keys of the value list.
  EditRow("Align");
  Keys({"alt+Down"});
  WaitFor("the value list down", [](const TJson& J) { return Control(J, "InspectorPickList")["visible"].BoolValue; });
  // alBottom, alClient, alLeft, alNone, alRight, alTop: from alNone up to alBottom.
  Keys({"Up", "Up", "Up", "Return"});
  D = WaitFor("the outline aligned to the bottom", [](const TJson& J) { return ValueOf(J, "Align") == "alBottom"; });
  EXPECT_GT(Control(D, "Outline")["bounds"]["top"].Int(), TopBefore + 50) << "at the bottom of its column";
}

TEST_F(E2eInspector, ADoubleClickCyclesABoolean) {
  EditRow("Enabled");
  const TScreenRect Ed = ScreenOf(Dump(), "InspectorEditor");
  ClickAt(Ed.Left + 10, Ed.CentreY(), 2);
  TJson D =
      WaitFor("the button disabled", [](const TJson& J) { return !Control(J, "PushButton")["enabled"].BoolValue; });
  EXPECT_EQ(ValueOf(D, "Enabled"), "False");
  EXPECT_EQ(EditorText(D), "False");
}

TEST_F(E2eInspector, FontExpandsAndItsSizeIsTyped) {
  TJson D = EditRow("Font");
  const int Font = RowOf(D, "Font");
  // A click on the name gives the focus back to the list, whose "+" opens the row.
  ClickAt(ClientLeft(D) + 8, RowRect(D, "Font").CentreY());
  WaitFor("the list focused", [](const TJson& J) { return J["focus"].Str() == "Inspector"; });
  Keys({"plus"});
  D = WaitFor("Font expanded", [](const TJson& J) { return RowOf(J, "Size") >= 0; });
  EXPECT_TRUE(InspectorOf(D)["rows"].Items[static_cast<std::size_t>(Font)]["expanded"].BoolValue);
  EXPECT_EQ(InspectorOf(D)["rows"].Items[static_cast<std::size_t>(RowOf(D, "Size"))]["level"].Int(), 1);
  EditRow("Size");
  Retype("12");
  Keys({"Return"});
  D = WaitFor("size 12", [](const TJson& J) { return ValueOf(J, "Size") == "12"; });
}

TEST_F(E2eInspector, ARefusedNumberShowsTheErrorBoxAndKeepsTheOldValue) {
  TJson D = EditRow("Width");
  const std::string Old = ValueOf(D, "Width");
  Retype("12x");
  Keys({"Return"});
  D = WaitFor("the Error box", [](const TJson& J) {
    return !J["messageBoxes"].Items.empty() && J["messageBoxes"].Items[0]["caption"].Str() == "Error";
  });
  Keys({"Return"});
  D = WaitFor("the box answered", [](const TJson& J) { return J["messageBoxes"].Items.empty(); });
  D = WaitFor("the old value shown", [&](const TJson& J) { return EditorText(J) == Old; });
  EXPECT_EQ(ValueOf(D, "Width"), Old);
  EXPECT_EQ(std::to_string(Control(D, "PushButton")["bounds"]["width"].Int()), Old);
}

TEST_F(E2eInspector, TheSplitterIsDraggedWithinItsRange) {
  TJson D = Dump();
  const int X0 = ClientLeft(D);
  const int C = InspectorOf(D)["columnWidth"].Int();
  const int Y = RowRect(D, "Tag").CentreY();
  Xdo({"mousemove", std::to_string(X0 + C), std::to_string(Y)});
  Xdo({"mousedown", "1"});
  Xdo({"mousemove", std::to_string(X0 + C + 60), std::to_string(Y)});
  Xdo({"mouseup", "1"});
  D = WaitFor("the column wider", [&](const TJson& J) { return InspectorOf(J)["columnWidth"].Int() == C + 60; });
  // Past the left edge the bar stays where it was.
  Xdo({"mousemove", std::to_string(X0 + C + 60), std::to_string(Y)});
  Xdo({"mousedown", "1"});
  Xdo({"mousemove", std::to_string(X0 - 40), std::to_string(Y)});
  Xdo({"mouseup", "1"});
  D = WaitFor("the drag ended", [&](const TJson&) { return true; });
  EXPECT_EQ(InspectorOf(Dump())["columnWidth"].Int(), C + 60);
}

TEST_F(E2eInspector, ArrowKeysMoveTheSelectionAndTheEditorFollows) {
  TJson D = EditRow("Left");
  const int Left = RowOf(D, "Left");
  Keys({"Down"});
  D = WaitFor("the next row", [&](const TJson& J) { return InspectorOf(J)["selectedRow"].Int() == Left + 1; });
  const std::string Name = InspectorOf(D)["rows"].Items[static_cast<std::size_t>(Left + 1)]["name"].Str();
  D = WaitFor("the editor on it", [&](const TJson& J) {
    return EditorText(J) == ValueOf(J, Name) && ScreenOf(J, "InspectorEditor").Top == RowRect(J, Name).Top - 1;
  });
  EXPECT_EQ(D["focus"].Str(), "InspectorEditor");
  Keys({"Up", "Up"});
  D = WaitFor("two rows up", [&](const TJson& J) { return InspectorOf(J)["selectedRow"].Int() == Left - 1; });
  WaitFor("the editor follows", [&](const TJson& J) {
    const std::string N = InspectorOf(J)["rows"].Items[static_cast<std::size_t>(Left - 1)]["name"].Str();
    return ScreenOf(J, "InspectorEditor").Top == RowRect(J, N).Top - 1;
  });
}

} // namespace
} // namespace e2e_test
