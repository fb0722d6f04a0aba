// Mouse and keyboard input becoming messages.
#include "WindowTestSupport.h"

namespace zelmar_test {
namespace {

// A form at (100, 100) with a panel, a button inside the panel and a
// disabled box beside it; all without frames.
class TInputTest : public TWindowTest {
protected:
  void SetUp() override {
    TWindowTest::SetUp();
    // On the screen the panel starts at (110, 110), the button covers 115 to 134 each way, and the
    // disabled box covers 250 to 299 by 110 to 159. The points in the tests below rest on these
    // numbers.
    Form = TopLevel(Bounds(100, 100, 300, 200));
    Panel = Child(Form, Bounds(10, 10, 100, 100));
    // Only the button gets the class that reports double clicks; the double click test relies on
    // the panel having none.
    Button = Child(Panel, Bounds(5, 5, 20, 20), 0, DblClkClass);
    Disabled = Child(Form, Bounds(150, 10, 50, 50), WS_DISABLED);
    Pump();
  }

  // The window and client point of each message of a kind, in order.
  static std::vector<std::pair<HWND, TPoint>> Where(const TMessageRecorder& R, UINT Msg) {
    std::vector<std::pair<HWND, TPoint>> Result;
    // The point in LParam is relative to the receiving window's client area for client mouse
    // messages. Non-client messages carry screen coordinates instead, so this suits only the
    // former.
    for (const TSpyEntry& E : R.Entries())
      if (E.Msg == Msg) Result.emplace_back(E.Wnd, LParamToPoint(E.LParam));
    return Result;
  }

