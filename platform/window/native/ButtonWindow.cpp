// The button's procedure, check state, press and release.
#include "platform/window/native/ButtonWindow.h"

#include "platform/graphics/Gdi.h"
#include "platform/window/Capture.h"
#include "platform/window/Dispatch.h"
#include "platform/window/Focus.h"
#include "platform/window/Messages.h"
#include "platform/window/Painting.h"
#include "platform/window/Styles.h"
#include "platform/window/VirtualKeys.h"
#include "platform/window/Window.h"
#include "platform/window/WindowData.h"
#include "platform/window/WindowPos.h"
#include "platform/window/native/ButtonConsts.h"

namespace platform {
namespace {

LRESULT ButtonProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) {
  return TNativeWindow::Route(Wnd, Msg, WParam, LParam, [](HWND W) -> TNativeWindow* { return new TButtonWindow(W); });
}

// Reads the kind from any window's style, so UncheckGroup can ask it of siblings; Kind() answers
// for this button alone.
DWORD KindOf(HWND Wnd) { return static_cast<DWORD>(GetWindowLong(Wnd, GWL_STYLE)) & BS_TYPEMASK; }

} // namespace

void TButtonWindow::Register() { RegisterNativeClass("BUTTON", &ButtonProc, CS_DBLCLKS, clBtnFace); }

DWORD TButtonWindow::Kind() const { return Style() & BS_TYPEMASK; }

// Radio kinds count as check kinds here, so code that must tell the two apart has to ask
// IsRadioKind as well.
bool TButtonWindow::IsCheckKind() const {
  const DWORD K = Kind();
  return K == BS_CHECKBOX || K == BS_AUTOCHECKBOX || K == BS_3STATE || K == BS_AUTO3STATE || IsRadioKind();
}

bool TButtonWindow::IsRadioKind() const { return Kind() == BS_RADIOBUTTON || Kind() == BS_AUTORADIOBUTTON; }

bool TButtonWindow::LooksPushed() const { return FPushed; }

LRESULT TButtonWindow::DialogCode() const {
  switch (Kind()) {
  case BS_PUSHBUTTON: return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
  case BS_DEFPUSHBUTTON: return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
  case BS_RADIOBUTTON:
  case BS_AUTORADIOBUTTON: return DLGC_BUTTON | DLGC_RADIOBUTTON;
  case BS_GROUPBOX: return DLGC_STATIC;
  default: return DLGC_BUTTON;
  }
}

LRESULT TButtonWindow::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
  HWND Wnd = Handle();
  switch (Msg) {
  case BM_GETCHECK: return FCheck;
  case BM_SETCHECK: SetCheck(WParam); return 0;
  case BM_GETSTATE: return GetState();
  case BM_SETSTATE: SetPushed(WParam != 0); return 0;
  case BM_SETSTYLE:
    // Only the low word, which holds the BS_* bits, is replaced; the WS_* bits above it stay. A
    // style of 0x50010002 given 0x0003 becomes 0x50010003.
    SetWindowLong(Wnd, GWL_STYLE, static_cast<LONG>((Style() & 0xFFFF0000u) | LOWORD(WParam)));
    if (LOWORD(static_cast<std::uintptr_t>(LParam))) Redraw();
    return 0;
  case BM_CLICK: Click(); return 0;
  case BM_GETIMAGE: return WParam == FImageType ? reinterpret_cast<LRESULT>(FImage) : 0;
  case BM_SETIMAGE: {
    const LRESULT Old = reinterpret_cast<LRESULT>(FImage);
    FImage = reinterpret_cast<HBITMAP>(LParam);
    FImageType = WParam;
    Redraw();
    return Old;
  }
  case WM_LBUTTONDOWN:
  case WM_LBUTTONDBLCLK: MouseDown(); return 0;
  case WM_MOUSEMOVE: MouseMove(LParamToPoint(LParam)); return 0;
  case WM_LBUTTONUP: MouseUp(LParamToPoint(LParam)); return 0;
  // Losing the capture ends the press without a click. With FTracking cleared, a button up that
  // still arrives is ignored by MouseUp.
  case WM_CAPTURECHANGED:
    FTracking = false;
    SetPushed(false);
    return 0;
  case WM_KEYDOWN:
    // Key repeat sends more downs while space is held; FSpaceDown lets only the first through.
    if (WParam == VK_SPACE && !FSpaceDown) {
      FSpaceDown = true;
      SetPushed(true);
    }
    return 0;
  case WM_KEYUP:
    // A key up counts only after a key down seen here. Focus(false) clears FSpaceDown, so leaving
    // the button with space held cancels the click.
    if (WParam == VK_SPACE && FSpaceDown) {
      FSpaceDown = false;
      SetPushed(false);
      Clicked();
    }
    return 0;
  case WM_SETFOCUS: Focus(true); return 0;
  case WM_KILLFOCUS: Focus(false); return 0;
  case WM_GETDLGCODE: return DialogCode();
  case WM_NCHITTEST:
    // A group box lets the mouse through to what lies inside it.
    if (Kind() == BS_GROUPBOX) return HTTRANSPARENT;
    return DefWindowProc(Wnd, Msg, WParam, LParam);
  case WM_SETTEXT:
  case WM_SETFONT: {
    const LRESULT R = DefWindowProc(Wnd, Msg, WParam, LParam);
    Redraw();
    return R;
  }
  case WM_ENABLE: Redraw(); return 0;
  case WM_ERASEBKGND: return EraseBackground(reinterpret_cast<HDC>(WParam));
  case WM_PAINT: Paint(); return 0;
  default: return DefWindowProc(Wnd, Msg, WParam, LParam);
  }
}

