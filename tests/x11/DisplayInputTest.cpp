// The host against a real X server, its input: clicks and keys from
// xdotool reach the control under the pointer, cursor shapes follow the
// system's, the wheel and the window manager's close arrive, the clipboard
// goes both ways with xclip and a malformed reply pastes nothing.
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

// Each test sets up real windows, makes something happen from another X client (xdotool, xclip,
// the observer's connection or a thread that owns the clipboard), and then checks what the window
// system made of it. The other side runs on its own time, so results that come through the server
// are mostly awaited with PumpUntil, which keeps the host handling events until a condition holds.
// Input tests first wait for the window to be on screen, and keyboard steps also wait for the X
// focus, since keys sent earlier could go elsewhere. Messages is the log from which arrivals are
// counted.
TEST_F(TDisplayTest, ClicksAndKeysFromXdotoolReachTheControlUnderThePointer) {
  REQUIRE_TOOL("xdotool");
  HWND Form = Make("X11Red", Bounds(20, 20, 300, 200), WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE, 0, "Form");
  HWND First = CreateWindowEx(0, "EDIT", "", WS_CHILD | WS_VISIBLE | WS_BORDER, 10, 10, 200, 24, Form);
  HWND Second = CreateWindowEx(0, "EDIT", "", WS_CHILD | WS_VISIBLE | WS_BORDER, 10, 60, 200, 24, Form);
  ASSERT_TRUE(OnScreen(Form));
  SetFocus(First);
  // A point inside Second in its own client coordinates; ClientToScreen rewrites it in place as
  // the screen position that xdotool needs.
  TPoint P{50, 12};
  ClientToScreen(Second, P);
  ASSERT_TRUE(Xdotool({"mousemove", std::to_string(P.X), std::to_string(P.Y), "click", "1"}));
  ASSERT_TRUE(PumpUntil([&] { return GetFocus() == Second; }));
  // The system's own focus is not enough: the server delivers keys by X focus, which sits on the
  // form's X window, not on the edit control.
  ASSERT_TRUE(PumpUntil([&] { return Watch->Focus() == x11::XWindowOf(Form); }));
  ASSERT_TRUE(Xdotool({"type", "--delay", "20", "ab1"}));
  // Traced: "ab1" becomes "ab1X", BackSpace takes the X away again, and shift+z gives "ab1Z". This
  // covers shifted letters and an editing key at once.
  ASSERT_TRUE(Xdotool({"key", "shift+x", "BackSpace", "shift+z"}));
  EXPECT_TRUE(PumpUntil([&] { return GetWindowText(Second) == "ab1Z"; })) << GetWindowText(Second);
  // First had the focus before the click, so an empty text here shows that no key went to the old
  // control.
  EXPECT_EQ(GetWindowText(First), "");
  // A keysym no key code stands for is ignored; what follows still works.
  ASSERT_TRUE(Xdotool({"key", "F35", "End", "c"}));
  EXPECT_TRUE(PumpUntil([&] { return GetWindowText(Second) == "ab1Zc"; })) << GetWindowText(Second);
  // Characters past ASCII come through the input method as UTF-8. xdotool
  // types each on a scratch key code that it binds and unbinds around the
  // key: the long delay gives a loaded machine time to look the key up
  // before the binding is gone.
  ASSERT_TRUE(Xdotool({"type", "--delay", "250", "\xC3\xA9\xE2\x82\xAC"}));
  EXPECT_TRUE(PumpUntil([&] { return GetWindowText(Second) == "ab1Zc\xC3\xA9\xE2\x82\xAC"; })) << GetWindowText(Second);
}

// The cursor on the screen as another program sees it.
std::vector<unsigned long> CursorImage(Display* D) {
  XFixesCursorImage* I = XFixesGetCursorImage(D);
  if (!I) return {};
  // The pixels are copied out because XFree below releases the structure together with its pixel
  // array.
  std::vector<unsigned long> Pixels(I->pixels, I->pixels + I->width * I->height);
  // Width and height are appended so that two images with the same pixel run but different shapes,
  // such as 2x8 and 4x4, do not compare equal.
  Pixels.push_back(I->width);
  Pixels.push_back(I->height);
  XFree(I);
  return Pixels;
}

