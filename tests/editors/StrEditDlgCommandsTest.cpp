// The string-list editor's window at work: its menu commands on the
// memo's selection (by the items and by their shortcuts), the alignment,
// the line count, and the ways the window ends with their modal results.
#include "EditorsTestSupport.h"

#include "platform/controls/menus/MenuPaint.h"
#include "platform/window/Input.h"
#include "platform/window/MenuBar.h"
#include "platform/window/MessageLoop.h"
#include "platform/window/Messages.h"
#include "platform/window/VirtualKeys.h"
#include "platform/window/WinApi.h"
#include "platform/window/native/Clipboard.h"

#include <memory>

namespace zelmar_test {
namespace {

using Sed::TStrEditDlg;

// Works the string-list editor's window directly, without an inspector around it. Tests of single
// commands click the menu items on a window that has not been shown, while those about shortcuts,
// typing, the mouse and closing run their steps in an OnModal callback during ShowModal. Such a
// callback has to end the window itself, or ShowModal would not return. The expected values tie
// together the memo's text and selection, the clipboard, and the line count in the caption of the
// Ok item.
class StrEditDlgCommandsTest : public TEditorsTest {
protected:
  std::unique_ptr<TStrEditDlg> Make() { return std::make_unique<TStrEditDlg>(Application); }
  static void Select(TMemo* Memo, int Start, int Length) {
    Memo->SetSelStart(Start);
    Memo->SetSelLength(Length);
  }
};

// What a command does to "alpha beta gamma" with "beta " selected.
struct TCommandCase {
  const char* Name;
  // A pointer to member lets the table name an item before a window exists; each case applies it
  // to its own new window.
  TMenuItem* TStrEditDlg::*Item;
  const char* Text;      // afterwards
  const char* Clipboard; // afterwards; it held "clip" before
  int SelStart;
  int SelLength;
};

// Positions follow from "alpha " being 6 characters and "beta " 5: pasting the 4 of "clip" leaves
// the caret at 6 + 4 = 10, and selecting all spans 16. Where "clip" is still on the clipboard, the
// command did not change it.
const TCommandCase Commands[] = {
    {"Cut", &TStrEditDlg::Cut1, "alpha gamma", "beta ", 6, 0},
    {"Copy", &TStrEditDlg::Copy2, "alpha beta gamma", "beta ", 6, 5},
    {"Paste", &TStrEditDlg::Paste1, "alpha clipgamma", "clip", 10, 0},
    {"Delete", &TStrEditDlg::Delete1, "alpha gamma", "clip", 6, 0},
    {"SelectAll", &TStrEditDlg::SelectAll1, "alpha beta gamma", "clip", 0, 16},
    {"Clear", &TStrEditDlg::ClearAll1, "", "clip", 0, 0},
};

TEST_F(StrEditDlgCommandsTest, EachEditCommandActsOnTheMemosSelection) {
  for (const TCommandCase& C : Commands) {
    SCOPED_TRACE(C.Name);
    auto Dlg = Make();
    Dlg->Memo->SetText("alpha beta gamma");
    Select(Dlg->Memo, 6, 5);
    SetClipboardText("clip");
    (Dlg.get()->*C.Item)->Click();
    EXPECT_EQ(Dlg->Memo->GetText(), C.Text);
    EXPECT_EQ(GetClipboardText(), C.Clipboard);
    EXPECT_EQ(Dlg->Memo->GetSelStart(), C.SelStart);
    EXPECT_EQ(Dlg->Memo->GetSelLength(), C.SelLength);
  }
}

TEST_F(StrEditDlgCommandsTest, UndoTakesBackEachCommandClearIncluded) {
  // Copy and SelectAll are absent because they leave the text as it is, so there is nothing to
  // undo.
  const std::pair<const char*, TMenuItem * TStrEditDlg::*> Undoable[] = {{"Cut", &TStrEditDlg::Cut1},
                                                                         {"Paste", &TStrEditDlg::Paste1},
                                                                         {"Delete", &TStrEditDlg::Delete1},
                                                                         {"Clear", &TStrEditDlg::ClearAll1}};
  for (const auto& [Name, Item] : Undoable) {
    SCOPED_TRACE(Name);
    auto Dlg = Make();
    Dlg->Memo->SetText("one\r\ntwo\r\nthree");
    // A line break counts as two characters, so offset 5 is past "one" and its CRLF, and the 3
    // characters are "two".
    Select(Dlg->Memo, 5, 3);
    SetClipboardText("clip");
    (Dlg.get()->*Item)->Click();
    // Without this check a command that did nothing would pass, since the text would already equal
    // the expected one.
    ASSERT_NE(Dlg->Memo->GetText(), "one\r\ntwo\r\nthree");
    Dlg->Undo2->Click();
    EXPECT_EQ(Dlg->Memo->GetText(), "one\r\ntwo\r\nthree") << "one undo restores the whole edit";
    EXPECT_EQ(Dlg->Ok->GetCaption(), "&Ok Lines: 3");
  }
}

TEST_F(StrEditDlgCommandsTest, ClearEmptiesTheWholeTextAndCountsNoLines) {
  auto Dlg = Make();
  Dlg->Memo->GetLines()->SetText("1\n2\n3\n4\n");
  Select(Dlg->Memo, 0, 0);
  EXPECT_EQ(Dlg->Ok->GetCaption(), "&Ok Lines: 4");
  Dlg->ClearAll1->Click();
  EXPECT_EQ(Dlg->Memo->GetText(), "");
  EXPECT_EQ(Dlg->Ok->GetCaption(), "&Ok Lines: 0");
}

TEST_F(StrEditDlgCommandsTest, TheShortCutsRunTheCommandsInTheShownWindow) {
  auto Dlg = Make();
  Dlg->Memo->SetText("alpha beta gamma");
  std::vector<std::string> Seen;
  OnModal([&](TCustomForm&) {
    TMemo* Memo = Dlg->Memo;
    ASSERT_EQ(GetFocus(), Memo->Handle()) << "the memo has the focus when the window opens";
    Select(Memo, 0, 6);
    CtrlKey('X'); // cut "alpha "
    Seen.push_back(Memo->GetText() + "|" + GetClipboardText());
    Key(VK_END);
    CtrlKey('V'); // paste at the end
    Seen.push_back(Memo->GetText());
    CtrlKey('Z'); // undo the paste
    Seen.push_back(Memo->GetText());
    // The undo has brought back "beta gamma", so the first 4 characters are "beta"; deleting them
    // leaves " gamma" with its leading space.
    Select(Memo, 0, 4);
    CtrlKey('C');
    Seen.push_back(GetClipboardText());
    CtrlKey(VK_DELETE); // delete "beta"
    Seen.push_back(Memo->GetText());
    Dlg->Ok->Click();
  });
  EXPECT_EQ(Dlg->ShowModal(), mrCancel);
  EXPECT_EQ(Seen, (std::vector<std::string>{"beta gamma|alpha ", "beta gammaalpha ", "beta gamma", "beta", " gamma"}));
}

TEST_F(StrEditDlgCommandsTest, TheAlignMenuSetsTheMemosAlignmentFromTheItemsTag) {
  auto Dlg = Make();
  Dlg->JustifyRight1->Click();
  EXPECT_EQ(Dlg->Memo->GetAlignment(), taRightJustify);
  Dlg->JustifyCenter1->Click();
  EXPECT_EQ(Dlg->Memo->GetAlignment(), taCenter);
  Dlg->Left1->Click();
  EXPECT_EQ(Dlg->Memo->GetAlignment(), taLeftJustify);
  // The handler reads the sender's tag, whichever item that is.
  Dlg->JustifyClick(Dlg->Cut1); // tag 1
  EXPECT_EQ(Dlg->Memo->GetAlignment(), taRightJustify);
  // A tag outside the alignments is ignored, so the value set by the call before stays.
  Dlg->JustifyClick(Dlg->SelectAll1); // tag 5 is no alignment
  EXPECT_EQ(Dlg->Memo->GetAlignment(), taRightJustify);
}

TEST_F(StrEditDlgCommandsTest, TypedLinesAreCountedInTheOkCaption) {
  auto Dlg = Make();
  std::vector<std::string> Captions;
  OnModal([&](TCustomForm&) {
    Type("first\nsecond\nthird");
    Captions.push_back(Dlg->Ok->GetCaption());
    // Enter after "third" ends the third line without starting a counted one, so the caption stays
    // at 3 until "fourth" is typed.
    Key(VK_RETURN);
    Captions.push_back(Dlg->Ok->GetCaption());
    Type("fourth");
    Captions.push_back(Dlg->Ok->GetCaption());
    Dlg->Ok->Click();
  });
  Dlg->ShowModal();
  // A final line break adds no line.
  EXPECT_EQ(Captions, (std::vector<std::string>{"&Ok Lines: 3", "&Ok Lines: 3", "&Ok Lines: 4"}));
}

// How each way of ending the window leaves its result and its text.
struct TEndCase {
  const char* Name;
  std::function<void(TStrEditDlg&)> End;
  // mrCancel marks the accepted endings and mrAbort the Cancel command, so a caller has to look
  // for mrAbort to know that the edit was dropped.
  TModalResult Result;
  // The same in each case, Cancel included: the window does not restore the old text, so dropping
  // the edit is up to the caller.
  const char* Text;
};

TEST_F(StrEditDlgCommandsTest, EveryWayOfClosingButCancelEndsWithMrCancel) {
  const TEndCase Cases[] = {
      {"Ok item", [](TStrEditDlg& D) { D.Ok->Click(); }, mrCancel, "kept\r\nlines"},
      {"Ctrl+Enter", [](TStrEditDlg&) { CtrlKey(VK_RETURN); }, mrCancel, "kept\r\nlines"},
      {"close box", [](TStrEditDlg& D) { PostMessage(D.Handle(), WM_CLOSE, 0, 0); }, mrCancel, "kept\r\nlines"},
      {"system menu", [](TStrEditDlg& D) { PostMessage(D.Handle(), WM_SYSCOMMAND, SC_CLOSE, 0); }, mrCancel,
       "kept\r\nlines"},
      {"Alt+O",
       [](TStrEditDlg&) {
         InputKey(VK_MENU, true);
         Key('O');
         InputKey(VK_MENU, false);
       },
       mrCancel, "kept\r\nlines"},
      {"Cancel item", [](TStrEditDlg& D) { D.Cancel2->Click(); }, mrAbort, "kept\r\nlines"},
      {"Cancel by keys",
       [](TStrEditDlg&) {
         InputKey(VK_MENU, true);
         Key('F');
         InputKey(VK_MENU, false);
         // The menu opened by Alt+F has to be up before C is pressed, because C then picks an item
         // in it instead of being typed into the memo.
         Pump();
         Key('C');
       },
       mrAbort, "kept\r\nlines"},
  };
  for (const TEndCase& C : Cases) {
    SCOPED_TRACE(C.Name);
    auto Dlg = Make();
    OnModal([&](TCustomForm&) {
      Type("kept\nlines");
      // The two cases that post a message only queue it, so the window closes after this callback
      // has returned, in the modal loop.
      C.End(*Dlg);
    });
    EXPECT_EQ(Dlg->ShowModal(), C.Result);
    EXPECT_FALSE(Dlg->GetVisible());
    EXPECT_EQ(Dlg->Memo->GetText(), C.Text) << "the window leaves its text for the caller";
  }
}

// The top-level commands on the bar, clicked with the mouse: Clear empties
// the memo, Ok closes the window keeping the text.
TEST_F(StrEditDlgCommandsTest, TheBarsCommandsAnswerTheMouse) {
  auto Dlg = Make();
  std::string AfterClear, AfterTyping;
  OnModal([&](TCustomForm&) {
    const TRect Band = GetMenuBarRect(Dlg->Handle());
    const std::vector<TRect> Items = MenuBarLayout(*Dlg->MainMenu1->GetItems(), Band);
    ASSERT_EQ(Items.size(), 5u);
    // The item rectangles count from the window's top left corner, so its screen position is added
    // to get the point to click. With the window at X 100 and an item from 10 to 50, the click
    // lands at 130.
    const TPoint Origin = Dlg->BoundsRect().TopLeft();
    const auto ClickItem = [&](int Index) {
      const TRect& R = Items[static_cast<std::size_t>(Index)];
      const int X = Origin.X + (R.Left + R.Right) / 2;
      const int Y = Origin.Y + (R.Top + R.Bottom) / 2;
      InputMouseButton(VK_LBUTTON, true, X, Y);
      InputMouseButton(VK_LBUTTON, false, X, Y);
      Pump();
    };
    Type("to be cleared");
    ClickItem(0); // Clear
    AfterClear = Dlg->Memo->GetText();
    const TPoint InMemo = Dlg->Memo->ClientToScreen({20, 20});
    InputMouseButton(VK_LBUTTON, true, InMemo.X, InMemo.Y);
    InputMouseButton(VK_LBUTTON, false, InMemo.X, InMemo.Y);
    Type("kept");
    AfterTyping = Dlg->Ok->GetCaption();
    ClickItem(4); // Ok
  });
  EXPECT_EQ(Dlg->ShowModal(), mrCancel);
  EXPECT_EQ(AfterClear, "");
  EXPECT_EQ(AfterTyping, "&Ok Lines: 1");
  EXPECT_EQ(Dlg->Memo->GetText(), "kept");
}

TEST_F(StrEditDlgCommandsTest, EnterAloneBreaksTheLineAndCtrlEnterAddsNone) {
  auto Dlg = Make();
  OnModal([&](TCustomForm&) {
    Type("one");
    Key(VK_RETURN);
    Type("two");
    // Ctrl+Enter closes the window as Ok does, and must leave no break behind "two".
    CtrlKey(VK_RETURN);
  });
  EXPECT_EQ(Dlg->ShowModal(), mrCancel);
  EXPECT_EQ(Dlg->Memo->GetText(), "one\r\ntwo");
}

} // namespace
} // namespace zelmar_test
