// The host and a window manager: what the windows tell it (the program's
// id and machine, size hints, the place only when the program chose it),
// moves and sizes it makes (they end a held capture and repaint the
// frame), and the X focus it gives a window that is disabled at the time.
#include "XvfbSupport.h"
// After GoogleTest, whose names X11's macros would clash with.
#include "XObserver.h"

#include "platform/window/MessageSpy.h"
#include "platform/x11/X11Host.h"

#include <unistd.h>

namespace zelmar_x11_test {
namespace {

using namespace platform;

constexpr std::uint32_t Red = 0xFF0000;

class TWindowManagerTest : public TX11Test {
protected:
  void SetUp() override {
    TX11Test::SetUp();
    if (IsSkipped()) return;
    Watch = std::make_unique<TObserver>(Server.Name());
    ASSERT_NE(Watch->D(), nullptr);
    WNDCLASS C;
    C.lpfnWndProc = DefWindowProc;
    C.hbrBackground = clRed;
    C.hCursor = LoadCursor(crArrow);
    C.lpszClassName = "WmRed";
    RegisterClass(C);
  }
  void TearDown() override {
    Watch.reset();
    TX11Test::TearDown();
  }

  HWND Make(const TRect& R, DWORD Style, HWND Owner = nullptr, const std::string& Title = "Window") {
    return CreateWindowEx(0, "WmRed", Title, Style | WS_VISIBLE, R.Left, R.Top, R.Width(), R.Height(), Owner);
  }
  bool OnScreen(HWND W) {
    return PumpUntil([&] { return Watch->Info(x11::XWindowOf(W)).Viewable; });
  }
  // As a window manager (or another program) gives a window the focus.
  void FocusFromOutside(HWND W) {
    XSetInputFocus(Watch->D(), x11::XWindowOf(W), RevertToParent, CurrentTime);
    XSync(Watch->D(), False);
  }
  bool XFocusOn(HWND W) {
    return PumpUntil([&] { return Watch->Focus() == x11::XWindowOf(W); });
  }