// Only the low byte of State counts. A value above BST_INDETERMINATE, or BST_INDETERMINATE on a
// two-state kind, is taken as checked: 2 sent to a BS_AUTOCHECKBOX stores 1. An unchanged state
// causes no redraw.
void TButtonWindow::SetCheck(WPARAM State) {
  LRESULT S = LOBYTE(State);
  const bool ThreeState = Kind() == BS_3STATE || Kind() == BS_AUTO3STATE;
  if (S > BST_INDETERMINATE || (S == BST_INDETERMINATE && !ThreeState)) S = BST_CHECKED;
  if (S == FCheck) return;
  FCheck = S;
  Redraw();
}

// The check state fills the low bits and the pushed and focus flags are or-ed above it, so a
// checked, focused button answers BST_CHECKED | BST_FOCUS.
LRESULT TButtonWindow::GetState() const { return FCheck | (FPushed ? BST_PUSHED : 0) | (FFocused ? BST_FOCUS : 0); }

void TButtonWindow::SetPushed(bool Pushed) {
  if (Pushed == FPushed) return;
  FPushed = Pushed;
  Redraw();
}

void TButtonWindow::MouseDown() {
  if (Kind() == BS_GROUPBOX) return;
  if (GetFocus() != Handle()) SetFocus(Handle());
  SetCapture(Handle());
  FTracking = true;
  SetPushed(true);
}

// Without a press in progress the mouse has no effect. During one, the capture brings moves from
// outside too, and the look follows whether the point is inside the client area.
void TButtonWindow::MouseMove(TPoint At) {
  if (!FTracking) return;
  TRect Client;
  GetClientRect(Handle(), Client);
  SetPushed(PtInRect(Client, At));
}

void TButtonWindow::MouseUp(TPoint At) {
  if (!FTracking) return;
  // Brings FPushed up to date for the point of release, which may differ from the last move. The
  // result is saved before the fields are cleared, because it decides the click.
  MouseMove(At);
  const bool Inside = FPushed;
  FTracking = false;
  FPushed = false;
  // The press is already over in the fields by now, so the WM_CAPTURECHANGED that the release
  // causes finds nothing left to undo.
  if (GetCapture() == Handle()) ReleaseCapture();
  Redraw();
  // The click goes last, when the press state is settled, since the parent's handler runs inside
  // this call.
  if (Inside) Clicked();
}

void TButtonWindow::Click() {
  // As a user's click: the pressed look, the focus, the click itself.
  if (!IsWindowEnabled(Handle()) || Kind() == BS_GROUPBOX) return;
  // Both messages carry an LParam of 0, the client point (0, 0). That lies inside any client area
  // that is not empty, so MouseUp takes the release as a click.
  SendMessage(Handle(), WM_LBUTTONDOWN, 0, 0);
  SendMessage(Handle(), WM_LBUTTONUP, 0, 0);
}

void TButtonWindow::Clicked() {
  switch (Kind()) {
  case BS_AUTOCHECKBOX: SetCheck(FCheck == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED); break;
  case BS_AUTO3STATE:
    // The cycle is unchecked, checked, indeterminate, then unchecked again.
    SetCheck(FCheck == BST_UNCHECKED ? BST_CHECKED : FCheck == BST_CHECKED ? BST_INDETERMINATE : BST_UNCHECKED);
    break;
  case BS_AUTORADIOBUTTON:
    UncheckGroup();
    SetCheck(BST_CHECKED);
    break;
  default: break;
  }
  // Sent after the check state has changed, so a parent that asks BM_GETCHECK in its handler gets
  // the new one.
  Notify(BN_CLICKED);
}

// With siblings A (WS_GROUP), B, C and D (WS_GROUP), a click on C walks back to A, unchecks A and
// B, and stops at D. If no sibling before has WS_GROUP, the group starts at the first one.
void TButtonWindow::UncheckGroup() {
  // The group: the siblings from the one with WS_GROUP at or before this
  // button up to the next one with WS_GROUP.
  HWND Start = Handle();
  while (!(GetWindowLong(Start, GWL_STYLE) & WS_GROUP)) {
    HWND Prev = GetWindow(Start, GW_HWNDPREV);
    if (!Prev) break;
    Start = Prev;
  }
  for (HWND W = Start; W; W = GetWindow(W, GW_HWNDNEXT)) {
    if (W != Start && (GetWindowLong(W, GWL_STYLE) & WS_GROUP)) break;
    // The low style bits mean other things in other window classes, so the sibling must also
    // answer WM_GETDLGCODE as a radio button before it is sent BM_SETCHECK.
    if (W != Handle() && KindOf(W) == BS_AUTORADIOBUTTON && (SendMessage(W, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON))
      SendMessage(W, BM_SETCHECK, BST_UNCHECKED, 0);
  }
}

// Losing the focus drops a press by mouse or by space without a click. FPushed is set directly, as
// the redraw below serves both changes. The parent hears of the focus only if the style has
// BS_NOTIFY.
void TButtonWindow::Focus(bool Focused) {
  FFocused = Focused;
  if (!Focused) {
    FSpaceDown = false;
    if (FTracking && GetCapture() == Handle()) ReleaseCapture();
    FTracking = false;
    FPushed = false;
  }
  Redraw();
  if (Style() & BS_NOTIFY) Notify(Focused ? BN_SETFOCUS : BN_KILLFOCUS);
}

LRESULT TButtonWindow::EraseBackground(HDC DC) {
  // A group box lets what lies below show through.
  if (Kind() == BS_GROUPBOX || !DC) return 1;
  return EraseWithControlColors(DC, WM_CTLCOLORBTN, clBtnFace, clBtnText);
}

void TButtonWindow::Redraw() { InvalidateRect(Handle(), nullptr, true); }

} // namespace platform
