// The keyboard focus and activation.
#include "WindowTestSupport.h"

namespace zelmar_test {
namespace {

class TFocusTest : public TWindowTest {
protected:
  void SetUp() override {
    TWindowTest::SetUp();
    Form = TopLevel(Bounds(0, 0, 300, 200));
    A = Child(Form, Bounds(10, 10, 50, 20));
    B = Child(Form, Bounds(10, 40, 50, 20));
    Pump();
  }
  // (window, message, the other window in wParam) of focus messages.
  static std::vector<std::tuple<HWND, UINT, HWND>> FocusMoves(const TMessageRecorder& R) {
    std::vector<std::tuple<HWND, UINT, HWND>> Result;
    for (const TSpyEntry& E : R.Entries())
      if (E.Msg == WM_SETFOCUS || E.Msg == WM_KILLFOCUS) Result.emplace_back(E.Wnd, E.Msg, WParamToHandle(E.WParam));
    return Result;
  }
  HWND Form = nullptr, A = nullptr, B = nullptr;
};

TEST_F(TFocusTest, ActivationGaveTheFormTheFocus) {
  EXPECT_EQ(GetActiveWindow(), Form);
  EXPECT_EQ(GetFocus(), Form);
}

TEST_F(TFocusTest, KillFocusThenSetFocusEachNamingTheOther) {
  SetFocus(A);
  TMessageRecorder All;
  EXPECT_EQ(SetFocus(B), A);
  EXPECT_EQ(FocusMoves(All), (std::vector<std::tuple<HWND, UINT, HWND>>{{A, WM_KILLFOCUS, B}, {B, WM_SETFOCUS, A}}));
  EXPECT_EQ(GetFocus(), B);
  All.Clear();
  EXPECT_EQ(SetFocus(B), B); // already there: nothing happens
  EXPECT_TRUE(All.Entries().empty());
}

TEST_F(TFocusTest, LosingWindowMayPlaceTheFocusItself) {
  HWND C = Child(Form, Bounds(10, 70, 50, 20));
  SetFocus(A);
  Handle(A, [&](HWND, UINT Msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (Msg == WM_KILLFOCUS) {
      EXPECT_EQ(GetFocus(), nullptr); // nobody has it while it is being lost
      SetFocus(C);
    }
    return std::nullopt;
  });
  TMessageRecorder All;
  SetFocus(B);
  EXPECT_EQ(GetFocus(), C);
  EXPECT_EQ(FocusMoves(All),
            (std::vector<std::tuple<HWND, UINT, HWND>>{{A, WM_KILLFOCUS, B}, {C, WM_SETFOCUS, nullptr}}));
}

TEST_F(TFocusTest, FocusInAnotherTopLevelWindowActivatesIt) {
  HWND Other = TopLevel(Bounds(400, 0, 100, 100));
  HWND Edit = Child(Other, Bounds(0, 0, 50, 20));
  SetActiveWindow(Form);
  SetFocus(A);
  TMessageRecorder All;
  SetFocus(Edit);
  EXPECT_EQ(GetActiveWindow(), Other);
  EXPECT_EQ(GetFocus(), Edit);
  std::vector<std::pair<HWND, WORD>> Activations;
  for (const TSpyEntry& E : All.Entries())
    if (E.Msg == WM_ACTIVATE) Activations.emplace_back(E.Wnd, LOWORD(E.WParam));
  EXPECT_EQ(Activations, (std::vector<std::pair<HWND, WORD>>{{Form, WA_INACTIVE}, {Other, WA_ACTIVE}}));
  // The focus went straight to the edit, not by way of its form.
  EXPECT_EQ(FocusMoves(All),
            (std::vector<std::tuple<HWND, UINT, HWND>>{{A, WM_KILLFOCUS, Edit}, {Edit, WM_SETFOCUS, A}}));
}

TEST_F(TFocusTest, DestroyingTheFocusedWindowTakesTheFocusFirst) {
  SetFocus(A);
  TMessageRecorder Seen(A);
  DestroyWindow(A);
  EXPECT_EQ(Seen.Messages({WM_KILLFOCUS, WM_DESTROY}), (std::vector<UINT>{WM_KILLFOCUS, WM_DESTROY}));
  EXPECT_EQ(GetFocus(), nullptr);
}

TEST_F(TFocusTest, HidingOrDestroyingTheActiveWindowActivatesTheOwnerOrTheNext) {
  HWND Dialog = Create(WS_POPUP | WS_VISIBLE, Bounds(50, 50, 100, 100), Form);
  HWND Other = TopLevel(Bounds(400, 0, 100, 100));
  SetActiveWindow(Dialog);
  ShowWindow(Dialog, SW_HIDE);
  EXPECT_EQ(GetActiveWindow(), Form); // its owner, though another lies above
  SetActiveWindow(Other);
  DestroyWindow(Other);
  EXPECT_EQ(GetActiveWindow(), Form);
  EXPECT_EQ(GetFocus(), Form);
  DestroyWindow(Form);
  EXPECT_EQ(GetActiveWindow(), nullptr);
  EXPECT_EQ(GetFocus(), nullptr);
}

TEST_F(TFocusTest, WindowsWithChildStyleOnTheDesktopAreNeverActivated) {
  // A drop-down list: a child window moved onto the desktop.
  HWND List = Child(Form, Bounds(0, 0, 80, 100));
  SetParent(List, nullptr);
  SetFocus(A);
  TMessageRecorder All;
  SetWindowPos(List, HWND_TOP, 20, 20, 0, 0, SWP_NOSIZE);
  Click(30, 30);
  EXPECT_EQ(GetActiveWindow(), Form);
  EXPECT_EQ(GetFocus(), A);
  EXPECT_EQ(All.Count(WM_MOUSEACTIVATE), 0u);
  EXPECT_EQ(All.Count(WM_ACTIVATE), 0u);
}

TEST_F(TFocusTest, ActivationLeavesAFocusAlreadyInside) {
  HWND Other = TopLevel(Bounds(400, 0, 100, 100));
  SetFocus(B);
  EXPECT_EQ(GetActiveWindow(), Form);
  SetActiveWindow(Other);
  EXPECT_EQ(GetFocus(), Other);
  // The form's own handler puts the focus back on its control, as a form
  // of a class library does; DefWindowProc then leaves it there.
  Handle(Form, [&](HWND, UINT Msg, WPARAM W, LPARAM) -> std::optional<LRESULT> {
    if (Msg == WM_ACTIVATE && LOWORD(W) != WA_INACTIVE) SetFocus(B);
    return std::nullopt;
  });
  SetActiveWindow(Form);
  EXPECT_EQ(GetFocus(), B);
}

} // namespace
} // namespace zelmar_test
