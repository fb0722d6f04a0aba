// The combo box's edit field (CBS_DROPDOWN, CBS_SIMPLE): made, placed,
// followed, and handed its messages.
#include "platform/window/native/ComboBoxWindow.h"

#include "platform/window/Dispatch.h"
#include "platform/window/Focus.h"
#include "platform/window/Messages.h"
#include "platform/window/Painting.h"
#include "platform/window/Styles.h"
#include "platform/window/VirtualKeys.h"
#include "platform/window/Window.h"
#include "platform/window/WindowData.h"
#include "platform/window/WindowPos.h"
#include "platform/window/native/ComboBoxConsts.h"
#include "platform/window/native/EditConsts.h"
#include "platform/window/native/ListBoxConsts.h"

#include <algorithm>
#include <string>

namespace platform {
namespace {

// The classic id of a combo box's edit.
constexpr UINT_PTR EditId = 1001;

// The EDIT class's own procedure, the same for every edit; the field's
// messages end there.
WNDPROC GEditProc = nullptr;

// The field keeps its combo box in GWLP_USERDATA (the edit's own state
// is in its extra bytes).
LRESULT ComboEditProc(HWND Edit, UINT Msg, WPARAM WParam, LPARAM LParam) {
  auto* Combo = reinterpret_cast<TComboBoxWindow*>(GetWindowLongPtr(Edit, GWLP_USERDATA));
  if (!Combo || Msg == WM_NCDESTROY) return CallWindowProc(GEditProc, Edit, Msg, WParam, LParam);
  return Combo->EditMessage(Msg, WParam, LParam);
}

std::string WindowText(HWND Wnd) {
  const auto Length = static_cast<std::size_t>(std::max<LRESULT>(0, SendMessage(Wnd, WM_GETTEXTLENGTH, 0, 0)));
  std::string S(Length + 1, '\0');
  SendMessage(Wnd, WM_GETTEXT, Length + 1, reinterpret_cast<LPARAM>(S.data()));
  S.resize(Length);
  return S;
}

} // namespace

bool TComboBoxWindow::IsSimple() const { return (Style() & CBS_DROPDOWNLIST) == CBS_SIMPLE; }

void TComboBoxWindow::CreateEdit() {
  const DWORD Kind = Style() & CBS_DROPDOWNLIST;
  if (Kind != CBS_DROPDOWN && Kind != CBS_SIMPLE) return;
  const TRect R = FieldRect();
  const DWORD Disabled = IsWindowEnabled(Handle()) ? 0 : WS_DISABLED;
  FEdit = CreateWindowEx(0, "EDIT", "", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL | Disabled, R.Left, R.Top, R.Width(),
                         R.Height(), Handle(), EditId);
  if (!FEdit) return;
  auto* Proc = reinterpret_cast<WNDPROC>(GetWindowLongPtr(FEdit, GWLP_WNDPROC));
  if (!GEditProc) GEditProc = Proc;
  SetWindowLongPtr(FEdit, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  SetWindowLongPtr(FEdit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ComboEditProc));
  SendMessage(FEdit, WM_SETFONT, static_cast<WPARAM>(DefWindowProc(Handle(), WM_GETFONT, 0, 0)), 0);
  // The text the combo box was made with is the edit's to show.
  const auto Length = static_cast<std::size_t>(std::max<LRESULT>(0, DefWindowProc(Handle(), WM_GETTEXTLENGTH, 0, 0)));
  if (Length == 0) return;
  std::string Caption(Length + 1, '\0');
  DefWindowProc(Handle(), WM_GETTEXT, Length + 1, reinterpret_cast<LPARAM>(Caption.data()));
  Caption.resize(Length);
  FSettingEdit = true;
  SendMessage(FEdit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(Caption.c_str()));
  FSettingEdit = false;
}

TRect TComboBoxWindow::FieldRect() const {
  if (IsSimple()) {
    TRect Client;
    GetClientRect(Handle(), Client);
    TRect R = Bounds(2, 2, Client.Width() - 4, LineHeight() + 4);
    InflateRect(R, -1, -1);
    return R;
  }
  TRect R = Inside();
  R.Right = ButtonRect().Left;
  InflateRect(R, -1, -1);
  return R;
}

void TComboBoxWindow::PlaceParts() {
  if (FEdit) {
    const TRect R = FieldRect();
    MoveWindow(FEdit, R.Left, R.Top, R.Width(), R.Height(), true);
  }
  if (IsSimple() && FList) {
    TRect Client;
    GetClientRect(Handle(), Client);
    const int Top = LineHeight() + 8;
    MoveWindow(FList, 0, Top, Client.Width(), std::max(0, Client.Height() - Top), true);
  }
}

LRESULT TComboBoxWindow::ToEdit(UINT Msg, WPARAM WParam, LPARAM LParam) const {
  return FEdit && GEditProc ? CallWindowProc(GEditProc, FEdit, Msg, WParam, LParam) : 0;
}

void TComboBoxWindow::SelectionToEdit() {
  if (!FEdit) return;
  FSettingEdit = true;
  struct TDone {
    bool& Flag;
    ~TDone() { Flag = false; }
  } Done{FSettingEdit};
  const std::string Text = SelectedText();
  SendMessage(FEdit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(Text.c_str()));
  SendMessage(FEdit, EM_SETSEL, 0, static_cast<LPARAM>(-1));
}

void TComboBoxWindow::EditChanged() {
  if (FSettingEdit) return;
  const std::string Text = WindowText(FEdit);
  const auto Key = reinterpret_cast<LPARAM>(Text.c_str());
  LRESULT Found = ListMessage(LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), Key);
  if (Found < 0 && FDropped && !Text.empty()) Found = ListMessage(LB_FINDSTRING, static_cast<WPARAM>(-1), Key);
  ListMessage(LB_SETCURSEL, static_cast<WPARAM>(Found));
  Notify(CBN_EDITUPDATE);
  Notify(CBN_EDITCHANGE);
}