  HWND Form = nullptr, Panel = nullptr, Button = nullptr, Disabled = nullptr;
};

TEST_F(TInputTest, PressesGoToTheDeepestEnabledVisibleWindow) {
  struct TCase {
    TPoint At;
    HWND* Expected;
    TPoint Client;
  };
  // The client point is the screen point less the window's corner: 116 - 115 = 1 in the button,
  // 150 - 110 = 40 in the panel, and (260, 115) less (100, 100) gives (160, 15) in the form.
  const TCase Cases[] = {
      {{116, 116}, &Button, {1, 1}},
      {{150, 150}, &Panel, {40, 40}},
      {{260, 115}, &Form, {160, 15}}, // over the disabled box: its parent
      {{390, 290}, &Form, {290, 190}},
  };
  for (const TCase& C : Cases) {
    TMessageRecorder All;
    Click(C.At.X, C.At.Y);
    const auto Downs = Where(All, WM_LBUTTONDOWN);
    ASSERT_EQ(Downs.size(), 1u) << C.At.X;
    EXPECT_EQ(Downs[0].first, *C.Expected) << C.At.X;
    EXPECT_EQ(Downs[0].second, C.Client) << C.At.X;
    AdvanceClock(1000); // no double clicks between cases
  }
  TMessageRecorder All;
  Click(50, 50); // the desktop
  EXPECT_TRUE(Where(All, WM_LBUTTONDOWN).empty());
}

TEST_F(TInputTest, HitTestThenSetCursorThenTheMouseMessage) {
  TMessageRecorder Seen(Button);
  InputMouseMove(116, 116);
  InputMouseButton(VK_LBUTTON, true, 116, 116);
  Pump();
  // Every input event is hit-tested anew, so the first three steps of the move are repeated in
  // kind for the press at the same point.
  EXPECT_EQ(Seen.Messages({WM_NCHITTEST, WM_SETCURSOR, WM_MOUSEMOVE, WM_LBUTTONDOWN}),
            (std::vector<UINT>{WM_NCHITTEST, WM_SETCURSOR, WM_MOUSEMOVE, WM_NCHITTEST, WM_SETCURSOR, WM_LBUTTONDOWN}));
  // Index 1 is the WM_SETCURSOR that belongs to the move. Its LParam holds the hit-test code in
  // the low word and the mouse message that caused it in the high word.
  const TSpyEntry& SetCursorEntry = Seen.Entries()[1];
  EXPECT_EQ(LOWORD(static_cast<std::uintptr_t>(SetCursorEntry.LParam)), HTCLIENT);
  EXPECT_EQ(HIWORD(static_cast<std::uintptr_t>(SetCursorEntry.LParam)), WM_MOUSEMOVE);
  InputMouseButton(VK_LBUTTON, false, 116, 116);
  Pump();
}

TEST_F(TInputTest, ParentsChooseTheCursorFirstThenTheClass) {
  // With no handler on a parent, the cursor set for the button's class is what appears.
  SetClassLongPtr(Button, GCLP_HCURSOR, reinterpret_cast<LONG_PTR>(LoadCursor(crIBeam)));
  InputMouseMove(116, 116);
  Pump();
  EXPECT_EQ(GetCursorShape(), crIBeam);
  // The button's default handling asks its parent first. A nonzero result from the panel ends the
  // search, so the class cursor is not set over crHSplit. The next move is needed because the
  // cursor is chosen as mouse input is handled.
  Handle(Panel, [](HWND, UINT Msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (Msg != WM_SETCURSOR) return std::nullopt;
    SetCursor(LoadCursor(crHSplit));
    return 1;
  });
  InputMouseMove(117, 116);
  Pump();
  EXPECT_EQ(GetCursorShape(), crHSplit);
}

TEST_F(TInputTest, TransparentWindowsLetTheClickThrough) {
  Handle(Button, [](HWND, UINT Msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
    // This answer passes the hit test on to the window beneath, here the button's parent, which
    // then gets the press as its own.
    if (Msg == WM_NCHITTEST) return HTTRANSPARENT;
    return std::nullopt;
  });
  TMessageRecorder All;
  Click(116, 116);
  const auto Downs = Where(All, WM_LBUTTONDOWN);
  ASSERT_EQ(Downs.size(), 1u);
  EXPECT_EQ(Downs[0].first, Panel);
}

TEST_F(TInputTest, FramePressesBecomeNonClientMessages) {
  // On the screen this window covers 110 to 209 across and 220 to 279 down.
  HWND Framed = Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL, Bounds(10, 120, 100, 60), Form);
  Pump();
  TMessageRecorder Seen(Framed);
  Click(110, 240);               // the border's left column
  // The right border is column 209 and the scroll bar takes the 16 columns before it, 193 to 208,
  // so 201 is near its middle.
  Click(110 + 100 - 1 - 8, 240); // the scroll bar
  std::vector<std::pair<UINT, WPARAM>> Ncs;
  // For non-client presses WParam holds the hit-test code, which tells the border from the scroll
  // bar.
  for (const TSpyEntry& E : Seen.Entries())
    if (E.Msg == WM_NCLBUTTONDOWN) Ncs.emplace_back(E.Msg, E.WParam);
  EXPECT_EQ(Ncs, (std::vector<std::pair<UINT, WPARAM>>{{WM_NCLBUTTONDOWN, HTBORDER}, {WM_NCLBUTTONDOWN, HTVSCROLL}}));
  EXPECT_EQ(Seen.Count(WM_LBUTTONDOWN), 0u);
}

TEST_F(TInputTest, CaptureTakesEveryMouseMessage) {
  TMessageRecorder All;
  EXPECT_EQ(SetCapture(Panel), nullptr);
  Click(50, 60); // far outside the panel
  const auto Downs = Where(All, WM_LBUTTONDOWN);
  ASSERT_EQ(Downs.size(), 1u);
  EXPECT_EQ(Downs[0].first, Panel);
  // Points outside the capturing window are still given in its client coordinates, so they may be
  // negative, here (-60, -50). With a capture set there is no hit test and no cursor choice
  // either.
  EXPECT_EQ(Downs[0].second, Point(50 - 110, 60 - 110));
  EXPECT_EQ(All.Count(WM_SETCURSOR), 0u);
  EXPECT_EQ(All.Count(WM_NCHITTEST), 0u);
  All.Clear();
  // Each loser of the capture is told who takes it: the panel gets the button's handle, and the
  // button gets 0 because ReleaseCapture leaves no holder.
  EXPECT_EQ(SetCapture(Button), Panel);
  EXPECT_TRUE(ReleaseCapture());
  std::vector<std::pair<HWND, LPARAM>> Changes;
  for (const TSpyEntry& E : All.Entries())
    if (E.Msg == WM_CAPTURECHANGED) Changes.emplace_back(E.Wnd, E.LParam);
  EXPECT_EQ(Changes, (std::vector<std::pair<HWND, LPARAM>>{{Panel, HandleToLParam(Button)}, {Button, 0}}));
  EXPECT_EQ(GetCapture(), nullptr);
}

// Double clicks: the same button on the same window, within 500 ms and
// within 2 pixels each way, in a class with CS_DBLCLKS.
TEST_F(TInputTest, DoubleClicksByTimeDistanceAndClass) {
  struct TCase {
    const char* Name;
    DWORD Delay;
    TPoint Second;
    UINT SecondButton;
    bool OnPanel; // the panel's class has no CS_DBLCLKS
    UINT Expected;
  };
  // The first press is at (116, 116), or at (150, 150) for the panel row. The limits are
  // inclusive: 500 ms and an offset of 2 still count, 501 ms and an offset of 3 do not. The points
  // off centre still lie inside the button, so only the distance decides.
  const TCase Cases[] = {
      {"quick", 100, {116, 116}, VK_LBUTTON, false, WM_LBUTTONDBLCLK},
      {"at the limit", 500, {116, 116}, VK_LBUTTON, false, WM_LBUTTONDBLCLK},
      {"too slow", 501, {116, 116}, VK_LBUTTON, false, WM_LBUTTONDOWN},
      {"two pixels off", 100, {118, 118}, VK_LBUTTON, false, WM_LBUTTONDBLCLK},
      {"three pixels off", 100, {119, 116}, VK_LBUTTON, false, WM_LBUTTONDOWN},
      {"other button", 100, {116, 116}, VK_RBUTTON, false, WM_RBUTTONDOWN},
      {"no CS_DBLCLKS", 100, {150, 150}, VK_LBUTTON, true, WM_LBUTTONDOWN},
  };
  for (const TCase& C : Cases) {
    // Two seconds are well past the limit, so the last press of one case cannot pair with the
    // first press of the next.
    AdvanceClock(2000);
    const TPoint First = C.OnPanel ? Point(150, 150) : Point(116, 116);
    Click(First.X, First.Y);
    AdvanceClock(C.Delay);
    // The recorder starts after the first click, so exactly one press is expected in it.
    TMessageRecorder Seen(C.OnPanel ? Panel : Button);
    InputMouseButton(C.SecondButton, true, C.Second.X, C.Second.Y);
    InputMouseButton(C.SecondButton, false, C.Second.X, C.Second.Y);
    Pump();
    const auto Presses = Seen.Messages({WM_LBUTTONDOWN, WM_LBUTTONDBLCLK, WM_RBUTTONDOWN});
    ASSERT_EQ(Presses.size(), 1u) << C.Name;
    EXPECT_EQ(Presses[0], C.Expected) << C.Name;
  }
}

TEST_F(TInputTest, ThirdPressStartsAgain) {
  TMessageRecorder Seen(Button);
  Click(116, 116);
  Click(116, 116);
  Click(116, 116);
  Click(116, 116);
  // The clock stands still between the clicks, so time never separates them. A press that
  // completed a double click does not count as the first half of another, hence the third is plain
  // again.
  EXPECT_EQ(Seen.Messages({WM_LBUTTONDOWN, WM_LBUTTONDBLCLK}),
            (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONDBLCLK, WM_LBUTTONDOWN, WM_LBUTTONDBLCLK}));
}