TEST_F(TDisplayTest, CursorShapesFollowTheSystemsCursor) {
  REQUIRE_TOOL("xdotool");
  Display* D = Watch->D();
  int Event, Error;
  if (!XFixesQueryExtension(D, &Event, &Error)) GTEST_SKIP() << "the X server has no XFIXES to read cursors with";
  // What the cursor font's shapes look like here, on a window of our own.
  auto Reference = [&](unsigned Shape) {
    XSetWindowAttributes A{};
    // Override-redirect keeps a window manager from placing or decorating the window, so it really
    // lies at 600,500 and the pointer at 620,520 falls inside it.
    A.override_redirect = True;
    A.cursor = XCreateFontCursor(D, Shape);
    ::Window R = XCreateWindow(D, DefaultRootWindow(D), 600, 500, 50, 50, 0, CopyFromParent, InputOutput,
                               CopyFromParent, CWOverrideRedirect | CWCursor, &A);
    XMapRaised(D, R);
    XSync(D, False);
    EXPECT_TRUE(Xdotool({"mousemove", "620", "520"}));
    // A round trip to the server, so that the pointer's move has been processed before the cursor
    // is read.
    XSync(D, False);
    std::vector<unsigned long> Image = CursorImage(D);
    XDestroyWindow(D, R);
    XFreeCursor(D, A.cursor);
    XSync(D, False);
    return Image;
  };
  const std::vector<unsigned long> IBeam = Reference(XC_xterm);
  const std::vector<unsigned long> Arrow = Reference(XC_left_ptr);
  // If both shapes looked alike, or neither could be read and both came back empty, the
  // comparisons below would prove nothing.
  ASSERT_NE(IBeam, Arrow);

  HWND Form = Make("X11Red", Bounds(20, 20, 300, 200), WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE);
  HWND Edit = CreateWindowEx(0, "EDIT", "", WS_CHILD | WS_VISIBLE | WS_BORDER, 10, 10, 200, 24, Form);
  ASSERT_TRUE(OnScreen(Form));
  // Elsewhere is in the form's client area below the edit, which ends at 10 + 24 = 34, well above
  // 120.
  TPoint InEdit{50, 12}, Elsewhere{50, 120};
  ClientToScreen(Edit, InEdit);
  ClientToScreen(Form, Elsewhere);
  ASSERT_TRUE(Xdotool({"mousemove", std::to_string(InEdit.X), std::to_string(InEdit.Y)}));
  // Two stages: first the window system picks the shape, then the server shows it. A failure thus
  // tells which half went wrong.
  ASSERT_TRUE(PumpUntil([&] { return GetCursorShape() == crIBeam; }));
  EXPECT_TRUE(PumpUntil([&] { return CursorImage(D) == IBeam; }));
  ASSERT_TRUE(Xdotool({"mousemove", std::to_string(Elsewhere.X), std::to_string(Elsewhere.Y)}));
  ASSERT_TRUE(PumpUntil([&] { return GetCursorShape() == crArrow; }));
  EXPECT_TRUE(PumpUntil([&] { return CursorImage(D) == Arrow; }));
}

TEST_F(TDisplayTest, WheelButtonsAndTheWindowManagersCloseArrive) {
  REQUIRE_TOOL("xdotool");
  HWND W = Make("X11Red", Bounds(100, 100, 200, 200), WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE);
  ASSERT_TRUE(OnScreen(W));
  auto Count = [&](UINT Msg) {
    return std::count_if(Messages.begin(), Messages.end(), [&](const TSpyEntry& E) { return E.Msg == Msg; });
  };
  // In X the wheel is made of buttons: 4 is a step up and 5 a step down, while 2 is the middle
  // button and 3 the right. The clicks therefore mean right, middle, up, down, down.
  ASSERT_TRUE(
      Xdotool({"mousemove", "200", "200", "click", "3", "click", "2", "click", "4", "click", "5", "click", "5"}));
  // The wheel steps are sent last, so once all three have arrived the button presses before them
  // have been handled too.
  ASSERT_TRUE(PumpUntil([&] { return Count(WM_MOUSEWHEEL) == 3; }));
  EXPECT_EQ(Count(WM_RBUTTONDOWN), 1);
  EXPECT_EQ(Count(WM_MBUTTONDOWN), 1);
  std::vector<int> Deltas;
  for (const TSpyEntry& E : Messages)
    if (E.Msg == WM_MOUSEWHEEL) Deltas.push_back(GET_WHEEL_DELTA_WPARAM(E.WParam));
  EXPECT_EQ(Deltas, (std::vector<int>{WHEEL_DELTA, -WHEEL_DELTA, -WHEEL_DELTA}));

  // The window manager's close, as a window manager sends it.
  Display* D = Watch->D();
  XEvent E{};
  E.xclient.type = ClientMessage;
  E.xclient.window = x11::XWindowOf(W);
  E.xclient.message_type = XInternAtom(D, "WM_PROTOCOLS", False);
  // With format 32 Xlib takes the data as an array of long, which is why the atom and the time go
  // into data.l.
  E.xclient.format = 32;
  E.xclient.data.l[0] = static_cast<long>(XInternAtom(D, "WM_DELETE_WINDOW", False));
  E.xclient.data.l[1] = CurrentTime;
  // With an empty event mask the server sends the event to the client that created the window, so
  // the host gets it without having selected anything.
  XSendEvent(D, E.xclient.window, False, NoEventMask, &E);
  XFlush(D);
  // Nothing here destroys the window directly: it has to go as a result of the one WM_CLOSE
  // counted below.
  EXPECT_TRUE(PumpUntil([&] { return !IsWindow(W); }));
  EXPECT_EQ(Count(WM_CLOSE), 1);
}

