// TPopupListBox: the native window on the desktop, the owner's message
// filter, closing, and the incremental search.
#include "unilist/PopupListBox.h"

#include "platform/controls/ControlMessages.h"
#include "platform/window/Clock.h"
#include "platform/window/Dispatch.h"
#include "platform/window/Messages.h"
#include "platform/window/Styles.h"
#include "platform/window/VirtualKeys.h"
#include "platform/window/Window.h"
#include "platform/window/native/ListBoxConsts.h"

#include <cstdint>

namespace UniList {

using namespace platform;

const TClassInfo& TPopupListBox::ClassInfo() { return ClassInfoOf<TPopupListBox, TUniList>("TPopupListBox"); }

TPopupListBox::TPopupListBox(TComponent* AOwner) : TUniList(AOwner) {
  SetControlStyle(GetControlStyle() | TControlStyle{csNoDesignVisible});
  SetVisible(false);
}

TPopupListBox::~TPopupListBox() { SetDropButton(nullptr); }

void TPopupListBox::SetDropButton(TControl* Value) {
  if (Value == FDropButton) return;
  // Told when the button goes, so a later control at its address is not
  // taken for it.
  if (FDropButton) FDropButton->RemoveFreeNotification(this);
  FDropButton = Value;
  if (FDropButton) FDropButton->FreeNotification(this);
}

void TPopupListBox::Notification(TComponent* AComponent, TOperation Operation) {
  TUniList::Notification(AComponent, Operation);
  if (Operation == opRemove && AComponent == FDropButton) FDropButton = nullptr;
}

void TPopupListBox::CreateParams(TCreateParams& Params) {
  TUniList::CreateParams(Params);
  Params.ExStyle |= WS_EX_TOPMOST | WS_EX_TOOLWINDOW;
  Params.WindowClass.style |= CS_SAVEBITS;
}

void TPopupListBox::CreateWnd() {
  TUniList::CreateWnd();
  // A child of the desktop: above every window, yet never activated.
  platform::SetParent(WindowHandle(), nullptr);
  // Straight to the native list, past the class library's focus handling:
  // the list marks its current item while the owner keeps the focus.
  CallWindowProc(DefWndProc(), WindowHandle(), WM_SETFOCUS, 0, 0);
}

void TPopupListBox::CloseUp(bool Accept) {
  // The owner may free the list from its handler.
  auto Alive = AliveToken();
  if (FOnCloseUp) FOnCloseUp(Accept);
  if (!Alive.expired()) SetVisible(false);
}

bool TPopupListBox::IsPopupMessage(TMessage& Message) {
  if (!GetVisible()) return false;
  switch (Message.Msg) {
  case WM_KILLFOCUS: CloseUp(false); return false;
  case CM_CANCELMODE: {
    TCMCancelMode Cancel(Message);
    if (Cancel.Sender != this && Cancel.Sender != FDropButton) CloseUp(false);
    return false;
  }
  default: break;
  }
  if (Message.Msg >= WM_KEYFIRST && Message.Msg <= WM_KEYLAST) {
    Message.Result = Perform(Message.Msg, Message.WParam, Message.LParam);
    return true;
  }
  return false;
}

void TPopupListBox::KeyUp(WORD& Key, TShiftState Shift) {
  auto Alive = AliveToken();
  switch (Key) {
  case VK_TAB: FSearchText.clear(); break;
  case VK_RETURN: CloseUp(GetItemIndex() >= 0); break;
  case VK_ESCAPE: CloseUp(false); break;
  default:
    if (Key >= 32 && Key <= 255) {
      Search(static_cast<char>(Key));
      Key = 0;
    }
    break;
  }
  if (!Alive.expired()) TUniList::KeyUp(Key, Shift);
}

void TPopupListBox::Search(char Key) {
  const DWORD Now = GetTickCount();
  // Signed, so the search survives the tick count wrapping round.
  if (static_cast<std::int32_t>(Now - FSearchTime) > SearchPause) FSearchText.clear();
  FSearchTime = Now;
  if (FSearchText.size() < MaxSearchLength) FSearchText += Key;
  SendMessage(Handle(), LB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(FSearchText.c_str()));
}

void TPopupListBox::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  auto Alive = AliveToken();
  TUniList::MouseUp(Button, Shift, X, Y);
  if (Alive.expired()) return;
  // A check style keeps the list open so that several items can be checked.
  if (GetListStyle() == lsPushButton || GetListStyle() == lsStandard) CloseUp(ItemAtPos({X, Y}, true) >= 0);
}

void TPopupListBox::Dispatch(TMessage& Message) {
  switch (Message.Msg) {
  case CM_HINTSHOW: CMHintShow(Message); return;
  case WM_SYSCOMMAND: WMSysCommand(Message); return;
  // Asked to close, a drop-down closes up; its window stays, with the
  // items, for the next time.
  case WM_CLOSE: CloseUp(false); return;
  // Enter and Escape close the list: the owner's form is not to take them
  // as well, for its default or cancel button.
  case WM_GETDLGCODE:
    TUniList::Dispatch(Message);
    Message.Result |= DLGC_WANTALLKEYS;
    return;
  default: TUniList::Dispatch(Message); return;
  }
}

void TPopupListBox::WMSysCommand(TMessage& Message) {
  // The window lives on the desktop, so the system takes it for a window
  // of its own: Alt+F4 passed on by the owner would close it behind the
  // control. Window commands are meant for the owner's form.
  TWinControl* Owner = GetParent();
  if (!Owner || !Owner->HandleAllocated()) return;
  HWND Root = GetAncestor(Owner->Handle(), GA_ROOT);
  if (Root && Root != WindowHandle()) Message.Result = SendMessage(Root, Message.Msg, Message.WParam, Message.LParam);
}

} // namespace UniList
