// The X windows made, placed, named, stacked and destroyed after the
// top-level windows, each time the message loop is about to wait; the X
// focus asked for the active window.
#include "platform/window/Focus.h"
#include "platform/window/Window.h"
#include "platform/window/WindowPos.h"
#include "platform/x11/X11HostImpl.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

namespace platform::x11 {

bool TX11Host::WantsOverrideRedirect(const THostWindow& W) {
  // The windows the system never activates, and the topmost tool windows
  // without a caption (drop-down lists, menus, hints).
  if ((W.Style & WS_CHILD) || (W.ExStyle & WS_EX_NOACTIVATE)) return true;
  return (W.ExStyle & WS_EX_TOPMOST) && (W.ExStyle & WS_EX_TOOLWINDOW) && (W.Style & WS_CAPTION) != WS_CAPTION;
}

TRect TX11Host::DesiredRect(const THostWindow& W) {
  TSize Size = W.SurfaceSize;
  // X windows cannot be empty.
  Size.cx = std::max(Size.cx, 1);
  Size.cy = std::max(Size.cy, 1);
  return Bounds(W.Rect.Left, W.Rect.Top, Size.cx, Size.cy);
}

TMirror& TX11Host::MirrorFor(const THostWindow& W) {
  TMirror& M = FMirrors[W.Wnd];
  if (M.Xid && M.OverrideRedirect != WantsOverrideRedirect(W)) DestroyMirror(M);
  if (!M.Xid) Create(M, W);
  return M;
}

void TX11Host::Create(TMirror& M, const THostWindow& W) {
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
  FByXid[M.Xid] = W.Wnd;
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

void TX11Host::SetNormalHints(TMirror& M, const THostWindow& W) {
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
    const MINMAXINFO Limits = GetMinMaxInfo(W.Wnd);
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
  // The window's handlers answered GetMinMaxInfo and may have destroyed it.
  if (!IsWindow(W.Wnd) || !M.Xid || Hints == M.Hints) return;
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

void TX11Host::SyncWindow(TMirror& M, const THostWindow& W) {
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
    SyncTitle(M, W);
    SyncTransient(M, W);
    SyncTopmost(M, W);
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

void TX11Host::SyncTitle(TMirror& M, const THostWindow& W) {
  if (M.Title == W.Text && M.Announced) return;
  M.Title = W.Text;
  XChangeProperty(FDisplay, M.Xid, FNetWmName, FUtf8String, 8, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(M.Title.data()), static_cast<int>(M.Title.size()));
  XStoreName(FDisplay, M.Xid, M.Title.c_str());
}

void TX11Host::SyncTransient(TMirror& M, const THostWindow& W) {
  // Owned windows stay above their owner's.
  const HWND Transient = W.OwnerRoot;
  if (Transient == M.TransientFor) return;
  auto It = Transient ? FMirrors.find(Transient) : FMirrors.end();
  if (It != FMirrors.end() && It->second.Xid) {
    XSetTransientForHint(FDisplay, M.Xid, It->second.Xid);
    M.TransientFor = Transient;
  } else if (!Transient) {
    XDeleteProperty(FDisplay, M.Xid, XA_WM_TRANSIENT_FOR);
    M.TransientFor = nullptr;
  }
}

void TX11Host::SyncTopmost(TMirror& M, const THostWindow& W) {
  const bool Topmost = (W.ExStyle & WS_EX_TOPMOST) != 0;
  if (Topmost == M.Topmost && M.Announced) return;
  M.Topmost = Topmost;
  if (!M.EverMapped) {
    // Before mapping the property speaks for itself; afterwards the
    // window manager must be asked.
    if (Topmost)
      XChangeProperty(FDisplay, M.Xid, FNetWmState, XA_ATOM, 32, PropModeReplace,
                      reinterpret_cast<const unsigned char*>(&FNetWmStateAbove), 1);
    else
      XDeleteProperty(FDisplay, M.Xid, FNetWmState);
    return;
  }
  XEvent E{};
  E.xclient.type = ClientMessage;
  E.xclient.window = M.Xid;
  E.xclient.message_type = FNetWmState;
  E.xclient.format = 32;
  E.xclient.data.l[0] = Topmost ? 1 : 0;
  E.xclient.data.l[1] = static_cast<long>(FNetWmStateAbove);
  XSendEvent(FDisplay, FRoot, False, SubstructureRedirectMask | SubstructureNotifyMask, &E);
}

void TX11Host::Sync() {
  // The windows gone since the last time.
  for (auto It = FMirrors.begin(); It != FMirrors.end();) {
    if (HostTopLevel(It->first)) {
      ++It;
      continue;
    }
    DestroyMirror(It->second);
    It = FMirrors.erase(It);
  }
  const std::vector<THostWindow> TopLevels = HostTopLevels();
  // Owners first, so their windows exist when their owned ones ask.
  for (auto It = TopLevels.rbegin(); It != TopLevels.rend(); ++It) {
    const THostWindow& W = *It;
    // Hidden windows that never showed need no X window yet; a window a
    // handler destroyed meanwhile needs none at all.
    if (!W.Visible() && !FMirrors.contains(W.Wnd)) continue;
    if (!IsWindow(W.Wnd)) continue;
    SyncWindow(MirrorFor(W), W);
  }
  SyncStacking(TopLevels);
  SyncCaret();
  for (const THostWindow& W : TopLevels) {
    auto It = FMirrors.find(W.Wnd);
    if (It == FMirrors.end() || !It->second.Mapped) continue;
    It->second.Damage.Add(TakeWindowDamage(W.Wnd));
    PutPixels(It->second, W.Wnd);
  }
  SyncCursor();
  SyncFocus();
}

void TX11Host::SyncStacking(const std::vector<THostWindow>& TopLevels) {
  // The system's order, top first, of the windows on screen.
  std::vector<Window> Order;
  for (const THostWindow& W : TopLevels) {
    auto It = FMirrors.find(W.Wnd);
    if (It != FMirrors.end() && It->second.Mapped) Order.push_back(It->second.Xid);
  }
  if (Order == FStacking) return;
  FStacking = Order;
  if (!Order.empty()) XRaiseWindow(FDisplay, Order.front());
  if (Order.size() > 1) XRestackWindows(FDisplay, Order.data(), static_cast<int>(Order.size()));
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

} // namespace platform::x11
