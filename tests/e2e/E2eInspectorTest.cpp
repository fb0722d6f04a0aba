// The example form's inspector under real X input: a caption typed into
// the in-place editor changes the button on the screen, values chosen
// from the drop-down list, a Boolean cycled by a double click, a font
// expanded and its size typed, a refused number reported in the "Error"
// box with the old value kept, the splitter dragged, and the arrow keys
// moving the selection with the editor following.
#include "E2eSupport.h"

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

namespace e2e_test {
namespace {

const TJson& InspectorOf(const TJson& D) { return Control(D, "Inspector"); }

// The row named Name: its index, or -1.
int RowOf(const TJson& D, const std::string& Name) {
  const TJson& Rows = InspectorOf(D)["rows"];
  for (std::size_t I = 0; I < Rows.Items.size(); ++I)
    if (Rows.Items[I]["name"].Str() == Name) return static_cast<int>(I);
  return -1;
}
std::string ValueOf(const TJson& D, const std::string& Name) {
  const int I = RowOf(D, Name);
  if (I < 0) throw std::runtime_error("no row " + Name);
  return InspectorOf(D)["rows"].Items[static_cast<std::size_t>(I)]["value"].Str();
}
// The client area's left edge: where the rows start.
int ClientLeft(const TJson& D) { return RectOf(InspectorOf(D)["items"].Items[0]["screen"]).Left; }
// Where row Name is on the screen (it must be in view).
TScreenRect RowRect(const TJson& D, const std::string& Name) {
  const int I = RowOf(D, Name);
  if (I < 0) throw std::runtime_error("no row " + Name);
  return RectOf(InspectorOf(D)["items"].Items[static_cast<std::size_t>(I)]["screen"]);
}

class E2eInspector : public E2eTest {
protected:
  // Selects row Name as a person would: a click on the first row's name,
  // the Down key until the row is reached (the list scrolls it into view),
  // then a click on its value, which gives the editor the focus.
  TJson EditRow(const std::string& Name) {
    TJson D = Dump();
    // A row in view: the first whose top is inside the list.
    const TScreenRect List = ScreenOf(D, "Inspector");
    const TJson& Items = InspectorOf(D)["items"];
    std::size_t Shown = 0;
    while (Shown + 1 < Items.Items.size() && RectOf(Items.Items[Shown]["screen"]).Top < List.Top) ++Shown;
    ClickAt(ClientLeft(D) + 8, RectOf(Items.Items[Shown]["screen"]).CentreY());
    D = WaitFor("a row selected", [&](const TJson& J) { return InspectorOf(J)["selectedRow"].Int() >= 0; });
    Keys({"Home"});
    D = WaitFor("the first row selected", [&](const TJson& J) { return InspectorOf(J)["selectedRow"].Int() == 0; });
    const int Target = RowOf(D, Name);
    if (Target < 0) throw std::runtime_error("no row " + Name);
    std::vector<std::string> Downs(static_cast<std::size_t>(Target), "Down");
    if (!Downs.empty()) Keys(Downs);
    D = WaitFor(Name + " selected", [&](const TJson& J) { return InspectorOf(J)["selectedRow"].Int() == Target; });
    const TScreenRect R = RowRect(D, Name);
    ClickAt(ClientLeft(D) + InspectorOf(D)["columnWidth"].Int() + 30, R.CentreY());
    return WaitFor("the editor focused on " + Name,
                   [](const TJson& J) { return J["focus"].Str() == "InspectorEditor"; });
  }
  std::string Target(const TJson& D) {
    const TJson& Box = Control(D, "InspectorTarget");
    return Box["items"].Items[static_cast<std::size_t>(Box["itemIndex"].Int())]["text"].Str();
  }
  // Replaces the editor's text by typing.
  void Retype(const std::string& Text) {
    Keys({"End", "shift+Home", "BackSpace"});
    TypeText(Text);
  }
  std::string EditorText(const TJson& D) { return Control(D, "InspectorEditor")["text"].Str(); }
};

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
  const TScreenRect Box = ScreenOf(D, "InspectorTarget");
  ClickAt(Box.Left + Box.Width - 8, Box.CentreY());
  WaitFor("the combo box dropped",
          [](const TJson& J) { return Control(J, "InspectorTarget")["droppedDown"].BoolValue; });
  const TJson& Items = Control(D, "InspectorTarget")["items"];
  int Outline = -1;
  for (std::size_t I = 0; I < Items.Items.size(); ++I)
    if (Items.Items[I]["text"].Str() == "Outline") Outline = static_cast<int>(I);
  ASSERT_GE(Outline, 0);
  const int From = Control(D, "InspectorTarget")["itemIndex"].Int();
  std::vector<std::string> Steps(static_cast<std::size_t>(std::abs(Outline - From)), Outline > From ? "Down" : "Up");
  Keys(Steps);
  Keys({"Return"});
  D = WaitFor("the outline's properties",
              [&](const TJson& J) { return Target(J) == "Outline" && RowOf(J, "ItemHeight") >= 0; });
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