TEST_F(TInputTest, KeysGoToTheFocusWithTheClassicParameters) {
  SetFocus(Button);
  TMessageRecorder Seen(Button);
  InputKey('A', true);
  InputKey('A', true); // held: a repeat
  InputKey('A', false);
  InputKey(VK_LEFT, true);
  Pump();
  std::vector<std::tuple<UINT, WPARAM, DWORD>> Keys;
  for (const TSpyEntry& E : Seen.Entries())
    if (E.Msg >= WM_KEYFIRST && E.Msg <= WM_KEYLAST) Keys.emplace_back(E.Msg, E.WParam, static_cast<DWORD>(E.LParam));
  // The low word is the repeat count, 1 throughout. Bit 30 says the key was already down, so it
  // marks the repeat and, with bit 31 for a release, gives 0xC0000001. Bit 24 marks an extended
  // key such as the left arrow, which makes no character. The letter is small because Shift is up.
  const std::vector<std::tuple<UINT, WPARAM, DWORD>> Expected{
      {WM_KEYDOWN, 'A', 0x00000001}, {WM_CHAR, 'a', 0x00000001},  {WM_KEYDOWN, 'A', 0x40000001},
      {WM_CHAR, 'a', 0x40000001},    {WM_KEYUP, 'A', 0xC0000001}, {WM_KEYDOWN, VK_LEFT, 0x01000001}};
  EXPECT_EQ(Keys, Expected);
}