TEST_F(TDisplayTest, ClipboardGoesBothWaysWithXclip) {
  REQUIRE_TOOL("xclip");
  HWND W = Make("X11Red", Bounds(0, 0, 300, 100), WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE);
  HWND Edit =
      CreateWindowEx(0, "EDIT", "gr\xC3\xBC\xC3\x9F \xE2\x82\xAC copied", WS_CHILD | WS_VISIBLE, 5, 5, 250, 24, W);
  ASSERT_TRUE(OnScreen(W));
  // From 0 to -1 selects the whole text, so WM_COPY takes all of it.
  SendMessage(Edit, EM_SETSEL, 0, -1);
  SendMessage(Edit, WM_COPY, 0, 0);
  std::string Out;
  // xclip gets the text from the selection's owner, which is this process, so the host must answer
  // requests while the tool runs.
  ASSERT_TRUE(Tool({"xclip", "-selection", "clipboard", "-o"}, {}, &Out));
  EXPECT_EQ(Out, "gr\xC3\xBC\xC3\x9F \xE2\x82\xAC copied");
  // TARGETS asks for the list of types the owner offers rather than for the text.
  ASSERT_TRUE(Tool({"xclip", "-selection", "clipboard", "-t", "TARGETS", "-o"}, {}, &Out));
  EXPECT_NE(Out.find("UTF8_STRING"), std::string::npos) << Out;

  // Another program copies: pasting takes its text.
  ASSERT_TRUE(Tool({"xclip", "-selection", "clipboard", "-i"}, "from \xC3\xA9lsewhere"));
  // xclip may take the selection just after it returns.
  ASSERT_TRUE(PumpUntil([&] { return GetClipboardText() == "from \xC3\xA9lsewhere"; }));
  SetWindowText(Edit, "");
  SendMessage(Edit, WM_PASTE, 0, 0);
  EXPECT_EQ(GetWindowText(Edit), "from \xC3\xA9lsewhere");
  EXPECT_EQ(GetClipboardText(), "from \xC3\xA9lsewhere");

  // The same by the keys a person presses.
  if (!HaveProgram("xdotool")) return;
  SetFocus(Edit);
  ASSERT_TRUE(PumpUntil([&] { return Watch->Focus() == x11::XWindowOf(W); }));
  SetWindowText(Edit, "typed keys");
  // Characters 0 to 5 of "typed keys" are "typed", the only part that ctrl+c should copy.
  SendMessage(Edit, EM_SETSEL, 0, 5);
  ASSERT_TRUE(Xdotool({"key", "ctrl+c"}));
  ASSERT_TRUE(PumpUntil([&] { return x11::IsOpen() && GetClipboardText() == "typed"; }));
  ASSERT_TRUE(Tool({"xclip", "-selection", "clipboard", "-o"}, {}, &Out));
  EXPECT_EQ(Out, "typed");
  ASSERT_TRUE(Tool({"xclip", "-selection", "clipboard", "-i"}, "pasted"));
  ASSERT_TRUE(PumpUntil([&] { return GetClipboardText() == "pasted"; }));
  // An empty selection at the start makes the paste insert without replacing: "pasted" + "typed
  // keys".
  SendMessage(Edit, EM_SETSEL, 0, 0);
  ASSERT_TRUE(Xdotool({"key", "ctrl+v"}));
  EXPECT_TRUE(PumpUntil([&] { return GetWindowText(Edit) == "pastedtyped keys"; })) << GetWindowText(Edit);
}

