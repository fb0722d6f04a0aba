#include "platform/x11/X11Host.h"

#include "platform/window/Capture.h"
#include "platform/window/Caret.h"
#include "platform/window/Cursors.h"
#include "platform/window/Dispatch.h"
#include "platform/window/Focus.h"
#include "platform/window/Input.h"
#include "platform/window/KeyState.h"
#include "platform/window/MessageLoop.h"
#include "platform/window/Messages.h"
#include "platform/window/Screen.h"
#include "platform/window/Styles.h"
#include "platform/window/VirtualKeys.h"
#include "platform/window/Window.h"
#include "platform/window/WindowHost.h"
#include "platform/window/WindowPos.h"
#include "platform/window/detail/Geometry.h"
#include "platform/window/detail/SystemInstance.h"
#include "platform/window/native/Clipboard.h"
#include "platform/x11/CursorMap.h"
#include "platform/x11/Damage.h"
#include "platform/x11/FrameDrag.h"
#include "platform/x11/IncrTransfer.h"
#include "platform/x11/KeyMap.h"
#include "platform/x11/SelectionText.h"

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <cairo.h>
#include <poll.h>
#include <unistd.h>

#include <array>
#include <bit>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <unordered_map>
#include <vector>

namespace platform::x11 {
namespace {

using detail::Sys;
using detail::TWindowRecord;

// Where the pointer is said to be once it has left every window of ours:
// no window lies there, so the system reports the leave.
constexpr int FarAway = -0x40000000;

// How long a paste waits for the program that owns the clipboard.
constexpr int SelectionTimeoutMs = 1000;
// A reply larger than one request comes in pieces instead (INCR).
constexpr long MaxSelectionLongs = 1 << 22;

int HandleIOError(Display*) {
  std::fputs("zelmar: the connection to the X display was lost\n", stderr);
  std::fflush(stderr);
  // Nothing more may be said to the display, and nothing run at exit may
  // try: leave at once.
  std::_Exit(1);
}

// Requests on windows that died on the server side in the meantime fail
// harmlessly; they must not end the program.
int HandleError(Display*, XErrorEvent*) { return 0; }

// One X window standing for one top-level window.
struct TMirror {
  Window Xid = 0;
  bool OverrideRedirect = false;
  // What the X side was last told (screen coordinates; the size clipped
  // as the window's bitmap is).
  TRect Rect;
  bool Mapped = false;
  bool EverMapped = false;
  // Title and state have been set once.
  bool Announced = false;
  bool Viewable = false;
  bool Topmost = false;
  HWND TransientFor = nullptr;
  // The size hints last given (WM_NORMAL_HINTS).
  std::array<long, 7> Hints{};
  std::string Title;
  XIC Ic = nullptr;
  TDamage Damage;
};

struct TCaretSpot {
  HWND Root = nullptr;
  TRegion Area; // root coordinates
  friend bool operator==(const TCaretSpot&, const TCaretSpot&) = default;
};

class TX11Host final : public TWindowHost {
public:
  explicit TX11Host(Display* D);
  ~TX11Host() override;

  int ConnectionFd() override { return ConnectionNumber(FDisplay); }
  bool DeliverPending() override;
  void ReadConnection() override { Drain(); }

  void Publish(const std::optional<std::string>& Text);
  std::optional<std::string> Fetch();
  // Asks the server: a SelectionClear may still be on its way.
  bool Owned() {
    FOwnSelection = FOwnSelection && XGetSelectionOwner(FDisplay, FClipboard) == FUtility;
    return FOwnSelection;
  }
  Window XidOf(HWND Wnd) const {
    auto It = FMirrors.find(Wnd);
    return It == FMirrors.end() ? 0 : It->second.Xid;
  }
  Display* Connection() const { return FDisplay; }

private:
  Atom Intern(const char* Name) { return XInternAtom(FDisplay, Name, False); }
  bool Drain();
  void Handle(XEvent& E);
  void HandleKey(XKeyEvent& E, HWND Wnd);
  void HandleSelectionRequest(const XSelectionRequestEvent& E);
  void HandleConfigure(const XConfigureEvent& E, HWND Wnd);
  void ReleaseHeldKeys();
  // Shift and Ctrl as a pointer event says they are: they may have gone
  // down or up while another program had the keyboard.
  void SyncModifiers(unsigned State);
  // A press on the caption or a sizing border, under a window manager
  // that moves windows: handed to it; true when it was.
  bool HandToWindowManager(TMirror& M, HWND Wnd, int X, int Y);
  bool WindowManagerMovesWindows();
  // After the focus went out of a window: whether it left the program.
  void CheckFocusLeft();
  // A window that got the X focus while disabled is activated once it is
  // enabled again, if the focus is still there.
  void FollowFocusOnceEnabled();
  void RequestFocus(::Window Xid);
  HWND WindowOf(Window Xid) const;

  void Sync();
  TMirror& MirrorFor(TWindowRecord& W);
  void Create(TMirror& M, TWindowRecord& W);
  void DestroyMirror(TMirror& M);
  void SyncWindow(TMirror& M, TWindowRecord& W);
  void Identify(Window Xid);
  void SetNormalHints(TMirror& M, TWindowRecord& W);
  void SyncStacking(const std::vector<detail::TWindowPtr>& TopLevels);
  void SyncCaret();
  void SyncCursor();
  void SyncFocus();
  void PutPixels(TMirror& M, TWindowRecord& W);
  TRect DesiredRect(const TWindowRecord& W) const;
  static bool WantsOverrideRedirect(const TWindowRecord& W);
  Cursor CursorFor(TCursor Shape);

  std::optional<std::string> ReadSelectionAs(Atom Target);

  Display* FDisplay;
  int FScreen;
  Window FRoot;
  Visual* FVisual;
  int FDepth;
  GC FGc;
  XIM FIm = nullptr;
  // Unmapped, for owning and asking for the selection.
  Window FUtility;

  Atom FProtocols, FDeleteWindow, FClipboard, FUtf8String, FTargets, FText, FTransfer, FMotifHints, FNetWmName,
      FNetWmState, FNetWmStateAbove, FIncr, FNetSupported, FNetMoveResize, FNetWmPid;