TEST_F(TInputTest, AltMakesSystemKeysAndNoFocusSendsThemToTheActiveWindow) {
  SetFocus(Button);
  TMessageRecorder Seen;
  Key(VK_MENU);
  InputKey(VK_MENU, true);
  Key('F');
  InputKey(VK_MENU, false);
  Pump();
  // Alt alone gives the first down and up. Then come Alt down, F down with its character, F up and
  // Alt up. The plain key messages are in the filter to prove that none of them arrives.
  EXPECT_EQ(Seen.Messages({WM_KEYDOWN, WM_KEYUP, WM_SYSKEYDOWN, WM_SYSKEYUP, WM_SYSCHAR}),
            (std::vector<UINT>{WM_SYSKEYDOWN, WM_SYSKEYUP, WM_SYSKEYDOWN, WM_SYSKEYDOWN, WM_SYSCHAR, WM_SYSKEYUP,
                               WM_SYSKEYUP}));
  // The form stays active without a focus, and gets the key as a system key although Alt is up.
  SetFocus(nullptr);
  TMessageRecorder NoFocus;
  Key('G');
  ASSERT_FALSE(NoFocus.Entries().empty());
  EXPECT_EQ(NoFocus.Entries()[0].Wnd, Form);
  EXPECT_EQ(NoFocus.Entries()[0].Msg, WM_SYSKEYDOWN);
}

TEST_F(TInputTest, KeyStateFollowsTheMessagesAsyncStateTheDevices) {
  SetFocus(Button);
  std::vector<bool> ShiftInHandler;
  std::vector<WPARAM> MouseKeys;
  Handle(Button, [&](HWND, UINT Msg, WPARAM W, LPARAM) -> std::optional<LRESULT> {
    // Shift itself is left out, so there is one entry for A and one for B. A was queued before
    // Shift went down and must see it up, although by the time the handler runs the device already
    // reports it down.
    if (Msg == WM_KEYDOWN && W != VK_SHIFT) ShiftInHandler.push_back(GetKeyState(VK_SHIFT) < 0);
    // 0x1000 is this test's own mark, added to the message's flags when the key state also shows
    // the button down.
    if (Msg == WM_LBUTTONDOWN) MouseKeys.push_back(W | (GetKeyState(VK_LBUTTON) < 0 ? 0x1000 : 0));
    return std::nullopt;
  });
  InputKey('A', true);
  InputKey(VK_LSHIFT, true);
  InputKey('B', true);
  EXPECT_LT(GetAsyncKeyState(VK_SHIFT), 0);
  EXPECT_GE(GetKeyState(VK_SHIFT), 0); // no message taken yet
  InputMouseButton(VK_LBUTTON, true, 116, 116);
  Pump();
  EXPECT_EQ(ShiftInHandler, (std::vector<bool>{false, true}));
  EXPECT_EQ(MouseKeys, (std::vector<WPARAM>{MK_LBUTTON | MK_SHIFT | 0x1000}));
  InputKey(VK_LSHIFT, false);
  InputMouseButton(VK_LBUTTON, false, 116, 116);
  Pump();
  EXPECT_GE(GetKeyState(VK_SHIFT), 0);
  // Caps Lock: the low bit toggles with each press.
  Key(VK_CAPITAL);
  // The low bit is the toggle and the sign bit says whether the key is down, so the toggle is
  // masked out.
  EXPECT_EQ(GetKeyState(VK_CAPITAL) & 1, 1);
  Key(VK_CAPITAL);
  EXPECT_EQ(GetKeyState(VK_CAPITAL) & 1, 0);
}

TEST_F(TInputTest, PressInAnInactiveWindowActivatesItFirst) {
  HWND Other = TopLevel(Bounds(500, 100, 100, 100));
  Pump();
  ASSERT_EQ(GetActiveWindow(), Other);
  TMessageRecorder All;
  Click(150, 150);
  EXPECT_EQ(GetActiveWindow(), Form);
  // The press lands on the panel, whose default handling passes WM_MOUSEACTIVATE on to the form,
  // hence two of them. The two WM_ACTIVATE are for the window losing activation and the one
  // gaining it, and all this comes before the press.
  EXPECT_EQ(All.Messages({WM_MOUSEACTIVATE, WM_ACTIVATE, WM_LBUTTONDOWN}),
            (std::vector<UINT>{WM_MOUSEACTIVATE, WM_MOUSEACTIVATE, WM_ACTIVATE, WM_ACTIVATE, WM_LBUTTONDOWN}));
  for (const TSpyEntry& E : All.Entries()) {
    if (E.Msg == WM_ACTIVATE && E.Wnd == Form) {
      EXPECT_EQ(LOWORD(E.WParam), WA_CLICKACTIVE);
    }
  }
  // A window may refuse and eat the press.
  Handle(Other, [](HWND, UINT Msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
    // The window stays inactive and loses the press, but only the press: the release that follows
    // still arrives.
    if (Msg == WM_MOUSEACTIVATE) return MA_NOACTIVATEANDEAT;
    return std::nullopt;
  });
  TMessageRecorder Eaten(Other);
  Click(550, 150);
  EXPECT_EQ(GetActiveWindow(), Form);
  EXPECT_EQ(Eaten.Count(WM_LBUTTONDOWN), 0u);
  EXPECT_EQ(Eaten.Count(WM_LBUTTONUP), 1u);
}

