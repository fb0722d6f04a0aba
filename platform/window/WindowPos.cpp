#include "platform/window/WindowPos.h"

#include "platform/window/Capture.h"
#include "platform/window/Dispatch.h"
#include "platform/window/Focus.h"
#include "platform/window/Messages.h"
#include "platform/window/Screen.h"
#include "platform/window/Styles.h"
#include "platform/window/SystemMetrics.h"
#include "platform/window/detail/Geometry.h"
#include "platform/window/detail/Internals.h"
#include "platform/window/detail/SystemInstance.h"

#include <algorithm>

namespace platform {
namespace {

using detail::Sys;
using detail::TWindowPtr;
using detail::TWindowRecord;

bool Activatable(const TWindowRecord& W) {
  return W.IsTopLevel() && !(W.Style & WS_CHILD) && !(W.ExStyle & WS_EX_NOACTIVATE);
}

// Position in the parent's Children list. W.Parent is dereferenced unchecked, so callers must keep
// the desktop out, as SetWindowPos does.
std::size_t StackIndex(const TWindowRecord& W) {
  const auto& Siblings = W.Parent->Children;
  auto It = std::find_if(Siblings.begin(), Siblings.end(), [&](const TWindowPtr& S) { return S.get() == &W; });
  return static_cast<std::size_t>(It - Siblings.begin());
}

// Sets the topmost bit before inserting, so the table receives a record whose style is already
// final. A child given HWND_TOPMOST or HWND_NOTOPMOST just goes to the top. An After that is dead
// or has another parent leaves the order unchanged.
void Restack(const TWindowPtr& W, HWND After) {
  TWindowRecord& Parent = *W->Parent;
  detail::TWindowTable& Table = Sys().Windows;
  const bool TopLevel = W->IsTopLevel();
  if (After == HWND_TOPMOST || After == HWND_NOTOPMOST) {
    if (TopLevel) {
      if (After == HWND_TOPMOST)
        W->ExStyle |= WS_EX_TOPMOST;
      else
        W->ExStyle &= ~WS_EX_TOPMOST;
    }
    Table.InsertTop(Parent, W);
  } else if (After == HWND_TOP) {
    Table.InsertTop(Parent, W);
  } else if (After == HWND_BOTTOM) {
    // The bottom is below every topmost window too.
    if (TopLevel) W->ExStyle &= ~WS_EX_TOPMOST;
    Table.InsertBottom(Parent, W);
  } else if (TWindowRecord* Above = detail::Wnd(After); Above && Above->Parent == &Parent) {
    Table.InsertAfter(Parent, W, *Above);
  }
}

struct TPosChange {
  bool Moved = false;
  bool Sized = false;
  bool Shown = false;
  bool Hidden = false;
  bool Restacked = false;
  bool Frame = false;
  bool ClientMoved = false;
  bool ClientSized = false;