// Another program owns the clipboard and answers with the given type,
// format and bytes.
class TBadOwner {
public:
  // Opens a connection of its own, so that the host meets a truly foreign client. XSync makes sure
  // the server has handled the claim to the clipboard before the constructor returns and a test
  // pastes. Once the thread starts, the connection is used by Serve alone until the destructor has
  // joined it.
  TBadOwner(const std::string& Display, const char* Type, int Format, std::string Bytes)
      : FBytes(std::move(Bytes)), FFormat(Format) {
    FDisplay = XOpenDisplay(Display.c_str());
    FType = XInternAtom(FDisplay, Type, False);
    FClipboard = XInternAtom(FDisplay, "CLIPBOARD", False);
    FWindow = XCreateSimpleWindow(FDisplay, DefaultRootWindow(FDisplay), 0, 0, 1, 1, 0, 0, 0);
    XSetSelectionOwner(FDisplay, FClipboard, FWindow, CurrentTime);
    XSync(FDisplay, False);
    FThread = std::thread([this] { Serve(); });
  }
  // The order matters: the thread must have ended before the connection it uses is closed. Closing
  // it also gives up the window and with it the clipboard.
  ~TBadOwner() {
    FStop = true;
    FThread.join();
    XCloseDisplay(FDisplay);
  }
  int Requests() const { return FRequests; }

private:
  void Serve() {
    while (!FStop) {
      pollfd P{ConnectionNumber(FDisplay), POLLIN, 0};
      // The wait is cut off after 20 ms so that FStop is noticed even when no request comes.
      poll(&P, 1, 20);
      // Drains all queued events before polling again: Xlib may already have read several from the
      // socket, and poll would not report those.
      while (XPending(FDisplay)) {
        XEvent E;
        XNextEvent(FDisplay, &E);
        if (E.type != SelectionRequest) continue;
        ++FRequests;
        const XSelectionRequestEvent& R = E.xselectionrequest;
        XChangeProperty(FDisplay, R.requestor, R.property, FType, FFormat, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(FBytes.data()),
                        static_cast<int>(FBytes.size() / static_cast<std::size_t>(FFormat / 8)));
        XEvent Reply{};
        // The notice goes out after the property is written, because the requestor reads the
        // property as soon as it hears of it. Naming the property, rather than None, says that the
        // request was granted.
        Reply.xselection.type = SelectionNotify;
        Reply.xselection.requestor = R.requestor;
        Reply.xselection.selection = R.selection;
        Reply.xselection.target = R.target;
        Reply.xselection.property = R.property;
        Reply.xselection.time = R.time;
        XSendEvent(FDisplay, R.requestor, False, NoEventMask, &Reply);
        XFlush(FDisplay);
      }
    }
  }

  Display* FDisplay;
  Atom FType, FClipboard;
  ::Window FWindow;
  // Held as a string with its own length, so a reply can contain a NUL.
  std::string FBytes;
  int FFormat;
  // Atomic because the test's thread sets it while Serve reads it; FRequests crosses the threads
  // the other way.
  std::atomic<bool> FStop{false};
  std::atomic<int> FRequests{0};
  std::thread FThread;
};

TEST_F(TDisplayTest, MalformedClipboardReplyPastesNothing) {
  HWND W = Make("X11Red", Bounds(0, 0, 300, 100), WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE);
  HWND Edit = CreateWindowEx(0, "EDIT", "kept", WS_CHILD | WS_VISIBLE, 5, 5, 250, 24, W);
  ASSERT_TRUE(OnScreen(W));
  struct TCase {
    const char* Type;
    int Format;
    std::string Bytes;
  };
  const TCase Cases[] = {
      {"UTF8_STRING", 8, "caf\xE9"},              // not UTF-8
      {"UTF8_STRING", 32, "abcdefgh"},            // not 8-bit
      {"image/png", 8, "\x89PNG"},                // not text
      {"UTF8_STRING", 8, std::string("a\0b", 3)}, // a NUL inside
  };
  for (const TCase& C : Cases) {
    // A new owner for each case; it is gone at the end of the round, before the next one claims
    // the clipboard.
    TBadOwner Owner(Server.Name(), C.Type, C.Format, C.Bytes);
    // Puts the caret after the four letters of "kept", so anything wrongly pasted would show as
    // added text.
    SendMessage(Edit, EM_SETSEL, 4, 4);
    SendMessage(Edit, WM_PASTE, 0, 0);
    EXPECT_EQ(GetWindowText(Edit), "kept") << C.Type << " " << C.Format;
    // Shows that the host really asked this owner; otherwise the unchanged text could just mean
    // that no paste was tried.
    EXPECT_GT(Owner.Requests(), 0);
  }
  // A good reply from the same kind of owner is pasted.
  TBadOwner Good(Server.Name(), "UTF8_STRING", 8, " and more");
  SendMessage(Edit, EM_SETSEL, 4, 4);
  SendMessage(Edit, WM_PASTE, 0, 0);
  // The counterpart to the cases above: the same owner class with a well-formed reply does change
  // the text, so the refusals were due to the replies.
  EXPECT_EQ(GetWindowText(Edit), "kept and more");
}

} // namespace
} // namespace zelmar_x11_test
