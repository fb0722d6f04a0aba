// The unit's editors inside the run-time inspector: a TPropListBox on a
// form of its own, its designer's root the test form, PropCtrl started
// after Sed as the package starts them. Rows are chosen and edited with
// the mouse and keys through the in-place editor; dialogs and boxes are
// answered by script.
#include "EditorsTestSupport.h"

#include "package/Uni.h"
#include "platform/window/Focus.h"
#include "platform/window/Input.h"
#include "platform/window/MessageBox.h"
#include "platform/window/VirtualKeys.h"
#include "propctrl/PropListBox.h"

namespace zelmar_test {
namespace {

using PropCtrl::TPropEditor;
using PropCtrl::TPropListBox;
using Sed::TStrEditDlg;

// Drives the property editors through a live inspector the way a user would, and checks both the
// edited component and the text the row shows afterwards. Each test selects components in List,
// and where a value is edited, EditRow brings the row's in-place editor into focus before keys are
// sent or its button is clicked. Whatever opens a modal window blocks until that window closes, so
// its script or answer has to be queued first, through InWindow, ScriptDialogAnswer or
// ScriptMessageBoxAnswer. The inspector form is built on top of the base fixture's components and
// goes away before them.
class InspectorEditorsTest : public TEditorsTest {
protected:
  void SetUp() override {
    // The base fixture runs first because Form1, which the designer is given below, comes from it,
    // and PropCtrl starts only after Uni.
    TEditorsTest::SetUp();
    Uni::Initialize();
    PropCtrl::Initialize();
    InspectorForm = new TForm(nullptr);
    InspectorForm->SetName("InspectorForm");
    InspectorForm->SetBounds(480, 40, 300, 420);
    List = new TPropListBox(InspectorForm);
    List->SetName("Inspector");
    List->SetAlign(alClient);
    List->SetParent(InspectorForm);
    List->GetDesigner()->SetForm(Form1);
    InspectorForm->Show();
    Pump();
  }
  void TearDown() override {
    // The steps of SetUp are undone in reverse, so the inspector and its editors are destroyed
    // while PropCtrl is still running, and the base fixture's components outlive the list that
    // shows them.
    delete InspectorForm;
    InspectorForm = nullptr;
    PropCtrl::Finalize();
    Uni::Finalize();
    TEditorsTest::TearDown();
  }

