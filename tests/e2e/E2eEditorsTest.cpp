// The property editors inside the example form's inspector, under real X
// input: the string-list editor opened on a list's Items with the
// inspector's ellipsis button and by keys, lines typed, the Edit menu's
// commands by their shortcuts, closed with Ctrl+Enter and the list's items
// changed; a text file loaded through the real open dialog; and the
// navigator's data source cleared and picked again from the value list.
#include "E2eInspectorSupport.h"

#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace e2e_test {
namespace {

const std::string EditorCaption = "Edit - Items";

std::vector<std::string> ItemsOf(const TJson& D, const std::string& Name) {
  std::vector<std::string> R;
  for (const TJson& Item : Control(D, Name)["items"].Items) R.push_back(Item["text"].Str());
  return R;
}

// The string-list editor's memo and its OK command's caption.
std::string MemoText(const TJson& D) { return Control(D, "Memo")["text"].Str(); }
std::string OkCaption(const TJson& D) {
  const TJson* F = FormCaptioned(D, EditorCaption);
  if (!F) return {};
  for (const TJson& Item : (*F)["mainMenu"]["items"].Items)
    if (Item["name"].Str() == "Ok") return Item["caption"].Str();
  return {};
}

// Whether the navigator's button with this hint is enabled.
bool JumpButtonEnabled(const TJson& D, const std::string& Hint) {
  for (const TJson& B : Control(D, "Jump")["controls"].Items)
    if (B["hint"].Str() == Hint) return B["enabled"].BoolValue;
  throw std::runtime_error("no navigator button " + Hint);
}

class E2eEditors : public E2eInspector {
protected:
  // Waits for the string-list editor with the keyboard in its memo.
  TJson EditorOpen() {
    return WaitFor("the string-list editor open", [](const TJson& J) {
      return FormCaptioned(J, EditorCaption) != nullptr && J["focus"].Str() == "Memo";
    });
  }
  TJson EditorClosed(const std::string& List, const std::vector<std::string>& Items) {
    return WaitFor("the editor closed and the items changed", [&](const TJson& J) {
      return FormCaptioned(J, EditorCaption) == nullptr && ItemsOf(J, List) == Items;
    });
  }
  TJson MemoHolds(const std::string& Text) {
    return WaitFor("the memo holding " + Text, [&](const TJson& J) { return MemoText(J) == Text; });
  }
};

TEST_F(E2eEditors, TheEllipsisOpensTheListEditorWhoseShortcutsEditTheComboBoxsItems) {
  ChooseTarget("Size");
  TJson D = EditRow("Items");
  EXPECT_EQ(ValueOf(D, "Items"), "(TStrings)");
  EXPECT_EQ(EditorText(D), "(TStrings)");
  ASSERT_EQ(ItemsOf(D, "Size"), (std::vector<std::string>{"Letter", "Legal", "A4", "A5"}));
  const TScreenRect Ed = ScreenOf(D, "InspectorEditor");
  ClickAt(Ed.Left + Ed.Width - 5, Ed.CentreY());
  D = EditorOpen();
  EXPECT_EQ(MemoText(D), "Letter\r\nLegal\r\nA4\r\nA5\r\n");
  EXPECT_EQ(OkCaption(D), "&Ok Lines: 4");
  Keys({"ctrl+End"});
  TypeText("B5");
  Keys({"Return"});
  TypeText("C5");
  MemoHolds("Letter\r\nLegal\r\nA4\r\nA5\r\nB5\r\nC5");
  Keys({"shift+Home", "ctrl+x"});
  MemoHolds("Letter\r\nLegal\r\nA4\r\nA5\r\nB5\r\n");
  Keys({"ctrl+Home", "ctrl+v"});
  MemoHolds("C5Letter\r\nLegal\r\nA4\r\nA5\r\nB5\r\n");
  Keys({"ctrl+v"});
  MemoHolds("C5C5Letter\r\nLegal\r\nA4\r\nA5\r\nB5\r\n");
  Keys({"ctrl+z"});
  MemoHolds("C5Letter\r\nLegal\r\nA4\r\nA5\r\nB5\r\n");
  Keys({"Return"});
  D = MemoHolds("C5\r\nLetter\r\nLegal\r\nA4\r\nA5\r\nB5\r\n");
  D = WaitFor("six lines counted", [](const TJson& J) { return OkCaption(J) == "&Ok Lines: 6"; });
  Keys({"ctrl+Return"});
  D = EditorClosed("Size", {"C5", "Letter", "Legal", "A4", "A5", "B5"});
  EXPECT_EQ(ValueOf(D, "Items"), "(TStrings)");
  // The combo box's own list shows them.
  const TScreenRect Box = ScreenOf(D, "Size");
  ClickAt(Box.Left + Box.Width - 8, Box.CentreY());
  D = WaitFor("the size list dropped", [](const TJson& J) { return Control(J, "Size")["droppedDown"].BoolValue; });
  EXPECT_EQ(ItemsOf(D, "Size").front(), "C5");
  Keys({"Escape"});
}

TEST_F(E2eEditors, TheKeyboardOpensTheListEditorOnTheOutlineAndCancelKeepsTheItems) {
  ChooseTarget("Outline");
  // From the combo box on by keys alone: Tab into the list, the row by
  // the arrows, Tab into the row's editor.
  Keys({"Tab"});
  TJson D = WaitFor("the list focused", [](const TJson& J) { return J["focus"].Str() == "Inspector"; });
  const int Row = RowOf(D, "Items");
  ASSERT_GE(Row, 0);
  Keys({"Home"});
  WaitFor("the first row", [](const TJson& J) { return InspectorOf(J)["selectedRow"].Int() == 0; });
  Keys(std::vector<std::string>(static_cast<std::size_t>(Row), "Down"));
  WaitFor("Items selected", [&](const TJson& J) { return InspectorOf(J)["selectedRow"].Int() == Row; });
  Keys({"Tab"});
  D = WaitFor("the editor focused",
              [](const TJson& J) { return J["focus"].Str() == "InspectorEditor" && EditorText(J) == "(TStrings)"; });
  const std::vector<std::string> Before = ItemsOf(D, "Outline");
  ASSERT_FALSE(Before.empty());
  // Ctrl+Space: the File menu's Cancel (Alt+F, C) drops what was typed.
  Keys({"ctrl+space"});
  EditorOpen();
  TypeText("Nuts");
  Keys({"alt+f"});
  WaitFor("the File menu open", [](const TJson& J) { return J["openMenu"]["tracking"].BoolValue; });
  Keys({"c"});
  D = EditorClosed("Outline", Before);
  EXPECT_EQ(D["focus"].Str(), "InspectorEditor") << "back in the inspector";
  // Alt+Down: the Edit menu's Select All (Alt+E, L), lines typed in place.
  Keys({"alt+Down"});
  EditorOpen();
  Keys({"alt+e"});
  WaitFor("the Edit menu open", [](const TJson& J) { return J["openMenu"]["tracking"].BoolValue; });
  Keys({"l"});
  WaitFor("all selected",
          [](const TJson& J) { return Control(J, "Memo")["selLength"].Int() == static_cast<int>(MemoText(J).size()); });
  TypeText("Roots");
  Keys({"Return"});
  TypeText("Seeds");
  MemoHolds("Roots\r\nSeeds");
  Keys({"ctrl+Return"});
  D = EditorClosed("Outline", {"Roots", "Seeds"});
  EXPECT_EQ(D["focus"].Str(), "InspectorEditor");
}

TEST_F(E2eEditors, ATextFileIsLoadedThroughTheRealOpenDialog) {
  const std::string File = Temp / "sizes.txt";
  std::ofstream(File, std::ios::binary) << "B4\nB5\nTabloid\n";
  ChooseTarget("Size");
  EditRow("Items");
  Keys({"alt+Down"});
  EditorOpen();
  // File, Load... by its accelerators.
  Keys({"alt+f"});
  WaitFor("the File menu open", [](const TJson& J) { return J["openMenu"]["tracking"].BoolValue; });
  Keys({"l"});
  WaitFor("the open dialog", [](const TJson& J) { return FormCaptioned(J, "Open") != nullptr; });
  // The file name field has the focus: the name typed, Enter opens it.
  TypeText(File);
  Keys({"Return"});
  TJson D = MemoHolds("B4\r\nB5\r\nTabloid\r\n");
  EXPECT_EQ(FormCaptioned(D, "Open"), nullptr) << "the dialog is gone";
  EXPECT_EQ(D["activeForm"].Str(), "StrEditDlg");
  EXPECT_EQ(OkCaption(D), "&Ok Lines: 3");
  Keys({"ctrl+Return"});
  EditorClosed("Size", {"B4", "B5", "Tabloid"});
}

TEST_F(E2eEditors, TheNavigatorsDataSourceIsClearedAndPickedFromTheValueList) {
  ChooseTarget("Jump");
  TJson D = EditRow("DataSource");
  ASSERT_EQ(ValueOf(D, "DataSource"), "RecordsSource");
  ASSERT_TRUE(JumpButtonEnabled(D, "Next"));
  // An empty name clears the reference: the navigator has nothing to move.
  Retype("");
  Keys({"Return"});
  D = WaitFor("no data source", [](const TJson& J) { return ValueOf(J, "DataSource").empty(); });
  D = WaitFor("the navigator idle", [](const TJson& J) { return !JumpButtonEnabled(J, "Next"); });
  // The value button drops the components that fit: the one data source.
  const TScreenRect Ed = ScreenOf(D, "InspectorEditor");
  ClickAt(Ed.Left + Ed.Width - 5, Ed.CentreY());
  D = WaitFor("the value list down",
              [](const TJson& J) { return Control(J, "InspectorPickList")["visible"].BoolValue; });
  EXPECT_EQ(ItemsOf(D, "InspectorPickList"), std::vector<std::string>{"RecordsSource"});
  Keys({"Down", "Return"});
  D = WaitFor("the data source again", [](const TJson& J) { return ValueOf(J, "DataSource") == "RecordsSource"; });
  EXPECT_EQ(EditorText(D), "RecordsSource");
  WaitFor("the navigator working", [](const TJson& J) { return JumpButtonEnabled(J, "Next"); });
}

TEST_F(E2eEditors, AWrongNameIsRefusedInTheErrorBoxAndTheDataSourceKept) {
  ChooseTarget("Jump");
  EditRow("DataSource");
  // Records is a component of the form, but a data set, not a data source.
  Retype("Records");
  Keys({"Return"});
  WaitFor("the Error box", [](const TJson& J) {
    return !J["messageBoxes"].Items.empty() && J["messageBoxes"].Items[0]["caption"].Str() == "Error";
  });
  Keys({"Return"});
  TJson D = WaitFor("the old value shown",
                    [](const TJson& J) { return J["messageBoxes"].Items.empty() && EditorText(J) == "RecordsSource"; });
  EXPECT_EQ(ValueOf(D, "DataSource"), "RecordsSource");
  EXPECT_TRUE(JumpButtonEnabled(D, "Next"));
}

} // namespace
} // namespace e2e_test
