// The combo box's procedure and its items.
#include "platform/window/native/ComboBoxWindow.h"

#include "platform/window/Dispatch.h"
#include "platform/window/Focus.h"
#include "platform/window/Messages.h"
#include "platform/window/Painting.h"
#include "platform/window/Styles.h"
#include "platform/window/Window.h"
#include "platform/window/WindowData.h"
#include "platform/window/WindowPos.h"
#include "platform/window/native/ComboBoxConsts.h"
#include "platform/window/native/EditConsts.h"
#include "platform/window/native/ListBoxConsts.h"

#include <algorithm>
#include <cstring>

namespace platform {
namespace {

LRESULT ComboBoxProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) {
  return TNativeWindow::Route(Wnd, Msg, WParam, LParam,
                              [](HWND W) -> TNativeWindow* { return new TComboBoxWindow(W); });
}

// The list message for each item message.
UINT ListMessageFor(UINT Msg) {
  // These messages pass to the list with their parameters and results unchanged. The 0 at the end
  // means no direct counterpart. CB_SETCURSEL and CB_SELECTSTRING are absent because ItemMessage
  // must also update the edit for them.
  switch (Msg) {
  case CB_ADDSTRING: return LB_ADDSTRING;
  case CB_DELETESTRING: return LB_DELETESTRING;
  case CB_GETCOUNT: return LB_GETCOUNT;
  case CB_GETLBTEXT: return LB_GETTEXT;
  case CB_GETLBTEXTLEN: return LB_GETTEXTLEN;
  case CB_INSERTSTRING: return LB_INSERTSTRING;
  case CB_RESETCONTENT: return LB_RESETCONTENT;
  case CB_FINDSTRING: return LB_FINDSTRING;
  case CB_FINDSTRINGEXACT: return LB_FINDSTRINGEXACT;
  case CB_GETITEMDATA: return LB_GETITEMDATA;
  case CB_SETITEMDATA: return LB_SETITEMDATA;
  case CB_GETCURSEL: return LB_GETCURSEL;
  case CB_SETITEMHEIGHT: return LB_SETITEMHEIGHT;
  case CB_GETITEMHEIGHT: return LB_GETITEMHEIGHT;
  default: return 0;
  }
}

} // namespace

void TComboBoxWindow::Register() { RegisterNativeClass("COMBOBOX", &ComboBoxProc, CS_DBLCLKS, clWindow); }