  // The two client flags are left out: a changed client area does not by itself cause
  // WM_WINDOWPOSCHANGED.
  bool Any() const { return Moved || Sized || Shown || Hidden || Restacked || Frame; }
};

TPosChange Apply(const TWindowPtr& W, const WINDOWPOS& Pos) {
  TPosChange C;
  const TRect OldClient = W->LastClient;
  const TPoint OldClientOrigin{W->Rect.Left + OldClient.Left, W->Rect.Top + OldClient.Top};
  const TRect Target = Bounds(Pos.x, Pos.y, std::max(Pos.cx, 0), std::max(Pos.cy, 0));
  if (!(Pos.flags & SWP_NOMOVE)) C.Moved = Target.TopLeft() != W->Rect.TopLeft();
  if (!(Pos.flags & SWP_NOSIZE)) C.Sized = Target.Width() != W->Rect.Width() || Target.Height() != W->Rect.Height();
  if (C.Moved) {
    OffsetRect(W->Rect, Target.Left - W->Rect.Left, Target.Top - W->Rect.Top);
    W->PlacedBySystem = false;
  }
  if (C.Sized) {
    W->Rect.Right = W->Rect.Left + Target.Width();
    W->Rect.Bottom = W->Rect.Top + Target.Height();
  }
  if (!(Pos.flags & SWP_NOZORDER)) {
    const std::size_t Before = StackIndex(*W);
    Restack(W, Pos.hwndInsertAfter);
    C.Restacked = StackIndex(*W) != Before;
  }
  if ((Pos.flags & SWP_SHOWWINDOW) && !W->Visible()) {
    W->Style |= WS_VISIBLE;
    C.Shown = true;
  } else if ((Pos.flags & SWP_HIDEWINDOW) && W->Visible()) {
    W->Style &= ~WS_VISIBLE;
    C.Hidden = true;
  }
  C.Frame = (Pos.flags & SWP_FRAMECHANGED) != 0;
  const TRect NewClient = detail::ClientRectInWindow(*W);
  C.ClientSized = NewClient.Width() != OldClient.Width() || NewClient.Height() != OldClient.Height();
  C.ClientMoved = detail::ClientOriginInParent(*W) != OldClientOrigin;
  W->LastClient = NewClient;
  return C;
}

// What must be painted again: for a child, what it uncovered in its parent
// and the window itself; for a top-level window, itself when it changed
// shape or appeared (its surface keeps the rest).
void Repaint(TWindowRecord& W, const TPosChange& C, const TRect& OldRect, bool WasShowing) {
  const bool Child = !W.IsTopLevel();
  if (Child && WasShowing && (C.Moved || C.Sized || C.Hidden || C.Frame || C.Restacked))
    detail::ExposeArea(*W.Parent, OldRect);
  // Tested only after the exposure: a child just hidden no longer shows, yet the parent area it
  // covered must be painted.
  if (!detail::IsShowing(W)) return;
  if (C.Shown || C.Sized || C.Frame || (Child && (C.Moved || C.Restacked))) detail::InvalidateWhole(W);
}

// Replaces what was requested with what happened. Widening a window from 100 to 200 at the same
// position sets SWP_NOMOVE even if the caller passed a position, and leaves SWP_NOSIZE clear.
UINT ChangedFlags(UINT Flags, const TPosChange& C) {
  Flags &= ~(SWP_NOMOVE | SWP_NOSIZE | SWP_NOCLIENTMOVE | SWP_NOCLIENTSIZE);
  if (!C.Moved) Flags |= SWP_NOMOVE;
  if (!C.Sized) Flags |= SWP_NOSIZE;
  if (!C.ClientMoved) Flags |= SWP_NOCLIENTMOVE;
  if (!C.ClientSized) Flags |= SWP_NOCLIENTSIZE;
  return Flags;
}

// The first hit in Children order wins. A skipped child lets the point through to a sibling
// further down the list.
TWindowRecord* ChildAt(TWindowRecord& Parent, TPoint ClientPoint, UINT Skip) {
  for (const TWindowPtr& C : Parent.Children) {
    if ((Skip & CWP_SKIPINVISIBLE) && !C->Visible()) continue;
    if ((Skip & CWP_SKIPDISABLED) && !C->Enabled()) continue;
    if ((Skip & CWP_SKIPTRANSPARENT) && (C->ExStyle & WS_EX_TRANSPARENT)) continue;
    if (PtInRect(C->Rect, ClientPoint)) return C.get();
  }
  return nullptr;
}

// A request that keeps place, size, stacking, visibility and frame: no
// message is sent for it.
bool AsksForNothing(const TWindowRecord& W, int X, int Y, int Width, int Height, UINT Flags) {
  // A stacking request counts as work, since only Restack can tell whether it changes the order.
  if (!(Flags & SWP_NOZORDER) || (Flags & SWP_FRAMECHANGED)) return false;
  if ((Flags & SWP_SHOWWINDOW) && !W.Visible()) return false;
  if ((Flags & SWP_HIDEWINDOW) && W.Visible()) return false;
  if (!(Flags & SWP_NOMOVE) && (X != W.Rect.Left || Y != W.Rect.Top)) return false;
  if (!(Flags & SWP_NOSIZE) && (Width != W.Rect.Width() || Height != W.Rect.Height())) return false;
  return true;
}

} // namespace

bool SetWindowPos(HWND Wnd, HWND InsertAfter, int X, int Y, int Width, int Height, UINT Flags) {
  TWindowPtr W = detail::WndPtr(Wnd);
  if (!W || W->IsDesktop()) return false;
  if (AsksForNothing(*W, X, Y, Width, Height, Flags)) {
    // Activation is independent of geometry, so a request that changes nothing still activates a
    // visible window.
    if (!(Flags & SWP_NOACTIVATE) && Activatable(*W) && W->Visible()) SetActiveWindow(Wnd);
    return true;
  }
  WINDOWPOS Pos{Wnd, InsertAfter, X, Y, Width, Height, Flags};
  // Fills in the real position and size in place of ignored arguments, so the handler sees true
  // values and may clear SWP_NOMOVE or SWP_NOSIZE without sending the window to stray coordinates.
  if (Flags & SWP_NOMOVE) {
    Pos.x = W->Rect.Left;
    Pos.y = W->Rect.Top;
  }
  if (Flags & SWP_NOSIZE) {
    Pos.cx = W->Rect.Width();
    Pos.cy = W->Rect.Height();
  }
  if (!(Flags & SWP_NOSENDCHANGING)) {
    SendMessage(Wnd, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&Pos));
    if (!W->Alive) return false;
  }
  // Taken after the handler ran, since it may have moved or hidden the window itself, and before
  // Apply overwrites both. From here on Pos.flags counts, not Flags, because the handler may have
  // edited it.
  const TRect OldRect = W->Rect;
  const bool WasShowing = detail::IsShowing(*W);
  const TPosChange C = Apply(W, Pos);
  if (!(Pos.flags & SWP_NOREDRAW)) Repaint(*W, C, OldRect, WasShowing);
  if (C.Hidden) detail::WindowHidden(*W);
  if (!(Pos.flags & SWP_NOACTIVATE) && Activatable(*W) && W->Visible()) SetActiveWindow(Wnd);
  // Hiding and activating can run handlers too. A window destroyed there gives false and gets no
  // further message.
  if (!C.Any() || !W->Alive) return W->Alive;
  Pos.flags = ChangedFlags(Pos.flags, C);
  SendMessage(Wnd, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&Pos));
  return true;
}