// The simple form's list is a child that tells the combo box of clicks.
void TComboBoxWindow::ListCommand(WORD Code) {
  if (Code == LBN_SELCHANGE) {
    SelectionToEdit();
    // A click in the list leaves the typing to the edit.
    if (GetFocus() == FList) SetFocus(FEdit);
    Notify(CBN_SELCHANGE);
  } else if (Code == LBN_DBLCLK) {
    Notify(CBN_DBLCLK);
  }
}

bool TComboBoxWindow::IsListKey(WPARAM Key, bool Dropped) {
  switch (Key) {
  case VK_UP:
  case VK_DOWN:
  case VK_F4:
  case VK_PRIOR:
  case VK_NEXT: return true;
  case VK_RETURN:
  case VK_ESCAPE: return Dropped;
  default: return false;
  }
}

bool TComboBoxWindow::IsPart(HWND Wnd) const { return Wnd && (Wnd == Handle() || Wnd == FEdit || Wnd == FList); }

LRESULT TComboBoxWindow::EditMessage(UINT Msg, WPARAM WParam, LPARAM LParam) {
  switch (Msg) {
  case WM_KEYDOWN:
  case WM_SYSKEYDOWN:
  case WM_KEYUP:
  case WM_SYSKEYUP:
  case WM_CHAR:
  case WM_SYSCHAR:
    // Through the combo box's window, whoever wraps it; back in ours, what
    // the list does not take comes to the edit.
    return SendMessage(Handle(), Msg, WParam, LParam);
  case WM_SETFOCUS: {
    const LRESULT R = ToEdit(Msg, WParam, LParam);
    if (!IsPart(LParamToHandle(static_cast<LPARAM>(WParam)))) {
      FFocused = true;
      Notify(CBN_SETFOCUS);
    }
    return R;
  }
  case WM_KILLFOCUS: {
    const LRESULT R = ToEdit(Msg, WParam, LParam);
    if (!IsPart(LParamToHandle(static_cast<LPARAM>(WParam)))) {
      if (FDropped) CloseUp(false);
      FFocused = false;
      Notify(CBN_KILLFOCUS);
    }
    return R;
  }
  default: return ToEdit(Msg, WParam, LParam);
  }
}

} // namespace platform