  TPropEditor* Ed() const { return List->Editor(); }
  int Row(const std::string& Name) const { return List->GetItems()->IndexOf(Name); }
  std::string ValueOf(const std::string& Name) const {
    const int I = Row(Name);
    // A missing row gives a marker text instead of passing -1 to GetProps, so a comparison fails
    // with a readable value.
    return I < 0 ? "<no row>" : List->GetProps(I)->GetValue();
  }
  static void ClickAt(TControl* C, int X, int Y) {
    const TPoint P = C->ClientToScreen({X, Y});
    InputMouseButton(VK_LBUTTON, true, P.X, P.Y);
    InputMouseButton(VK_LBUTTON, false, P.X, P.Y);
    Pump();
  }
  // The row chosen by a click on its name, then a click on its value,
  // which gives the in-place editor the keyboard focus.
  void EditRow(const std::string& Name) {
    const int I = Row(Name);
    ASSERT_GE(I, 0) << Name;
    // Scrolling comes before ItemRect because it moves the rows, and a rectangle taken earlier
    // would point the clicks at another row. X 5 lies in the name column, and column width plus 20
    // lies in the value column.
    List->SetTopIndex(I);
    const TRect R = List->ItemRect(I);
    ClickAt(List, 5, R.Top + 3);
    ClickAt(List, List->GetColumnWidth() + 20, R.Top + 3);
    ASSERT_EQ(List->GetItemIndex(), I) << Name;
    ASSERT_TRUE(Ed()->GetVisible()) << Name;
    // An ASSERT here leaves only this helper and the calling test goes on. The focus check matters
    // because the keys that follow go to whichever control has the focus.
    ASSERT_EQ(GetFocus(), Ed()->Handle()) << Name;
  }
  void ClickTheButton() {
    TSpeedButton* B = Ed()->Button();
    ASSERT_TRUE(B->GetVisible());
    ClickAt(B, B->GetWidth() / 2, B->GetHeight() / 2);
  }
  // VirtualKey pressed and released while Alt is held, all queued at once
  // as a person's keys reach the window.
  static void AltKey(UINT VirtualKey) {
    InputKey(VK_MENU, true);
    InputKey(VirtualKey, true);
    InputKey(VirtualKey, false);
    InputKey(VK_MENU, false);
    Pump();
  }
  void Retype(const std::string& Text) {
    // Deleting the selected text as a step of its own makes Retype("") work: typing nothing over a
    // selection would leave the old text.
    Ed()->SelectAll();
    Key(VK_DELETE);
    Type(Text);
  }
  std::vector<std::string> PickListItems() const {
    std::vector<std::string> R;
    TStrings* Items = List->GetPickList()->GetItems();
    for (int I = 0; I < Items->Count(); ++I) R.push_back(Items->Strings(I));
    return R;
  }
  // Runs Script in the string-list editor, the next modal window.
  static void InWindow(std::function<void(TStrEditDlg&)> Script) {
    // Script is moved into the stored callback, but what it captures by reference must live until
    // the window has closed. The ASSERT leaves the callback before Script runs if another kind of
    // form turns up.
    OnModal([Script = std::move(Script)](TCustomForm& Form) {
      auto* Dlg = dynamic_cast<TStrEditDlg*>(&Form);
      ASSERT_NE(Dlg, nullptr) << "the modal window is the string-list editor";
      Script(*Dlg);
    });
  }