  std::unique_ptr<TObserver> Watch;
};

constexpr DWORD Framed = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;

TEST_F(TWindowManagerTest, EveryWindowSaysWhichProgramOnWhichMachineItIsOf) {
  HWND Main = Make(Bounds(10, 10, 200, 100), Framed);
  // A list on the desktop, never managed: it says so all the same.
  HWND List = CreateWindowEx(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, "WmRed", "", WS_CHILD | WS_BORDER, 0, 0, 10, 10, Main);
  SetParent(List, nullptr);
  SetWindowPos(List, nullptr, 50, 150, 60, 40, SWP_NOACTIVATE | SWP_NOZORDER | SWP_SHOWWINDOW);
  ASSERT_TRUE(OnScreen(Main));
  ASSERT_TRUE(OnScreen(List));
  char Host[256] = {};
  ASSERT_EQ(gethostname(Host, sizeof Host - 1), 0);
  for (HWND W : {Main, List}) {
    EXPECT_EQ(Watch->Cardinal(x11::XWindowOf(W), "_NET_WM_PID"), static_cast<long>(getpid()));
    EXPECT_EQ(Watch->Text(x11::XWindowOf(W), "WM_CLIENT_MACHINE"), std::string(Host));
  }
}

TEST_F(TWindowManagerTest, SizeHintsGiveTheFramesLimitsAndThePlaceOnlyWhenTheProgramChoseIt) {
  // A sizing border: the frame's limits, here as the window answers them.
  HWND Sizeable = Make(Bounds(10, 20, 300, 200), Framed | WS_THICKFRAME);
  // No sizing border: its size is the only one.
  HWND Fixed = Make(Bounds(400, 20, 200, 120), Framed);
  // The place left to the system: a window manager is free to choose.
  HWND Default =
      CreateWindowEx(0, "WmRed", "Default", Framed | WS_THICKFRAME | WS_VISIBLE, CW_USEDEFAULT, 0, 150, 100, nullptr);
  ASSERT_TRUE(OnScreen(Sizeable) && OnScreen(Fixed) && OnScreen(Default));

  const XSizeHints S = Watch->NormalHints(x11::XWindowOf(Sizeable));
  EXPECT_TRUE(S.flags & USPosition);
  EXPECT_EQ(S.x, 10);
  EXPECT_EQ(S.y, 20);
  ASSERT_TRUE(S.flags & PMinSize);
  EXPECT_EQ(S.min_width, GetMinMaxInfo(Sizeable).ptMinTrackSize.X);
  EXPECT_EQ(S.min_height, GetMinMaxInfo(Sizeable).ptMinTrackSize.Y);
  EXPECT_GE(S.max_width, 300);

  XSizeHints F = Watch->NormalHints(x11::XWindowOf(Fixed));
  ASSERT_TRUE((F.flags & PMinSize) && (F.flags & PMaxSize));
  EXPECT_EQ(F.min_width, 200);
  EXPECT_EQ(F.max_width, 200);
  EXPECT_EQ(F.min_height, 120);
  EXPECT_EQ(F.max_height, 120);
  // The program gives it another size: the hints follow first.
  MoveWindow(Fixed, 400, 20, 240, 130, true);
  EXPECT_TRUE(PumpUntil([&] { return Watch->NormalHints(x11::XWindowOf(Fixed)).min_width == 240; }));
  F = Watch->NormalHints(x11::XWindowOf(Fixed));
  EXPECT_EQ(F.max_width, 240);
  EXPECT_EQ(F.max_height, 130);

  const XSizeHints D = Watch->NormalHints(x11::XWindowOf(Default));
  EXPECT_FALSE(D.flags & (USPosition | PPosition));
  EXPECT_TRUE(D.flags & USSize);
}

TEST_F(TWindowManagerTest, AMoveFromOutsideEndsAHeldCaptureAndASizeRedrawsTheFrame) {
  HWND W = Make(Bounds(20, 20, 300, 200), Framed | WS_THICKFRAME);
  ASSERT_TRUE(OnScreen(W));
  const int FrameX = 20 + 300 - 1, FrameY = 20 + 200 - 1;
  ASSERT_TRUE(PumpUntil([&] { return Watch->Pixel(100, 100) == Red; }));
  PumpFor(50);
  const std::uint32_t Edge = Watch->Pixel(FrameX, FrameY);
  ASSERT_NE(Edge, Red) << "the corner is the frame's";
  SetCapture(W);
  TMessageRecorder Told(W);
  // As a window manager would make it smaller.
  XMoveResizeWindow(Watch->D(), x11::XWindowOf(W), 20, 20, 200, 150);
  XSync(Watch->D(), False);
  EXPECT_TRUE(PumpUntil([&] { return GetCapture() == nullptr; }));
  EXPECT_EQ(Told.Messages({WM_ENTERSIZEMOVE, WM_SIZE, WM_EXITSIZEMOVE}),
            (std::vector<UINT>{WM_ENTERSIZEMOVE, WM_SIZE, WM_EXITSIZEMOVE}));
  // The new right and bottom edges are the frame's, on the screen too.
  EXPECT_TRUE(PumpUntil([&] { return Watch->Pixel(20 + 200 - 1, 20 + 150 - 1) == Edge; }))
      << std::hex << Watch->Pixel(20 + 200 - 1, 20 + 150 - 1);
  EXPECT_EQ(Watch->Pixel(20 + 200 - 1, 100), Watch->Pixel(FrameX, 100)) << "the right edge";
  EXPECT_EQ(Watch->Pixel(100, 20 + 150 - 1), Watch->Pixel(100, FrameY)) << "the bottom edge";
}

TEST_F(TWindowManagerTest, AWindowFocusedWhileDisabledIsActivatedOnceEnabled) {
  HWND Main = Make(Bounds(10, 10, 300, 200), Framed, nullptr, "Main");
  ASSERT_TRUE(OnScreen(Main));
  ASSERT_TRUE(XFocusOn(Main));
  HWND Dialog = Make(Bounds(60, 60, 150, 100), WS_POPUP | WS_CAPTION, Main, "Dialog");
  EnableWindow(Main, false);
  ASSERT_TRUE(OnScreen(Dialog));
  ASSERT_TRUE(XFocusOn(Dialog));
  // The window manager gives the disabled window the focus (a click on it).
  FocusFromOutside(Main);
  PumpFor(100);
  EXPECT_EQ(GetActiveWindow(), Dialog) << "a disabled window is not activated";
  // The dialog goes while its owner cannot take the activation.
  ShowWindow(Dialog, SW_HIDE);
  EXPECT_EQ(GetActiveWindow(), nullptr);
  EnableWindow(Main, true);
  EXPECT_TRUE(PumpUntil([&] { return GetActiveWindow() == Main; })) << "the X focus is on it: it is active";
  EXPECT_EQ(Watch->Focus(), x11::XWindowOf(Main));
}

TEST_F(TWindowManagerTest, AFocusAskedForAWindowThatHasItDoesNotSwallowTheNextOne) {
  HWND Main = Make(Bounds(10, 10, 300, 200), Framed, nullptr, "Main");
  HWND Second = Make(Bounds(350, 10, 200, 200), Framed, nullptr, "Second");
  ASSERT_TRUE(OnScreen(Main) && OnScreen(Second));
  ASSERT_TRUE(XFocusOn(Second));
  // The X focus moves to Main from outside while it is disabled, and the
  // program activates it itself once enabled.
  EnableWindow(Main, false);
  FocusFromOutside(Main);
  PumpFor(100);
  EnableWindow(Main, true);
  SetActiveWindow(Main);
  PumpFor(100);
  ASSERT_EQ(GetActiveWindow(), Main);
  // Another program takes the focus, then the window manager gives it
  // back to Main: Main is active again.
  Display* D = Watch->D();
  ::Window Other = XCreateSimpleWindow(D, DefaultRootWindow(D), 600, 300, 50, 50, 0, 0, 0);
  XMapWindow(D, Other);
  XSync(D, False);
  ASSERT_TRUE(PumpUntil([&] {
    XSetInputFocus(D, Other, RevertToParent, CurrentTime);
    XSync(D, False);
    return Watch->Focus() == Other;
  }));
  ASSERT_TRUE(PumpUntil([&] { return GetActiveWindow() == nullptr; }));
  FocusFromOutside(Main);
  EXPECT_TRUE(PumpUntil([&] { return GetActiveWindow() == Main; }));
}

} // namespace
} // namespace zelmar_x11_test
