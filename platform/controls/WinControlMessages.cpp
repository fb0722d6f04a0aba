// TWinControl: the window procedure, routing to graphic children and
// reflection to child controls, painting, and the notifications that pass
// down to the children.
#include "platform/controls/WinControl.h"

#include "platform/controls/Application.h"
#include "platform/controls/DesignHook.h"
#include "platform/controls/Screen.h"
#include "platform/core/Exceptions.h"
#include "platform/graphics/Gdi.h"
#include "platform/window/Capture.h"
#include "platform/window/Dispatch.h"
#include "platform/window/Focus.h"
#include "platform/window/KeyState.h"
#include "platform/window/Messages.h"
#include "platform/window/Painting.h"
#include "platform/window/Styles.h"
#include "platform/window/Window.h"
#include "platform/window/WindowData.h"
#include "platform/window/WindowPos.h"

namespace platform {

LRESULT ControlWndProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) {
  TWinControl* Control = FindControl(Wnd);
  if (!Control) return DefWindowProc(Wnd, Msg, WParam, LParam);
  TMessage M{Msg, WParam, LParam, 0};
  try {
    // Most controls are not designed: their messages skip the design hook's call.
    if (!Control->ComponentState().Contains(csDesigning) || !RouteDesignMessage(*Control, M)) Control->WndProc(M);
  } catch (const Exception& E) {
    // A failing handler must not leave the loop: the application reports it.
    Application->HandleException(E);
  }
  return M.Result;
}

void TWinControl::WndProc(TMessage& Message) {
  // Mouse messages are offered to graphic children first, since those have no window of their own.
  // The wheel is outside the range because its coordinates are relative to the screen, not to this
  // window.
  if (Message.Msg >= WM_MOUSEFIRST && Message.Msg < WM_MOUSEWHEEL && IsControlMouseMsg(Message)) return;
  TControl::WndProc(Message);
}

bool TWinControl::IsControlMouseMsg(TMessage& Message) {
  if (!FHandle) return false;
  TControl* Target = nullptr;
  TPoint P = LParamToPoint(Message.LParam);
  // While this window holds the capture, the position is ignored: the message goes to the child
  // that captured the mouse, or to this control if none did. This keeps a drag going outside the
  // child's bounds.
  if (GetCapture() == FHandle) {
    TControl* Captured = GetCaptureControl();
    if (Captured && Captured != this && Captured->GetParent() == this) Target = Captured;
  } else {
    Target = ControlAtPos(P, false);
  }
  if (!Target) return false;
  // The child expects coordinates from its own corner. A point at (50, 40) over a child at (30,
  // 10) is passed on as (20, 30).
  TMessage Sub{Message.Msg, Message.WParam, PointToLParam({P.X - Target->GetLeft(), P.Y - Target->GetTop()}), 0};
  Target->WndProc(Sub);
  Message.Result = Sub.Result;
  return true;
}

