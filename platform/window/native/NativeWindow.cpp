/*
 * Ties a window handle to the C++ object that runs its control. Route fetches the object from the
 * window's extra bytes, building and storing it when there is none, and passes the message to its
 * virtual WindowProc. A depth count shared by nested calls decides when a destroyed window's
 * object is deleted. The other methods serve the derived controls, which reach their parent
 * through NotifyWindow for notifications and colours.
 */
#include "platform/window/native/NativeWindow.h"

#include "platform/graphics/Gdi.h"
#include "platform/window/Cursors.h"
#include "platform/window/Dispatch.h"
#include "platform/window/Messages.h"
#include "platform/window/Painting.h"
#include "platform/window/Styles.h"
#include "platform/window/Window.h"
#include "platform/window/WindowClass.h"
#include "platform/window/WindowData.h"
#include "platform/window/detail/SystemInstance.h"

#include "platform/window/WindowPos.h"
#include <cstring>

namespace platform {

TNativeWindow::TNativeWindow(HWND Wnd) : FWnd(Wnd), FRecord(detail::Wnd(Wnd)), FCreationParent(GetParent(Wnd)) {}

HWND TNativeWindow::NotifyWindow() const {
  if (HWND Parent = GetParent(FWnd)) return Parent;
  // The creation parent may have been destroyed since the constructor recorded it, so the handle
  // is tested before use.
  return IsWindow(FCreationParent) ? FCreationParent : nullptr;
}

LRESULT TNativeWindow::Route(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam, TNativeWindow* (*Make)(HWND)) {
  // The object's place in the extra bytes, read off the record found once.
  detail::TWindowRecord* Record = detail::Wnd(Wnd);
  TNativeWindow* Self = nullptr;
  if (Record && Record->Extra.size() >= sizeof Self) std::memcpy(&Self, Record->Extra.data(), sizeof Self);
  if (!Self && Msg != WM_NCDESTROY && Record) {
    Self = Make(Wnd);
    // Stored before Attached runs, so that a message sent from there finds this object instead of
    // making a second one.
    SetWindowLongPtr(Wnd, 0, reinterpret_cast<LONG_PTR>(Self));
    if (Msg != WM_NCCREATE) Self->Attached();
  }
  if (!Self) return DefWindowProc(Wnd, Msg, WParam, LParam);
  if (Msg == WM_NCDESTROY) {
    SetWindowLongPtr(Wnd, 0, 0);
    Self->FDead = true;
  }
  // The record and the object outlive every call into them: a nested
  // message may be the window's WM_NCDESTROY.
  const detail::TDispatchHold Hold(*Self->FRecord);
  // If a handler at depth 1 destroys its window, the nested WM_NCDESTROY raises the depth to 2 and
  // sets FDead; the return to 1 deletes nothing, and the outer call's return to 0 does.
  ++Self->FDepth;
  // Declared after Hold and therefore destroyed before it: the object goes while the record is
  // still held.
  struct TExit {
    TNativeWindow* S;
    ~TExit() {
      if (--S->FDepth == 0 && S->FDead) delete S;
    }
  } Exit{Self};
  return Self->WindowProc(Msg, WParam, LParam);
}

void TNativeWindow::RegisterNativeClass(const std::string& Name, WNDPROC Proc, UINT ClassStyle, TColor Background,
                                        TCursor Cursor) {
  WNDCLASS C;
  C.style = ClassStyle;
  C.lpfnWndProc = Proc;
  // Room for the object pointer that Route keeps at offset 0.
  C.cbWndExtra = sizeof(LONG_PTR);
  C.hCursor = LoadCursor(Cursor);
  C.hbrBackground = Background;
  C.lpszClassName = Name;
  RegisterSystemClass(C);
}

UINT TNativeWindow::ControlId() const { return static_cast<UINT>(GetDlgCtrlID(FWnd)); }

void TNativeWindow::Notify(WORD Code) const {
  if (HWND Parent = NotifyWindow())
    SendMessage(Parent, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(ControlId()), Code), HandleToLParam(FWnd));
}

TLogFont TNativeWindow::Font() const {
  // Asks the default procedure directly, so the query does not pass through the control's own
  // WindowProc.
  const auto* F = reinterpret_cast<const TLogFont*>(DefWindowProc(FWnd, WM_GETFONT, 0, 0));
  return F ? *F : TLogFont{};
}

int TNativeWindow::LineHeight() const {
  HDC DC = GetDC(nullptr);
  DC->SelectFont(Font());
  const int H = DC->GetTextMetrics().tmHeight;
  ReleaseDC(nullptr, DC);
  return H > 0 ? H : 13;
}

LRESULT TNativeWindow::EraseWithControlColors(HDC DC, UINT Msg, TColor Back, TColor Fore) const {
  if (!DC) return 0;
  // Back is this method's own copy, which the call may replace with the parent's colour before the
  // fill below.
  ControlColors(DC, Msg, Back, Fore);
  TRect Client;
  GetClientRect(FWnd, Client);
  FillRect(DC, Client, Back);
  return 1;
}

LRESULT TNativeWindow::Default(UINT Msg, WPARAM WParam, LPARAM LParam) const {
  return DefWindowProc(FWnd, Msg, WParam, LParam);
}

void TNativeWindow::ControlColors(HDC DC, UINT Msg, TColor& Back, TColor& Fore) const {
  HWND Parent = NotifyWindow();
  if (!Parent || !DC) return;
  // Set before asking, so that a parent that answers with a brush but leaves the text colour alone
  // gives back Fore unchanged below.
  SetTextColor(DC, Fore);
  const LRESULT Answer = SendMessage(Parent, Msg, reinterpret_cast<WPARAM>(DC), HandleToLParam(FWnd));
  if (!Answer) return;
  Back = reinterpret_cast<const TLogBrush*>(Answer)->Color;
  Fore = DC->GetTextColor();
}

} // namespace platform
