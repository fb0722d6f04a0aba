// The state dump of the running forms: valid JSON whatever the texts hold,
// and every member the end-to-end tests read.
#include "DesignerTestSupport.h"
#include "JsonReader.h"

#include "apps/designer/probe/StateDump.h"
#include "platform/core/SafeFile.h"

#include <filesystem>

namespace designer_test {
namespace {

using StateDumpTest = DesignerTest;

TEST_F(StateDumpTest, FormsControlsAndTheirPlaces) {
  // The number passed in comes back as the dump's sequence, by which a reader can tell a new dump
  // from an old one.
  const TJson D = ParseJson(DumpState(7));
  EXPECT_EQ(D["sequence"].Int(), 7);
  EXPECT_EQ(D["activeForm"].Str(), "MainForm");
  EXPECT_EQ(D["focus"].Str(), "Expression") << "the main form starts in the expression field";
  ASSERT_EQ(D["forms"].Items.size(), 1u);
  const TJson& F = D["forms"].Items[0];
  EXPECT_EQ(F["class"].Str(), "TMainForm");
  EXPECT_EQ(F["caption"].Str(), "Zelmar Designer");
  EXPECT_TRUE(F["visible"].BoolValue);

  const TJson* Outline = FindNamed(D, "Outline");
  ASSERT_NE(Outline, nullptr);
  EXPECT_EQ((*Outline)["class"].Str(), "TUniList");
  TControl* L = Example()->Outline();
  // The origin of the client area, which a border can move right of the window's own left edge;
  // hence the comparison below is "not greater" rather than "equal".
  const TPoint Origin = L->ClientToScreen({0, 0});
  const TJson& Screen = (*Outline)["screen"];
  TRect W;
  GetWindowRect(Example()->Outline()->Handle(), W);
  EXPECT_EQ(Screen["left"].Int(), W.Left);
  EXPECT_EQ(Screen["top"].Int(), W.Top);
  EXPECT_EQ(Screen["width"].Int(), L->GetWidth());
  EXPECT_LE(Screen["left"].Int(), Origin.X) << "the window's rectangle holds its client area";
  EXPECT_EQ((*Outline)["bounds"]["left"].Int(), L->GetLeft());

  const TJson* Label = FindNamed(D, "Status");
  ASSERT_NE(Label, nullptr);
  // A label has no window to ask for a rectangle, so the expected place is worked out from its
  // client origin.
  const TPoint LabelAt = Example()->Status()->ClientToScreen({0, 0});
  EXPECT_EQ((*Label)["screen"]["left"].Int(), LabelAt.X) << "a windowless control is placed by its parent";
  EXPECT_EQ((*Label)["screen"]["top"].Int(), LabelAt.Y);
}

TEST_F(StateDumpTest, ListItemsWithTheirRecords) {
  const TJson D = ParseJson(DumpState(0));
  const TJson& Items = (*FindNamed(D, "Outline"))["items"];
  ASSERT_GE(Items.Items.size(), 5u);
  const TJson& Fruit = Items.Items[0];
  EXPECT_EQ(Fruit["text"].Str(), "Fruit");
  EXPECT_EQ(Fruit["record"]["level"].Int(), 0);
  std::vector<std::string> States;
  for (const TJson& S : Fruit["record"]["states"].Items) States.push_back(S.Str());
  // Compared as a whole vector, so the order of the state names counts as well as their presence.
  EXPECT_EQ(States, (std::vector<std::string>{"expanded", "canExpand", "canCollapse"}));
  // The item after Fruit and one level below it: Fruit has level 0, Apple level 1.
  const TJson& Apple = Items.Items[1];
  EXPECT_EQ(Apple["text"].Str(), "Apple");
  EXPECT_EQ(Apple["record"]["checkState"].Str(), "checked");
  EXPECT_EQ(Apple["record"]["level"].Int(), 1);
  EXPECT_EQ(Apple["record"]["spare"].Int(), 1) << "the node number of the table";
  EXPECT_EQ(Items.Items[2]["record"]["checkState"].Str(), "unchecked");
  // ItemRect is relative to the list's client area, so its corner is converted to the screen
  // before it is compared with the dump. The height needs no conversion.
  TRect R = Example()->Outline()->ItemRect(2);
  const TPoint P = Example()->Outline()->ClientToScreen({R.Left, R.Top});
  EXPECT_EQ(Items.Items[2]["screen"]["left"].Int(), P.X) << "each item's place on the screen";
  EXPECT_EQ(Items.Items[2]["screen"]["top"].Int(), P.Y);
  EXPECT_EQ(Items.Items[2]["screen"]["height"].Int(), R.Height());

  const TJson& Size = *FindNamed(D, "Size");
  EXPECT_EQ(Size["itemIndex"].Int(), 2);
  EXPECT_EQ(Size["items"].Items.size(), 4u);
  EXPECT_FALSE(Size["items"].Items[0].Has("record")) << "only an outline list has records";
  EXPECT_FALSE(Size["items"].Items[0].Has("screen")) << "a combo box's items have no place of their own";
  EXPECT_FALSE(Size["droppedDown"].BoolValue);
}

TEST_F(StateDumpTest, ButtonsAndTheFloatingList) {
  Example()->StartStop()->SetChecked(true);
  Example()->Button(UniButton::bs3State)->SetCheckState(UniButton::cbGrayed);
  const TJson D = ParseJson(DumpState(0));
  const TJson& S = *FindNamed(D, "StartStop");
  EXPECT_EQ(S["class"].Str(), "TStartButton");
  // The button was checked above, so its caption is the one for the running state and caption2
  // holds the other.
  EXPECT_EQ(S["caption"].Str(), "Stop");
  EXPECT_EQ(S["caption2"].Str(), "Start");
  EXPECT_EQ(S["checkState"].Str(), "checked");
  EXPECT_EQ((*FindNamed(D, "ThreeState"))["checkState"].Str(), "grayed");
  EXPECT_FALSE(FindNamed(D, "Buttons")->Has("checkState")) << "a group box has no check state";

  // The list is opened and the messages pumped before a second dump is taken; D was parsed from
  // text written earlier and cannot show the change.
  Example()->FruitButton()->DropDown();
  Pump();
  const TJson D2 = ParseJson(DumpState(1));
  const TJson& Drop = *FindNamed(D2, "FruitButton");
  EXPECT_TRUE(Drop["droppedDown"].BoolValue);
  // Opening the list chooses nothing: its first item is current (itemIndex 0), yet the button's
  // choice is still empty.
  EXPECT_EQ(Drop["choice"].Str(), "");
  const TJson& List = *FindNamed(D2, "FloatingList");
  EXPECT_EQ(List["class"].Str(), "TPopupListBox");
  EXPECT_TRUE(List["visible"].BoolValue);
  EXPECT_EQ(List["itemIndex"].Int(), 0);
  // With y equal to the button's height this is the first row of pixels under the button, so the
  // list's top edge touches the button's bottom edge.
  const TPoint Below = Example()->FruitButton()->ClientToScreen({0, Example()->FruitButton()->GetHeight()});
  EXPECT_EQ(List["screen"]["left"].Int(), Below.X) << "the list lives on the desktop";
  EXPECT_EQ(List["screen"]["top"].Int(), Below.Y);
}

TEST_F(StateDumpTest, TextsWithQuotesControlCharactersAndStrayBytesStayValid) {
  // A quote, a backslash, control characters and a two-byte UTF-8 letter, which must all survive
  // the way through JSON unchanged. A hex escape takes every hex digit that follows, so the space
  // after \x01 also ends it.
  const std::string Text = "say \"hi\"\\ \x01 tab\t caf\xC3\xA9";
  Example()->Calc().Edit()->SetText(Text);
  // The byte FF occurs nowhere in valid UTF-8. The dump is expected to hold U+FFFD in its place,
  // the bytes EF BF BD, while the text around it stays.
  Example()->Report("bad \xFF byte");
  const TJson D = ParseJson(DumpState(0));
  EXPECT_EQ((*FindNamed(D, "Expression"))["caption"].Str(), Text);
  EXPECT_EQ((*FindNamed(D, "Status"))["caption"].Str(), "bad \xEF\xBF\xBD byte");
  // The text also went through the calculator as an expression, where its first word is read as a
  // name that is not known.
  EXPECT_EQ((*FindNamed(D, "ExpressionResult"))["caption"].Str(), "Unknown function or variable \"say\".");
}

TEST_F(StateDumpTest, TheFileIsReplacedWholeAndAFailureRaises) {
  const std::string Path = ::testing::TempDir() + "/designer-state.json";
  WriteStateFile(Path, 3);
  EXPECT_EQ(ParseJson(ReadFileText(Path))["sequence"].Int(), 3);
  // Written again over the existing file: reading 4 back shows that the old dump was replaced, and
  // parsing it shows that nothing of the old text is left behind.
  WriteStateFile(Path, 4);
  EXPECT_EQ(ParseJson(ReadFileText(Path))["sequence"].Int(), 4);
  std::filesystem::remove(Path);
  EXPECT_THROW(WriteStateFile("/nonexistent-folder/state.json", 5), Exception);
}

} // namespace
} // namespace designer_test
