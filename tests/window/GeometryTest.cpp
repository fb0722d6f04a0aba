// Window and client rectangles, coordinates, placing and showing windows.
#include "WindowTestSupport.h"

namespace zelmar_test {
namespace {

using TGeometryTest = TWindowTest;

// The client area inside the frame each style gives, for a 100 by 80 window.
TEST_F(TGeometryTest, FrameStylesShrinkTheClientArea) {
  struct TCase {
    DWORD Style;
    DWORD ExStyle;
    TPoint ClientOrigin; // in window coordinates
    TSize Client;
  };
  // Each row follows from fixed frame widths. A border takes 1 pixel a side and a client edge 2,
  // so both together move the corner to 3 and leave 100 - 6 = 94 by 80 - 6 = 74. A scroll bar
  // takes 16 from the right or bottom only, so the corner stays. A caption of 18 under a 3 pixel
  // frame puts the client top at 21 and leaves 80 - 21 - 3 = 56 rows; the tool window's shorter
  // caption puts it at 17.
  const TCase Cases[] = {
      {0, 0, {0, 0}, {100, 80}},
      {WS_BORDER, 0, {1, 1}, {98, 78}},
      {0, WS_EX_CLIENTEDGE, {2, 2}, {96, 76}},
      {WS_BORDER, WS_EX_CLIENTEDGE, {3, 3}, {94, 74}},
      {WS_VSCROLL, 0, {0, 0}, {84, 80}},
      {WS_HSCROLL | WS_VSCROLL, WS_EX_CLIENTEDGE, {2, 2}, {80, 60}},
      {WS_CAPTION, 0, {3, 21}, {94, 56}},
      {WS_THICKFRAME, 0, {4, 4}, {92, 72}},
      {WS_CAPTION, WS_EX_TOOLWINDOW, {3, 17}, {94, 60}},
  };
  HWND Parent = TopLevel(Bounds(0, 0, 500, 500));
  for (const TCase& C : Cases) {
    // The child is never shown, since its rectangles do not depend on visibility. The parent's
    // client corner lies at the screen's origin, so the child's bounds are also its screen
    // rectangle.
    HWND W = Create(WS_CHILD | C.Style, Bounds(30, 40, 100, 80), Parent, C.ExStyle);
    TRect Client, Window;
    GetClientRect(W, Client);
    GetWindowRect(W, Window);
    EXPECT_EQ(Window, Bounds(30, 40, 100, 80)) << C.Style;
    EXPECT_EQ(Client, Rect(0, 0, C.Client.cx, C.Client.cy)) << std::hex << C.Style << " " << C.ExStyle;
    TPoint Origin{0, 0};
    ClientToScreen(W, Origin);
    EXPECT_EQ(Origin, Point(30 + C.ClientOrigin.X, 40 + C.ClientOrigin.Y)) << std::hex << C.Style;
    TRect Adjusted = Client;
    // This goes the other way, from client area to window rectangle, in client coordinates. For
    // the plain caption, (0, 0, 94, 56) grows to (-3, -21, 97, 59). The calculation leaves scroll
    // bars out, so their styles are masked off and those rows are not compared.
    AdjustWindowRectEx(Adjusted, C.Style & ~(WS_VSCROLL | WS_HSCROLL), false, C.ExStyle);
    if (!(C.Style & (WS_VSCROLL | WS_HSCROLL))) {
      EXPECT_EQ(Adjusted, Rect(-C.ClientOrigin.X, -C.ClientOrigin.Y, 100 - C.ClientOrigin.X, 80 - C.ClientOrigin.Y));
    }
  }
}

TEST_F(TGeometryTest, CoordinatesMapThroughTheTree) {
  HWND Form = Create(WS_POPUP | WS_VISIBLE | WS_BORDER, Bounds(100, 50, 300, 200));
  HWND Panel = Child(Form, Bounds(10, 20, 100, 100));
  HWND Button = Child(Panel, Bounds(5, 6, 30, 20));
  TPoint P{0, 0};
  ClientToScreen(Button, P);
  // Each term is one step down the tree: the form's position, its 1 pixel border, the panel, then
  // the button. That gives (116, 77). The border counts because children are placed in the client
  // area.
  EXPECT_EQ(P, Point(100 + 1 + 10 + 5, 50 + 1 + 20 + 6));
  ScreenToClient(Panel, P);
  EXPECT_EQ(P, Point(5, 6));
  TPoint Points[2] = {{0, 0}, {3, 4}};
  // Both windows are measured from their client corners, so the form's border drops out: the shift
  // is 10 + 5 across and 20 + 6 down. The result packs the horizontal shift into the low word,
  // read as a signed value because a shift may be negative.
  const int Offset = MapWindowPoints(Button, Form, Points, 2);
  EXPECT_EQ(Points[0], Point(15, 26));
  EXPECT_EQ(Points[1], Point(18, 30));
  EXPECT_EQ(static_cast<SHORT>(LOWORD(static_cast<DWORD>(Offset))), 15);
  TRect R;
  GetWindowRect(Button, R);
  EXPECT_EQ(R, Bounds(116, 77, 30, 20));
}

TEST_F(TGeometryTest, WindowFromPointFindsTheDeepestEnabledVisibleWindow) {
  HWND Form = TopLevel(Bounds(100, 100, 300, 200));
  HWND Panel = Child(Form, Bounds(10, 10, 100, 100));
  HWND Inner = Child(Panel, Bounds(5, 5, 20, 20));
  HWND Disabled = Child(Form, Bounds(150, 10, 50, 50), WS_DISABLED);
  HWND Hidden = Create(WS_CHILD, Bounds(150, 100, 50, 50), Form);
  struct TCase {
    TPoint At;
    HWND Expected;
  };
  // On the screen the inner window starts at 115, the disabled one covers 250 to 299 by 110 to 159
  // and the hidden one 250 to 299 by 200 to 249. Points over those two fall through to the form.
  // The last two points test the edges: 99 is one column before the form, and its right and bottom
  // limits, 400 and 300, are already outside.
  const TCase Cases[] = {
      {{116, 116}, Inner}, {{140, 140}, Panel},  {{260, 120}, Form},
      {{260, 210}, Form},  {{99, 100}, nullptr}, {{400, 300}, nullptr},
  };
  for (const TCase& C : Cases) EXPECT_EQ(WindowFromPoint(C.At), C.Expected) << C.At.X << "," << C.At.Y;
  // These calls take client coordinates of the parent and look at its direct children. Without
  // skip flags even disabled and hidden children are found. A point on no accepted child gives the
  // parent itself, and a point outside the parent gives null.
  EXPECT_EQ(ChildWindowFromPoint(Form, Point(160, 20)), Disabled);
  EXPECT_EQ(ChildWindowFromPointEx(Form, Point(160, 20), CWP_SKIPDISABLED), Form);
  EXPECT_EQ(ChildWindowFromPoint(Form, Point(160, 110)), Hidden);
  EXPECT_EQ(ChildWindowFromPointEx(Form, Point(160, 110), CWP_SKIPINVISIBLE), Form);
  EXPECT_EQ(ChildWindowFromPoint(Form, Point(400, 10)), nullptr);
}

TEST_F(TGeometryTest, SetWindowPosReportsTheChangeThroughSizeAndMove) {
  HWND Form = TopLevel(Bounds(0, 0, 300, 300));
  HWND W = Child(Form, Bounds(10, 10, 50, 50), WS_BORDER);
  TMessageRecorder Seen(W);
  // Both the left edge and the width change, so a move and a size are due, the move first.
  SetWindowPos(W, nullptr, 20, 10, 60, 50, SWP_NOZORDER);
  EXPECT_EQ(Seen.Messages({WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED, WM_MOVE, WM_SIZE}),
            (std::vector<UINT>{WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED, WM_MOVE, WM_SIZE}));
  // These point at the recorder's own entries, so they are read before the Clear further down.
  const TSpyEntry* Size = nullptr;
  const TSpyEntry* Move = nullptr;
  for (const TSpyEntry& E : Seen.Entries()) {
    if (E.Msg == WM_SIZE) Size = &E;
    if (E.Msg == WM_MOVE) Move = &E;
  }
  ASSERT_TRUE(Size && Move);
  // The size reported is that of the client area: 60 - 2 by 50 - 2 inside the border.
  EXPECT_EQ(LParamToPoint(Size->LParam), Point(58, 48));
  EXPECT_EQ(LParamToPoint(Move->LParam), Point(21, 11)); // the client area's corner
  Seen.Clear();
  MoveWindow(W, 20, 10, 60, 50, true); // nothing changes, nothing is said
  EXPECT_TRUE(Seen.Entries().empty());
  // With SWP_NOMOVE the zero position is ignored, so only the width changes, from 60 to 70.
  SetWindowPos(W, nullptr, 0, 0, 70, 50, SWP_NOMOVE | SWP_NOZORDER);
  EXPECT_EQ(Seen.Count(WM_MOVE), 0u);
  EXPECT_EQ(Seen.Count(WM_SIZE), 1u);
}

TEST_F(TGeometryTest, WindowPosChangingMayAlterTheRequest) {
  HWND Form = TopLevel(Bounds(0, 0, 300, 300));
  HWND W = Child(Form, Bounds(10, 10, 50, 50));
  Handle(W, [](HWND, UINT Msg, WPARAM, LPARAM L) -> std::optional<LRESULT> {
    // The message carries a pointer to the pending request, so a write here changes what is
    // carried out: 90 by 90 becomes 40 by 90, while position and height stay as asked.
    if (Msg == WM_WINDOWPOSCHANGING) reinterpret_cast<WINDOWPOS*>(L)->cx = 40; // a fixed width
    return std::nullopt;
  });
  MoveWindow(W, 0, 0, 90, 90, true);
  TRect R;
  GetClientRect(W, R);
  EXPECT_EQ(R, Rect(0, 0, 40, 90));
}

TEST_F(TGeometryTest, ShowWindowSendsShowWindowAndReportsThePreviousState) {
  HWND Form = TopLevel(Bounds(0, 0, 300, 300));
  HWND W = Create(WS_CHILD, Bounds(0, 0, 10, 10), Form);
  TMessageRecorder Seen(W);
  EXPECT_FALSE(IsWindowVisible(W));
  // The result tells whether the window was visible before the call, not whether the call worked.
  // The second call changes nothing and so sends no further WM_SHOWWINDOW.
  EXPECT_FALSE(ShowWindow(W, SW_SHOW));
  EXPECT_TRUE(IsWindowVisible(W));
  EXPECT_TRUE(ShowWindow(W, SW_SHOW));
  EXPECT_EQ(Seen.Count(WM_SHOWWINDOW), 1u);
  ShowWindow(Form, SW_HIDE);
  EXPECT_FALSE(IsWindowVisible(W)); // visible only with its ancestors
  EXPECT_NE(GetWindowLong(W, GWL_STYLE) & WS_VISIBLE, 0);
}

TEST_F(TGeometryTest, EnableWindowSendsCancelModeThenEnable) {
  HWND Form = TopLevel(Bounds(0, 0, 300, 300));
  HWND W = Child(Form, Bounds(0, 0, 10, 10));
  SetFocus(W);
  SetCapture(W);
  TMessageRecorder Seen(W);
  // The result tells whether the window was disabled before, hence false here and true when it is
  // enabled again. The list given to Messages only selects kinds; the expected list holds the
  // order of arrival.
  EXPECT_FALSE(EnableWindow(W, false));
  // DefWindowProc's WM_CANCELMODE already lets go of the capture.
  EXPECT_EQ(Seen.Messages({WM_CANCELMODE, WM_KILLFOCUS, WM_CAPTURECHANGED, WM_ENABLE}),
            (std::vector<UINT>{WM_CANCELMODE, WM_CAPTURECHANGED, WM_KILLFOCUS, WM_ENABLE}));
  EXPECT_FALSE(IsWindowEnabled(W));
  EXPECT_EQ(GetFocus(), nullptr);
  EXPECT_EQ(GetCapture(), nullptr);
  EXPECT_TRUE(EnableWindow(W, true));
  EXPECT_TRUE(IsWindowEnabled(W));
}

TEST_F(TGeometryTest, SystemMetricsFollowTheScreenAndTheClassicLook) {
  SetScreenSize(800, 600);
  // An unknown index, such as the last one, gives 0 instead of failing.
  const std::pair<int, int> Cases[] = {
      {SM_CXSCREEN, 800},  {SM_CYSCREEN, 600}, {SM_CXVSCROLL, 16}, {SM_CYHSCROLL, 16}, {SM_CXHSCROLL, 16},
      {SM_CXHTHUMB, 16},   {SM_CYVTHUMB, 16},  {SM_CXBORDER, 1},   {SM_CXEDGE, 2},     {SM_CYCAPTION, 18},
      {SM_CXDOUBLECLK, 4}, {SM_CXCURSOR, 32},  {12345, 0},
  };
  for (auto [Index, Value] : Cases) EXPECT_EQ(GetSystemMetrics(Index), Value) << Index;
  EXPECT_EQ(GetScreenSize(), (TSize{800, 600}));
  // The reset also undoes SetScreenSize and brings back the default screen of 1024 by 768.
  ResetWindowSystem();
  EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1024);
  EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 768);
}

} // namespace
} // namespace zelmar_test