// Makes the parts once; the test of FList makes a second call harmless. The list is made first,
// then the edit, and PlaceParts comes last, since it sizes whichever of them exist.
void TComboBoxWindow::Created() {
  if (FList) return;
  // A scroll bar asked for belongs to the list, not to the field.
  if (Style() & WS_VSCROLL) {
    SetWindowLong(Handle(), GWL_STYLE, static_cast<LONG>(Style() & ~WS_VSCROLL));
    // A changed frame style takes effect only when the frame is worked out again, which
    // SWP_FRAMECHANGED asks for; the other flags keep place, size and order.
    SetWindowPos(Handle(), nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  }
  const DWORD Sort = (Style() & CBS_SORT) ? LBS_SORT : 0;
  const DWORD ListStyle = WS_CHILD | WS_BORDER | WS_VSCROLL | LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT | Sort;
  if (IsSimple()) {
    // Always shown under the edit, a part of the combo box.
    FList = CreateWindowEx(0, "LISTBOX", "", ListStyle | WS_VISIBLE | LBS_NOTIFY, 0, 0, 10, 10, Handle());
  } else {
    // On the desktop and above everything, so the list may hang out of the
    // form; WS_CHILD keeps it from ever being activated.
    FList = CreateWindowEx(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, "LISTBOX", "", ListStyle, 0, 0, 10, 10, Handle());
    // On the desktop the list is no longer destroyed along with the combo box, so Destroyed has to
    // do it.
    if (FList) SetParent(FList, nullptr);
  }
  // DefWindowProc holds the combo box's own font, so the list begins with the same one.
  if (FList) SendMessage(FList, WM_SETFONT, static_cast<WPARAM>(DefWindowProc(Handle(), WM_GETFONT, 0, 0)), 0);
  CreateEdit();
  PlaceParts();
}

void TComboBoxWindow::Destroyed() {
  if (FEdit) {
    // With its link cleared, the edit's procedure handles the messages of its destruction alone
    // and no longer calls into this object.
    SetWindowLongPtr(FEdit, GWLP_USERDATA, 0);
    DestroyWindow(FEdit);
  }
  FEdit = nullptr;
  if (FList) DestroyWindow(FList);
  FList = nullptr;
}

LRESULT TComboBoxWindow::ListMessage(UINT Msg, WPARAM WParam, LPARAM LParam) const {
  // Without a list the answer is -1, which callers read as no selection or a failed search, so
  // they need no test of their own.
  return FList ? SendMessage(FList, Msg, WParam, LParam) : CB_ERR;
}

int TComboBoxWindow::Selection() const { return static_cast<int>(ListMessage(LB_GETCURSEL)); }

// Returns an empty string when nothing is selected or the list gives no length. The buffer has one
// character more for the terminator that LB_GETTEXT writes, and the resize drops it again.
std::string TComboBoxWindow::SelectedText() const {
  const int Sel = Selection();
  if (Sel < 0) return {};
  const LRESULT Len = ListMessage(LB_GETTEXTLEN, static_cast<WPARAM>(Sel));
  if (Len < 0) return {};
  std::string S(static_cast<std::size_t>(Len) + 1, '\0');
  ListMessage(LB_GETTEXT, static_cast<WPARAM>(Sel), reinterpret_cast<LPARAM>(S.data()));
  S.resize(static_cast<std::size_t>(Len));
  return S;
}

// Size counts the terminator: "Orange" with a Size of 4 copies "Ora" and returns 3. A null buffer
// or a Size of 0 writes nothing and returns 0.
LRESULT TComboBoxWindow::GetText(WPARAM Size, LPARAM Buffer) const {
  char* Out = reinterpret_cast<char*>(Buffer);
  if (!Out || Size == 0) return 0;
  const std::string S = SelectedText();
  const std::size_t Count = std::min<std::size_t>(S.size(), Size - 1);
  std::memcpy(Out, S.data(), Count);
  Out[Count] = '\0';
  return static_cast<LRESULT>(Count);
}

LRESULT TComboBoxWindow::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
  HWND Wnd = Handle();
  switch (Msg) {
  case WM_CREATE: Created(); return 0;
  case WM_DESTROY: Destroyed(); return 0;
  case WM_GETTEXT: return FEdit ? SendMessage(FEdit, Msg, WParam, LParam) : GetText(WParam, LParam);
  case WM_GETTEXTLENGTH: return FEdit ? SendMessage(FEdit, Msg, WParam, LParam) : SelectedText().size();
  case WM_SETTEXT: return SetText(WParam, LParam);
  case WM_SETFONT: SetFont(WParam, LParam); return 0;
  case WM_SIZE: PlaceParts(); return 0;
  case WM_PAINT: Paint(); return 0;
  case WM_ENABLE: Enabled(WParam != 0); return 0;
  case WM_SETFOCUS: FocusIn(LParamToHandle(static_cast<LPARAM>(WParam))); return 0;
  case WM_KILLFOCUS: FocusOut(); return 0;
  case WM_COMMAND: Command(WParam, LParam); return 0;
  case WM_LBUTTONDOWN:
  case WM_LBUTTONDBLCLK: MouseDown(LParamToPoint(LParam)); return 0;
  case WM_MOUSEMOVE: MouseMove(LParamToPoint(LParam)); return 0;
  case WM_LBUTTONUP: MouseUp(LParamToPoint(LParam)); return 0;
  case WM_CAPTURECHANGED: CaptureChanged(LParamToHandle(LParam)); return 0;
  case WM_CANCELMODE:
    if (FDropped) CloseUp(false);
    return DefWindowProc(Wnd, Msg, WParam, LParam);
  case WM_KEYDOWN:
  case WM_SYSKEYDOWN:
    if (FEdit && !IsListKey(WParam, FDropped)) return ToEdit(Msg, WParam, LParam);
    return KeyDown(WParam);
  case WM_KEYUP:
  case WM_SYSKEYUP:
  case WM_CHAR:
  case WM_SYSCHAR:
    if (FEdit) return ToEdit(Msg, WParam, LParam);
    return DefWindowProc(Wnd, Msg, WParam, LParam);
  // While the list is down, Enter and Escape close it rather than press a
  // dialog's buttons.
  case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS | (FDropped ? DLGC_WANTALLKEYS : 0);
  default: break;
  }
  return OfferToGroups(*this, Msg, WParam, LParam, &TComboBoxWindow::BoxMessage, &TComboBoxWindow::ItemMessage);
}

