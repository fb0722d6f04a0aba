// The designer's commands as a person gives them: the prompt before a
// change is lost, and the Edit keys, which go to the inspector's edit
// while it has the focus and to the design otherwise.
#include "ShellTestSupport.h"

#include "../Process.h"
#include "apps/designer/design/DesignSurface.h"
#include "apps/designer/shell/DesignerForm.h"
#include "apps/designer/shell/Desk.h"
#include "apps/designer/shell/Palette.h"
#include "platform/controls/dialogs/DialogHost.h"
#include "platform/controls/menus/MenuItem.h"
#include "platform/controls/menus/ShortCuts.h"
#include "platform/controls/stdctrls/ButtonControl.h"
#include "platform/window/Focus.h"
#include "platform/window/Window.h"
#include "platform/window/native/Clipboard.h"
#include "propctrl/PropListBox.h"

#include <fstream>

namespace shell_test {
namespace {

using designer::TDesignerForm;
using designer_test::ReadWholeFile;
using designer_test::TTempDir;

// Each test gets a new designer with an empty form, driven by keys, clicks and direct calls.
// Message boxes and file dialogs are answered from a script, so an answer has to be queued before
// the command that asks.
class DesignerCommandsTest : public ShellTest {
protected:
  void SetUp() override {
    ShellTest::SetUp();
    // Done before and after each test, because the scripted answers and the box log do not belong
    // to the fixture and the tests count the boxes from zero.
    ResetDialogHost();
    // The path lies in the test's own temporary folder, so whatever the designer keeps there is
    // gone after the test.
    D = new TDesignerForm(nullptr, Temp / "recent");
    Application->SetMainForm(D);
    D->Show();
    Pump();
  }
  void TearDown() override {
    // The form is deleted before the base class takes down what it runs on. Temp is a member and
    // is removed later still.
    delete D;
    ResetDialogHost();
    ShellTest::TearDown();
  }
  // A change of the design, as the palette's Enter makes one.
  void Change() {
    // The new button becomes the selected component and gets the first free name, Button1; several
    // tests rely on both.
    ASSERT_NE(D->Surface()->DropComponent(TButton::ClassInfo()), nullptr);
    ASSERT_TRUE(D->Modified());
  }
  // The index of a property in the inspector's list, or -1 when it is not shown. The list follows
  // the selection, so an index is good only until the selection changes. Rows without a property
  // are passed over.
  int Row(const std::string& Name) const {
    PropCtrl::TPropListBox* L = D->Inspector();
    for (int I = 0; I < L->GetItems()->Count(); ++I)
      if (L->GetProps(I) && L->GetProps(I)->GetName() == Name) return I;
    return -1;
  }
  // The keyboard focus in the inspector's edit on row Name, as a click in
  // the value column puts it there.
  void EditRow(const std::string& Name) {
    PropCtrl::TPropListBox* L = D->Inspector();
    const int I = Row(Name);
    ASSERT_GE(I, 0) << Name;
    // Scrolled first, since the row's rectangle depends on the top index and the clicks must land
    // on a visible row.
    L->SetTopIndex(I);
    const TRect R = L->ItemRect(I);
    // The first click falls in the name column and picks the row; the second, 20 pixels past the
    // column's width, falls in the value column and puts the focus in the edit.
    Click(At(L, 5, R.Top + 3));
    Click(At(L, L->GetColumnWidth() + 20, R.Top + 3));
    ASSERT_EQ(GetFocus(), L->Editor()->Handle()) << Name;
  }

