// What the user decides through a host: moves and sizes from outside
// (MoveWindowByUser), the sizes the frame allows (GetMinMaxInfo), and
// whether the place was left to the system.
#include "WindowTestSupport.h"

#include "platform/window/MessageSpy.h"

namespace zelmar_test {
namespace {

using TUserPlacementTest = TWindowTest;

TEST_F(TUserPlacementTest, AMoveFromOutsideLetsTheMouseGoAndComesBetweenEnterAndExit) {
  HWND W = Create(WS_POPUP | WS_CAPTION | WS_THICKFRAME | WS_VISIBLE, Bounds(10, 10, 200, 100));
  HWND Other = TopLevel(Bounds(300, 300, 50, 50));
  SetActiveWindow(W);
  SetCapture(W);
  TMessageRecorder Told(W);
  MoveWindowByUser(W, Bounds(40, 30, 220, 100));
  EXPECT_EQ(Told.Messages({WM_ENTERSIZEMOVE, WM_CANCELMODE, WM_WINDOWPOSCHANGED, WM_EXITSIZEMOVE}),
            (std::vector<UINT>{WM_ENTERSIZEMOVE, WM_CANCELMODE, WM_WINDOWPOSCHANGED, WM_EXITSIZEMOVE}));
  EXPECT_EQ(GetCapture(), nullptr);
  TRect R;
  GetWindowRect(W, R);
  EXPECT_EQ(R, Bounds(40, 30, 220, 100));
  // Neither activated nor brought up.
  SetActiveWindow(Other);
  Told.Clear();
  MoveWindowByUser(W, Bounds(50, 30, 220, 100));
  EXPECT_EQ(GetActiveWindow(), Other);
  EXPECT_EQ(Told.Count(WM_ACTIVATE), 0u);
  // A child is not the user's to move this way.
  HWND C = Child(W, Bounds(5, 5, 20, 20));
  MoveWindowByUser(C, Bounds(0, 0, 20, 20));
  GetWindowRect(C, R);
  EXPECT_NE(R.TopLeft(), (TPoint{0, 0}));
}

TEST_F(TUserPlacementTest, TheFrameSizesAreTheSystemsUnlessTheWindowSaysOtherwise) {
  HWND W = Create(WS_POPUP | WS_CAPTION | WS_THICKFRAME, Bounds(0, 0, 300, 200));
  const MINMAXINFO Plain = GetMinMaxInfo(W);
  EXPECT_EQ(Plain.ptMinTrackSize, (TPoint{GetSystemMetrics(SM_CXMIN), GetSystemMetrics(SM_CYMIN)}));
  EXPECT_EQ(Plain.ptMaxTrackSize, (TPoint{GetScreenSize().cx, GetScreenSize().cy}));
  Handle(W, [](HWND, UINT Msg, WPARAM, LPARAM L) -> std::optional<LRESULT> {
    if (Msg != WM_GETMINMAXINFO) return std::nullopt;
    reinterpret_cast<MINMAXINFO*>(L)->ptMinTrackSize = {250, 150};
    return 0;
  });
  EXPECT_EQ(GetMinMaxInfo(W).ptMinTrackSize, (TPoint{250, 150}));
  EXPECT_EQ(GetMinMaxInfo(W).ptMaxTrackSize, Plain.ptMaxTrackSize);
}

TEST_F(TUserPlacementTest, APlaceLeftToTheSystemIsTheProgramsOnceMoved) {
  HWND Default = CreateWindowEx(0, PlainClass, "", WS_POPUP, CW_USEDEFAULT, 0, 100, 100, nullptr);
  HWND Chosen = Create(WS_POPUP, Bounds(10, 10, 100, 100));
  EXPECT_TRUE(IsWindowPlacedBySystem(Default));
  EXPECT_FALSE(IsWindowPlacedBySystem(Chosen));
  SetWindowPlacedBySystem(Chosen, true);
  EXPECT_TRUE(IsWindowPlacedBySystem(Chosen));
  // A size keeps it; a move makes it the program's.
  SetWindowPos(Chosen, nullptr, 0, 0, 150, 120, SWP_NOMOVE | SWP_NOZORDER);
  EXPECT_TRUE(IsWindowPlacedBySystem(Chosen));
  MoveWindow(Chosen, 20, 10, 150, 120, true);
  EXPECT_FALSE(IsWindowPlacedBySystem(Chosen));
  // Children are always where their parent puts them.
  HWND C = Child(Default, Bounds(0, 0, 10, 10));
  SetWindowPlacedBySystem(C, true);
  EXPECT_FALSE(IsWindowPlacedBySystem(C));
}

// The cascade of default places belongs to the system: a reset starts it
// again, so a test's places do not depend on the tests run before it.
TEST_F(TUserPlacementTest, TheDefaultCascadeStepsAndStartsAgainWithTheSystem) {
  const int Step = GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYFRAME);
  const TPoint First = NextDefaultWindowPosition();
  const TPoint Second = NextDefaultWindowPosition();
  EXPECT_EQ(Second.X - First.X, Step);
  EXPECT_EQ(Second.Y - First.Y, Step);
  ResetWindowSystem();
  EXPECT_EQ(NextDefaultWindowPosition(), (TPoint{0, 0}));
  EXPECT_EQ(NextDefaultWindowPosition(), (TPoint{Step, Step}));
}

} // namespace
} // namespace zelmar_test