bool MoveWindow(HWND Wnd, int X, int Y, int Width, int Height, bool Repaint) {
  return SetWindowPos(Wnd, nullptr, X, Y, Width, Height, SWP_NOZORDER | SWP_NOACTIVATE | (Repaint ? 0 : SWP_NOREDRAW));
}

void MoveWindowByUser(HWND Wnd, const TRect& Rect) {
  TWindowRecord* W = detail::Wnd(Wnd);
  if (!W || !W->IsTopLevel() || W->Rect == Rect) return;
  SendMessage(Wnd, WM_ENTERSIZEMOVE, 0, 0);
  if (!detail::Wnd(Wnd)) return;
  SetWindowPos(Wnd, nullptr, Rect.Left, Rect.Top, Rect.Width(), Rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
  SendMessage(Wnd, WM_EXITSIZEMOVE, 0, 0);
}

bool BringWindowToTop(HWND Wnd) { return SetWindowPos(Wnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE); }

bool ShowWindow(HWND Wnd, int Cmd) {
  TWindowRecord* W = detail::Wnd(Wnd);
  if (!W || W->IsDesktop()) return false;
  const bool WasVisible = W->Visible();
  const bool Show = Cmd != SW_HIDE;
  const bool Activate = Show && Cmd != SW_SHOWNA && Cmd != SW_SHOWNOACTIVATE && Cmd != SW_SHOWMINNOACTIVE;
  // WM_SHOWWINDOW is sent only when visibility flips, but showing a visible window still goes on
  // to SetWindowPos, which can raise and activate it.
  if (Show != WasVisible) {
    SendMessage(Wnd, WM_SHOWWINDOW, Show ? 1 : 0, 0);
    // W is a plain pointer, so the handle must prove that the window survived before W is used
    // again.
    if (!detail::Wnd(Wnd)) return WasVisible;
  }
  UINT Flags = SWP_NOMOVE | SWP_NOSIZE | (Show ? SWP_SHOWWINDOW : SWP_HIDEWINDOW);
  // Children keep their place in the stacking order; top-level windows
  // that are activated come to the top.
  if (!Activate || !Activatable(*W)) Flags |= SWP_NOACTIVATE | SWP_NOZORDER;
  SetWindowPos(Wnd, HWND_TOP, 0, 0, 0, 0, Flags);
  return WasVisible;
}

bool IsWindowVisible(HWND Wnd) {
  TWindowRecord* W = detail::Wnd(Wnd);
  return W && detail::IsShowing(*W);
}

bool EnableWindow(HWND Wnd, bool Enable) {
  TWindowRecord* W = detail::Wnd(Wnd);
  if (!W || W->IsDesktop()) return false;
  const bool WasDisabled = !W->Enabled();
  if (Enable == !WasDisabled) return WasDisabled;
  // Focus and capture leave before WS_DISABLED is set. Their handlers may destroy the window,
  // hence the new lookup before the style is written.
  if (!Enable) {
    SendMessage(Wnd, WM_CANCELMODE, 0, 0);
    if (GetFocus() == Wnd) SetFocus(nullptr);
    if (GetCapture() == Wnd) ReleaseCapture();
    if (!(W = detail::Wnd(Wnd))) return WasDisabled;
  }
  if (Enable)
    W->Style &= ~WS_DISABLED;
  else
    W->Style |= WS_DISABLED;
  SendMessage(Wnd, WM_ENABLE, Enable ? 1 : 0, 0);
  return WasDisabled;
}

void SetWindowPlacedBySystem(HWND Wnd, bool Value) {
  if (TWindowRecord* W = detail::Wnd(Wnd); W && W->IsTopLevel()) W->PlacedBySystem = Value;
}

bool IsWindowPlacedBySystem(HWND Wnd) {
  TWindowRecord* W = detail::Wnd(Wnd);
  return W && W->PlacedBySystem;
}

TPoint NextDefaultWindowPosition() {
  const int Step = GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYFRAME);
  const TSize Screen = GetScreenSize();
  const int Room = std::max(1, std::min(Screen.cx, Screen.cy) / 2 / std::max(Step, 1));
  const int N = detail::Sys().DefaultCascade++ % Room;
  return {Step * N, Step * N};
}

