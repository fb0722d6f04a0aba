// X events into the input entry points (Input.h), routed by kind; the X
// focus and activation; presses handed to a window manager.
#include "platform/window/Capture.h"
#include "platform/window/Dispatch.h"
#include "platform/window/Focus.h"
#include "platform/window/Input.h"
#include "platform/window/MessageLoop.h"
#include "platform/window/Messages.h"
#include "platform/window/VirtualKeys.h"
#include "platform/window/Window.h"
#include "platform/window/WindowPos.h"
#include "platform/x11/FrameDrag.h"
#include "platform/x11/X11HostImpl.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

namespace platform::x11 {
namespace {

// Where the pointer is said to be once it has left every window of ours:
// no window lies there, so the system reports the leave.
constexpr int FarAway = -0x40000000;

} // namespace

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
  case MapNotify: HandleMap(M, Wnd); break;
  case UnmapNotify: M.Viewable = false; break;
  case ConfigureNotify: HandleConfigure(E.xconfigure, Wnd); break;
  case MotionNotify: HandleMotion(E); break;
  case EnterNotify:
    if (E.xcrossing.mode == NotifyNormal) InputMouseMove(E.xcrossing.x_root, E.xcrossing.y_root);
    break;
  case LeaveNotify: HandleLeave(E.xcrossing); break;
  case ButtonPress:
  case ButtonRelease: HandleButton(E.xbutton, M, Wnd); break;
  case KeyPress:
  case KeyRelease: HandleKey(E.xkey, Wnd); break;
  case FocusIn: HandleFocusIn(E.xfocus, M, Wnd); break;
  case FocusOut: HandleFocusOut(E.xfocus, M); break;
  case ClientMessage: HandleClientMessage(E.xclient, Wnd); break;
  default: break;
  }
}

void TX11Host::HandleMap(TMirror& M, HWND Wnd) {
  M.Viewable = true;
  M.Damage.Add(Bounds(0, 0, M.Rect.Width(), M.Rect.Height()));
  if (FFocusWanted == Wnd && !M.OverrideRedirect) {
    RequestFocus(M.Xid);
    FFocusWanted = nullptr;
  }
}

void TX11Host::HandleMotion(XEvent& E) {
  // Only the latest position of a run of motions matters.
  XEvent Next;
  while (XCheckTypedWindowEvent(FDisplay, E.xmotion.window, MotionNotify, &Next)) E = Next;
  FLastTime = E.xmotion.time;
  InputMouseMove(E.xmotion.x_root, E.xmotion.y_root);
}

void TX11Host::HandleLeave(const XCrossingEvent& E) {
  // While a button is held the pointer is grabbed and its motion keeps
  // coming; otherwise it went to some other window, ours or not, and
  // that one's enter (if ours) comes next with the true position.
  const unsigned Buttons = Button1Mask | Button2Mask | Button3Mask;
  if (E.mode != NotifyNormal || E.detail == NotifyInferior || (E.state & Buttons)) return;
  // Straight into another window of ours (a menu or list that opened
  // under the pointer): its enter says where the pointer is.
  if (XEventsQueued(FDisplay, QueuedAfterReading) > 0) {
    XEvent Next;
    XPeekEvent(FDisplay, &Next);
    if (Next.type == EnterNotify && WindowOf(Next.xcrossing.window)) return;
  }
  InputMouseMove(FarAway, FarAway);
}

void TX11Host::HandleButton(const XButtonEvent& E, TMirror& M, HWND Wnd) {
  const bool Down = E.type == ButtonPress;
  FLastTime = E.time;
  SyncModifiers(E.state);
  const int X = E.x_root, Y = E.y_root;
  if (Down && E.button == Button1 && HandToWindowManager(M, Wnd, X, Y)) return;
  switch (E.button) {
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
}

void TX11Host::HandleFocusIn(const XFocusChangeEvent& E, TMirror& M, HWND Wnd) {
  if (E.mode == NotifyGrab || E.detail == NotifyPointer) return;
  if (M.Ic) XSetICFocus(M.Ic);
  // The answer to our own request changes nothing: activation may have
  // moved on since it was asked for.
  if (M.Xid == FRequestedFocus) {
    FRequestedFocus = None;
    return;
  }
  if (!IsWindowEnabled(Wnd)) {
    FFocusedWhileDisabled = Wnd;
    return;
  }
  FFocusedWhileDisabled = nullptr;
  if (GetActiveWindow() != Wnd) {
    FLastActive = Wnd;
    SetActiveWindow(Wnd);
  }
}

void TX11Host::HandleFocusOut(const XFocusChangeEvent& E, TMirror& M) {
  if (E.mode == NotifyGrab || E.detail == NotifyPointer || E.detail == NotifyInferior) return;
  if (M.Ic) XUnsetICFocus(M.Ic);
  // Keys held when the focus went are released now: their releases
  // will go to whichever window has it then.
  ReleaseHeldKeys();
  FCheckFocus = true;
}

void TX11Host::HandleClientMessage(const XClientMessageEvent& E, HWND Wnd) {
  if (E.message_type == FProtocols && static_cast<Atom>(E.data.l[0]) == FDeleteWindow && IsWindowEnabled(Wnd))
    PostMessage(Wnd, WM_CLOSE, 0, 0);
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
  const std::optional<THostWindow> W = HostTopLevel(Wnd);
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

} // namespace platform::x11
