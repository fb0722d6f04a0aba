// The native drop-down combo box: items through CB_ messages, dropping,
// choosing with the mouse and the keys, giving back, notifications.
#include "NativeTestSupport.h"

#include "platform/window/native/ComboBoxConsts.h"

namespace zelmar_test {
namespace {

// Works the native combo box from outside, through item messages and simulated input, and compares
// its selection, text, notices and windows. Two fixtures fill it with the same items, red, green
// and blue at indexes 0 to 2: one for the form that only picks from the list, one for the forms
// with an edit field. Both Combo helpers set the focus, pump and clear Notices last, so a test
// counts what it caused itself. Raw input is queued, so the tests call Pump before they look at
// its result.
class ComboBoxTest : public TNativeTest {
protected:
  HWND Combo() {
    // WS_VSCROLL, as class libraries pass it, is for the list.
    HWND C = Control("COMBOBOX", CBS_DROPDOWNLIST | WS_VSCROLL, Bounds(10, 10, 120, 21));
    for (const char* S : {"red", "green", "blue"}) SendText(C, CB_ADDSTRING, 0, S);
    SetFocus(C);
    Pump();
    Notices.clear();
    return C;
  }
  TPoint Screen(HWND Wnd, int X, int Y) {
    TPoint P{X, Y};
    ClientToScreen(Wnd, P);
    return P;
  }
  // A dropped list is a top-level window, so it is searched for among those and not among the
  // combo box's children. Hidden lists are skipped, the callback returns false to stop at the
  // first match, and the result is null when nothing is dropped.
  HWND DroppedList() {
    HWND Found = nullptr;
    EnumWindows([&](HWND W) {
      if (GetClassName(W) == "LISTBOX" && IsWindowVisible(W)) Found = W;
      return !Found;
    });
    return Found;
  }
};

TEST_F(ComboBoxTest, ItemMessagesAndResults) {
  HWND C = Combo();
  struct TCase {
    const char* Name;
    UINT Msg;
    WPARAM W;
    const char* Text;
    LRESULT Expected;
  };
  // The rows run in order against one combo box. "no selection" must come before "select", and
  // "selected" depends on it. Valid indexes are 0 to 2, so 3 and 5 fail, and a search start of -1
  // begins at the first item.
  const TCase Cases[] = {
      {"count", CB_GETCOUNT, 0, nullptr, 3},
      {"no selection", CB_GETCURSEL, 0, nullptr, CB_ERR},
      {"length", CB_GETLBTEXTLEN, 1, nullptr, 5},
      {"length past end", CB_GETLBTEXTLEN, 3, nullptr, CB_ERR},
      {"prefix", CB_FINDSTRING, static_cast<WPARAM>(-1), "BL", 2},
      {"exact", CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), "Green", 1},
      {"absent", CB_FINDSTRING, static_cast<WPARAM>(-1), "x", CB_ERR},
      {"select past end", CB_SETCURSEL, 5, nullptr, CB_ERR},
      {"delete past end", CB_DELETESTRING, 5, nullptr, CB_ERR},
      {"select", CB_SETCURSEL, 2, nullptr, 2},
      {"selected", CB_GETCURSEL, 0, nullptr, 2},
      {"closed", CB_GETDROPPEDSTATE, 0, nullptr, 0},
  };
  for (const TCase& T : Cases)
    EXPECT_EQ(SendMessage(C, T.Msg, T.W, reinterpret_cast<LPARAM>(T.Text)), T.Expected) << T.Name;
  EXPECT_EQ(GetWindowText(C), "blue");
  // Setting the text selects the item equal to it, here index 0.
  EXPECT_TRUE(SetWindowText(C, "red"));
  EXPECT_EQ(Send(C, CB_GETCURSEL), 0);
  EXPECT_EQ(SendText(C, WM_SETTEXT, 0, "purple"), CB_ERR) << "only an item can show";
  // None of the changes above came from the user, so the parent hears nothing, not even for
  // CB_SETCURSEL.
  EXPECT_TRUE(Notices.empty());
}

TEST_F(ComboBoxTest, ClickDropsHoverAndReleaseChoose) {
  HWND C = Combo();
  Send(C, CB_SETCURSEL, 0);
  // 112 of the 120 wide field lies in the drop button, which spans 102 to 118.
  const TPoint Button = Screen(C, 112, 10);
  InputMouseButton(VK_LBUTTON, true, Button.X, Button.Y);
  InputMouseButton(VK_LBUTTON, false, Button.X, Button.Y);
  Pump();
  EXPECT_EQ(Send(C, CB_GETDROPPEDSTATE), 1);
  HWND List = DroppedList();
  ASSERT_NE(List, nullptr);
  TRect ListRect, ComboRect;
  GetWindowRect(List, ListRect);
  GetWindowRect(C, ComboRect);
  EXPECT_EQ(ListRect.Top, ComboRect.Bottom) << "the list hangs below the field";
  EXPECT_EQ(GetFocus(), C) << "the focus stays with the combo box";
  // The scroll bar style passed at creation must not stay on the combo box, or the field itself
  // would get a bar.
  EXPECT_FALSE(GetWindowLong(C, GWL_STYLE) & WS_VSCROLL);
  TRect Third;
  // The item rectangle is in the list's client coordinates, so the point has to be converted
  // through List and not through C.
  Send(List, LB_GETITEMRECT, 2, reinterpret_cast<LPARAM>(&Third));
  TPoint Over{5, Third.Top + 2};
  ClientToScreen(List, Over);
  InputMouseMove(Over.X, Over.Y);
  Pump();
  EXPECT_EQ(Send(C, CB_GETCURSEL), 2) << "the item under the pointer is selected";
  InputMouseButton(VK_LBUTTON, true, Over.X, Over.Y);
  InputMouseButton(VK_LBUTTON, false, Over.X, Over.Y);
  Pump();
  EXPECT_EQ(Send(C, CB_GETDROPPEDSTATE), 0);
  EXPECT_EQ(GetWindowText(C), "blue");
  EXPECT_FALSE(IsWindowVisible(List));
  // The exact list proves that hovering sent no CBN_SELCHANGE although it moved the selection, and
  // that the list closes before the choice is reported.
  EXPECT_EQ(Codes(C), (std::vector<WORD>{CBN_DROPDOWN, CBN_CLOSEUP, CBN_SELCHANGE}));
}

TEST_F(ComboBoxTest, EscapeAndAPressOutsideGiveTheSelectionBack) {
  HWND C = Combo();
  Send(C, CB_SETCURSEL, 1);
  Key(VK_F4);
  EXPECT_EQ(Send(C, CB_GETDROPPEDSTATE), 1);
  Key(VK_DOWN);
  // While the list is open, CB_GETCURSEL follows the keys from 1 to 2 although nothing is chosen
  // yet. Escape therefore has to restore the index held when the list dropped.
  EXPECT_EQ(Send(C, CB_GETCURSEL), 2);
  Key(VK_ESCAPE);
  EXPECT_EQ(Send(C, CB_GETDROPPEDSTATE), 0);
  EXPECT_EQ(Send(C, CB_GETCURSEL), 1);
  Send(C, CB_SHOWDROPDOWN, 1);
  // Up moves the selection from 1 to 0, so the 1 read after the outside click can only come from
  // giving it back.
  Key(VK_UP);
  const TPoint Away = Screen(Parent, 300, 250);
  Click(Away.X, Away.Y);
  EXPECT_EQ(Send(C, CB_GETDROPPEDSTATE), 0);
  EXPECT_EQ(Send(C, CB_GETCURSEL), 1);
  EXPECT_EQ(CountOf(CBN_SELCHANGE), 0u);
  Send(C, CB_SHOWDROPDOWN, 1);
  Key(VK_DOWN);
  // Return keeps the move from 1 to 2, and this is the one notice of the whole test. The two
  // abandoned drops sent none.
  Key(VK_RETURN);
  EXPECT_EQ(Send(C, CB_GETCURSEL), 2);
  EXPECT_EQ(CountOf(CBN_SELCHANGE), 1u);
}

TEST_F(ComboBoxTest, ClosedKeysStepTheSelectionAndNotify) {
  HWND C = Combo();
  // With nothing selected the first Down takes item 0, and the second reaches item 1.
  Key(VK_DOWN);
  Key(VK_DOWN);
  EXPECT_EQ(Send(C, CB_GETCURSEL), 1);
  Key(VK_END);
  EXPECT_EQ(GetWindowText(C), "blue");
  Key(VK_DOWN);
  // Down, Down and End each changed the selection. The last Down starts at index 2, stays there
  // and sends nothing.
  EXPECT_EQ(CountOf(CBN_SELCHANGE), 3u) << "a step past the end changes nothing";
  TDrawingRecorder Rec(C);
  InvalidateRect(C, nullptr, true);
  UpdateWindow(C);
  auto Buttons = Rec.CallsOf(TDrawOp::DrawFrameControl);
  ASSERT_EQ(Buttons.size(), 1u);
  // The edge is 2 wide, so the button ends at 120 - 2 = 118 and 21 - 2 = 19. It is 16 wide and
  // starts at 102.
  EXPECT_EQ(Buttons[0].Rect, Rect(102, 2, 118, 19)) << "inside the sunken edge";
}

TEST_F(ComboBoxTest, DestroyingTheComboBoxTakesItsListAlong) {
  HWND C = Combo();
  Send(C, CB_SHOWDROPDOWN, 1);
  HWND List = DroppedList();
  // Without this check a list that was never found would let the later IsWindow test pass for the
  // wrong reason.
  ASSERT_TRUE(IsWindow(List));
  DestroyWindow(C);
  EXPECT_FALSE(IsWindow(List));
  EXPECT_EQ(GetCapture(), nullptr);
}

} // namespace
} // namespace zelmar_test