MINMAXINFO GetMinMaxInfo(HWND Wnd) {
  const TSize Screen = GetScreenSize();
  MINMAXINFO Info;
  Info.ptMaxSize = {Screen.cx, Screen.cy};
  Info.ptMinTrackSize = {GetSystemMetrics(SM_CXMIN), GetSystemMetrics(SM_CYMIN)};
  Info.ptMaxTrackSize = {std::max(Screen.cx, Info.ptMinTrackSize.X), std::max(Screen.cy, Info.ptMinTrackSize.Y)};
  if (detail::Wnd(Wnd)) SendMessage(Wnd, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&Info));
  return Info;
}

bool IsWindowEnabled(HWND Wnd) {
  TWindowRecord* W = detail::Wnd(Wnd);
  return W && W->Enabled();
}

bool GetWindowRect(HWND Wnd, TRect& Rect) {
  TWindowRecord* W = detail::Wnd(Wnd);
  if (!W) return false;
  Rect = detail::ScreenRect(*W);
  return true;
}

bool GetClientRect(HWND Wnd, TRect& Rect) {
  TWindowRecord* W = detail::Wnd(Wnd);
  if (!W) return false;
  TSize S = detail::ClientSize(*W);
  Rect = {0, 0, S.cx, S.cy};
  return true;
}