void TWinControl::Dispatch(TMessage& M) {
  switch (M.Msg) {
  case WM_PAINT: WMPaint(M); return;
  case WM_ERASEBKGND: WMEraseBkgnd(M); return;
  case WM_SETCURSOR: WMSetCursor(M); return;
  case WM_SETFOCUS: WMSetFocus(M); return;
  case WM_KILLFOCUS: WMKillFocus(M); return;
  case WM_SIZE: WMSize(M); return;
  case WM_WINDOWPOSCHANGED: WMWindowPosChanged(M); return;
  case WM_NCDESTROY: WMNCDestroy(M); return;
  case WM_KEYDOWN:
  case WM_SYSKEYDOWN:
    // The key methods return true when the message is used up or the control is gone, so
    // DefaultHandler must not be called then. They may also have changed M.WParam for it.
    if (!HandleKeyDown(M)) DefaultHandler(M);
    return;
  case WM_KEYUP:
  case WM_SYSKEYUP:
    if (!HandleKeyUp(M)) DefaultHandler(M);
    return;
  case WM_CHAR:
    if (!HandleChar(M)) DefaultHandler(M);
    return;
  case WM_CAPTURECHANGED:
    GraphicCaptureLost(this);
    DefaultHandler(M);
    return;
  case WM_COMMAND:
  case WM_HSCROLL:
  case WM_VSCROLL:
  case WM_DRAWITEM:
  case WM_MEASUREITEM:
  case WM_DELETEITEM:
  case WM_COMPAREITEM:
  case WM_CTLCOLORMSGBOX:
  case WM_CTLCOLOREDIT:
  case WM_CTLCOLORLISTBOX:
  case WM_CTLCOLORBTN:
  case WM_CTLCOLORDLG:
  case WM_CTLCOLORSCROLLBAR:
  case WM_CTLCOLORSTATIC:
    if (!ReflectToChild(M)) DefaultHandler(M);
    return;
  case CM_RECREATEWND: CMRecreateWnd(M); return;
  // HandleKeyDown sends this to the form and takes a nonzero result as a sign that the key was
  // used.
  case CM_DIALOGKEY: Broadcast(M); return;
  case CM_ENTER:
    if (FOnEnter) FOnEnter(this);
    return;
  case CM_EXIT:
    if (FOnExit) FOnExit(this);
    return;
  case CM_FONTCHANGED: CMFontChanged(M); return;
  case CM_COLORCHANGED: CMColorChanged(M); return;
  case CM_ENABLEDCHANGED: CMEnabledChanged(M); return;
  case CM_VISIBLECHANGED: CMVisibleChanged(M); return;
  case CM_SHOWHINTCHANGED: CMShowHintChanged(M); return;
  case CM_CTL3DCHANGED: CMCtl3DChanged(M); return;
  default: TControl::Dispatch(M); return;
  }
}

void TWinControl::DefaultHandler(TMessage& Message) {
  // A control wrapping a system class passes the message to that class's own procedure; without a
  // window or such a procedure the base class decides.
  if (FHandle && FDefWndProc)
    Message.Result = CallWindowProc(FDefWndProc, FHandle, Message.Msg, Message.WParam, Message.LParam);
  else
    TControl::DefaultHandler(Message);
}

// Sends a parent notification back to the child it is about, with the number shifted by CN_BASE so
// that the child can tell it from a message of its own. False means no other control was found and
// the default handler should run.
bool TWinControl::ReflectToChild(TMessage& M) {
  HWND Child = nullptr;
  switch (M.Msg) {
  case WM_DRAWITEM:
  case WM_MEASUREITEM:
  case WM_DELETEITEM:
  case WM_COMPAREITEM:
    // These messages carry the child's control id in WParam, not its handle. An id of 0 is what a
    // menu sends, so no child is looked up.
    if (M.WParam && FHandle) Child = GetDlgItem(FHandle, static_cast<int>(M.WParam));
    // A child control whose window lives on the desktop (a drop-down list)
    // is still ours to reflect to.
    if (!Child && M.WParam) Child = ChildWindowWithId(static_cast<int>(M.WParam));
    break;
  // The other reflected messages carry the child's window handle in LParam.
  default: Child = LParamToHandle(M.LParam); break;
  }
  TWinControl* Control = FindControl(Child);
  if (!Control || Control == this) return false;
  // The child's result becomes the parent's answer, such as the brush returned for a colour
  // message.
  M.Result = Control->Perform(CN_BASE + M.Msg, M.WParam, M.LParam);
  return true;
}

HWND TWinControl::ChildWindowWithId(int Id) const {
  for (TControl* C : FControls)
    if (auto* W = dynamic_cast<TWinControl*>(C); W && W->FHandle && GetDlgCtrlID(W->FHandle) == Id) return W->FHandle;
  return nullptr;
}