  std::unordered_map<HWND, TMirror> FMirrors;
  std::unordered_map<Window, HWND> FByXid;
  std::vector<Window> FStacking;
  TCaretSpot FCaret;
  TCursor FCursorShape = crArrow;
  std::unordered_map<unsigned, Cursor> FCursors;
  HWND FLastActive = nullptr;
  HWND FFocusWanted = nullptr;
  bool FCheckFocus = false;
  // The window the X focus went to while it was disabled.
  HWND FFocusedWhileDisabled = nullptr;
  // The window we last gave the focus, until its FocusIn comes back.
  ::Window FRequestedFocus = None;
  // The key code each held key went down as, so its release matches even
  // if Num Lock changed in between.
  std::array<UINT, 256> FHeldKeys{};
  ::Time FLastTime = CurrentTime;

  std::string FSelectionText;
  bool FOwnSelection = false;
  std::unique_ptr<TIncrSender> FIncrSender; // large replies, in pieces
};

std::unique_ptr<TX11Host> Host;

TX11Host::TX11Host(Display* D)
    : FDisplay(D), FScreen(DefaultScreen(D)), FRoot(RootWindow(D, FScreen)), FVisual(DefaultVisual(D, FScreen)),
      FDepth(DefaultDepth(D, FScreen)), FGc(DefaultGC(D, FScreen)) {
  FProtocols = Intern("WM_PROTOCOLS");
  FDeleteWindow = Intern("WM_DELETE_WINDOW");
  FClipboard = Intern("CLIPBOARD");
  FUtf8String = Intern("UTF8_STRING");
  FTargets = Intern("TARGETS");
  FText = Intern("TEXT");
  FTransfer = Intern("ZELMAR_SELECTION");
  FMotifHints = Intern("_MOTIF_WM_HINTS");
  FNetWmName = Intern("_NET_WM_NAME");
  FNetWmState = Intern("_NET_WM_STATE");
  FNetWmStateAbove = Intern("_NET_WM_STATE_ABOVE");
  FIncr = Intern("INCR");
  FIncrSender = std::make_unique<TIncrSender>(D, FIncr);
  FNetSupported = Intern("_NET_SUPPORTED");
  FNetMoveResize = Intern("_NET_WM_MOVERESIZE");
  FNetWmPid = Intern("_NET_WM_PID");

  XSetWindowAttributes A{};
  A.event_mask = PropertyChangeMask;
  FUtility = XCreateWindow(D, FRoot, -10, -10, 1, 1, 0, CopyFromParent, InputOnly, CopyFromParent, CWEventMask, &A);

  // Auto-repeat as presses alone, without the releases between them.
  Bool Supported = False;
  XkbSetDetectableAutoRepeat(D, True, &Supported);

  // The input method speaks the locale's encoding; UTF-8 is asked for
  // below, but a C locale would lose everything past ASCII.
  const char* Ctype = std::setlocale(LC_CTYPE, nullptr);
  if (!Ctype || std::strcmp(Ctype, "C") == 0 || std::strcmp(Ctype, "POSIX") == 0) std::setlocale(LC_CTYPE, "C.UTF-8");
  if (XSupportsLocale()) {
    XSetLocaleModifiers("");
    FIm = XOpenIM(D, nullptr, nullptr, nullptr);
    if (!FIm) {
      XSetLocaleModifiers("@im=none");
      FIm = XOpenIM(D, nullptr, nullptr, nullptr);
    }
  }
}

TX11Host::~TX11Host() {
  for (auto& [Wnd, M] : FMirrors) DestroyMirror(M);
  for (auto& [Shape, C] : FCursors) XFreeCursor(FDisplay, C);
  if (FIm) XCloseIM(FIm);
  XDestroyWindow(FDisplay, FUtility);
  XCloseDisplay(FDisplay);
}

HWND TX11Host::WindowOf(Window Xid) const {
  auto It = FByXid.find(Xid);
  return It == FByXid.end() ? nullptr : It->second;
}

bool TX11Host::DeliverPending() {
  bool Delivered = Drain();
  if (FCheckFocus) {
    FCheckFocus = false;
    CheckFocusLeft();
  }
  FollowFocusOnceEnabled();
  Sync();
  XFlush(FDisplay);
  // Replies waited for while bringing the windows up to date may have
  // brought events along.
  if (XQLength(FDisplay) > 0) Delivered = true;
  return Delivered;
}

bool TX11Host::Drain() {
  bool Any = false;
  while (XPending(FDisplay) > 0) {
    XEvent E;
    XNextEvent(FDisplay, &E);
    Handle(E);
    Any = true;
  }
  return Any;
}

void TX11Host::Handle(XEvent& E) {
  // The input method sees every event first and may keep it (composing).
  if (XFilterEvent(&E, None)) return;
  if (E.type == SelectionRequest) return HandleSelectionRequest(E.xselectionrequest);
  if (E.type == SelectionClear) {
    if (E.xselectionclear.selection == FClipboard) FOwnSelection = false;
    return;
  }
  if (E.type == PropertyNotify && FIncrSender->HandlePropertyNotify(E.xproperty)) return;
  if (E.type == MappingNotify) {
    XRefreshKeyboardMapping(&E.xmapping);
    return;
  }
  const HWND Wnd = WindowOf(E.xany.window);
  if (!Wnd || !IsWindow(Wnd)) return;
  TMirror& M = FMirrors[Wnd];
  switch (E.type) {
  case Expose: M.Damage.Add(Bounds(E.xexpose.x, E.xexpose.y, E.xexpose.width, E.xexpose.height)); break;
  case MapNotify:
    M.Viewable = true;
    M.Damage.Add(Bounds(0, 0, M.Rect.Width(), M.Rect.Height()));
    if (FFocusWanted == Wnd && !M.OverrideRedirect) {
      RequestFocus(M.Xid);
      FFocusWanted = nullptr;
    }
    break;
  case UnmapNotify: M.Viewable = false; break;
  case ConfigureNotify: HandleConfigure(E.xconfigure, Wnd); break;
  case MotionNotify: {
    // Only the latest position of a run of motions matters.
    XEvent Next;
    while (XCheckTypedWindowEvent(FDisplay, E.xmotion.window, MotionNotify, &Next)) E = Next;
    FLastTime = E.xmotion.time;
    InputMouseMove(E.xmotion.x_root, E.xmotion.y_root);
    break;
  }
  case EnterNotify:
    if (E.xcrossing.mode == NotifyNormal) InputMouseMove(E.xcrossing.x_root, E.xcrossing.y_root);
    break;
  case LeaveNotify: {
    // While a button is held the pointer is grabbed and its motion keeps
    // coming; otherwise it went to some other window, ours or not, and
    // that one's enter (if ours) comes next with the true position.
    const unsigned Buttons = Button1Mask | Button2Mask | Button3Mask;
    if (E.xcrossing.mode != NotifyNormal || E.xcrossing.detail == NotifyInferior || (E.xcrossing.state & Buttons))
      break;
    // Straight into another window of ours (a menu or list that opened
    // under the pointer): its enter says where the pointer is.
    if (XEventsQueued(FDisplay, QueuedAfterReading) > 0) {
      XEvent Next;
      XPeekEvent(FDisplay, &Next);
      if (Next.type == EnterNotify && WindowOf(Next.xcrossing.window)) break;
    }
    InputMouseMove(FarAway, FarAway);
    break;
  }
  case ButtonPress:
  case ButtonRelease: {
    const bool Down = E.type == ButtonPress;
    FLastTime = E.xbutton.time;
    SyncModifiers(E.xbutton.state);
    const int X = E.xbutton.x_root, Y = E.xbutton.y_root;
    if (Down && E.xbutton.button == Button1 && HandToWindowManager(M, Wnd, X, Y)) break;
    switch (E.xbutton.button) {
    case Button1: InputMouseButton(VK_LBUTTON, Down, X, Y); break;
    case Button2: InputMouseButton(VK_MBUTTON, Down, X, Y); break;
    case Button3: InputMouseButton(VK_RBUTTON, Down, X, Y); break;
    case Button4:
      if (Down) InputMouseWheel(WHEEL_DELTA, X, Y);
      break;
    case Button5:
      if (Down) InputMouseWheel(-WHEEL_DELTA, X, Y);
      break;
    default: break; // sideways scrolling and extra buttons: not known here
    }
    break;
  }
  case KeyPress:
  case KeyRelease: HandleKey(E.xkey, Wnd); break;
  case FocusIn:
    if (E.xfocus.mode == NotifyGrab || E.xfocus.detail == NotifyPointer) break;
    if (M.Ic) XSetICFocus(M.Ic);
    // The answer to our own request changes nothing: activation may have
    // moved on since it was asked for.
    if (M.Xid == FRequestedFocus) {
      FRequestedFocus = None;
      break;
    }
    if (!IsWindowEnabled(Wnd)) {
      FFocusedWhileDisabled = Wnd;
      break;
    }
    FFocusedWhileDisabled = nullptr;
    if (GetActiveWindow() != Wnd) {
      FLastActive = Wnd;
      SetActiveWindow(Wnd);
    }
    break;
  case FocusOut:
    if (E.xfocus.mode == NotifyGrab || E.xfocus.detail == NotifyPointer || E.xfocus.detail == NotifyInferior) break;
    if (M.Ic) XUnsetICFocus(M.Ic);
    // Keys held when the focus went are released now: their releases
    // will go to whichever window has it then.
    ReleaseHeldKeys();
    FCheckFocus = true;
    break;
  case ClientMessage:
    if (E.xclient.message_type == FProtocols && static_cast<Atom>(E.xclient.data.l[0]) == FDeleteWindow &&
        IsWindowEnabled(Wnd))
      PostMessage(Wnd, WM_CLOSE, 0, 0);
    break;
  default: break;
  }
}

void TX11Host::RequestFocus(::Window Xid) {
  ::Window Focus = None;
  int Revert = 0;
  XGetInputFocus(FDisplay, &Focus, &Revert);
  // Already there: no FocusIn will come to answer the request.
  if (Focus == Xid) return;
  FRequestedFocus = Xid;
  XSetInputFocus(FDisplay, Xid, RevertToParent, CurrentTime);
}

void TX11Host::FollowFocusOnceEnabled() {
  const HWND Wnd = FFocusedWhileDisabled;
  if (!Wnd) return;
  if (!IsWindow(Wnd)) {
    FFocusedWhileDisabled = nullptr;
    return;
  }
  if (!IsWindowEnabled(Wnd)) return;
  FFocusedWhileDisabled = nullptr;
  ::Window Focus = None;
  int Revert = 0;
  XGetInputFocus(FDisplay, &Focus, &Revert);
  if (Focus != XidOf(Wnd) || GetActiveWindow() == Wnd || !IsWindowVisible(Wnd)) return;
  FLastActive = Wnd;
  SetActiveWindow(Wnd);
}

void TX11Host::CheckFocusLeft() {
  ::Window Focus = None;
  int Revert = 0;
  XGetInputFocus(FDisplay, &Focus, &Revert);
  // With the focus following the pointer (PointerRoot) it may still be
  // ours; only a focus plainly elsewhere deactivates.
  if (Focus == PointerRoot || WindowOf(Focus) || !GetActiveWindow()) return;
  FLastActive = nullptr;
  SetActiveWindow(nullptr);
}

bool TX11Host::WindowManagerMovesWindows() {
  Atom Type = None;
  int Format = 0;
  unsigned long Count = 0, After = 0;
  unsigned char* Data = nullptr;
  bool Supported = false;
  if (XGetWindowProperty(FDisplay, FRoot, FNetSupported, 0, 4096, False, XA_ATOM, &Type, &Format, &Count, &After,
                         &Data) == Success &&
      Data && Format == 32) {
    const Atom* Atoms = reinterpret_cast<const Atom*>(Data);
    for (unsigned long I = 0; I < Count; ++I) Supported = Supported || Atoms[I] == FNetMoveResize;
  }
  if (Data) XFree(Data);
  return Supported;
}

bool TX11Host::HandToWindowManager(TMirror& M, HWND Wnd, int X, int Y) {
  if (M.OverrideRedirect || !IsWindowEnabled(Wnd) || GetCapture()) return false;
  const LRESULT Hit = SendMessage(Wnd, WM_NCHITTEST, 0, MAKELPARAM(static_cast<WORD>(X), static_cast<WORD>(Y)));
  const int Direction = FrameDragDirection(Hit);
  if (Direction == NoFrameDrag || !IsWindow(Wnd) || !WindowManagerMovesWindows()) return false;
  // The press's implicit grab must end, or the window manager cannot
  // take the pointer.
  XUngrabPointer(FDisplay, FLastTime);
  XEvent E{};
  E.xclient.type = ClientMessage;
  E.xclient.window = M.Xid;
  E.xclient.message_type = FNetMoveResize;
  E.xclient.format = 32;
  E.xclient.data.l[0] = X;
  E.xclient.data.l[1] = Y;
  E.xclient.data.l[2] = Direction;
  E.xclient.data.l[3] = Button1;
  E.xclient.data.l[4] = 1; // from a normal program
  XSendEvent(FDisplay, FRoot, False, SubstructureRedirectMask | SubstructureNotifyMask, &E);
  XFlush(FDisplay);
  return true;
}

void TX11Host::SyncModifiers(unsigned State) {
  // Alt is left alone: a press and release made up here would look like
  // Alt pressed alone, which opens the menu bar.
  struct TModifier {
    unsigned Mask;
    UINT Common, Left, Right;
  };
  const TModifier Modifiers[] = {{ShiftMask, VK_SHIFT, VK_LSHIFT, VK_RSHIFT},
                                 {ControlMask, VK_CONTROL, VK_LCONTROL, VK_RCONTROL}};
  for (const TModifier& M : Modifiers) {
    const bool Down = (State & M.Mask) != 0;
    if (Down == (GetAsyncKeyState(static_cast<int>(M.Common)) < 0)) continue;
    if (Down) {
      InputKey(M.Left, true);
      continue;
    }
    for (UINT& Held : FHeldKeys)
      if (Held == M.Left || Held == M.Right) Held = 0;
    for (UINT Key : {M.Left, M.Right})
      if (GetAsyncKeyState(static_cast<int>(Key)) < 0) InputKey(Key, false);
  }
}

void TX11Host::ReleaseHeldKeys() {
  for (UINT& Key : FHeldKeys)
    if (Key) {
      InputKey(Key, false);
      Key = 0;
    }
}

void TX11Host::HandleKey(XKeyEvent& E, HWND Wnd) {
  FLastTime = E.time;
  const unsigned Code = E.keycode & 0xFF;
  if (E.type == KeyRelease) {
    // Without detectable auto-repeat a held key sends release and press
    // pairs with one time stamp: the release is not real.
    if (XEventsQueued(FDisplay, QueuedAfterReading) > 0) {
      XEvent Next;
      XPeekEvent(FDisplay, &Next);
      if (Next.type == KeyPress && Next.xkey.keycode == E.keycode && Next.xkey.time == E.time) return;
    }
    if (FHeldKeys[Code]) InputKey(FHeldKeys[Code], false);
    FHeldKeys[Code] = 0;
    return;
  }
  char Buffer[64];
  KeySym Sym = NoSymbol;
  std::u32string Text;
  TMirror& M = FMirrors[Wnd];
  if (M.Ic) {
    Status St = 0;
    int N = Xutf8LookupString(M.Ic, &E, Buffer, sizeof Buffer, &Sym, &St);
    std::string Long;
    if (St == XBufferOverflow && N > 0) {
      // A long string from the input method: asked again with room for it.
      Long.resize(static_cast<std::size_t>(N));
      N = Xutf8LookupString(M.Ic, &E, Long.data(), N, &Sym, &St);
    }
    const char* Chars = Long.empty() ? Buffer : Long.data();
    if (St == XLookupChars || St == XLookupBoth) Text = DecodeUtf8(std::string_view(Chars, N > 0 ? N : 0));
    if (St != XLookupKeySym && St != XLookupBoth) Sym = NoSymbol;
  } else {
    XLookupString(&E, Buffer, sizeof Buffer, &Sym, nullptr);
    if (const char32_t C = CharFromKeysym(Sym)) Text = std::u32string(1, C);
  }
  // The key itself is its first level's keysym, but on the numeric pad the
  // level Num Lock chose (digits or arrows).
  KeySym ForKey = XLookupKeysym(&E, 0);
  if (Sym != NoSymbol && (IsKeypadKey(Sym) || ForKey == NoSymbol)) ForKey = Sym;
  const UINT Key = VirtualKeyFromKeysym(ForKey);
  const bool Ctrl = (E.state & ControlMask) != 0;
  auto Printable = [](char32_t C) { return C >= 0x20 && C != 0x7F; };
  std::size_t Used = 0;
  if (Key) {
    // With Ctrl the layout makes the control codes, as in the tests.
    char32_t Char = 0;
    if (!Text.empty() && !Ctrl && Printable(Text[0])) {
      Char = Text[0];
      Used = 1;
    } else if (!Text.empty()) {
      Used = 1;
    }
    FHeldKeys[Code] = Key;
    InputKey(Key, true, Char);
  }
  // Text without a key of its own (composed, or from the input method).
  for (std::size_t I = Used; I < Text.size(); ++I)
    if (Printable(Text[I])) InputChar(Text[I]);
}

void TX11Host::HandleConfigure(const XConfigureEvent& E, HWND Wnd) {
  TMirror& M = FMirrors[Wnd];
  if (M.OverrideRedirect) return;
  // Under a window manager the window sits in a frame: where it is on the
  // screen takes a question.
  int X = E.x, Y = E.y;
  Window Child;
  if (!E.send_event) XTranslateCoordinates(FDisplay, M.Xid, FRoot, 0, 0, &X, &Y, &Child);
  const TRect Now = Bounds(X, Y, E.width, E.height);
  if (Now == M.Rect) return;
  const bool Resized = Now.Width() != M.Rect.Width() || Now.Height() != M.Rect.Height();
  M.Rect = Now;
  TWindowRecord* W = detail::Wnd(Wnd);
  if (!W) return;
  TRect Target = W->Rect;
  OffsetRect(Target, X - Target.Left, Y - Target.Top);
  if (Resized) {
    // A window larger than its bitmap keeps its own size when the X window
    // only shows the clipped part of it.
    const TRect Desired = DesiredRect(*W);
    if (Desired.Width() != Now.Width()) Target.Right = Target.Left + Now.Width();
    if (Desired.Height() != Now.Height()) Target.Bottom = Target.Top + Now.Height();
    M.Damage.Add(Bounds(0, 0, Now.Width(), Now.Height()));
  }
  // Last: the window's handlers may run a loop of their own, which brings
  // the mirrors up to date (and may drop this one).
  MoveWindowByUser(Wnd, Target);
}

void TX11Host::HandleSelectionRequest(const XSelectionRequestEvent& E) {
  XSelectionEvent Reply{};
  Reply.type = SelectionNotify;
  Reply.display = FDisplay;
  Reply.requestor = E.requestor;
  Reply.selection = E.selection;
  Reply.target = E.target;
  Reply.time = E.time;
  // Old clients name no property: the target's name serves.
  Reply.property = E.property != None ? E.property : E.target;
  if (E.selection != FClipboard || !FOwnSelection) {
    Reply.property = None;
  } else if (E.target == FTargets) {
    const Atom Targets[] = {FTargets, FUtf8String, XA_STRING, FText};
    XChangeProperty(FDisplay, E.requestor, Reply.property, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(Targets), 4);
  } else if (E.target == FUtf8String || E.target == FText) {
    FIncrSender->Put(E.requestor, Reply.property, FUtf8String, FSelectionText);
  } else if (E.target == XA_STRING) {
    // Latin-1: what it cannot hold becomes '?'.
    std::string Latin1;
    for (char32_t C : DecodeUtf8(FSelectionText)) Latin1.push_back(C <= 0xFF ? static_cast<char>(C) : '?');
    FIncrSender->Put(E.requestor, Reply.property, XA_STRING, std::move(Latin1));
  } else {
    Reply.property = None;
  }
  XSendEvent(FDisplay, E.requestor, False, NoEventMask, reinterpret_cast<XEvent*>(&Reply));
  XFlush(FDisplay);
}

void TX11Host::Publish(const std::optional<std::string>& Text) {
  if (!Text) {
    if (FOwnSelection) XSetSelectionOwner(FDisplay, FClipboard, None, FLastTime);
    FOwnSelection = false;
    FSelectionText.clear();
    XFlush(FDisplay);
    return;
  }
  FSelectionText = *Text;
  XSetSelectionOwner(FDisplay, FClipboard, FUtility, FLastTime);
  FOwnSelection = XGetSelectionOwner(FDisplay, FClipboard) == FUtility;
}

std::optional<std::string> TX11Host::ReadSelectionAs(Atom Target) {
  XDeleteProperty(FDisplay, FUtility, FTransfer);
  ForgetPropertyEvents(FDisplay, FUtility);
  XConvertSelection(FDisplay, FClipboard, Target, FTransfer, FUtility, FLastTime);
  XFlush(FDisplay);
  const auto Deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(SelectionTimeoutMs);
  XEvent E;
  // Other events wait in Xlib's queue for the loop.
  while (!XCheckTypedWindowEvent(FDisplay, FUtility, SelectionNotify, &E)) {
    const auto Left =
        std::chrono::duration_cast<std::chrono::milliseconds>(Deadline - std::chrono::steady_clock::now()).count();
    if (Left <= 0) return std::nullopt;
    pollfd P{ConnectionNumber(FDisplay), POLLIN, 0};
    poll(&P, 1, static_cast<int>(Left));
    XEventsQueued(FDisplay, QueuedAfterReading);
  }
  if (E.xselection.property == None) return std::nullopt;
  Atom Type = None;
  int Format = 0;
  unsigned long Count = 0, After = 0;
  unsigned char* Data = nullptr;
  if (XGetWindowProperty(FDisplay, FUtility, FTransfer, 0, MaxSelectionLongs, True, AnyPropertyType, &Type, &Format,
                         &Count, &After, &Data) != Success)
    return std::nullopt;
  auto KindOf = [this](Atom T) {
    return T == FUtf8String ? TSelectionType::Utf8String
           : T == XA_STRING ? TSelectionType::Latin1String
                            : TSelectionType::Other;
  };
  std::optional<std::string> Result;
  if (Type == FIncr) {
    if (Data) XFree(Data);
    const auto Reply = ReadIncr(FDisplay, FUtility, FTransfer, std::chrono::milliseconds(SelectionTimeoutMs));
    if (!Reply) return std::nullopt;
    return TextFromSelection(KindOf(Reply->Type), Reply->Format,
                             reinterpret_cast<const unsigned char*>(Reply->Bytes.data()),
                             Reply->Format == 8 ? Reply->Bytes.size() : 0);
  }
  // One cut short is not read.
  if (After == 0) {
    Result = TextFromSelection(KindOf(Type), Format, Data, Format == 8 ? Count : 0);
  }
  if (Data) XFree(Data);
  return Result;
}

std::optional<std::string> TX11Host::Fetch() {
  if (Owned()) return FSelectionText;
  if (XGetSelectionOwner(FDisplay, FClipboard) == None) return std::nullopt;
  if (auto Text = ReadSelectionAs(FUtf8String)) return Text;
  return ReadSelectionAs(XA_STRING);
}

bool TX11Host::WantsOverrideRedirect(const TWindowRecord& W) {
  // The windows the system never activates, and the topmost tool windows
  // without a caption (drop-down lists, menus, hints).
  if ((W.Style & WS_CHILD) || (W.ExStyle & WS_EX_NOACTIVATE)) return true;
  return (W.ExStyle & WS_EX_TOPMOST) && (W.ExStyle & WS_EX_TOOLWINDOW) && (W.Style & WS_CAPTION) != WS_CAPTION;
}

TRect TX11Host::DesiredRect(const TWindowRecord& W) const {
  const TSize Screen = GetScreenSize();
  TSize Size = detail::TSurfaceStore::SurfaceSize(W, Screen);
  // X windows cannot be empty.
  Size.cx = std::max(Size.cx, 1);
  Size.cy = std::max(Size.cy, 1);
  return Bounds(W.Rect.Left, W.Rect.Top, Size.cx, Size.cy);
}

TMirror& TX11Host::MirrorFor(TWindowRecord& W) {
  TMirror& M = FMirrors[W.Handle()];
  if (M.Xid && M.OverrideRedirect != WantsOverrideRedirect(W)) DestroyMirror(M);
  if (!M.Xid) Create(M, W);
  return M;
}

void TX11Host::Create(TMirror& M, TWindowRecord& W) {
  M = TMirror{};
  M.OverrideRedirect = WantsOverrideRedirect(W);
  M.Rect = DesiredRect(W);
  XSetWindowAttributes A{};
  A.override_redirect = M.OverrideRedirect ? True : False;
  A.background_pixmap = None;
  A.bit_gravity = NorthWestGravity;
  A.event_mask = ExposureMask | StructureNotifyMask | KeyPressMask | KeyReleaseMask | ButtonPressMask |
                 ButtonReleaseMask | PointerMotionMask | EnterWindowMask | LeaveWindowMask | FocusChangeMask;
  A.cursor = CursorFor(FCursorShape);
  M.Xid = XCreateWindow(FDisplay, FRoot, M.Rect.Left, M.Rect.Top, static_cast<unsigned>(M.Rect.Width()),
                        static_cast<unsigned>(M.Rect.Height()), 0, CopyFromParent, InputOutput, CopyFromParent,
                        CWOverrideRedirect | CWBackPixmap | CWBitGravity | CWEventMask | CWCursor, &A);
  FByXid[M.Xid] = W.Handle();
  Identify(M.Xid);
  if (!M.OverrideRedirect) {
    XSetWMProtocols(FDisplay, M.Xid, &FDeleteWindow, 1);
    // Our own frame is drawn in the window: no decorations from the
    // window manager (the Motif hints: flags, functions, decorations).
    const long Hints[5] = {2, 0, 0, 0, 0};
    XChangeProperty(FDisplay, M.Xid, FMotifHints, FMotifHints, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(Hints), 5);
    XWMHints WmHints{};
    WmHints.flags = InputHint | StateHint;
    WmHints.input = True;
    WmHints.initial_state = NormalState;
    XSetWMHints(FDisplay, M.Xid, &WmHints);
    XClassHint Class{const_cast<char*>("zelmar"), const_cast<char*>("Zelmar")};
    XSetClassHint(FDisplay, M.Xid, &Class);
    if (FIm)
      M.Ic = XCreateIC(FIm, XNInputStyle, XIMPreeditNothing | XIMStatusNothing, XNClientWindow, M.Xid, XNFocusWindow,
                       M.Xid, nullptr);
  }
  M.Damage.Add(Bounds(0, 0, M.Rect.Width(), M.Rect.Height()));
}

void TX11Host::Identify(Window Xid) {
  // Which program on which machine the window is of, for a window manager
  // that offers to end a program that hangs.
  const long Pid = static_cast<long>(getpid());
  XChangeProperty(FDisplay, Xid, FNetWmPid, XA_CARDINAL, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(&Pid), 1);
  char Host[256] = {};
  if (gethostname(Host, sizeof Host - 1) != 0) return;
  XChangeProperty(FDisplay, Xid, XA_WM_CLIENT_MACHINE, XA_STRING, 8, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(Host), static_cast<int>(std::strlen(Host)));
}

void TX11Host::SetNormalHints(TMirror& M, TWindowRecord& W) {
  XSizeHints Size{};
  Size.flags = USSize | PMinSize | PMaxSize;
  Size.width = M.Rect.Width();
  Size.height = M.Rect.Height();
  // The place is asked for only when the program chose it.
  if (!W.PlacedBySystem) {
    Size.flags |= USPosition;
    Size.x = M.Rect.Left;
    Size.y = M.Rect.Top;
  }
  if (W.Style & WS_THICKFRAME) {
    const MINMAXINFO Limits = GetMinMaxInfo(W.Handle());
    Size.min_width = std::max(Limits.ptMinTrackSize.X, 1);
    Size.min_height = std::max(Limits.ptMinTrackSize.Y, 1);
    Size.max_width = std::max(Limits.ptMaxTrackSize.X, Size.min_width);
    Size.max_height = std::max(Limits.ptMaxTrackSize.Y, Size.min_height);
  } else {
    // No sizing border: the window keeps the size the program gives it.
    Size.min_width = Size.max_width = Size.width;
    Size.min_height = Size.max_height = Size.height;
  }
  const std::array<long, 7> Hints{Size.flags,      Size.x,         Size.y,         Size.min_width,
                                  Size.min_height, Size.max_width, Size.max_height};
  if (!W.Alive || !M.Xid || Hints == M.Hints) return;
  M.Hints = Hints;
  XSetWMNormalHints(FDisplay, M.Xid, &Size);
}

void TX11Host::DestroyMirror(TMirror& M) {
  if (!M.Xid) return;
  if (M.Ic) XDestroyIC(M.Ic);
  FByXid.erase(M.Xid);
  XDestroyWindow(FDisplay, M.Xid);
  M = TMirror{};
}

void TX11Host::SyncWindow(TMirror& M, TWindowRecord& W) {
  const TRect Want = DesiredRect(W);
  if (Want != M.Rect) {
    const bool Resized = Want.Width() != M.Rect.Width() || Want.Height() != M.Rect.Height();
    // A window of fixed size tells the window manager its new size first.
    if (Resized && !M.OverrideRedirect && M.Mapped) {
      M.Rect = Want;
      SetNormalHints(M, W);
    }
    XMoveResizeWindow(FDisplay, M.Xid, Want.Left, Want.Top, static_cast<unsigned>(Want.Width()),
                      static_cast<unsigned>(Want.Height()));
    M.Rect = Want;
    if (Resized) M.Damage.Add(Bounds(0, 0, Want.Width(), Want.Height()));
  }
  if (!M.OverrideRedirect) {
    if (M.Title != W.Text || !M.Announced) {
      M.Title = W.Text;
      XChangeProperty(FDisplay, M.Xid, FNetWmName, FUtf8String, 8, PropModeReplace,
                      reinterpret_cast<const unsigned char*>(M.Title.data()), static_cast<int>(M.Title.size()));
      XStoreName(FDisplay, M.Xid, M.Title.c_str());
    }
    // Owned windows stay above their owner's.
    TWindowRecord* Owner = detail::Wnd(W.Owner);
    TWindowRecord* OwnerRoot = Owner ? detail::TWindowTable::Root(*Owner) : nullptr;
    const HWND Transient = OwnerRoot ? OwnerRoot->Handle() : nullptr;
    if (Transient != M.TransientFor) {
      auto It = Transient ? FMirrors.find(Transient) : FMirrors.end();
      if (It != FMirrors.end() && It->second.Xid) {
        XSetTransientForHint(FDisplay, M.Xid, It->second.Xid);
        M.TransientFor = Transient;
      } else if (!Transient) {
        XDeleteProperty(FDisplay, M.Xid, XA_WM_TRANSIENT_FOR);
        M.TransientFor = nullptr;
      }
    }
    const bool Topmost = (W.ExStyle & WS_EX_TOPMOST) != 0;
    if (Topmost != M.Topmost || !M.Announced) {
      M.Topmost = Topmost;
      if (!M.EverMapped) {
        // Before mapping the property speaks for itself; afterwards the
        // window manager must be asked.
        if (Topmost)
          XChangeProperty(FDisplay, M.Xid, FNetWmState, XA_ATOM, 32, PropModeReplace,
                          reinterpret_cast<const unsigned char*>(&FNetWmStateAbove), 1);
        else
          XDeleteProperty(FDisplay, M.Xid, FNetWmState);
      } else {
        XEvent E{};
        E.xclient.type = ClientMessage;
        E.xclient.window = M.Xid;
        E.xclient.message_type = FNetWmState;
        E.xclient.format = 32;
        E.xclient.data.l[0] = Topmost ? 1 : 0;
        E.xclient.data.l[1] = static_cast<long>(FNetWmStateAbove);
        XSendEvent(FDisplay, FRoot, False, SubstructureRedirectMask | SubstructureNotifyMask, &E);
      }
    }
  }
  M.Announced = true;
  const bool Visible = W.Visible();
  if (Visible && !M.Mapped) {
    if (!M.OverrideRedirect) SetNormalHints(M, W);
    XMapWindow(FDisplay, M.Xid);
    M.Mapped = true;
    M.EverMapped = true;
  } else if (!Visible && M.Mapped) {
    XUnmapWindow(FDisplay, M.Xid);
    M.Mapped = false;
    M.Viewable = false;
  }
}

void TX11Host::Sync() {
  // The windows gone since the last time.
  for (auto It = FMirrors.begin(); It != FMirrors.end();) {
    TWindowRecord* W = detail::Wnd(It->first);
    if (W && W->IsTopLevel()) {
      ++It;
      continue;
    }
    DestroyMirror(It->second);
    It = FMirrors.erase(It);
  }
  const std::vector<detail::TWindowPtr> TopLevels = Sys().Windows.TopLevels();
  // Owners first, so their windows exist when their owned ones ask.
  for (auto It = TopLevels.rbegin(); It != TopLevels.rend(); ++It) {
    TWindowRecord& W = **It;
    if (!W.Alive) continue;
    // Hidden windows that never showed need no X window yet.
    if (!W.Visible() && !FMirrors.contains(W.Handle())) continue;
    SyncWindow(MirrorFor(W), W);
  }
  SyncStacking(TopLevels);
  SyncCaret();
  for (const detail::TWindowPtr& W : TopLevels) {
    auto It = FMirrors.find(W->Handle());
    if (It == FMirrors.end() || !It->second.Mapped) continue;
    It->second.Damage.Add(Sys().Surfaces.TakeDamage(W->Id));
    PutPixels(It->second, *W);
  }
  SyncCursor();
  SyncFocus();
}

void TX11Host::SyncStacking(const std::vector<detail::TWindowPtr>& TopLevels) {
  // The system's order, top first, of the windows on screen.
  std::vector<Window> Order;
  for (const detail::TWindowPtr& W : TopLevels) {
    auto It = FMirrors.find(W->Handle());
    if (It != FMirrors.end() && It->second.Mapped) Order.push_back(It->second.Xid);
  }
  if (Order == FStacking) return;
  FStacking = Order;
  if (!Order.empty()) XRaiseWindow(FDisplay, Order.front());
  if (Order.size() > 1) XRestackWindows(FDisplay, Order.data(), static_cast<int>(Order.size()));
}

void TX11Host::SyncCaret() {
  TCaretSpot Now;
  const TCaretInfo Info = GetCaretInfo();
  TWindowRecord* Owner = detail::Wnd(Info.Owner);
  if (Info.Visible && Owner && detail::IsShowing(*Owner)) {
    TWindowRecord* Root = detail::TWindowTable::Root(*Owner);
    TRect R = Info.Rect;
    const TPoint O = detail::ClientOriginInRoot(*Owner);
    OffsetRect(R, O.X, O.Y);
    Now.Root = Root ? Root->Handle() : nullptr;
    Now.Area = TRegion(R);
    Now.Area.Intersect(detail::VisibleRegion(*Owner, true, false));
  }
  if (Now == FCaret) return;
  // Where it was and where it is are drawn again (it is inverted there).
  for (const TCaretSpot* Spot : {&FCaret, &Now}) {
    auto It = Spot->Root ? FMirrors.find(Spot->Root) : FMirrors.end();
    if (It != FMirrors.end()) It->second.Damage.Add(Spot->Area);
  }
  FCaret = std::move(Now);
}

void TX11Host::PutPixels(TMirror& M, TWindowRecord& W) {
  if (M.Damage.Empty()) return;
  TBitmapImage* Image = Sys().Surfaces.Find(W);
  if (!Image) {
    // Nothing drawn yet: what is there waits for the first paint.
    M.Damage.Take(Bounds(0, 0, 0, 0));
    return;
  }
  cairo_surface_t* Surface = Image->Surface();
  cairo_surface_flush(Surface);
  const unsigned char* Data = cairo_image_surface_get_data(Surface);
  const int Stride = cairo_image_surface_get_stride(Surface);
  if (!Data) return;
  const TRegion* Caret = FCaret.Root == W.Handle() ? &FCaret.Area : nullptr;
  const bool DirectPixels = FVisual->red_mask == 0xFF0000 && FVisual->green_mask == 0xFF00 &&
                            FVisual->blue_mask == 0xFF && (FDepth == 24 || FDepth == 32);
  for (const TRect& R : M.Damage.Take(Bounds(0, 0, Image->Width(), Image->Height()))) {
    const int Width = R.Width(), Height = R.Height();
    std::vector<std::uint32_t> Pixels(static_cast<std::size_t>(Width) * static_cast<std::size_t>(Height));
    for (int Y = 0; Y < Height; ++Y)
      std::memcpy(&Pixels[static_cast<std::size_t>(Y) * Width], Data + (R.Top + Y) * Stride + R.Left * 4,
                  static_cast<std::size_t>(Width) * 4);
    if (Caret)
      for (TRect C : Caret->Rects()) {
        if (!IntersectRect(C, C, R)) continue;
        for (int Y = C.Top; Y < C.Bottom; ++Y)
          for (int X = C.Left; X < C.Right; ++X)
            Pixels[static_cast<std::size_t>(Y - R.Top) * Width + (X - R.Left)] ^= 0x00FFFFFF;
      }
    XImage* I = nullptr;
    if (DirectPixels) {
      I = XCreateImage(FDisplay, FVisual, static_cast<unsigned>(FDepth), ZPixmap, 0,
                       reinterpret_cast<char*>(Pixels.data()), static_cast<unsigned>(Width),
                       static_cast<unsigned>(Height), 32, Width * 4);
      if (!I) continue;
      // The buffer is in this machine's byte order; Xlib swaps if the
      // server's differs.
      I->byte_order = std::endian::native == std::endian::little ? LSBFirst : MSBFirst;
    } else {
      I = XCreateImage(FDisplay, FVisual, static_cast<unsigned>(FDepth), ZPixmap, 0, nullptr,
                       static_cast<unsigned>(Width), static_cast<unsigned>(Height), 32, 0);
      if (!I) continue;
      I->data = static_cast<char*>(std::malloc(static_cast<std::size_t>(I->bytes_per_line) * Height));
      if (!I->data) {
        XDestroyImage(I);
        continue;
      }
      // Any other true-colour visual: each channel scaled into its mask.
      auto Channel = [](std::uint32_t Value, unsigned long Mask) -> unsigned long {
        if (!Mask) return 0;
        const int Shift = std::countr_zero(Mask);
        const unsigned long Max = Mask >> Shift;
        return ((Value * Max + 127) / 255) << Shift;
      };
      for (int Y = 0; Y < Height; ++Y)
        for (int X = 0; X < Width; ++X) {
          const std::uint32_t P = Pixels[static_cast<std::size_t>(Y) * Width + X];
          XPutPixel(I, X, Y,
                    Channel((P >> 16) & 0xFF, FVisual->red_mask) | Channel((P >> 8) & 0xFF, FVisual->green_mask) |
                        Channel(P & 0xFF, FVisual->blue_mask));
        }
    }
    XPutImage(FDisplay, M.Xid, FGc, I, 0, 0, R.Left, R.Top, static_cast<unsigned>(Width),
              static_cast<unsigned>(Height));
    if (DirectPixels) I->data = nullptr; // ours, in the vector
    XDestroyImage(I);
  }
}

Cursor TX11Host::CursorFor(TCursor Shape) {
  const unsigned FontShape = CursorFontShape(Shape);
  auto It = FCursors.find(FontShape);
  if (It != FCursors.end()) return It->second;
  Cursor C;
  if (FontShape == NoCursorShape) {
    // No shape: an empty one-pixel cursor.
    const char Empty = 0;
    Pixmap Blank = XCreateBitmapFromData(FDisplay, FRoot, &Empty, 1, 1);
    XColor Black{};
    C = XCreatePixmapCursor(FDisplay, Blank, Blank, &Black, &Black, 0, 0);
    XFreePixmap(FDisplay, Blank);
  } else {
    C = XCreateFontCursor(FDisplay, FontShape);
  }
  FCursors[FontShape] = C;
  return C;
}

void TX11Host::SyncCursor() {
  TCursor Shape = GetCursorShape();
  if (Sys().Cursor.ShowCount < 0) Shape = crNone;
  if (Shape == FCursorShape) return;
  FCursorShape = Shape;
  const Cursor C = CursorFor(Shape);
  for (auto& [Wnd, M] : FMirrors)
    if (M.Xid) XDefineCursor(FDisplay, M.Xid, C);
}

void TX11Host::SyncFocus() {
  const HWND Active = GetActiveWindow();
  if (Active == FLastActive) return;
  FLastActive = Active;
  auto It = Active ? FMirrors.find(Active) : FMirrors.end();
  if (It == FMirrors.end() || It->second.OverrideRedirect || !It->second.Mapped) return;
  // A window not yet on screen takes the focus once it is (MapNotify).
  if (It->second.Viewable)
    RequestFocus(It->second.Xid);
  else
    FFocusWanted = Active;
}

} // namespace

bool Open(const char* DisplayName) {
  if (Host) return true;
  Display* D = XOpenDisplay(DisplayName);
  if (!D) return false;
  XSetIOErrorHandler(HandleIOError);
  XSetErrorHandler(HandleError);
  Host = std::make_unique<TX11Host>(D);
  SetScreenSize(DisplayWidth(D, DefaultScreen(D)), DisplayHeight(D, DefaultScreen(D)));
  SetWindowHost(Host.get());
  TClipboardHost Clipboard;
  Clipboard.Publish = [](const std::optional<std::string>& Text) {
    if (Host) Host->Publish(Text);
  };
  Clipboard.Fetch = []() -> std::optional<std::string> { return Host ? Host->Fetch() : std::nullopt; };
  Clipboard.Owned = [] { return !Host || Host->Owned(); };
  SetClipboardHost(std::move(Clipboard));
  SetCaretBlinking(true);
  // Every window already there is put on screen at the next wait.
  return true;
}

void Close() {
  if (!Host) return;
  SetCaretBlinking(false);
  SetClipboardHost({});
  SetWindowHost(nullptr);
  Host.reset();
}

bool IsOpen() { return Host != nullptr; }

unsigned long XWindowOf(HWND Wnd) { return Host ? Host->XidOf(Wnd) : 0; }

std::string DisplayName() { return Host ? DisplayString(Host->Connection()) : std::string(); }

} // namespace platform::x11