LRESULT TComboBoxWindow::SetText(WPARAM WParam, LPARAM LParam) {
  // The edit takes any text; the list's selection follows it, and no
  // edit notice goes out, as none does for a program's own change.
  if (FEdit) {
    FSettingEdit = true;
    const LRESULT R = SendMessage(FEdit, WM_SETTEXT, WParam, LParam);
    FSettingEdit = false;
    ListMessage(LB_SETCURSEL, static_cast<WPARAM>(ListMessage(LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), LParam)));
    return R;
  }
  // A drop-down list can only show one of its items.
  const LRESULT Found = ListMessage(LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), LParam);
  if (Found < 0) return CB_ERR;
  ListMessage(LB_SETCURSEL, static_cast<WPARAM>(Found));
  Redraw();
  return 1;
}

void TComboBoxWindow::SetFont(WPARAM WParam, LPARAM LParam) {
  DefWindowProc(Handle(), WM_SETFONT, WParam, LParam);
  ListMessage(WM_SETFONT, WParam, LParam);
  if (FEdit) SendMessage(FEdit, WM_SETFONT, WParam, LParam);
  PlaceParts();
  Redraw();
}

void TComboBoxWindow::Enabled(bool Enable) {
  if (FEdit) EnableWindow(FEdit, Enable);
  if (IsSimple() && FList) EnableWindow(FList, Enable);
  Redraw();
}

void TComboBoxWindow::FocusIn(HWND From) {
  // With an edit the focus lives there; its arrival tells the parent.
  if (FEdit) {
    SetFocus(FEdit);
    if (!IsPart(From)) {
      FFocused = true;
      Notify(CBN_SETFOCUS);
    }
    return;
  }
  FFocused = true;
  Redraw();
  Notify(CBN_SETFOCUS);
}

void TComboBoxWindow::FocusOut() {
  if (FEdit) return; // to its own edit, or the edit was not reached yet
  if (FDropped) CloseUp(false);
  FFocused = false;
  Redraw();
  Notify(CBN_KILLFOCUS);
}

void TComboBoxWindow::Command(WPARAM WParam, LPARAM LParam) {
  if (FEdit && LParamToHandle(LParam) == FEdit && HIWORD(WParam) == EN_CHANGE) EditChanged();
  if (IsSimple() && FList && LParamToHandle(LParam) == FList) ListCommand(HIWORD(WParam));
}

void TComboBoxWindow::CaptureChanged(HWND NewCapture) {
  FButtonDown = false;
  if (FDropped && NewCapture != Handle()) CloseUp(false);
}

LRESULT TComboBoxWindow::BoxMessage(UINT Msg, WPARAM WParam, LPARAM LParam, bool& Handled) {
  switch (Msg) {
  case CB_LIMITTEXT: return FEdit ? SendMessage(FEdit, EM_LIMITTEXT, WParam, 0) : CB_ERR;
  case CB_GETEDITSEL: return FEdit ? SendMessage(FEdit, EM_GETSEL, WParam, LParam) : CB_ERR;
  case CB_SETEDITSEL:
    return FEdit ? SendMessage(FEdit, EM_SETSEL, LOWORD(LParam),
                               static_cast<LPARAM>(static_cast<std::int16_t>(HIWORD(LParam))))
                 : CB_ERR;
  case CB_SHOWDROPDOWN:
    if (IsSimple()) return 1;
    if (WParam && !FDropped)
      DropDown();
    else if (!WParam && FDropped)
      CloseUp(false);
    return 1;
  case CB_GETDROPPEDSTATE: return FDropped ? 1 : 0;
  default: Handled = false; return 0;
  }
}

LRESULT TComboBoxWindow::ItemMessage(UINT Msg, WPARAM WParam, LPARAM LParam, bool& Handled) {
  if (Msg == CB_SETCURSEL) {
    const LRESULT R = ListMessage(LB_SETCURSEL, WParam);
    // If the selection was cleared, SelectedText is empty and the edit is emptied with it.
    SelectionToEdit();
    Redraw();
    return R;
  }
  if (Msg == CB_SELECTSTRING) {
    const LRESULT R = ListMessage(LB_SELECTSTRING, WParam, LParam);
    // When no item matches, the text in the edit is left as it was.
    if (R >= 0) SelectionToEdit();
    Redraw();
    return R;
  }
  const UINT ListMsg = ListMessageFor(Msg);
  if (!ListMsg) {
    Handled = false;
    return 0;
  }
  const LRESULT R = ListMessage(ListMsg, WParam, LParam);
  // Only messages that alter the items can change the text shown in the field, so queries cause no
  // repaint.
  if (Msg == CB_ADDSTRING || Msg == CB_INSERTSTRING || Msg == CB_DELETESTRING || Msg == CB_RESETCONTENT) Redraw();
  // An empty list answers LB_GETCURSEL with LB_ERR, which is CB_ERR too.
  return R;
}

void TComboBoxWindow::Redraw() { InvalidateRect(Handle(), nullptr, true); }

} // namespace platform