void TWinControl::WMNCDestroy(TMessage& M) {
  // A window that goes without DestroyWnd (with its parent's) leaves its
  // text behind all the same.
  if (FHandle && !GetControlState().Contains(csDestroyingHandle)) FText = RealGetText();
  DefaultHandler(M);
  if (FHandle) DetachWindow(FHandle);
  FHandle = nullptr;
}

void TWinControl::WMWindowPosChanged(TMessage& M) {
  // The stored bounds are refreshed first, because the default handling may send WM_SIZE, whose
  // handlers should see the new size.
  UpdateBoundsFromWindow();
  DefaultHandler(M);
}

void TWinControl::WMSize(TMessage& M) {
  // Both the default handler and the realignment can run code that destroys this control, so the
  // token is checked after each.
  auto Alive = AliveToken();
  DefaultHandler(M);
  if (Alive.expired()) return;
  Realign();
  if (Alive.expired()) return;
  Resize();
}

// ---- painting ------------------------------------------------------------

TColor TWinControl::BrushColor() const { return ColorToRGB(GetColor()); }

void TWinControl::WMEraseBkgnd(TMessage& M) {
  TWMEraseBkgnd E(M);
  if (!E.DC) {
    DefaultHandler(M);
    return;
  }
  FillRect(E.DC, GetClientRect(), BrushColor());
  if (ComponentState().Contains(csDesigning))
    if (TDesignHook* Hook = FindDesignHook(this)) Hook->PaintGrid(*this, E.DC);
  M.Result = 1;
}

void TWinControl::WMPaint(TMessage& M) {
  bool HasGraphic = false;
  for (TControl* C : FControls)
    if (!dynamic_cast<TWinControl*>(C)) HasGraphic = true;
  if (!HasGraphic && !GetControlState().Contains(csCustomPaint)) {
    DefaultHandler(M);
    return;
  }
  TWMPaint P(M);
  if (P.DC) {
    auto Alive = AliveToken();
    PaintGround(P.DC);
    if (!Alive.expired()) PaintControls(P.DC, nullptr);
    return;
  }
  PaintHandler(M);
}

void TWinControl::PaintHandler(TMessage&) {
  PAINTSTRUCT PS;
  HDC DC = BeginPaint(FHandle, PS);
  HWND Wnd = FHandle;
  struct TEnd {
    HWND Wnd;
    PAINTSTRUCT& PS;
    ~TEnd() { EndPaint(Wnd, PS); }
  } End{Wnd, PS};
  if (!DC) return;
  auto Alive = AliveToken();
  PaintGround(DC);
  if (!Alive.expired()) PaintControls(DC, nullptr);
}

void TWinControl::PaintGround(HDC DC) {
  auto Alive = AliveToken();
  PaintWindow(DC);
  // What a designed container paints of its own covers the grid drawn at
  // the erase: it goes again over whatever the class painted, under the
  // graphic children.
  if (Alive.expired() || !ComponentState().Contains(csDesigning)) return;
  if (TDesignHook* Hook = FindDesignHook(this)) Hook->PaintGrid(*this, DC);
}

void TWinControl::PaintWindow(HDC DC) {
  // A plain window has nothing but its background, erased already.
  if (FDefWndProc == &DefWindowProc || !FDefWndProc) return;
  // Hands the context to the wrapped procedure in WParam, so that it draws there and doesn't begin
  // a paint of its own.
  TMessage M{WM_PAINT, reinterpret_cast<WPARAM>(DC), 0, 0};
  DefaultHandler(M);
}

