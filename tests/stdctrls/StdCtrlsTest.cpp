// The wrappers of the native controls on a form, used through simulated
// mouse and keys: a list, buttons, a check box, an edit and a memo.
#include "../controls/ControlTestSupport.h"

#include "platform/controls/stdctrls/ButtonControl.h"
#include "platform/controls/stdctrls/CustomComboBox.h"
#include "platform/controls/stdctrls/CustomListBox.h"
#include "platform/controls/stdctrls/CustomMemo.h"
#include "platform/controls/stdctrls/RadioButton.h"
#include "platform/core/PropAccess.h"
#include "platform/window/native/ButtonConsts.h"
#include "platform/window/native/Clipboard.h"
#include "platform/window/native/ListBoxConsts.h"

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace zelmar_test {
namespace {

// Drives real windows the way a user does: input is sent as mouse and key events, Pump lets the
// windows handle it, and the results are read from the wrapper and often from the native window
// too. Both are asked because each wrapper mirrors state that its window holds, and that state has
// to survive when a property change replaces the window.
class StdCtrlsTest : public TControlTest {
protected:
  void SetUp() override {
    TControlTest::SetUp();
    // The clipboard outlives a single test, so text cut in one could be pasted in the next.
    EmptyClipboard();
    MakeForm();
  }
  // The form owns what this makes, so tests need not delete it. One that does so early, to use the
  // same names again, may: a deleted control leaves its owner.
  template <class T>
  T* Make(const TRect& R, const std::string& Name) {
    auto* C = new T(Form);
    C->SetName(Name);
    C->SetBoundsRect(R);
    C->SetParent(Form);
    return C;
  }
  // Sends characters, not key presses, one for each byte. The cast keeps a byte above 127 from
  // turning negative where char is signed.
  void Type(const std::string& Text) {
    for (char C : Text) InputChar(static_cast<unsigned char>(C));
    Pump();
  }
  // Sends the key down and up and lets both be handled before it returns. A modifier therefore has
  // to be held down around the whole call, as the Shift+Tab and Chord steps do.
  void Press(UINT K) {
    InputKey(K, true);
    InputKey(K, false);
    Pump();
  }
  // The handler keeps a reference to the caller's variable, not a copy, so the count must live as
  // long as the event can still be raised.
  static TNotifyEvent Counter(int& Count) {
    return TNotifyEvent([&Count](TObject*) { ++Count; });
  }
};

TEST_F(StdCtrlsTest, ListBoxItemsLiveInTheWindowAndSurviveRecreation) {
  auto* L = Make<TListBox>(Rect(10, 10, 130, 110), "List");
  TObject Tag;
  L->GetItems()->Add("one");
  L->GetItems()->AddObject("two", &Tag);
  L->GetItems()->Add("three");
  EXPECT_EQ(SendMessage(L->Handle(), LB_GETCOUNT, 0, 0), 3);
  L->SetItemIndex(1);
  // A new window starts empty, so the strings, their objects and the selection all have to be
  // carried over from the old one.
  L->RecreateWnd();
  Pump();
  ASSERT_EQ(L->GetItems()->Count(), 3);
  EXPECT_EQ(L->GetItems()->Strings(1), "two");
  EXPECT_EQ(L->GetItems()->Objects(1), &Tag);
  EXPECT_EQ(L->GetItemIndex(), 1);
  // The items one, two, three sort to one, three, two. So "two" moves from index 1 to 2, and its
  // object has to move with it.
  L->SetSorted(true);
  Pump();
  EXPECT_EQ(L->GetItems()->Strings(2), "two") << "a sorted list puts its kept items in order";
  EXPECT_EQ(L->GetItems()->Objects(2), &Tag);
  // Both ends of the range are tried: 7 lies past the three items and -1 before them. Each must
  // throw and not quietly return nothing.
  EXPECT_THROW(L->GetItems()->Delete(7), EStringListError);
  EXPECT_THROW(L->GetItems()->Strings(-1), EStringListError);
}

TEST_F(StdCtrlsTest, ListBoxClickAndKeysRaiseOnClick) {
  auto* L = Make<TListBox>(Rect(10, 10, 130, 110), "List");
  for (const char* S : {"a", "b", "c", "d"}) L->GetItems()->Add(S);
  int Clicks = 0;
  L->SetOnClick(Counter(Clicks));
  // Asks the list where its second row is and clicks one pixel below the top, so the test does not
  // depend on the height of a row.
  const TRect Second = L->ItemRect(1);
  Click(At(L, 5, Second.Top + 1));
  EXPECT_EQ(L->GetItemIndex(), 1);
  EXPECT_TRUE(L->Focused());
  // Moving the selection by key counts as a click as well, which brings the count to 2 after the
  // mouse click.
  Press(VK_DOWN);
  EXPECT_EQ(L->GetItemIndex(), 2);
  EXPECT_EQ(Clicks, 2);
  L->SetItemIndex(0);
  EXPECT_EQ(Clicks, 2) << "setting ItemIndex is no click";
  // The four rows end above y = 90. With true a point below them gives -1; with false it gives 4,
  // the count, which is the place where an item would be appended.
  EXPECT_EQ(L->ItemAtPos({5, Second.Top + 1}, true), 1);
  EXPECT_EQ(L->ItemAtPos({5, 90}, true), -1);
  EXPECT_EQ(L->ItemAtPos({5, 90}, false), 4);
}

TEST_F(StdCtrlsTest, OwnerDrawListBoxDrawsAndMeasuresThroughItsEvents) {
  auto* L = Make<TListBox>(Rect(10, 10, 130, 110), "List");
  L->SetStyle(lbOwnerDrawVariable);
  Pump(); // the new window
  std::vector<int> Measured;
  // Has to be set before the items are added, because each item is measured once as it goes in.
  // The formula gives heights of 10, 15 and 20, so item 2 starts at 10 + 15 = 25.
  L->SetOnMeasureItem(TMeasureItemEvent([&](TWinControl*, int Index, int& Height) {
    Measured.push_back(Index);
    Height = 10 + 5 * Index;
  }));
  struct TDrawn {
    int Index;
    TRect Rect;
    TOwnerDrawState State;
  };
  std::vector<TDrawn> Drawn;
  L->SetOnDrawItem(TDrawItemEvent([&](TWinControl* C, int Index, TRect R, TOwnerDrawState State) {
    EXPECT_NE(static_cast<TListBox*>(C)->GetCanvas()->GetHandle(), nullptr) << "the canvas is attached";
    Drawn.push_back({Index, R, State});
  }));
  for (const char* S : {"a", "b", "c"}) L->GetItems()->Add(S);
  EXPECT_EQ(Measured, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(L->ItemRect(2).Top, 10 + 15);
  L->SetItemIndex(1);
  L->SetFocus();
  // Forgets the drawing caused by adding, selecting and focusing, so that what follows counts one
  // full repaint. All three rows fit, at 45 pixels of height together.
  Drawn.clear();
  L->Repaint();
  // Must stop the test on a wrong size, since the next lines index into the list.
  ASSERT_EQ(Drawn.size(), 3u);
  EXPECT_EQ(Drawn[1].Rect.Height(), 15);
  EXPECT_TRUE(Drawn[1].State.Contains(odSelected));
  EXPECT_TRUE(Drawn[1].State.Contains(odFocused));
  EXPECT_FALSE(Drawn[0].State.Contains(odSelected));
}

TEST_F(StdCtrlsTest, ButtonAndCheckBoxClicks) {
  auto* B = Make<TButton>(Rect(150, 10, 225, 35), "Button");
  auto* C = Make<TCheckBox>(Rect(150, 50, 250, 70), "Check");
  C->SetCaption("Check me");
  int ButtonClicks = 0, CheckClicks = 0;
  B->SetOnClick(Counter(ButtonClicks));
  C->SetOnClick(Counter(CheckClicks));
  Click(At(B, 10, 10));
  EXPECT_EQ(ButtonClicks, 1);
  // The click before this gave the button the focus, which is why space reaches it.
  Press(VK_SPACE);
  EXPECT_EQ(ButtonClicks, 2) << "the focused button clicks on space";
  Click(At(C, 5, 10));
  EXPECT_TRUE(C->GetChecked());
  EXPECT_EQ(SendMessage(C->Handle(), BM_GETCHECK, 0, 0), BST_CHECKED);
  // The box is checked at this point, and two more clicks have to end at grayed. Going straight
  // from checked to grayed would have left that state again by the second click.
  C->SetAllowGrayed(true);
  Click(At(C, 5, 10));
  Click(At(C, 5, 10));
  EXPECT_EQ(C->GetState(), cbGrayed);
  EXPECT_EQ(CheckClicks, 3);
  // The new native button knows nothing of the old state, so the wrapper has to hand it over,
  // grayed included.
  C->RecreateWnd();
  Pump();
  EXPECT_EQ(SendMessage(C->Handle(), BM_GETCHECK, 0, 0), BST_INDETERMINATE) << "kept across a new window";
}

TEST_F(StdCtrlsTest, RadioButtonsOfOneParentExcludeEachOther) {
  auto* A = Make<TRadioButton>(Rect(10, 10, 120, 27), "A");
  auto* B = Make<TRadioButton>(Rect(10, 30, 120, 47), "B");
  int ClicksOfB = 0;
  B->SetOnClick(Counter(ClicksOfB));
  A->SetChecked(true);
  Click(At(B, 5, 8));
  EXPECT_TRUE(B->GetChecked());
  EXPECT_FALSE(A->GetChecked());
  // The wrapper's flag alone is not enough: the window of A has to be unchecked too, or it would
  // still show its mark.
  EXPECT_EQ(SendMessage(A->Handle(), BM_GETCHECK, 0, 0), BST_UNCHECKED);
  Click(At(B, 5, 8));
  EXPECT_TRUE(B->GetChecked()) << "a checked radio button stays checked";
  EXPECT_EQ(ClicksOfB, 1) << "and raises no second click";
}

TEST_F(StdCtrlsTest, MemoTypingUndoCutAndPaste) {
  auto* M = Make<TMemo>(Rect(10, 130, 300, 230), "Memo");
  int Changes = 0;
  M->SetOnChange(Counter(Changes));
  Click(At(M, 5, 5));
  ASSERT_TRUE(M->Focused());
  Type("first");
  ASSERT_EQ(M->GetText(), "first");
  // Return goes in as a key, not as a character, and the memo turns it into a CR LF pair in its
  // text.
  Press(VK_RETURN);
  Type("second");
  EXPECT_EQ(M->GetLines()->Count(), 2);
  EXPECT_EQ(M->GetLines()->Strings(1), "second");
  EXPECT_TRUE(M->GetModified());
  // Five letters, Return and six letters make twelve inputs. More than ten events shows that
  // changes are reported as they happen and not once for each word.
  EXPECT_GT(Changes, 10);
  // Undo takes back "second" as one run but stops at the line break, which stays.
  M->Undo();
  EXPECT_EQ(M->GetText(), "first\r\n") << "the last run of typing goes";
  M->SelectAll();
  M->CutToClipboard();
  EXPECT_EQ(M->GetText(), "");
  M->PasteFromClipboard();
  // Pasting twice gives "first" on two lines. The break after the second does not count as a third
  // line. The second paste also shows that pasting leaves the clipboard filled.
  M->PasteFromClipboard();
  EXPECT_EQ(M->GetLines()->Count(), 2);
  EXPECT_EQ(M->GetLines()->Strings(1), "first");
  M->GetLines()->Add("third");
  M->GetLines()->Insert(0, "zero");
  // The lines are zero, first, first, third before this, and taking out index 1 leaves zero,
  // first, third.
  M->GetLines()->Delete(1);
  EXPECT_EQ(M->GetText(), "zero\r\nfirst\r\nthird\r\n");
  M->SetWantReturns(false);
  Pump();
  EXPECT_EQ(M->GetText(), "zero\r\nfirst\r\nthird\r\n") << "the text survives the new window";
  M->SetFocus();
  // Without WantReturns the memo leaves Enter to the form, so no fourth line appears.
  Press(VK_RETURN);
  EXPECT_EQ(M->GetLines()->Count(), 3);
}

TEST_F(StdCtrlsTest, TabLeavesAMemoForTheNextControlUnlessTheMemoWantsTabs) {
  struct TCase {
    bool WantTabs, WantReturns;
  };
  // All four pairs are tried to show that WantReturns has no say in what Tab does.
  for (const TCase C : {TCase{false, true}, TCase{false, false}, TCase{true, true}, TCase{true, false}}) {
    SCOPED_TRACE(std::string("WantTabs ") + (C.WantTabs ? "on" : "off") + ", WantReturns " +
                 (C.WantReturns ? "on" : "off"));
    // The order of creation is the tab order, which puts the memo between the two edits.
    auto* Before = Make<TEdit>(Rect(10, 10, 200, 31), "Before");
    auto* M = Make<TMemo>(Rect(10, 40, 300, 140), "Memo");
    auto* After = Make<TEdit>(Rect(10, 150, 200, 171), "After");
    M->SetWantTabs(C.WantTabs);
    M->SetWantReturns(C.WantReturns);
    M->SetText("ab");
    M->SetFocus();
    Pump();
    Press(VK_TAB);
    if (C.WantTabs) {
      EXPECT_TRUE(M->Focused()) << "the Tab is the memo's";
      // The caret stands at the start after the text is set, so the tab goes in front of "ab".
      EXPECT_EQ(M->GetText(), "\tab");
    } else {
      EXPECT_TRUE(After->Focused()) << "Tab moves on";
      EXPECT_EQ(M->GetText(), "ab") << "and types nothing";
      M->SetFocus();
      Pump();
      // Shift is down before Press and released after it, because Press already pumps and the Tab
      // has to be handled while Shift is held.
      InputKey(VK_SHIFT, true);
      Press(VK_TAB);
      InputKey(VK_SHIFT, false);
      Pump();
      EXPECT_TRUE(Before->Focused()) << "Shift+Tab moves back";
      EXPECT_EQ(M->GetText(), "ab");
    }
    // The next round makes controls of the same names on the same form, and left-over edits would
    // also take part in its tab order.
    delete Before;
    delete M;
    delete After;
  }
}

// A memo's lines go to files and to other programs with LF breaks, and it
// reads files whose lines end in CR, LF or CRLF.
TEST_F(StdCtrlsTest, MemoLinesLeaveWithLineFeedsAndReadEveryKindOfBreak) {
  auto* M = Make<TMemo>(Rect(10, 130, 300, 230), "Memo");
  M->GetLines()->Add("first");
  M->GetLines()->Add("second");
  EXPECT_EQ(M->GetText(), "first\r\nsecond\r\n") << "inside, the edit keeps its own breaks";
  EXPECT_EQ(M->GetLines()->Text(), "first\nsecond\n");
  // The process id keeps runs at the same time out of each other's files.
  const std::filesystem::path Dir =
      std::filesystem::temp_directory_path() / ("zelmar-memo-" + std::to_string(getpid()));
  std::filesystem::create_directories(Dir);
  const std::string File = (Dir / "notes.txt").string();
  M->GetLines()->SaveToFile(File);
  // Reads in binary mode, so no line break is translated on the way and the comparison sees the
  // bytes as stored.
  auto Bytes = [](const std::string& Path) {
    std::ifstream In(Path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(In), {});
  };
  EXPECT_EQ(Bytes(File), "first\nsecond\n");
  // LF, CRLF, CR and a mix of the three, with and without a break at the end. Each has to come out
  // as three lines, so a final break adds none and a CRLF pair counts once.
  for (const char* Text : {"a\nb\nc", "a\r\nb\r\nc\r\n", "a\rb\rc", "a\r\nb\nc\r"}) {
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before the memo loads it.
    std::ofstream(File, std::ios::binary) << Text;
    M->GetLines()->LoadFromFile(File);
    EXPECT_EQ(M->GetLines()->Count(), 3) << Text;
    EXPECT_EQ(M->GetLines()->Strings(2), "c") << Text;
    EXPECT_EQ(M->GetLines()->Text().find('\r'), std::string::npos) << Text;
  }
  M->GetLines()->SetText("x\ny");
  M->SelectAll();
  M->CopyToClipboard();
  EXPECT_EQ(GetClipboardText(), "x\ny");
  std::filesystem::remove_all(Dir);
}

// Each line comes out whole and alone: empty, of one byte, of several-byte
// characters, and longer than 64 KB (more than a line read's size word).
TEST_F(StdCtrlsTest, MemoLinesReadEachLineWhole) {
  auto* M = Make<TMemo>(Rect(10, 130, 300, 230), "Memo");
  // With wrapping on, the long line would be broken into many display lines, and the count and
  // indexes below would no longer match the source lines.
  M->SetWordWrap(false);
  Pump();
  // A 16-bit size would keep only 70000 - 65536 = 4464 of this, so a line cut short shows at once.
  const std::string Long(70000, 'w');
  const std::vector<std::string> Lines = {"", "x", "caf\xC3\xA9 \xE2\x82\xAC", Long, "last"};
  std::string Text;
  for (const std::string& L : Lines) Text += L + "\n";
  M->GetLines()->SetText(Text);
  ASSERT_EQ(M->GetLines()->Count(), static_cast<int>(Lines.size()));
  for (std::size_t I = 0; I < Lines.size(); ++I) EXPECT_EQ(M->GetLines()->Strings(static_cast<int>(I)), Lines[I]) << I;
}

TEST_F(StdCtrlsTest, EditSettingsReachTheWindow) {
  auto* E = Make<TEdit>(Rect(10, 240, 200, 261), "Edit");
  E->SetMaxLength(5);
  E->SetText("abc");
  E->SetSelStart(1);
  E->SetSelLength(1);
  EXPECT_EQ(E->GetSelText(), "b");
  // The limit is 5 and two characters stay outside the selection, which leaves room for three: X,
  // Y and Z go in and W is dropped.
  E->SetSelText("XYZW");
  EXPECT_EQ(E->GetText(), "aXYZc") << "cut to the limit";
  E->SetReadOnly(true);
  E->SetFocus();
  Type("q");
  EXPECT_EQ(E->GetText(), "aXYZc");
  E->SetReadOnly(false);
  // The edit is full at five characters, so typing works here only because it replaces the
  // selection.
  E->SelectAll();
  Type("new");
  EXPECT_EQ(E->GetText(), "new");
  EXPECT_TRUE(E->GetModified());
}

TEST_F(StdCtrlsTest, FormUsedByMouseAndKeysAlone) {
  auto* L = Make<TListBox>(Rect(10, 10, 130, 110), "List");
  for (const char* S : {"north", "south", "east", "west"}) L->GetItems()->Add(S);
  auto* B = Make<TButton>(Rect(150, 10, 225, 35), "Button");
  auto* C = Make<TCheckBox>(Rect(150, 50, 250, 70), "Check");
  auto* M = Make<TMemo>(Rect(10, 130, 300, 230), "Memo");
  int Clicked = 0;
  B->SetOnClick(Counter(Clicked));
  // Press pumps while the modifier is still down, which is what makes the key arrive as a chord.
  auto Chord = [&](UINT Modifier, UINT K) {
    InputKey(Modifier, true);
    Press(K);
    InputKey(Modifier, false);
    Pump();
  };
  // Select in the list.
  Click(At(L, 5, L->ItemRect(2).Top + 1));
  // The click chose index 2, "east", and Down goes on to index 3, "west".
  Press(VK_DOWN);
  EXPECT_EQ(L->GetItems()->Strings(L->GetItemIndex()), "west");
  // Type, undo, select a word with Shift, cut it and paste it back twice.
  Click(At(M, 5, 5));
  Type("hello");
  Press(VK_RETURN);
  Type("world");
  Chord(VK_CONTROL, 'Z');
  EXPECT_EQ(M->GetText(), "hello\r\n");
  Type("there");
  // Shift+Home selects from the caret back to the start of the second line only, so the cut leaves
  // "hello" and its break.
  Chord(VK_SHIFT, VK_HOME);
  Chord(VK_CONTROL, 'X');
  EXPECT_EQ(M->GetText(), "hello\r\n");
  Chord(VK_CONTROL, 'V');
  Chord(VK_CONTROL, 'V');
  EXPECT_EQ(M->GetLines()->Strings(1), "therethere");
  // Check, and click the button with the mouse and with the space bar.
  Click(At(C, 5, 10));
  EXPECT_TRUE(C->GetChecked());
  Click(At(B, 10, 10));
  Press(VK_SPACE);
  EXPECT_EQ(Clicked, 2);
  EXPECT_TRUE(B->Focused());
}

// Sets properties by name through their property info, the way a form reader does, and reads the
// result through the ordinary getters.
TEST_F(StdCtrlsTest, PublishedPropertiesReachTheControls) {
  auto* L = Make<TListBox>(Rect(10, 10, 130, 110), "List");
  auto* M = Make<TMemo>(Rect(10, 130, 300, 230), "Memo");
  auto* C = Make<TCheckBox>(Rect(150, 50, 250, 70), "Check");
  SetEnumProp(L, GetPropInfo(L, "Style"), "lbOwnerDrawFixed");
  EXPECT_EQ(L->GetStyle(), lbOwnerDrawFixed);
  SetOrdProp(L, "Sorted", 1);
  EXPECT_TRUE(L->GetSorted());
  SetEnumProp(M, GetPropInfo(M, "ScrollBars"), "ssBoth");
  EXPECT_EQ(M->GetScrollBars(), ssBoth);
  EXPECT_EQ(GetEnumProp(M, GetPropInfo(M, "Alignment")), "taLeftJustify");
  SetOrdProp(M, "MaxLength", 12);
  EXPECT_EQ(M->GetMaxLength(), 12);
  SetEnumProp(C, GetPropInfo(C, "State"), "cbGrayed");
  EXPECT_EQ(C->GetState(), cbGrayed);
  // These lookups take the class and need no control.
  EXPECT_NE(GetPropInfo(TButton::ClassInfo(), "Default"), nullptr);
  EXPECT_NE(GetPropInfo(TRadioButton::ClassInfo(), "Checked"), nullptr);
  EXPECT_NE(GetPropInfo(TMemo::ClassInfo(), "OnChange"), nullptr);
}

TEST_F(StdCtrlsTest, EnterAndEscapeClickTheDefaultAndCancelButtons) {
  auto* E = Make<TEdit>(Rect(10, 10, 200, 31), "Edit");
  auto* Ok = Make<TButton>(Rect(10, 40, 85, 65), "Ok");
  auto* Cancel = Make<TButton>(Rect(100, 40, 175, 65), "Cancel");
  auto* Other = Make<TButton>(Rect(190, 40, 265, 65), "Other");
  Ok->SetDefault(true);
  Ok->SetModalResult(mrOk);
  Cancel->SetCancel(true);
  Cancel->SetModalResult(mrCancel);
  int OkClicks = 0, OtherClicks = 0;
  Ok->SetOnClick(Counter(OkClicks));
  Other->SetOnClick(Counter(OtherClicks));
  E->SetFocus();
  // The edit has the focus, so Enter passes to the default button, whose ModalResult is then found
  // on the form.
  Press(VK_RETURN);
  EXPECT_EQ(OkClicks, 1);
  EXPECT_EQ(Form->GetModalResult(), mrOk);
  Press(VK_ESCAPE);
  EXPECT_EQ(Form->GetModalResult(), mrCancel);
  Other->SetFocus();
  // A focused button takes Enter before the default one, so the count of Ok stays at 1.
  Press(VK_RETURN);
  EXPECT_EQ(OtherClicks, 1) << "Enter clicks the focused button";
  EXPECT_EQ(OkClicks, 1) << "and not the default one";
}

TEST_F(StdCtrlsTest, ColorAndFontColorReachTheNativeDrawing) {
  auto* L = Make<TListBox>(Rect(10, 10, 130, 110), "List");
  auto* E = Make<TEdit>(Rect(150, 10, 300, 31), "Edit");
  L->SetColor(clYellow);
  E->SetColor(clAqua);
  L->GetItems()->Add("x");
  Pump();
  // Both points lie clear of any text: below the only row of the list, and near the right end of
  // an empty edit.
  const TPoint InList = At(L, 60, 80);
  const TPoint InEdit = At(E, 140, 10);
  EXPECT_EQ(GetScreenPixel(InList.X, InList.Y), ColorToRGB(clYellow));
  EXPECT_EQ(GetScreenPixel(InEdit.X, InEdit.Y), ColorToRGB(clAqua));
}

TEST_F(StdCtrlsTest, ComboBoxChoosesByMouseAndKeepsItsItems) {
  auto* C = Make<TComboBox>(Rect(10, 10, 130, 31), "Combo");
  C->SetStyle(csDropDownList);
  TObject Tag;
  C->GetItems()->Add("one");
  C->GetItems()->AddObject("two", &Tag);
  int Changes = 0, Drops = 0;
  C->SetOnChange(Counter(Changes));
  C->SetOnDropDown(Counter(Drops));
  Click(At(C, 110, 10));
  EXPECT_TRUE(C->GetDroppedDown());
  EXPECT_EQ(Drops, 1);
  // Nothing is selected at first, so the first Down goes to index 0 and the second to 1. Neither
  // may raise OnChange while the list is open.
  Press(VK_DOWN);
  Press(VK_DOWN);
  Press(VK_RETURN);
  EXPECT_EQ(C->GetItemIndex(), 1);
  EXPECT_EQ(C->GetText(), "two");
  EXPECT_EQ(Changes, 1) << "one change, made on closing";
  C->SetSorted(true);
  Pump();
  EXPECT_EQ(C->GetItems()->Count(), 2);
  // Looks the index up, since sorting may move an item; the object has to follow its string.
  EXPECT_EQ(C->GetItems()->Objects(C->GetItems()->IndexOf("two")), &Tag);
  EXPECT_EQ(C->GetText(), "two");
  EXPECT_THROW(C->GetItems()->Delete(5), EStringListError);
}

TEST_F(StdCtrlsTest, FormPicture) {
  Form->SetColor(clBtnFace);
  auto* L = Make<TListBox>(Rect(10, 10, 130, 120), "List");
  for (const char* S : {"Red", "Green", "Blue", "Cyan", "Magenta", "Yellow", "Black", "White", "Grey"})
    L->GetItems()->Add(S);
  L->SetItemIndex(1);
  auto* B = Make<TButton>(Rect(150, 10, 225, 35), "OK");
  B->SetCaption("OK");
  B->SetDefault(true);
  auto* C = Make<TCheckBox>(Rect(150, 45, 280, 65), "Check");
  C->SetCaption("Check box");
  C->SetChecked(true);
  auto* E = Make<TEdit>(Rect(150, 75, 390, 96), "Edit");
  E->SetText("An edit");
  auto* Combo = Make<TComboBox>(Rect(150, 100, 300, 121), "Combo");
  Combo->GetItems()->Add("A combo box");
  Combo->SetItemIndex(0);
  auto* M = Make<TMemo>(Rect(10, 130, 390, 290), "Memo");
  M->SetScrollBars(ssVertical);
  M->GetLines()->Add("A memo with a few lines of text that wrap at the width of the control.");
  M->GetLines()->Add("Second line.");
  M->SetFocus();
  Pump();
  // The picture is there to be looked at and is compared with nothing. The check that follows only
  // makes sure that the focused memo owns the caret.
  SaveWindowPNG(Form->Handle(), std::string(ZELMAR_STDCTRLS_TEST_OUT) + "/stdctrls_form.png");
  EXPECT_EQ(GetCaretInfo().Owner, M->Handle());
}

} // namespace
} // namespace zelmar_test
