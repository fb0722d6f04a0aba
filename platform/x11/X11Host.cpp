// Opening and closing the display, the connection and the delivery of what
// it brought. The host's other concerns live in the files X11HostImpl.h
// lists.
#include "platform/x11/X11Host.h"

#include "platform/window/Caret.h"
#include "platform/window/Screen.h"
#include "platform/window/WindowHost.h"
#include "platform/window/native/Clipboard.h"
#include "platform/x11/X11HostImpl.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace platform::x11 {
namespace {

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

std::unique_ptr<TX11Host> Host;

} // namespace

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
