// TUniEdit's behaviour: the four buttons, the pick list (made, sized,
// placed, opened, closed, and its item taken as the text), the routing of
// the window's messages, and the mouse and keys of the button styles.
#include "uniedit/UniEdit.h"

#include "platform/controls/ControlMessages.h"
#include "platform/controls/Form.h"
#include "platform/window/Capture.h"
#include "platform/window/Caret.h"
#include "platform/window/Cursors.h"
#include "platform/window/Dispatch.h"
#include "platform/window/Messages.h"
#include "platform/window/Styles.h"
#include "platform/window/SystemMetrics.h"
#include "platform/window/VirtualKeys.h"
#include "platform/window/WindowCanvas.h"
#include "platform/window/WindowPos.h"

#include <algorithm>

namespace UniEdit {

using namespace platform;

namespace {

bool IsPress(UINT Msg) { return Msg == WM_LBUTTONDOWN || Msg == WM_RBUTTONDOWN || Msg == WM_MBUTTONDOWN; }

} // namespace

UniList::TPopupListBox* TUniEdit::CreatePickList() { return new UniList::TPopupListBox(this); }

// ---- buttons

void TUniEdit::ButtonsClick(TObject* Sender) {
  const auto* B = dynamic_cast<const TComponent*>(Sender);
  if (!B) return;
  switch (B->GetTag()) {
  case 0:
    // The list's own CloseUp, which reaches ours through its OnCloseUp.
    if (FPickList && FPickList->GetVisible())
      FPickList->CloseUp(false);
    else
      DropDown();
    break;
  case 1:
    if (FOnEdit) FOnEdit(this);
    break;
  case 2:
  case 3: StepUpDown(B->GetTag() == 3); break;
  default: break;
  }
}

void TUniEdit::StepUpDown(bool Down) {
  if (FOnUpDown) {
    FOnUpDown(this, Down);
    return;
  }
  UniList::TPopupListBox* L = PickList();
  if (!L) return;
  const int Count = L->GetItems()->Count();
  if (Count <= 0) return;
  // No selection counts as -1; the list wraps round at both ends.
  const int Next = ((L->GetItemIndex() + (Down ? 1 : -1)) % Count + Count) % Count;
  L->SetItemIndex(Next);
  UpdateText();
}

// ---- opening and closing

void TUniEdit::DropDown() {
  if (!PickList() || FPickList->GetVisible()) return;
  auto Alive = AliveToken();
  if (FOnDropDown) {
    FOnDropDown(this);
    if (Alive.expired() || !FPickList || FPickList->GetVisible()) return;
  }
  SizePickList();
  MovePickList();
  FPickList->SetItemIndex(FPickList->GetItems()->IndexOf(GetText()));
  // Keys come to the edit, which hands them on to the list.
  SetFocus();
  if (Alive.expired() || !FPickList) return;
  FPickList->SetVisible(true);
  HideCaret(Handle());
}

void TUniEdit::CloseUp(bool Accept) {
  if (!FPickList || !FPickList->GetVisible()) return;
  auto Alive = AliveToken();
  if (FOnCloseUp) {
    FOnCloseUp(this, Accept);
    if (Alive.expired()) return;
  }
  FOpenKey = 0;
  if (FPickList) FPickList->SetVisible(false);
  if (HandleAllocated()) ShowCaret(WindowHandle());
  if (Accept) UpdateText();
}

void TUniEdit::UpdateText() {
  if (!FPickList) return;
  const int Index = FPickList->GetItemIndex();
  if (Index < 0 || Index >= FPickList->GetItems()->Count()) return;
  {
    FSettingText = true;
    struct TClear {
      bool& Flag;
      ~TClear() { Flag = false; }
    } Clear{FSettingText};
    SetText(FPickList->GetItems()->Strings(Index));
  }
  if (GetOnChange()) GetOnChange()(this);
}

void TUniEdit::Change() {
  if (!FSettingText) TMemo::Change();
}

// ---- size and place

void TUniEdit::SizePickList() {
  if (!PickList()) return;
  UniList::TPopupListBox& L = *FPickList;
  HWND ListWnd = L.Handle();
  // The item height of the items the list holds now, not of the last ones.
  L.ResetItemHeight();
  TRect Window;
  TRect Client;
  GetWindowRect(ListWnd, Window);
  platform::GetClientRect(ListWnd, Client);
  if (GetCtl3D()) InflateRect(Window, 1, 0);
  const int FW = Window.Width() - Client.Width();
  const int FH = Window.Height() - Client.Height();
  const int EW = GetWidth();
  const int Items = L.GetItems()->Count();
  // An item height of 0 sizes as if it were 1 instead of dividing by it.
  const int ItemHeight = std::max(L.GetItemHeight(), 1);
  int Rows = std::max(Items, 1);
  int Width = EW;
  int Height = 0;
  if (FPopupStyle.Contains(psFixedSize)) {
    Rows = std::min(Rows, static_cast<int>(FDropDownCount));
    Height = ItemHeight * Rows;
  } else {
    Rows = std::min(Rows, GetSystemMetrics(SM_CYSCREEN) / 3 / ItemHeight);
    Height = ItemHeight * Rows + FH;
    int Widest = 0;
    {
      TCanvas& C = *L.GetCanvas();
      TWindowDCGuard DC(C, ListWnd);
      C.SetFont(L.GetFont());
      for (int I = 0; I < Items; ++I) Widest = std::max(Widest, C.TextWidth(L.GetItems()->Strings(I)));
    }
    Width = Widest + FW;
    if (Items > Rows) Width += GetSystemMetrics(SM_CXHTHUMB);
    Width = std::max(Width, EW);
  }
  L.SetBounds(0, 0, Width, Height);
}

void TUniEdit::MovePickList() {
  if (!PickList()) return;
  HWND ListWnd = FPickList->Handle();
  TRect E;
  TRect P;
  GetWindowRect(Handle(), E);
  GetWindowRect(ListWnd, P);
  OffsetRect(P, E.Left - P.Left, E.Bottom - P.Top);
  // Over the edit when it does not fit under it and does fit over it;
  // otherwise under it, cut off.
  if (P.Bottom > GetSystemMetrics(SM_CYSCREEN) && E.Top - P.Height() >= 0) OffsetRect(P, 0, E.Top - P.Bottom);
  if (!FPopupStyle.Contains(psFixedPos)) {
    const int ScreenWidth = GetSystemMetrics(SM_CXSCREEN);
    if (P.Left < 0) OffsetRect(P, -P.Left, 0);
    // Last, so a list wider than the screen keeps its right edge on it.
    if (P.Right >= ScreenWidth) OffsetRect(P, ScreenWidth - P.Right, 0);
  }
  SetWindowPos(ListWnd, nullptr, P.Left, P.Top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// ---- messages

void TUniEdit::WndProc(TMessage& Message) {
  auto Alive = AliveToken();
  if (FPickList && FPickList->GetVisible() && OpenListKey(Message)) return;
  if (Alive.expired()) return;
  if (FPickList && FPickList->IsPopupMessage(Message)) return;
  if (Alive.expired()) return;
  TMemo::WndProc(Message);
  if (Alive.expired()) return;
  switch (Message.Msg) {
  case CM_RECREATEWND:
    BoundsChanged();
    StyleChanged();
    break;
  case WM_SETFOCUS:
  case WM_KILLFOCUS:
    if (InButtonStyle() && HandleAllocated()) {
      HideCaret(WindowHandle());
      DrawFocusRect();
    }
    break;
  case WM_SETCURSOR:
    // The arrow, not the edit control's text cursor.
    if (InButtonStyle() && LOWORD(Message.LParam) == HTCLIENT) {
      platform::SetCursor(LoadCursor(crArrow));
      Message.Result = 1;
    }
    break;
  default: break;
  }
}

void TUniEdit::DefaultHandler(TMessage& Message) {
  if (InButtonStyle() && HandleAllocated()) {
    // Nothing can be typed.
    if (Message.Msg >= WM_KEYDOWN && Message.Msg <= WM_KEYLAST) return;
    // No caret moves and no text is selected.
    if (Message.Msg >= WM_MOUSEMOVE && Message.Msg <= WM_MOUSELAST) {
      // A press can reach an edit that holds the pointer but was hidden or
      // disabled since: it takes the focus only when it can.
      if (IsPress(Message.Msg) && !Focused() && CanFocus()) {
        auto Alive = AliveToken();
        SetFocus();
        if (Alive.expired()) return;
      }
      Message.Result = platform::DefWindowProc(WindowHandle(), Message.Msg, Message.WParam, Message.LParam);
      return;
    }
  }
  TMemo::DefaultHandler(Message);
}

// ---- mouse and keys of the button styles

void TUniEdit::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (InButtonStyle()) {
    SetCapture(Handle());
    InvalidateCheck();
  }
  TMemo::MouseDown(Button, Shift, X, Y);
}

void TUniEdit::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (InButtonStyle()) {
    if (GetCapture() == WindowHandle()) ReleaseCapture();
    // Without uoAutoCheck the released face is drawn again all the same.
    if (FEditOptions.Contains(uoAutoCheck))
      ToggleCheck();
    else
      InvalidateCheck();
  }
  TMemo::MouseUp(Button, Shift, X, Y);
}

void TUniEdit::KeyDown(WORD& Key, TShiftState Shift) {
  if (InButtonStyle()) {
    if (Key == VK_TAB) {
      if (TCustomForm* Form = GetParentForm(this)) Form->SelectNext(this, true, true);
      // Moved once: the form's own Tab handling is not to move it again.
      Key = 0;
      return;
    }
    if (Key == VK_SPACE) InvalidateCheck();
  }
  auto Alive = AliveToken();
  // OnKeyDown sees the key first and may take it.
  TMemo::KeyDown(Key, Shift);
  if (!Alive.expired() && Key != 0) ClickButtonForKey(Key, Shift);
}

void TUniEdit::KeyUp(WORD& Key, TShiftState Shift) {
  if (InButtonStyle() && Key == VK_SPACE) ToggleCheck();
  TMemo::KeyUp(Key, Shift);
}

} // namespace UniEdit