bool ScreenToClient(HWND Wnd, TPoint& Point) {
  TWindowRecord* W = detail::Wnd(Wnd);
  if (!W) return false;
  TPoint O = detail::ClientOriginOnScreen(*W);
  Point = {Point.X - O.X, Point.Y - O.Y};
  return true;
}

bool ClientToScreen(HWND Wnd, TPoint& Point) {
  TWindowRecord* W = detail::Wnd(Wnd);
  if (!W) return false;
  TPoint O = detail::ClientOriginOnScreen(*W);
  Point = {Point.X + O.X, Point.Y + O.Y};
  return true;
}

// Adds From's client origin and subtracts To's. With origins (100, 50) and (30, 80) the offset is
// (70, -30), so (5, 5) becomes (75, -25). A dead handle returns 0 and leaves the points untouched;
// 0 is also the result when the origins coincide.
int MapWindowPoints(HWND From, HWND To, TPoint* Points, UINT Count) {
  TPoint Offset{0, 0};
  if (From) {
    TWindowRecord* F = detail::Wnd(From);
    if (!F) return 0;
    TPoint O = detail::ClientOriginOnScreen(*F);
    Offset = {Offset.X + O.X, Offset.Y + O.Y};
  }
  if (To) {
    TWindowRecord* T = detail::Wnd(To);
    if (!T) return 0;
    TPoint O = detail::ClientOriginOnScreen(*T);
    Offset = {Offset.X - O.X, Offset.Y - O.Y};
  }
  for (UINT I = 0; I < Count; ++I) Points[I] = {Points[I].X + Offset.X, Points[I].Y + Offset.Y};
  return static_cast<int>(MAKELONG(static_cast<WORD>(Offset.X), static_cast<WORD>(Offset.Y)));
}

bool AdjustWindowRectEx(TRect& Rect, DWORD Style, bool Menu, DWORD ExStyle) {
  // The frame of a window of these styles, measured on a probe record.
  detail::TWindowRecord Probe;
  // Scroll bars are dropped so that they add nothing to the result.
  Probe.Style = Style & ~(WS_VSCROLL | WS_HSCROLL);
  Probe.ExStyle = ExStyle;
  Probe.MenuBarRows = Menu ? 1 : 0;
  // The probe's size cancels out as long as the frame fits in it. A plain sizing frame of 4 leaves
  // the client at (4, 4, 996, 996), so a Rect of (0, 0, 200, 100) grows to (-4, -4, 204, 104).
  Probe.Rect = Bounds(0, 0, 1000, 1000);
  const TRect Client = detail::ClientRectInWindow(Probe);
  Rect.Left -= Client.Left;
  Rect.Top -= Client.Top;
  Rect.Right += 1000 - Client.Right;
  Rect.Bottom += 1000 - Client.Bottom;
  return true;
}

HWND WindowFromPoint(TPoint Point) {
  TWindowRecord* W = detail::WindowAt(Point, {});
  return W ? W->Handle() : nullptr;
}

HWND ChildWindowFromPoint(HWND Parent, TPoint Point) { return ChildWindowFromPointEx(Parent, Point, CWP_ALL); }

HWND ChildWindowFromPointEx(HWND Parent, TPoint Point, UINT Flags) {
  TWindowRecord* P = detail::Wnd(Parent);
  if (!P) return nullptr;
  TRect Client = detail::ClientRectInWindow(*P);
  // The whole window in its own client coordinates. With the client at (4, 23) in a window of 200
  // by 150 this is (-4, -23, 196, 127), so a point on the frame counts as inside and gives Parent
  // unless a child covers it.
  TRect Whole = Bounds(-Client.Left, -Client.Top, P->Rect.Width(), P->Rect.Height());
  if (!P->IsDesktop() && !PtInRect(Whole, Point)) return nullptr;
  TWindowRecord* C = ChildAt(*P, Point, Flags);
  return C ? C->Handle() : Parent;
}

} // namespace platform