  TForm* InspectorForm = nullptr;
  TPropListBox* List = nullptr;
};

// Tags that the in-place editor's button carries, telling a row with a drop-down list from one
// that opens a dialog.
constexpr int GlyphValueList = 2, GlyphDialog = 3;

TEST_F(InspectorEditorsTest, TheEllipsisOpensTheListEditorAndTheTextComesBack) {
  ListBox1->GetItems()->SetText("one\ntwo\n");
  List->Select(ListBox1);
  EXPECT_NE(dynamic_cast<Sed::TStringsProperty*>(List->GetProps(Row("Items"))), nullptr);
  EXPECT_EQ(ValueOf("Items"), "(TStrings)");
  EditRow("Items");
  EXPECT_EQ(Ed()->GetText(), "(TStrings)");
  EXPECT_EQ(Ed()->Button()->GetTag(), GlyphDialog);
  std::string Caption, Text, Ok;
  InWindow([&](TStrEditDlg& Dlg) {
    Caption = Dlg.GetCaption();
    Text = Dlg.Memo->GetText();
    Ok = Dlg.Ok->GetCaption();
    // The caret starts on the first line, so End stops after "one" and the typed break puts
    // "three" between the two old lines.
    Key(VK_END);
    Type("\nthree");
    CtrlKey(VK_RETURN);
  });
  ClickTheButton();
  EXPECT_EQ(Caption, "Edit - Items");
  // Captured before typing, so it is still the two old lines. The memo separates lines with CRLF
  // where the list's own Text uses LF.
  EXPECT_EQ(Text, "one\r\ntwo\r\n");
  EXPECT_EQ(Ok, "&Ok Lines: 2");
  EXPECT_EQ(ListBox1->GetItems()->Text(), "one\nthree\ntwo\n");
  EXPECT_EQ(ValueOf("Items"), "(TStrings)");
  EXPECT_EQ(Ed()->GetText(), "(TStrings)") << "the row shows its value again";
  EXPECT_EQ(List->GetItemIndex(), Row("Items"));
}

TEST_F(InspectorEditorsTest, TheKeyboardOpensTheListEditorAndCancelKeepsTheItems) {
  Memo1->GetLines()->SetText("first\n");
  List->Select(Memo1);
  EditRow("Lines");
  // Ctrl+Space and Alt+Down open the dialog; the Cancel command drops the text.
  InWindow([&](TStrEditDlg& Dlg) {
    Type("dropped ");
    Dlg.Cancel2->Click();
  });
  CtrlKey(VK_SPACE);
  EXPECT_EQ(Memo1->GetLines()->Text(), "first\n");
  EXPECT_FALSE(HasFatalFailure());
  int Opened = 0;
  InWindow([&](TStrEditDlg&) {
    ++Opened;
    Key(VK_END);
    Type(" and second");
    CtrlKey(VK_RETURN);
  });
  AltKey(VK_DOWN);
  EXPECT_EQ(Opened, 1);
  EXPECT_EQ(Memo1->GetLines()->Text(), "first and second\n");
}

TEST_F(InspectorEditorsTest, TwoSelectedListsBothGetTheEditedText) {
  ListBox1->GetItems()->SetText("first\n");
  ListBox2->GetItems()->SetText("second\n");
  List->Select(ListBox1);
  List->SelectAdd(ListBox2);
  EXPECT_LT(Row("PopupMenu"), 0) << "a reference is not offered for two at once";
  EditRow("Items");
  std::string Text;
  InWindow([&](TStrEditDlg& Dlg) {
    Text = Dlg.Memo->GetText();
    Key(VK_END);
    Type(" of two");
    CtrlKey(VK_RETURN);
  });
  ClickTheButton();
  EXPECT_EQ(Text, "first\r\n") << "the first one's text";
  EXPECT_EQ(ListBox1->GetItems()->Text(), "first of two\n");
  // The second list is overwritten whole rather than edited line by line: its "second" is gone and
  // it holds the first one's edited text.
  EXPECT_EQ(ListBox2->GetItems()->Text(), "first of two\n");
}

TEST_F(InspectorEditorsTest, AReferenceOffersOnlyFittingComponentsAndAnEmptyNameClears) {
  List->Select(Memo1);
  EXPECT_NE(dynamic_cast<Sed::TComponentProperty*>(List->GetProps(Row("PopupMenu"))), nullptr)
      << "the row has the unit's editor";
  EditRow("PopupMenu");
  EXPECT_EQ(Ed()->Button()->GetTag(), GlyphValueList);
  ClickTheButton();
  ASSERT_TRUE(List->GetPickList()->GetVisible());
  // Not the main menu, though it is a menu too.
  EXPECT_EQ(PickListItems(), (std::vector<std::string>{"PopupMenu1", "PopupMenu2"}));
  Key(VK_DOWN);
  Key(VK_DOWN);
  Key(VK_RETURN);
  EXPECT_FALSE(List->GetPickList()->GetVisible());
  EXPECT_EQ(Memo1->GetPopupMenu(), PopupMenu2);
  EXPECT_EQ(Ed()->GetText(), "PopupMenu2");
  Retype("popupmenu1"); // the designer ignores letter case
  Key(VK_RETURN);
  EXPECT_EQ(Memo1->GetPopupMenu(), PopupMenu1);
  // The row shows the component's own spelling of its name, not the typed one.
  EXPECT_EQ(Ed()->GetText(), "PopupMenu1");
  Retype("");
  Key(VK_RETURN);
  EXPECT_EQ(Memo1->GetPopupMenu(), nullptr);
  EXPECT_EQ(Ed()->GetText(), "");
  EXPECT_TRUE(MessageBoxLog().empty());
}

TEST_F(InspectorEditorsTest, AWrongNameIsRefusedInTheErrorBoxAndTheOldValueKept) {
  Memo1->SetPopupMenu(PopupMenu1);
  List->Select(Memo1);
  EditRow("PopupMenu");
  // The first two name components of a class that does not fit, the last names none; all three are
  // refused alike.
  for (const char* Wrong : {"MainMenu1", "ListBox2", "Nobody"}) {
    SCOPED_TRACE(Wrong);
    ClearMessageBoxLog();
    ScriptMessageBoxAnswer(IDOK);
    Retype(Wrong);
    Key(VK_RETURN);
    ASSERT_EQ(MessageBoxLog().size(), 1u);
    EXPECT_EQ(MessageBoxLog()[0].Caption, "Error");
    EXPECT_NE(MessageBoxLog()[0].Text.find("Invalid property value"), std::string::npos) << MessageBoxLog()[0].Text;
    EXPECT_EQ(Memo1->GetPopupMenu(), PopupMenu1);
    EXPECT_EQ(Ed()->GetText(), "PopupMenu1");
  }
}

TEST_F(InspectorEditorsTest, AReferenceOpensIntoTheComponentsPropertiesWithoutEvents) {
  Memo1->SetPopupMenu(PopupMenu1);
  List->Select(Memo1);
  const int I = Row("PopupMenu");
  ASSERT_GE(I, 0);
  List->Expand(I);
  Pump();
  std::vector<std::string> Subs;
  // Sub-rows follow their parent directly at a deeper level, so the first row back at the parent's
  // level, or the end of the list, stops the walk.
  for (int R = I + 1; R < List->GetItems()->Count() && List->GetItemInfo(R).Level > List->GetItemInfo(I).Level; ++R)
    Subs.push_back(List->GetItems()->Strings(R));
  EXPECT_EQ(Subs, (std::vector<std::string>{"Name", "Tag", "Alignment", "AutoPopup"}));
  EditRow("AutoPopup");
  Retype("False");
  Key(VK_RETURN);
  EXPECT_FALSE(PopupMenu1->GetAutoPopup()) << "a sub-row edits the referenced component";
}

TEST_F(InspectorEditorsTest, OnlyTheFileNameRowGetsTheFileDialog) {
  WriteFile(In("chosen.txt"), "x");
  OpenDialog1->SetFileName(In("old.txt"));
  List->Select(OpenDialog1);
  for (const char* Other : {"DefaultExt", "Filter", "Title"}) {
    SCOPED_TRACE(Other);
    EditRow(Other);
    EXPECT_FALSE(Ed()->Button()->GetVisible());
  }
  EditRow("FileName");
  EXPECT_NE(dynamic_cast<Sed::TFileNameProperty*>(Ed()->GetProp()), nullptr);
  EXPECT_EQ(Ed()->Button()->GetTag(), GlyphDialog);
  EXPECT_FALSE(Ed()->GetReadOnly()) << "the name may still be typed";
  // A cancelled dialog changes nothing.
  ScriptDialogAnswer(TDialogAnswer::Cancel());
  ClickTheButton();
  EXPECT_EQ(DialogLog().size(), 1u);
  EXPECT_EQ(OpenDialog1->GetFileName(), In("old.txt"));
  EXPECT_EQ(Ed()->GetText(), In("old.txt"));
  // A bare name is answered, yet the property receives the full path in the test folder.
  ScriptDialogAnswer(TDialogAnswer::File("chosen.txt"));
  ClickTheButton();
  ASSERT_EQ(DialogLog().size(), 2u);
  EXPECT_EQ(DialogLog()[1].FileName, "old.txt") << "the dialog starts from the current name";
  EXPECT_EQ(OpenDialog1->GetFileName(), In("chosen.txt"));
  EXPECT_EQ(Ed()->GetText(), In("chosen.txt"));
  // Typed, it is a plain string.
  Retype("typed.txt");
  Key(VK_RETURN);
  EXPECT_EQ(OpenDialog1->GetFileName(), "typed.txt");
}

} // namespace
} // namespace zelmar_test