  TTempDir Temp;
  TDesignerForm* D = nullptr;
};

TEST_F(DesignerCommandsTest, NewAsksBeforeAChangeIsLostAndCancelKeepsIt) {
  Change();
  TForm* Before = D->Designed();
  ScriptMessageBoxAnswer(IDCANCEL);
  Chord(VK_CONTROL, 'N');
  ASSERT_EQ(MessageBoxLog().size(), 1u);
  EXPECT_EQ(MessageBoxLog().back().Text, "Save changes to Untitled?");
  // The type also carries bits such as the icon; the mask leaves just the set of buttons.
  EXPECT_EQ(MessageBoxLog().back().Type & MB_TYPEMASK, MB_YESNOCANCEL);
  // The same pointer means the form was not replaced, and the one component is the button dropped
  // by Change.
  EXPECT_EQ(D->Designed(), Before);
  EXPECT_EQ(D->Designed()->ComponentCount(), 1);
  // No: the change goes.
  ScriptMessageBoxAnswer(IDNO);
  Chord(VK_CONTROL, 'N');
  EXPECT_EQ(D->Designed()->ComponentCount(), 0);
  EXPECT_FALSE(D->Modified());
  // Nothing unsaved: no question.
  ClearMessageBoxLog();
  Chord(VK_CONTROL, 'N');
  EXPECT_TRUE(MessageBoxLog().empty());
}

// The form has no file yet, so Yes leads on to the Save dialog. Both answers are queued
// beforehand, one for the box and one for the dialog.
TEST_F(DesignerCommandsTest, YesSavesThroughTheSaveDialogFirst) {
  Change();
  const std::string Path = Temp / "Saved.zfm";
  ScriptMessageBoxAnswer(IDYES);
  ScriptDialogAnswer(TDialogAnswer::File(Path));
  D->NewCommand();
  EXPECT_NE(ReadWholeFile(Path).find("object Button1: TButton"), std::string::npos);
  EXPECT_EQ(D->Designed()->ComponentCount(), 0) << "then the new form";
  // A Save dialog cancelled is a cancel of the whole.
  Change();
  // The form is a new one without a file again, so Yes opens the Save dialog once more; its cancel
  // must leave the button in place.
  ScriptMessageBoxAnswer(IDYES);
  ScriptDialogAnswer(TDialogAnswer::Cancel());
  D->NewCommand();
  EXPECT_EQ(D->Designed()->ComponentCount(), 1);
}

TEST_F(DesignerCommandsTest, ClosingTheWindowAsksToo) {
  Change();
  ScriptMessageBoxAnswer(IDCANCEL);
  D->Close();
  Pump();
  EXPECT_TRUE(D->GetVisible()) << "cancelled: the designer stays";
  // One close asks exactly once, also after the waiting messages have been handled.
  EXPECT_EQ(MessageBoxLog().size(), 1u);
  ScriptMessageBoxAnswer(IDNO);
  D->Close();
  Pump();
  EXPECT_FALSE(D->GetVisible());
}

TEST_F(DesignerCommandsTest, OpenAsksBeforeTheDialogAndCancelOpensNothing) {
  Change();
  const std::string Path = Temp / "Other.zfm";
  // The unnamed stream is destroyed at the end of this statement, so the file is flushed and
  // closed before the designer opens it.
  std::ofstream(Path) << "object Other: TForm\n  Width = 200\n  Height = 100\nend\n";
  ScriptMessageBoxAnswer(IDCANCEL);
  Chord(VK_CONTROL, 'O');
  EXPECT_EQ(PendingDialogAnswers(), 0u);
  EXPECT_EQ(D->Designed()->GetName(), "Form1");
  ScriptMessageBoxAnswer(IDNO);
  ScriptDialogAnswer(TDialogAnswer::File(Path));
  Chord(VK_CONTROL, 'O');
  EXPECT_EQ(D->Designed()->GetName(), "Other");
}

TEST_F(DesignerCommandsTest, EditKeysGoToTheInspectorsEditWhileItHasTheFocus) {
  Change();
  EditRow("Name");
  auto* Ed = D->Inspector()->Editor();
  ASSERT_EQ(Ed->GetText(), "Button1");
  // The component count and the undo depth are noted here, to show at the end that none of the
  // keys touched the design.
  const int Before = D->Designed()->ComponentCount();
  const int Depth = D->Surface()->UndoDepth();
  Chord(VK_CONTROL, 'A');
  EXPECT_EQ(Ed->GetSelLength(), 7) << "Select All in the edit";
  Chord(VK_CONTROL, 'C');
  EXPECT_EQ(GetClipboardText(), "Button1") << "the edit's text, not the component";
  // The caret goes before the first character with nothing selected, so Delete takes just the "B";
  // with all still selected it would empty the edit.
  Ed->SetSelStart(0);
  Ed->SetSelLength(0);
  Key(VK_DELETE);
  EXPECT_EQ(Ed->GetText(), "utton1") << "Delete takes a character, not the button";
  EXPECT_EQ(D->Designed()->ComponentCount(), Before);
  Chord(VK_CONTROL, 'A');
  Chord(VK_CONTROL, 'X');
  EXPECT_EQ(Ed->GetText(), "");
  EXPECT_EQ(GetClipboardText(), "utton1");
  Chord(VK_CONTROL, 'V');
  EXPECT_EQ(Ed->GetText(), "utton1");
  EXPECT_EQ(D->Designed()->ComponentCount(), Before);
  EXPECT_EQ(D->Surface()->UndoDepth(), Depth) << "nothing reached the design";
}

// The counterpart of the test above: with the focus in the palette the same keys copy, paste and
// delete components.
TEST_F(DesignerCommandsTest, EditKeysGoToTheDesignElsewhere) {
  Change();
  D->Palette()->SetFocus();
  Pump();
  Chord(VK_CONTROL, 'C');
  EXPECT_NE(GetClipboardText().find("object Button1: TButton"), std::string::npos) << GetClipboardText();
  Chord(VK_CONTROL, 'V');
  // The pasted copy cannot be called Button1 while the original is there, so it becomes Button2.
  // It is also the new selection, which is why the Delete that follows removes it and not the
  // original.
  EXPECT_NE(D->Designed()->FindComponent("Button2"), nullptr);
  Key(VK_DELETE);
  EXPECT_EQ(D->Designed()->FindComponent("Button2"), nullptr);
  Chord(VK_CONTROL, 'Z');
  EXPECT_NE(D->Designed()->FindComponent("Button2"), nullptr) << "the delete undone";
  Chord(VK_CONTROL, 'Y');
  EXPECT_EQ(D->Designed()->FindComponent("Button2"), nullptr) << "and done again";
  EXPECT_TRUE(D->MenuItem("UndoItem")->GetEnabled());
}

TEST_F(DesignerCommandsTest, PastingTextThatHoldsNoComponentsOnlySaysSo) {
  Change();
  // The whole form as text, so that a changed property would be noticed as well as an added
  // component.
  const std::string Before = designer::WriteDesignForm(*D->Designed());
  SetClipboardText("hello, world");
  D->Palette()->SetFocus();
  Chord(VK_CONTROL, 'V');
  EXPECT_EQ(designer::WriteDesignForm(*D->Designed()), Before);
  // A search from position 0 that must return 0 is a test for the beginning of the text; the
  // status may say more after it.
  EXPECT_EQ(D->Status().rfind("The clipboard holds no components", 0), 0u) << D->Status();
}

// Tab reaches the desk, which gives the keys to the designed form: the
// arrows with Ctrl move the selection there.
TEST_F(DesignerCommandsTest, TheDeskHandsTheKeyboardToTheDesignedForm) {
  Change();
  auto* Button = dynamic_cast<TControl*>(D->Designed()->FindComponent("Button1"));
  ASSERT_NE(Button, nullptr);
  const int Left = Button->GetLeft();
  D->Desk()->SetFocus();
  Pump();
  // The focus was given to the desk, but it must end up on the designed form's window.
  ASSERT_EQ(GetFocus(), D->Designed()->Handle());
  Chord(VK_CONTROL, VK_RIGHT);
  // One press moves the button by one pixel and makes an undo step of its own, on top of the step
  // for the drop.
  EXPECT_EQ(Button->GetLeft(), Left + 1);
  EXPECT_EQ(D->Surface()->UndoDepth(), 2) << "the drop and the move";
}

// The keys work in the designer's window (the running form's window has
// keys of its own).
TEST_F(DesignerCommandsTest, F9RunsAndShiftF9OrCtrlF2Stops) {
  D->ComponentBox()->SetFocus();
  Key(VK_F9);
  ASSERT_NE(D->RunForm(), nullptr);
  EXPECT_FALSE(D->Palette()->GetEnabled()) << "no drops while it runs";
  // The running form may have taken the focus, so it is brought back to the designer's window
  // before the stop key is pressed.
  D->ComponentBox()->SetFocus();
  Chord(VK_SHIFT, VK_F9);
  EXPECT_EQ(D->RunForm(), nullptr);
  EXPECT_TRUE(D->Palette()->GetEnabled());
  // Started a second time so that the other stop key is tried on a running form too.
  Key(VK_F9);
  ASSERT_NE(D->RunForm(), nullptr);
  D->ComponentBox()->SetFocus();
  Chord(VK_CONTROL, VK_F2);
  EXPECT_EQ(D->RunForm(), nullptr);
}

TEST_F(DesignerCommandsTest, TheDesignTakesNoMouseWhileItsFormRuns) {
  Change();
  auto* Button = static_cast<TButton*>(D->Designed()->FindComponent("Button1"));
  ASSERT_NE(Button, nullptr);
  const int Left = Button->GetLeft();
  // A point on the form's bare surface, 4 pixels in from the bottom right corner and so away from
  // the button; a click there would normally select the form.
  const TPoint Ground = At(D->Designed(), D->Designed()->GetClientWidth() - 4, D->Designed()->GetClientHeight() - 4);
  // Presses on the button, moves 40 pixels to the right and releases. The position is asked for at
  // each call, and the clock moves on a second so that the next press is well apart from this one.
  const auto Drag = [&] {
    const TPoint From = At(Button);
    InputMouseButton(VK_LBUTTON, true, From.X, From.Y);
    InputMouseMove(From.X + 40, From.Y);
    InputMouseButton(VK_LBUTTON, false, From.X + 40, From.Y);
    Pump();
    AdvanceClock(1000);
  };
  Key(VK_F9);
  ASSERT_NE(D->RunForm(), nullptr);
  D->RunForm()->SetLeft(5000); // off the screen, clear of the design
  Pump();
  Drag();
  EXPECT_EQ(Button->GetLeft(), Left) << "not moved while running";
  Click(Ground);
  // The button has been selected since the drop, and the click on the ground must not have changed
  // that.
  ASSERT_EQ(D->Surface()->Selection().size(), 1u);
  EXPECT_EQ(D->Surface()->Selection().front(), Button) << "not selected away while running";
  D->ComponentBox()->SetFocus();
  Chord(VK_SHIFT, VK_F9);
  ASSERT_EQ(D->RunForm(), nullptr);
  // The very same drag and click now work, which shows that it was the running form that held them
  // back before.
  Drag();
  EXPECT_NE(Button->GetLeft(), Left) << "moved again once stopped";
  Click(Ground);
  EXPECT_EQ(D->Surface()->Selection().front(), D->Designed());
}

TEST_F(DesignerCommandsTest, TheKeyboardLeavesTheDesignedFormByF11AndCtrlTab) {
  Change();
  // Within this test the name hides the fixture's At. A pane counts as focused when the focus is
  // in a window inside it too, such as the inspector's edit.
  const auto At = [&](TWinControl* Pane) {
    const HWND Focus = GetFocus();
    return Focus == Pane->Handle() || IsChild(Pane->Handle(), Focus);
  };
  D->Surface()->TakeKeys();
  Pump();
  ASSERT_TRUE(At(D->Designed()));
  Key(VK_TAB);
  EXPECT_TRUE(At(D->Designed())) << "Tab steps through the components";
  Key(VK_F11);
  EXPECT_TRUE(At(D->Inspector()));
  Key(VK_F11);
  EXPECT_TRUE(At(D->Designed())) << "and back";
  Chord(VK_CONTROL, VK_TAB);
  EXPECT_TRUE(At(D->ComponentBox())) << "the next pane";
  D->Surface()->TakeKeys();
  Pump();
  // Ctrl is held down by hand because Chord takes a single modifier, and here Shift is needed as
  // well. It has to be released afterwards, or it would alter the keys that follow.
  InputKey(VK_CONTROL, true);
  Chord(VK_SHIFT, VK_TAB);
  InputKey(VK_CONTROL, false);
  Pump();
  EXPECT_TRUE(At(D->Palette())) << "the previous pane";
  ASSERT_NE(D->MenuItem("ToggleItem"), nullptr);
  EXPECT_EQ(D->MenuItem("ToggleItem")->GetShortCut(), TextToShortCut("F11"));
}

TEST_F(DesignerCommandsTest, TheInspectorAndTheFormShowOneSelection) {
  Change();
  // The drop selected the button, so both the box and the inspector show it without a further
  // step.
  EXPECT_EQ(D->ComponentBox()->GetText(), "Button1");
  ASSERT_GE(Row("Caption"), 0) << "the inspector shows the button's properties";
  D->Surface()->Select(D->Designed());
  Pump();
  EXPECT_EQ(D->ComponentBox()->GetText(), "Form1");
  EXPECT_GE(Row("BorderStyle"), 0) << "the form's";
  // Chosen in the box by the keyboard: selected on the form.
  D->ComponentBox()->SetFocus();
  // The box stands on Form1 after the selection above, so one step down reaches Button1, and the
  // surface must follow.
  Key(VK_DOWN);
  ASSERT_EQ(D->Surface()->Selection().size(), 1u);
  EXPECT_EQ(D->Surface()->Selection().front()->GetName(), "Button1");
}

TEST_F(DesignerCommandsTest, ThePaletteChoiceIsTheSurfacesDropClass) {
  // The palette's events are called directly from here on, so the test covers what the designer
  // does in answer to them and not the palette's own handling of the mouse.
  D->Palette()->SetSelected(nullptr);
  D->Palette()->OnSelect(&TButton::ClassInfo());
  EXPECT_EQ(D->Surface()->DropClass(), &TButton::ClassInfo());
  EXPECT_NE(D->Status().find("TButton"), std::string::npos);
  D->Palette()->OnSelect(nullptr);
  EXPECT_EQ(D->Surface()->DropClass(), nullptr);
  D->Palette()->OnDrop(TButton::ClassInfo());
  EXPECT_NE(D->Designed()->FindComponent("Button1"), nullptr);
  // Once a component has been dropped the palette has no class chosen.
  EXPECT_EQ(D->Palette()->Selected(), nullptr);
}

} // namespace
} // namespace shell_test