TEST_F(TInputTest, PressOnADisabledWindowOnlyBeeps) {
  // Only the form is disabled. The panel under the point keeps its own enabled state and still
  // gets nothing.
  EnableWindow(Form, false);
  // Earlier beeps must not count towards the single one expected below.
  ClearBeepLog();
  TMessageRecorder All;
  Click(150, 150);
  EXPECT_EQ(All.Count(WM_LBUTTONDOWN), 0u);
  EXPECT_EQ(All.Count(WM_LBUTTONUP), 0u);
  ASSERT_EQ(BeepLog().size(), 1u);
  EXPECT_EQ(BeepLog()[0].Type, 0u);
}

TEST_F(TInputTest, MouseLeaveAndHoverTracking) {
  InputMouseMove(150, 150);
  Pump();
  TRACKMOUSEEVENT Track;
  Track.dwFlags = TME_LEAVE | TME_HOVER;
  Track.hwndTrack = Panel;
  // The default hover time is 400 ms here: nothing comes after 399, and one more millisecond
  // brings the message.
  Track.dwHoverTime = HOVER_DEFAULT;
  ASSERT_TRUE(TrackMouseEvent(Track));
  TMessageRecorder Seen(Panel);
  InputMouseMove(151, 150); // within the hover square: the count goes on
  Pump();
  AdvanceClock(399);
  EXPECT_EQ(Seen.Count(WM_MOUSEHOVER), 0u);
  AdvanceClock(1);
  ASSERT_EQ(Seen.Count(WM_MOUSEHOVER), 1u);
  // The point is still inside the panel's rectangle, but the mouse now belongs to another window,
  // and that is what counts as leaving.
  InputMouseMove(116, 116); // onto the button, a child: the panel is left
  Pump();
  EXPECT_EQ(Seen.Count(WM_MOUSELEAVE), 1u);
  InputMouseMove(150, 150);
  Pump();
  EXPECT_EQ(Seen.Count(WM_MOUSELEAVE), 1u); // reported once per request
}

TEST_F(TInputTest, LeavingForTheDesktopIsReportedInTheSamePump) {
  InputMouseMove(390, 290);
  Pump();
  TRACKMOUSEEVENT Track;
  Track.dwFlags = TME_LEAVE;
  // The starting point lies on the form itself, clear of its children, so the request is made for
  // the window under the mouse.
  Track.hwndTrack = Form;
  ASSERT_TRUE(TrackMouseEvent(Track));
  TMessageRecorder Seen(Form);
  // The move makes no message of its own; the leave it posts still comes.
  InputMouseMove(50, 50);
  Pump();
  EXPECT_EQ(Seen.Count(WM_MOUSELEAVE), 1u);
}

TEST_F(TInputTest, WheelGoesToTheFocusAndUpToItsParents) {
  SetFocus(Button);
  TMessageRecorder All;
  // The point is over the form, outside the button, which shows that the focus and not the
  // position picks the receiver. Each window leaves the message to default handling, which hands
  // it to the parent with the same delta.
  InputMouseWheel(-WHEEL_DELTA, 300, 250);
  Pump();
  std::vector<std::pair<HWND, SHORT>> Wheels;
  for (const TSpyEntry& E : All.Entries())
    if (E.Msg == WM_MOUSEWHEEL) Wheels.emplace_back(E.Wnd, GET_WHEEL_DELTA_WPARAM(E.WParam));
  EXPECT_EQ(Wheels, (std::vector<std::pair<HWND, SHORT>>{{Button, -120}, {Panel, -120}, {Form, -120}}));
}

TEST_F(TInputTest, InputAfterItsWindowDiedIsDropped) {
  TMessageRecorder All;
  InputMouseButton(VK_LBUTTON, true, 116, 116);
  // This also destroys the button, the window under the point when the press was queued. The
  // target is looked up only when the press is taken, so the press goes to what is there by then.
  DestroyWindow(Panel);
  InputMouseButton(VK_LBUTTON, false, 116, 116);
  Pump();
  const auto Downs = Where(All, WM_LBUTTONDOWN);
  ASSERT_EQ(Downs.size(), 1u);
  EXPECT_EQ(Downs[0].first, Form); // the panel was gone when the press was taken
}

} // namespace
} // namespace zelmar_test
