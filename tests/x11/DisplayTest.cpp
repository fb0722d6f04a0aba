// The host against a real X server (Xvfb): windows appear where and as
// large as they are, exposes are repainted from the windows' pixels, real
// keys and the pointer's comings and goings arrive, an idle program
// sleeps, a lost connection ends it (input from xdotool and the clipboard:
// DisplayInputTest.cpp).
#include "DisplayTestSupport.h"

#include "platform/window/MessageSpy.h"
#include "platform/window/native/ButtonConsts.h"
#include "platform/window/native/Clipboard.h"
#include "platform/window/native/EditConsts.h"
#include "platform/x11/X11Host.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/cursorfont.h>
#include <X11/extensions/Xfixes.h>
#include <X11/keysym.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>

namespace zelmar_x11_test {
namespace {

TEST_F(TDisplayTest, WindowAppearsMovesAndGoesWithItsSystemWindow) {
  HWND W = Make("X11Red", Bounds(50, 60, 300, 200), WS_POPUP | WS_VISIBLE, 0, "Hello");
  ASSERT_TRUE(OnScreen(W));
  const unsigned long Xid = x11::XWindowOf(W);
  TObserver::TInfo I = Watch->Info(Xid);
  EXPECT_EQ(I.Rect, Bounds(50, 60, 300, 200));
  EXPECT_FALSE(I.OverrideRedirect);
  EXPECT_EQ(Watch->Title(Xid), "Hello");
  // The window spans 50..349 by 60..259, so (100, 100) is well inside it.
  EXPECT_TRUE(PixelBecomes(100, 100, Red));

  MoveWindow(W, 120, 130, 200, 150, true);
  SetWindowText(W, "Moved");
  EXPECT_TRUE(PumpUntil([&] { return Watch->Info(Xid).Rect == Bounds(120, 130, 200, 150); }));
  // After the move the window spans 120..319 by 130..279. The point lies below the old bottom edge
  // at 260, so red there can't be left over from the old place.
  EXPECT_TRUE(PixelBecomes(310, 270, Red));
  EXPECT_EQ(Watch->Title(Xid), "Moved");

  ShowWindow(W, SW_HIDE);
  // Hiding unmaps the X window but keeps it: the same id is asked about here, and again at the
  // end, where destroying the window must make it disappear.
  EXPECT_TRUE(PumpUntil([&] { return !Watch->Info(Xid).Viewable; }));
  ShowWindow(W, SW_SHOWNA);
  EXPECT_TRUE(OnScreen(W));
  DestroyWindow(W);
  EXPECT_TRUE(PumpUntil([&] { return !Watch->Info(Xid).Exists; }));
}

// What the display shows of a form with native controls is exactly what
// the system composed; a screenshot is left in the build folder to look at.
TEST_F(TDisplayTest, ScreenShowsTheComposedPixelsOfAFormWithControls) {
  HWND Form =
      Make("X11Red", Bounds(30, 40, 320, 180), WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_VISIBLE, 0, "A form on X");
  // The class background is a colour value rather than a brush handle, as in SetUp, so the colour
  // itself is stored.
  SetClassLongPtr(Form, GCLP_HBRBACKGROUND, static_cast<LONG_PTR>(clBtnFace));
  CreateWindowEx(0, "BUTTON", "&OK", WS_CHILD | WS_VISIBLE | BS_DEFPUSHBUTTON, 20, 20, 90, 28, Form);
  CreateWindowEx(0, "BUTTON", "Check me", WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX, 130, 24, 120, 20, Form);
  CreateWindowEx(WS_EX_CLIENTEDGE, "EDIT", "Some text", WS_CHILD | WS_VISIBLE, 20, 70, 200, 24, Form);
  ASSERT_TRUE(OnScreen(Form));
  // The window is viewable before all its pixels have arrived. This pause lets the controls paint
  // and the output reach the server before the two pictures are compared.
  PumpFor(200);
  const std::unique_ptr<TBitmapImage> Composed = CaptureScreen();
  TRect R;
  GetWindowRect(Form, R);
  XImage* Shown =
      XGetImage(Watch->D(), DefaultRootWindow(Watch->D()), R.Left, R.Top, R.Width(), R.Height(), AllPlanes, ZPixmap);
  ASSERT_NE(Shown, nullptr);
  // Mismatches are counted rather than reported one by one: the form has 320 * 180 = 57600 pixels,
  // and a single number says enough.
  int Different = 0;
  for (int Y = 0; Y < R.Height(); ++Y)
    for (int X = 0; X < R.Width(); ++X) {
      const TColor C = Composed->GetPixel(R.Left + X, R.Top + Y);
      // Rebuilt channel by channel because the two sides order the bytes differently: clRed has to
      // become 0xFF0000 to match the X image.
      const std::uint32_t Want = (GetRValue(C) << 16) | (GetGValue(C) << 8) | GetBValue(C);
      if ((static_cast<std::uint32_t>(XGetPixel(Shown, X, Y)) & 0xFFFFFF) != Want) ++Different;
    }
  XDestroyImage(Shown);
  EXPECT_EQ(Different, 0);
  // The picture is an extra for people; without the tool the comparison above still stands.
  if (HaveProgram("import")) {
    const std::string Png = std::string(ZELMAR_X11_TEST_OUT) + "/x11-form.png";
    EXPECT_TRUE(Tool({"import", "-window", "root", Png}));
  }
}

TEST_F(TDisplayTest, ExposedAreaIsPutBackFromTheWindowsPixels) {
  HWND W = Make("X11Red", Bounds(40, 40, 200, 200));
  ASSERT_TRUE(OnScreen(W));
  ASSERT_TRUE(PixelBecomes(100, 100, Red));
  // Another program's window covers part of ours and goes away: nothing of
  // ours paints again, so only the expose puts the red back.
  Display* D = Watch->D();
  XSetWindowAttributes A{};
  // Keeps a window manager out of it, so the cover lands exactly at (80, 80) and hides the sampled
  // point (100, 100).
  A.override_redirect = True;
  A.background_pixel = WhitePixel(D, DefaultScreen(D));
  ::Window Cover = XCreateWindow(D, DefaultRootWindow(D), 80, 80, 60, 60, 0, CopyFromParent, InputOutput,
                                 CopyFromParent, CWOverrideRedirect | CWBackPixel, &A);
  XMapRaised(D, Cover);
  XSync(D, False);
  // Seeing white first proves that the cover really was over the window; otherwise the red found
  // later would say nothing about the expose.
  ASSERT_TRUE(PumpUntil([&] { return Watch->Pixel(100, 100) == 0xFFFFFF; }));
  // Started once the cover is up, so the record holds just what removing the cover causes.
  TMessageRecorder Paints(W);
  XDestroyWindow(D, Cover);
  XSync(D, False);
  EXPECT_TRUE(PixelBecomes(100, 100, Red));
  for (const TSpyEntry& E : Paints.Entries()) EXPECT_NE(E.Msg, WM_PAINT) << "the expose was painted by the window";
}

TEST_F(TDisplayTest, PaintingPutsOnlyTheDamagedPartAndTheNewPixels) {
  HWND W = Make("X11Red", Bounds(0, 0, 200, 100));
  ASSERT_TRUE(OnScreen(W));
  ASSERT_TRUE(PixelBecomes(150, 50, Red));
  // The left half turns blue by painting: the screen follows.
  SetClassLongPtr(W, GCLP_HBRBACKGROUND, static_cast<LONG_PTR>(clBlue));
  // Half of the window, which is 200 wide: (50, 50) lies in the damaged part and (150, 50) outside
  // it.
  TRect Left = Bounds(0, 0, 100, 100);
  InvalidateRect(W, &Left, true);
  EXPECT_TRUE(PixelBecomes(50, 50, Blue));
  // The right half was not damaged, so it was not copied again: it is
  // still red on the screen although the class now paints blue.
  EXPECT_EQ(Watch->Pixel(150, 50), Red);
}

TEST_F(TDisplayTest, MovesAndSizesFromOutsideReachTheSystemWindow) {
  HWND W = Make("X11Red", Bounds(10, 10, 200, 100), WS_OVERLAPPED | WS_CAPTION | WS_THICKFRAME | WS_VISIBLE);
  ASSERT_TRUE(OnScreen(W));
  TMessageRecorder Sizes(W);
  // As a window manager would move and size it.
  XMoveResizeWindow(Watch->D(), x11::XWindowOf(W), 150, 120, 260, 180);
  // Makes sure the server has carried out the request before the wait for the host's reaction
  // begins.
  XSync(Watch->D(), False);
  TRect R;
  EXPECT_TRUE(PumpUntil([&] {
    GetWindowRect(W, R);
    return R == Bounds(150, 120, 260, 180);
  })) << R.Left
      << "," << R.Top << " " << R.Width() << "x" << R.Height();
  EXPECT_TRUE(
      std::any_of(Sizes.Entries().begin(), Sizes.Entries().end(), [](const TSpyEntry& E) { return E.Msg == WM_SIZE; }));
  // The grown part is painted and shown.
  EXPECT_TRUE(PixelBecomes(150 + 240, 120 + 160, Red));
}

TEST_F(TDisplayTest, ConfiguresOfTheHostsOwnMovesDoNotMoveTheWindowBack) {
  HWND W = Make("X11Red", Bounds(10, 10, 100, 100), WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE);
  ASSERT_TRUE(OnScreen(W));
  TMessageRecorder Moves(W);
  // The server stands still while the window moves three times, so the
  // configures of the first moves come back when it is already elsewhere:
  // they must not be taken for moves made from outside.
  kill(Server.Pid(), SIGSTOP);
  // Pumping after each move gives the host a chance to send it on its own, so that three
  // configures are outstanding and not one combined move.
  for (int X : {50, 90, 130}) {
    MoveWindow(W, X, 40, 100, 100, true);
    PumpFor(30);
  }
  // The server has to run again before the observer asks it anything: a request that waits for a
  // reply would block on a stopped server.
  kill(Server.Pid(), SIGCONT);
  const unsigned long Xid = x11::XWindowOf(W);
  ASSERT_TRUE(PumpUntil([&] { return Watch->Info(Xid).Rect == Bounds(130, 40, 100, 100); }));
  // The window is already in its final place. The extra time lets late configures come in, so that
  // one mistaken for an outside move would still show in the checks below.
  PumpFor(100);
  TRect R;
  GetWindowRect(W, R);
  EXPECT_EQ(R, Bounds(130, 40, 100, 100));
  int MovesMade = 0;
  // The comparison adds 1 for a WM_MOVE and 0 for anything else.
  for (const TSpyEntry& E : Moves.Entries()) MovesMade += E.Msg == WM_MOVE;
  EXPECT_EQ(MovesMade, 3); // one for each move, none sent back by the host
}

TEST_F(TDisplayTest, WindowFarLargerThanTheScreenIsClipped) {
  HWND W = Make("X11Red", Bounds(0, 0, 100000, 60000));
  ASSERT_TRUE(OnScreen(W));
  TRect R;
  GetWindowRect(W, R);
  EXPECT_EQ(R.Width(), 100000); // the system window keeps its size
  // X carries window sizes in 16 bits, so 100000 could not be sent as it is. The X window is held
  // to a bound while the system's rectangle stays whole.
  const TObserver::TInfo I = Watch->Info(x11::XWindowOf(W));
  EXPECT_LE(I.Rect.Width(), 2048 * 2);
  EXPECT_LE(I.Rect.Height(), 2048 * 2);
  EXPECT_TRUE(PixelBecomes(700, 500, Red));
}

TEST_F(TDisplayTest, WindowsThatNeverActivateAreOverrideRedirectAndTakeNoFocus) {
  HWND Main = Make("X11Red", Bounds(10, 10, 300, 200), WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE, 0, "Main");
  ASSERT_TRUE(OnScreen(Main));
  const ::Window MainX = x11::XWindowOf(Main);
  // The focus must have settled on the main window before the list appears, or the later check
  // that it stayed there would prove nothing.
  EXPECT_TRUE(PumpUntil([&] { return Watch->Focus() == MainX; }));
  // A list on the desktop (WS_CHILD without a parent), above everything.
  HWND List = CreateWindowEx(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, "X11Blue", "", WS_CHILD | WS_BORDER, 0, 0, 10, 10, Main);
  SetParent(List, nullptr);
  // The list is shown without being activated. It covers 50..169 by 150..249 and the main window
  // ends at y 210, so (100, 180) lies where the two overlap.
  SetWindowPos(List, nullptr, 50, 150, 120, 100, SWP_NOACTIVATE | SWP_NOZORDER | SWP_SHOWWINDOW);
  ASSERT_TRUE(OnScreen(List));
  EXPECT_TRUE(Watch->Info(x11::XWindowOf(List)).OverrideRedirect);
  // Above the main window where they overlap, and the focus stays.
  EXPECT_TRUE(PixelBecomes(100, 180, Blue));
  // A wrong focus change would come late, so it gets time to happen before the checks that there
  // was none.
  PumpFor(100);
  EXPECT_EQ(Watch->Focus(), MainX);
  EXPECT_EQ(GetActiveWindow(), Main);
}

TEST_F(TDisplayTest, CaptionPressGoesToAWindowManagerThatMovesWindowsElseToTheWindow) {
  REQUIRE_TOOL("xdotool");
  HWND W = Make("X11Red", Bounds(100, 100, 200, 150), WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE, 0, "Drag me");
  ASSERT_TRUE(OnScreen(W));
  // Counts the caption presses the window itself received. The count must go to 1 without a window
  // manager and stay at 1 once the press is handed over.
  auto Presses = [&] {
    return std::count_if(Messages.begin(), Messages.end(),
                         [](const TSpyEntry& E) { return E.Msg == WM_NCLBUTTONDOWN; });
  };
  // No window manager: the caption press is the window's.
  ASSERT_TRUE(Xdotool({"mousemove", "150", "108", "click", "1"}));
  EXPECT_TRUE(PumpUntil([&] { return Presses() == 1; }));

  // A stand-in window manager that says it moves windows and listens.
  Display* D = Watch->D();
  const Atom MoveResize = XInternAtom(D, "_NET_WM_MOVERESIZE", False);
  // Properties of format 32 are passed to Xlib as an array of longs. An Atom has that size, so the
  // address of one Atom with a count of 1 will do.
  XChangeProperty(D, DefaultRootWindow(D), XInternAtom(D, "_NET_SUPPORTED", False), XA_ATOM, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(&MoveResize), 1);
  // Messages to a window manager are sent to the root window under the substructure masks, so
  // selecting this one is what delivers them to the observer.
  XSelectInput(D, DefaultRootWindow(D), SubstructureNotifyMask);
  XSync(D, False);
  // The button is held down and not clicked, because a move by a window manager goes on for as
  // long as the button is down.
  ASSERT_TRUE(Xdotool({"mousemove", "160", "108", "mousedown", "1"}));
  XEvent Asked{};
  EXPECT_TRUE(PumpUntil([&] {
    // Other root events may come first, so the queue is drained until the wanted message turns up;
    // Asked then still holds it for the checks below.
    while (XPending(D)) {
      XNextEvent(D, &Asked);
      if (Asked.type == ClientMessage && Asked.xclient.message_type == MoveResize) return true;
    }
    return false;
  }));
  EXPECT_EQ(Asked.xclient.window, x11::XWindowOf(W));
  // The request carries the position of the press in root coordinates, the (160, 108) given to
  // xdotool.
  EXPECT_EQ(Asked.xclient.data.l[0], 160);
  EXPECT_EQ(Asked.xclient.data.l[1], 108);
  EXPECT_EQ(Asked.xclient.data.l[2], 8); // move
  ASSERT_TRUE(Xdotool({"mouseup", "1"}));
  // Leaves time for a press that wrongly went to the window as well to be recorded.
  PumpFor(50);
  EXPECT_EQ(Presses(), 1); // handed over, not given to the window
}

TEST_F(TDisplayTest, OwnedWindowsAreTransientForTheirOwnerAndFocusFollowsActivation) {
  HWND Main = Make("X11Red", Bounds(10, 10, 300, 200), WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE, 0, "Main");
  ASSERT_TRUE(OnScreen(Main));
  // A popup without WS_CHILD takes the window given as parent for its owner, and that has to reach
  // X as the transient hint.
  HWND Dialog = CreateWindowEx(WS_EX_DLGMODALFRAME, "X11Blue", "Dialog", WS_POPUP | WS_CAPTION | WS_VISIBLE, 60, 60,
                               150, 100, Main);
  ASSERT_TRUE(OnScreen(Dialog));
  ::Window Transient = 0;
  EXPECT_TRUE(XGetTransientForHint(Watch->D(), x11::XWindowOf(Dialog), &Transient));
  EXPECT_EQ(Transient, x11::XWindowOf(Main));
  EXPECT_TRUE(PumpUntil([&] { return Watch->Focus() == x11::XWindowOf(Dialog); }));
  // Another program takes the focus: the system's window is no longer
  // active. Given back, it is active again.
  Display* D = Watch->D();
  ::Window Other = XCreateSimpleWindow(D, DefaultRootWindow(D), 400, 300, 50, 50, 0, 0, 0);
  XMapWindow(D, Other);
  XSync(D, False);
  // X refuses the focus to a window that is not viewable yet, and the host may still be settling
  // its own focus, so the request is repeated in each round until it holds.
  ASSERT_TRUE(PumpUntil([&] {
    XSetInputFocus(D, Other, RevertToParent, CurrentTime);
    XSync(D, False);
    return Watch->Focus() == Other;
  }));
  EXPECT_TRUE(PumpUntil([&] { return GetActiveWindow() == nullptr; }));
  // The focus is given to the main window and not back to the dialog, so the system must activate
  // the window X names rather than the one that was active last.
  XSetInputFocus(D, x11::XWindowOf(Main), RevertToParent, CurrentTime);
  XSync(D, False);
  EXPECT_TRUE(PumpUntil([&] { return GetActiveWindow() == Main; }));
}

TEST_F(TDisplayTest, PointerLeavingTheWindowIsReported) {
  REQUIRE_TOOL("xdotool");
  HWND W = Make("X11Red", Bounds(100, 100, 200, 200));
  ASSERT_TRUE(OnScreen(W));
  ASSERT_TRUE(Xdotool({"mousemove", "150", "150"}));
  // Tracking is asked for only after the system has seen the pointer inside the window, so the
  // leave reported later belongs to the second move.
  ASSERT_TRUE(PumpUntil([&] {
    TPoint P;
    GetCursorPos(P);
    return P == Point(150, 150);
  }));
  TRACKMOUSEEVENT T;
  T.dwFlags = TME_LEAVE;
  T.hwndTrack = W;
  ASSERT_TRUE(TrackMouseEvent(T));
  // The window spans 100..299 in both directions, so (500, 500) is well outside it.
  ASSERT_TRUE(Xdotool({"mousemove", "500", "500"}));
  EXPECT_TRUE(PumpUntil([&] {
    return std::any_of(Messages.begin(), Messages.end(), [&](const TSpyEntry& E) { return E.Msg == WM_MOUSELEAVE; });
  }));
}

TEST_F(TDisplayTest, HeldKeyRepeatsAsKeyDowns) {
  HWND W = Make("X11Red", Bounds(0, 0, 100, 100), WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE);
  ASSERT_TRUE(OnScreen(W));
  // Keys go to the focused window, so the system's focus has to be in place before the events are
  // sent.
  ASSERT_TRUE(PumpUntil([&] { return GetFocus() == W; }));
  // What a server sends for a held key with detectable auto-repeat: presses
  // and one release at the end.
  Display* D = Watch->D();
  // Key events carry key codes, which depend on the server's keyboard map, so the code for the
  // letter is looked up.
  const KeyCode A = XKeysymToKeycode(D, XK_a);
  for (int Type : {KeyPress, KeyPress, KeyPress, KeyRelease}) {
    XEvent E{};
    E.xkey.type = Type;
    E.xkey.display = D;
    E.xkey.window = x11::XWindowOf(W);
    E.xkey.root = DefaultRootWindow(D);
    E.xkey.keycode = A;
    E.xkey.same_screen = True;
    E.xkey.time = 1000;
    XSendEvent(D, E.xkey.window, False, KeyPressMask | KeyReleaseMask, &E);
  }
  XFlush(D);
  std::vector<bool> Repeats;
  std::string Typed;
  ASSERT_TRUE(PumpUntil([&] {
    // Both lists are built again from the whole record in every round, since the condition runs
    // many times while messages keep coming in.
    Repeats.clear();
    Typed.clear();
    for (const TSpyEntry& E : Messages) {
      // Bit 30 of LParam says the key was already down before this message: clear for the first
      // press, set for the two repeats.
      if (E.Msg == WM_KEYDOWN && E.WParam == 'A') Repeats.push_back((E.LParam & (1 << 30)) != 0);
      if (E.Msg == WM_CHAR) Typed.push_back(static_cast<char>(E.WParam));
    }
    // A result of zero or more means the key is up, so the wait also covers the final release.
    return Repeats.size() == 3 && Typed.size() == 3 && GetAsyncKeyState('A') >= 0;
  }));
  EXPECT_EQ(Repeats, (std::vector<bool>{false, true, true}));
  EXPECT_EQ(Typed, "aaa");
}

// Shift went down while another program had the keyboard: the pointer
// events that say so bring the system's key state along.
TEST_F(TDisplayTest, ShiftAndCtrlFollowThePointerEventsState) {
  HWND W = Make("X11Red", Bounds(0, 0, 100, 100), WS_POPUP | WS_VISIBLE);
  ASSERT_TRUE(OnScreen(W));
  Display* D = Watch->D();
  // Sends a button event at (50, 50) whose modifier state is chosen freely, without any key event
  // for the modifier; the state field is then all the host can learn it from.
  auto Button = [&](int Type, unsigned State) {
    XEvent E{};
    E.xbutton.type = Type;
    E.xbutton.display = D;
    E.xbutton.window = x11::XWindowOf(W);
    E.xbutton.root = DefaultRootWindow(D);
    E.xbutton.x = E.xbutton.x_root = 50;
    E.xbutton.y = E.xbutton.y_root = 50;
    E.xbutton.button = Button1;
    E.xbutton.state = State;
    E.xbutton.same_screen = True;
    XSendEvent(D, E.xbutton.window, False, ButtonPressMask | ButtonReleaseMask, &E);
    XFlush(D);
  };
  // The key flags of the newest left press. A press carries the left button's own flag, so 0 means
  // that none has been recorded yet and the waits below can test for it.
  auto LastPressKeys = [&]() -> WPARAM {
    for (auto It = Messages.rbegin(); It != Messages.rend(); ++It)
      if (It->Msg == WM_LBUTTONDOWN) return It->WParam;
    return 0;
  };
  // X reports the state as it was just before the event, so the button's own mask is absent from
  // the press and present in the release.
  Button(ButtonPress, ShiftMask);
  Button(ButtonRelease, ShiftMask | Button1Mask);
  ASSERT_TRUE(PumpUntil([&] { return LastPressKeys() != 0; }));
  EXPECT_EQ(LastPressKeys() & (MK_SHIFT | MK_CONTROL), MK_SHIFT);
  // The sign bit of the result says that the key is down.
  EXPECT_LT(GetAsyncKeyState(VK_SHIFT), 0);
  // Without clearing, the first press would satisfy the next wait at once and its flags would be
  // checked again.
  Messages.clear();
  Button(ButtonPress, ControlMask);
  Button(ButtonRelease, ControlMask | Button1Mask);
  ASSERT_TRUE(PumpUntil([&] { return LastPressKeys() != 0; }));
  EXPECT_EQ(LastPressKeys() & (MK_SHIFT | MK_CONTROL), MK_CONTROL);
  // The second press came with Ctrl alone, so the system must also have let go of Shift, for which
  // no key event was sent.
  EXPECT_GE(GetAsyncKeyState(VK_SHIFT), 0);
}

TEST_F(TDisplayTest, CaretBlinksOnTheScreen) {
  HWND W = Make("X11Red", Bounds(0, 0, 300, 100), WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE);
  HWND Edit = CreateWindowEx(0, "EDIT", "", WS_CHILD | WS_VISIBLE, 5, 5, 250, 24, W);
  ASSERT_TRUE(OnScreen(W));
  SetFocus(Edit);
  ASSERT_TRUE(PumpUntil([&] { return GetCaretInfo().Owner == Edit; }));
  const TCaretInfo Caret = GetCaretInfo();
  // Halfway down the caret's left column, in the edit's coordinates, which are then turned into
  // screen coordinates for the observer.
  TPoint At{Caret.Rect.Left, Caret.Rect.Top + Caret.Rect.Height() / 2};
  ClientToScreen(Edit, At);
  // Sampled for three half periods: the caret is seen on and off.
  std::set<std::uint32_t> Seen;
  const auto End = std::chrono::steady_clock::now() + std::chrono::milliseconds(3 * GetCaretBlinkTime());
  while (std::chrono::steady_clock::now() < End) {
    PumpFor(40);
    Seen.insert(Watch->Pixel(At.X, At.Y));
  }
  // Two colours, the caret's and the background's. One would mean that it does not blink on the
  // screen, three that something else was drawn there.
  EXPECT_EQ(Seen.size(), 2u);
}

// The display name for PressReturnByX, which is a plain function and can't capture it; the test
// sets it before starting the timer.
std::string ToolDisplay;

void PressReturnByX(HWND, UINT, UINT_PTR Id, DWORD) {
  // Timers repeat, so this one is ended first: a second Return would go to whatever has the focus
  // after the box has closed.
  KillTimer(nullptr, Id);
  // Real X input while the box's loop runs; the tool is not waited for.
  const std::string Command = "DISPLAY=" + ToolDisplay + " xdotool key Return &";
  // The trailing & makes the shell return at once, so 0 means that the shell started the command.
  // Waiting for the tool here would hold up the loop that has to handle its key.
  EXPECT_EQ(std::system(Command.c_str()), 0);
}

TEST_F(TDisplayTest, MessageBoxIsARealWindowAnsweredByXInput) {
  REQUIRE_TOOL("xdotool");
  HWND Main = Make("X11Red", Bounds(10, 10, 400, 300), WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE, 0, "Main");
  ASSERT_TRUE(OnScreen(Main));
  ToolDisplay = Server.Name();
  // Set beforehand because MessageBox does not return until it is answered; its own loop runs the
  // timer. The 300 ms give the box time to appear and take the focus.
  SetTimer(nullptr, 0, 300, PressReturnByX);
  // The second button is the default one, so Return answers No. Yes would mean that the default
  // was ignored.
  EXPECT_EQ(MessageBox(Main, "Proceed?", "Question", MB_YESNO | MB_DEFBUTTON2), IDNO);
  ASSERT_FALSE(MessageBoxLog().empty());
  EXPECT_FALSE(MessageBoxLog().back().Scripted);
  // The owner is disabled while the box is up, so it must be usable again, and have the X focus
  // back, once the box is gone.
  EXPECT_TRUE(IsWindowEnabled(Main));
  EXPECT_TRUE(PumpUntil([&] { return Watch->Focus() == x11::XWindowOf(Main); }));
}

// The processor time this process has used so far, user and system together, read from Linux's
// /proc. Ticks are divided by the system's rate: at 100 ticks a second, 30 ticks are 0.3 s.
double CpuSeconds() {
  std::ifstream Stat("/proc/self/stat");
  std::string Line;
  std::getline(Stat, Line);
  // The command may hold spaces: fields count from after its ')'.
  std::istringstream Fields(Line.substr(Line.rfind(')') + 2));
  std::string Field;
  unsigned long long UserTicks = 0, SystemTicks = 0;
  // The text after the ')' starts with field 3 of the line, so counting starts at 3; fields 14 and
  // 15 are the user and system ticks.
  for (int I = 3; I <= 15 && Fields >> Field; ++I) {
    if (I == 14) UserTicks = std::stoull(Field);
    if (I == 15) SystemTicks = std::stoull(Field);
  }
  return static_cast<double>(UserTicks + SystemTicks) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Ends the idle loop. The timer's procedure is a lambda without captures, since it must convert to
// a function pointer, so the flag lives here and the test resets it.
bool IdleOver = false;

TEST_F(TDisplayTest, IdleProgramUsesNearlyNoCpu) {
  HWND W = Make("X11Red", Bounds(0, 0, 300, 100), WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE);
  HWND Edit = CreateWindowEx(0, "EDIT", "blinking", WS_CHILD | WS_VISIBLE, 5, 5, 250, 24, W);
  ASSERT_TRUE(OnScreen(W));
  SetFocus(Edit); // a caret that blinks: the loop wakes for it, and only for it
  ASSERT_TRUE(PumpUntil([&] { return GetCaretInfo().Owner == Edit; }));
  IdleOver = false;
  SetTimer(nullptr, 0, 3000, [](HWND, UINT, UINT_PTR, DWORD) { IdleOver = true; });
  const double Before = CpuSeconds();
  const auto Start = std::chrono::steady_clock::now();
  MSG M;
  // GetMessage blocks until something is due, which is what the test measures. The flag is set
  // while the timer is dispatched and is looked at before the next blocking call.
  while (!IdleOver && GetMessage(M, nullptr, 0, 0)) {
    TranslateMessage(M);
    DispatchMessage(M);
  }
  const double Used = CpuSeconds() - Before;
  // The loop must really have lasted the three seconds, less 10 ms of tolerance; had it ended
  // early, a low CPU figure would mean nothing.
  EXPECT_GE(std::chrono::steady_clock::now() - Start, std::chrono::milliseconds(2990));
  // A loop that polled without sleeping would use all three seconds.
  EXPECT_LT(Used, 0.3) << Used << " s of CPU in 3 s idle";
  std::printf("idle CPU over 3 s: %.3f s\n", Used);
}

TEST(X11LostConnection, EndsTheProgramWithAMessageAndStatus1) {
  ASSERT_TRUE(HaveProgram("Xvfb"))
      << "Xvfb is not installed (scripts/install-deps.sh installs it, Debian package xvfb)";
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        TXvfb Own;
        if (!Own.Start() || !x11::Open(Own.Name().c_str())) std::_Exit(3);
        CreateWindowEx(0, "EDIT", "", WS_POPUP | WS_VISIBLE, 0, 0, 100, 30, nullptr);
        PumpFor(200);
        kill(Own.Pid(), SIGKILL);
        PumpFor(5000);
        std::_Exit(4); // the loop went on without its display
      },
      ::testing::ExitedWithCode(1), "connection to the X display was lost");
}

} // namespace
} // namespace zelmar_x11_test