void TWinControl::PaintControls(HDC DC, TControl* First) {
  auto It = FControls.begin();
  // Painting starts at First and goes on to the end of the list, so controls later in the list are
  // drawn over earlier ones. If First isn't in the list, nothing is painted.
  if (First) It = std::find(FControls.begin(), FControls.end(), First);
  TRect Clip;
  DC->GetClipBox(Clip);
  // Looping over a copy keeps the iterators valid when a paint handler adds or removes controls.
  for (TControl* C : std::vector<TControl*>(It, FControls.end())) {
    if (dynamic_cast<TWinControl*>(C) || !C->GetVisible()) continue;
    TRect Box = C->BoundsRect(), Common;
    if (!IntersectRect(Common, Box, Clip)) continue;
    const int Saved = DC->SaveDC();
    // Undoes the origin and clip changes at the end of each pass, even after an exception, so that
    // the next child starts from the parent's state.
    struct TRestore {
      HDC DC;
      int Saved;
      ~TRestore() { DC->RestoreDC(Saved); }
    } Restore{DC, Saved};
    TPoint Org = DC->GetViewportOrg();
    // The shift is added to the existing origin, so nested drawing adds up. A child at (30, 10)
    // can then draw from (0, 0), and the clip keeps it inside its own box.
    DC->SetViewportOrg(Org.X + Box.Left, Org.Y + Box.Top);
    DC->IntersectClipRect(Rect(0, 0, Box.Width(), Box.Height()));
    C->Perform(WM_PAINT, reinterpret_cast<WPARAM>(DC), 0);
  }
}

void TWinControl::Invalidate() {
  // An opaque control paints its whole area itself, so erasing first would only cause flicker.
  if (FHandle) InvalidateRect(FHandle, nullptr, !GetControlStyle().Contains(csOpaque));
}

void TWinControl::Update() {
  if (FHandle) UpdateWindow(FHandle);
}

void TWinControl::Repaint() {
  Invalidate();
  Update();
}

// ---- cursor --------------------------------------------------------------

void TWinControl::WMSetCursor(TMessage& M) {
  TWMSetCursor S(M);
  if (S.CursorWnd == FHandle && S.HitTest == HTCLIENT) {
    // A cursor set on the Screen overrides those of the controls. Only when it is crDefault does
    // the control under the mouse decide, graphic children included.
    TCursor Shape = Screen ? Screen->GetCursor() : crDefault;
    if (Shape == crDefault) {
      TPoint P;
      GetCursorPos(P);
      TControl* Under = ControlAtPos(ScreenToClient(P), false);
      Shape = (Under ? Under : this)->GetCursor();
    }
    // If the shape is still crDefault, the default handler picks the cursor.
    if (Shape != crDefault) {
      platform::SetCursor(LoadCursor(Shape));
      M.Result = 1;
      return;
    }
  }
  DefaultHandler(M);
}

// ---- notifications passed down -------------------------------------------

void TWinControl::CMFontChanged(TMessage&) {
  SendFont(true);
  Invalidate();
  NotifyControls(CM_PARENTFONTCHANGED);
}

void TWinControl::CMColorChanged(TMessage&) {
  // The ground itself changed: erased again even for an opaque control,
  // whose native window may leave parts of it (a group box's inside).
  if (FHandle) InvalidateRect(FHandle, nullptr, true);
  NotifyControls(CM_PARENTCOLORCHANGED);
}

void TWinControl::CMShowHintChanged(TMessage&) { NotifyControls(CM_PARENTSHOWHINTCHANGED); }

void TWinControl::CMCtl3DChanged(TMessage&) { NotifyControls(CM_PARENTCTL3DCHANGED); }

void TWinControl::CMEnabledChanged(TMessage&) {
  if (FHandle) EnableWindow(FHandle, GetEnabled());
  Invalidate();
}

void TWinControl::CMVisibleChanged(TMessage&) {
  if (!FHandle) {
    // A control shown for the first time gets its window here, but only if the parent already has
    // one to hold it.
    if (GetVisible() && GetParent() && GetParent()->HandleAllocated()) CreateHandle();
    return;
  }
  // A child is shown without being activated, so making it visible doesn't take the activation
  // from the current window.
  ShowWindow(FHandle, GetVisible() ? (GetParent() ? SW_SHOWNA : SW_SHOW) : SW_HIDE);
}

} // namespace platform
