// Native controls whose parent destroys them in the middle of their own
// work: the rest of that work runs on a dead window without harm, whether
// the message came through the queue, was sent, or was handed straight to
// the class's procedure.

#include "NativeTestSupport.h"

namespace zelmar_test {
namespace {

class NativeLifetimeTest : public TNativeTest {
protected:
  // The parent destroys the control that sends Code.
  void DestroyOn(WORD Code) {
    OnNotice = [Code](const TNotice& N) {
      if (N.Code == Code) DestroyWindow(N.From);
    };
  }
  HWND List() {
    HWND L = Control("LISTBOX", LBS_NOTIFY | WS_VSCROLL, Bounds(10, 10, 120, 100));
    for (const char* S : {"one", "two", "three"}) SendText(L, LB_ADDSTRING, 0, S);
    return L;
  }
};

TEST_F(NativeLifetimeTest, AListDestroyedByItsParentDuringAClickGoesQuietly) {
  HWND L = List();
  DestroyOn(LBN_SELCHANGE);
  Click(30, 45); // the second item: the parent is at (10, 10), the list at (10, 10) in it
  EXPECT_FALSE(IsWindow(L));
  EXPECT_EQ(CountOf(LBN_SELCHANGE), 1u);
}

TEST_F(NativeLifetimeTest, AListDestroyedWhileItsProcedureIsCalledDirectlyGoesQuietly) {
  // No dispatch holds the window here: only the call into the control
  // does. The press takes the focus first, whose notice destroys the list;
  // the press then goes on to select, and asks its style whether to tell.
  HWND L = List();
  const auto Proc = reinterpret_cast<WNDPROC>(GetWindowLongPtr(L, GWLP_WNDPROC));
  DestroyOn(LBN_SETFOCUS);
  EXPECT_EQ(CallWindowProc(Proc, L, WM_LBUTTONDOWN, 0, MAKELPARAM(5, 20)), 0);
  EXPECT_FALSE(IsWindow(L));
  EXPECT_EQ(CountOf(LBN_SETFOCUS), 1u);
  EXPECT_EQ(CountOf(LBN_SELCHANGE), 0u) << "a dead list tells nothing";
  EXPECT_EQ(CallWindowProc(Proc, L, LB_GETCOUNT, 0, 0), 0) << "a dead window answers nothing";
}

TEST_F(NativeLifetimeTest, AButtonAndAnEditDestroyedByTheirParentMidwayGoQuietly) {
  HWND B = Control("BUTTON", BS_AUTOCHECKBOX, Bounds(10, 10, 80, 20), "Check");
  DestroyOn(BN_CLICKED);
  const auto ButtonProc = reinterpret_cast<WNDPROC>(GetWindowLongPtr(B, GWLP_WNDPROC));
  CallWindowProc(ButtonProc, B, BM_CLICK, 0, 0);
  EXPECT_FALSE(IsWindow(B));

  HWND E = Control("EDIT", 0, Bounds(10, 40, 80, 20), "", 2);
  DestroyOn(EN_CHANGE);
  const auto EditProc = reinterpret_cast<WNDPROC>(GetWindowLongPtr(E, GWLP_WNDPROC));
  SetFocus(E);
  CallWindowProc(EditProc, E, WM_CHAR, 'x', 0);
  EXPECT_FALSE(IsWindow(E));
}

} // namespace
} // namespace zelmar_test
