// The native drop-down combo box: items through CB_ messages, dropping,
// choosing with the mouse and the keys, giving back, notifications.
#include "NativeTestSupport.h"

#include "platform/window/native/ComboBoxConsts.h"

namespace zelmar_test {
namespace {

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
  EXPECT_TRUE(SetWindowText(C, "red"));
  EXPECT_EQ(Send(C, CB_GETCURSEL), 0);
  EXPECT_EQ(SendText(C, WM_SETTEXT, 0, "purple"), CB_ERR) << "only an item can show";
  EXPECT_TRUE(Notices.empty());
}

TEST_F(ComboBoxTest, ClickDropsHoverAndReleaseChoose) {
  HWND C = Combo();
  Send(C, CB_SETCURSEL, 0);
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
  EXPECT_FALSE(GetWindowLong(C, GWL_STYLE) & WS_VSCROLL);
  TRect Third;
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
  EXPECT_EQ(Codes(C), (std::vector<WORD>{CBN_DROPDOWN, CBN_CLOSEUP, CBN_SELCHANGE}));
}

TEST_F(ComboBoxTest, EscapeAndAPressOutsideGiveTheSelectionBack) {
  HWND C = Combo();
  Send(C, CB_SETCURSEL, 1);
  Key(VK_F4);
  EXPECT_EQ(Send(C, CB_GETDROPPEDSTATE), 1);
  Key(VK_DOWN);
  EXPECT_EQ(Send(C, CB_GETCURSEL), 2);
  Key(VK_ESCAPE);
  EXPECT_EQ(Send(C, CB_GETDROPPEDSTATE), 0);
  EXPECT_EQ(Send(C, CB_GETCURSEL), 1);
  Send(C, CB_SHOWDROPDOWN, 1);
  Key(VK_UP);
  const TPoint Away = Screen(Parent, 300, 250);
  Click(Away.X, Away.Y);
  EXPECT_EQ(Send(C, CB_GETDROPPEDSTATE), 0);
  EXPECT_EQ(Send(C, CB_GETCURSEL), 1);
  EXPECT_EQ(CountOf(CBN_SELCHANGE), 0u);
  Send(C, CB_SHOWDROPDOWN, 1);
  Key(VK_DOWN);
  Key(VK_RETURN);
  EXPECT_EQ(Send(C, CB_GETCURSEL), 2);
  EXPECT_EQ(CountOf(CBN_SELCHANGE), 1u);
}

TEST_F(ComboBoxTest, ClosedKeysStepTheSelectionAndNotify) {
  HWND C = Combo();
  Key(VK_DOWN);
  Key(VK_DOWN);
  EXPECT_EQ(Send(C, CB_GETCURSEL), 1);
  Key(VK_END);
  EXPECT_EQ(GetWindowText(C), "blue");
  Key(VK_DOWN);
  EXPECT_EQ(CountOf(CBN_SELCHANGE), 3u) << "a step past the end changes nothing";
  TDrawingRecorder Rec(C);
  InvalidateRect(C, nullptr, true);
  UpdateWindow(C);
  auto Buttons = Rec.CallsOf(TDrawOp::DrawFrameControl);
  ASSERT_EQ(Buttons.size(), 1u);
  EXPECT_EQ(Buttons[0].Rect, Rect(102, 2, 118, 19)) << "inside the sunken edge";
}

TEST_F(ComboBoxTest, DestroyingTheComboBoxTakesItsListAlong) {
  HWND C = Combo();
  Send(C, CB_SHOWDROPDOWN, 1);
  HWND List = DroppedList();
  ASSERT_TRUE(IsWindow(List));
  DestroyWindow(C);
  EXPECT_FALSE(IsWindow(List));
  EXPECT_EQ(GetCapture(), nullptr);
}

} // namespace
} // namespace zelmar_test