namespace zelmar_test {
namespace {

// The combo boxes with an edit field: CBS_DROPDOWN and CBS_SIMPLE.
class ComboBoxEditTest : public TNativeTest {
protected:
  // Height covers the whole control. The simple form needs more than the default 21, since its
  // list has to fit below the edit.
  HWND Combo(DWORD Kind, int Height = 21) {
    HWND C = Control("COMBOBOX", Kind | WS_VSCROLL, Bounds(10, 10, 120, Height));
    for (const char* S : {"red", "green", "blue"}) SendText(C, CB_ADDSTRING, 0, S);
    SetFocus(C);
    Pump();
    Notices.clear();
    return C;
  }
  // Returns null when the combo box has no edit child. The callback stops the enumeration at the
  // first match.
  static HWND EditOf(HWND C) {
    HWND Found = nullptr;
    EnumChildWindows(C, [&](HWND W) {
      if (GetClassName(W) == "EDIT") Found = W;
      return !Found;
    });
    return Found;
  }
  // Characters are queued one by one and pumped together. The cast keeps a byte above 127 from
  // turning into a negative value, but each byte counts as one character, so this suits ASCII
  // text.
  void Type(const std::string& Text) {
    for (char Ch : Text) InputChar(static_cast<unsigned char>(Ch));
    Pump();
  }
  void Press(UINT K) {
    InputKey(K, true);
    InputKey(K, false);
    Pump();
  }
  // The message packs both ends into one result, with the start in the low word and the end in the
  // high word.
  std::pair<int, int> EditSel(HWND C) {
    const auto Sel = static_cast<DWORD>(Send(C, CB_GETEDITSEL));
    return {LOWORD(Sel), HIWORD(Sel)};
  }
};

TEST_F(ComboBoxEditTest, TypingGoesToTheEditAndTheListFollows) {
  HWND C = Combo(CBS_DROPDOWN);
  HWND Edit = EditOf(C);
  ASSERT_NE(Edit, nullptr);
  EXPECT_EQ(GetFocus(), Edit) << "the focus of the combo box lives in its edit";
  Type("gr");
  EXPECT_EQ(GetWindowText(C), "gr");
  EXPECT_EQ(Send(C, CB_GETCURSEL), CB_ERR);
  // Each typed character sends its own pair of update and change notices, so two characters give
  // two of each.
  EXPECT_EQ(CountOf(CBN_EDITCHANGE), 2u);
  EXPECT_EQ(CountOf(CBN_EDITUPDATE), 2u);
  Type("EEN");
  EXPECT_EQ(GetWindowText(C), "grEEN");
  EXPECT_EQ(Send(C, CB_GETCURSEL), 1) << "the item equal to the text, letter case ignored";
  // Keys other than the list's edit the text where the caret is.
  Press(VK_LEFT);
  // The caret stands before the N, so the x lands inside the word. The text then equals no item
  // and the selection is lost.
  Type("x");
  EXPECT_EQ(GetWindowText(C), "grEExN");
  EXPECT_EQ(Send(C, CB_GETCURSEL), CB_ERR);
  EXPECT_EQ(CountOf(CBN_SELCHANGE), 0u) << "typing is no choice from the list";
}

TEST_F(ComboBoxEditTest, AChoiceFromTheListFillsTheEdit) {
  HWND C = Combo(CBS_DROPDOWN);
  Press(VK_DOWN);
  EXPECT_EQ(Send(C, CB_GETCURSEL), 0);
  EXPECT_EQ(GetWindowText(C), "red");
  EXPECT_EQ(EditSel(C), (std::pair<int, int>{0, 3})) << "the copied text is selected";
  EXPECT_EQ(Codes(C), std::vector<WORD>{CBN_SELCHANGE});
  // Typing replaces the selected text; dropped, the list finds the prefix.
  Press(VK_F4);
  EXPECT_EQ(Send(C, CB_GETDROPPEDSTATE), 1);
  // All of "red" is selected, so these characters replace it. With the list open a prefix is
  // enough to select index 2, whereas the closed box needs the whole text.
  Type("bl");
  EXPECT_EQ(GetWindowText(C), "bl");
  EXPECT_EQ(Send(C, CB_GETCURSEL), 2);
  // Return closes the list and completes the typed "bl" to the selected item's text.
  Press(VK_RETURN);
  EXPECT_EQ(Send(C, CB_GETDROPPEDSTATE), 0);
  EXPECT_EQ(GetWindowText(C), "blue");
  // A program's text is any text and sends no edit notice.
  Notices.clear();
  EXPECT_TRUE(SetWindowText(C, "purple"));
  EXPECT_EQ(GetWindowText(C), "purple");
  EXPECT_EQ(Send(C, CB_GETCURSEL), CB_ERR);
  EXPECT_TRUE(SetWindowText(C, "Green"));
  EXPECT_EQ(Send(C, CB_GETCURSEL), 1);
  EXPECT_TRUE(Notices.empty());
  Send(C, CB_SETCURSEL, 0);
  EXPECT_EQ(GetWindowText(C), "red");
}

TEST_F(ComboBoxEditTest, FocusNoticesCountOnlyComingAndGoing) {
  HWND C = Combo(CBS_DROPDOWN);
  HWND Other = Control("EDIT", 0, Bounds(10, 60, 100, 21), "", 2);
  SetFocus(Other);
  // The list must hold exactly one code. Focus passing between the combo box and its own edit is
  // not a coming or going and must not show up.
  EXPECT_EQ(Codes(C), std::vector<WORD>{CBN_KILLFOCUS});
  Notices.clear();
  SetFocus(C);
  EXPECT_EQ(GetFocus(), EditOf(C));
  EXPECT_EQ(Codes(C), std::vector<WORD>{CBN_SETFOCUS});
  Notices.clear();
  // This sends CBN_KILLFOCUS after the clearing, which is why the end of the test counts
  // CBN_SETFOCUS instead of comparing the whole list.
  SetFocus(Other);
  TPoint P{20, 10};
  ClientToScreen(C, P);
  InputMouseButton(VK_LBUTTON, true, P.X, P.Y);
  InputMouseButton(VK_LBUTTON, false, P.X, P.Y);
  Pump();
  EXPECT_EQ(GetFocus(), EditOf(C)) << "a click in the field focuses the edit";
  EXPECT_EQ(CountOf(CBN_SETFOCUS), 1u);
}

TEST_F(ComboBoxEditTest, TheSimpleFormShowsItsListUnderTheEdit) {
  HWND C = Combo(CBS_SIMPLE, 120);
  HWND Edit = EditOf(C);
  ASSERT_NE(Edit, nullptr);
  // Here the list is a child, so DroppedList, which walks the top-level windows, would not find
  // it.
  HWND List = nullptr;
  EnumChildWindows(C, [&](HWND W) {
    if (GetClassName(W) == "LISTBOX") List = W;
    return !List;
  });
  ASSERT_NE(List, nullptr) << "the list is the combo box's child";
  EXPECT_TRUE(IsWindowVisible(List));
  TRect EditRect, ListRect;
  GetWindowRect(Edit, EditRect);
  GetWindowRect(List, ListRect);
  EXPECT_GE(ListRect.Top, EditRect.Bottom);
  EXPECT_EQ(Send(C, CB_SHOWDROPDOWN, 1), 1);
  EXPECT_EQ(Send(C, CB_GETDROPPEDSTATE), 0) << "nothing drops";
  // A click on an item chooses it and leaves the typing to the edit.
  TRect Item;
  SendMessage(List, LB_GETITEMRECT, 2, reinterpret_cast<LPARAM>(&Item));
  TPoint P{Item.Left + 5, Item.Top + 2};
  ClientToScreen(List, P);
  InputMouseButton(VK_LBUTTON, true, P.X, P.Y);
  InputMouseButton(VK_LBUTTON, false, P.X, P.Y);
  Pump();
  EXPECT_EQ(GetWindowText(C), "blue");
  EXPECT_EQ(CountOf(CBN_SELCHANGE), 1u);
  EXPECT_EQ(GetFocus(), Edit);
  // The focus is still in the edit, so Up steps from index 2 to 1 and copies "green" in with its
  // text selected. That is why the next character replaces all of it.
  Press(VK_UP);
  EXPECT_EQ(GetWindowText(C), "green");
  Type("!");
  EXPECT_EQ(GetWindowText(C), "!") << "the selected text is replaced";
}

} // namespace
} // namespace zelmar_test
