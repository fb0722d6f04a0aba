// TUniList: where an item's check cell lies, what lies under a point, what
// a toggle does by style and options, and the mouse and key commands.
#include "unilist/UniList.h"

#include "package/Uni.h"
#include "platform/window/Painting.h"

namespace UniList {

using namespace platform;

void TUniList::CheckRect(int Index, TRect& Rect) {
  Rect = ItemRect(Index);
  if (FListStyle == lsStandard)
    Rect.Right = Rect.Left;
  else if (IsButtonLike())
    return;
  else if (FListOptions.Contains(loRightButton))
    Rect.Left = Rect.Right - Uni::ButtonWidth;
  else
    Rect.Right = Rect.Left + Uni::ButtonWidth;
}

void TUniList::InvalidateCheck(int Index) {
  if (Index < 0 || Index >= Count() || !HandleAllocated()) return;
  // Inside an update bracket of the items nothing is drawn, and its end
  // repaints the whole list.
  if (GetItems()->UpdateCount() > 0) return;
  // An item's rectangle costs a walk from the top item, and a cell out of
  // sight needs no repaint: every item is at least a pixel high, so none
  // past the top item by more than the client height shows. This keeps
  // CheckAll and outline changes linear in long lists.
  const int Top = GetTopIndex();
  if (Index < Top || Index > Top + ClientHeight()) return;
  TRect R;
  CheckRect(Index, R);
  InvalidateRect(Handle(), &R, !GetControlStyle().Contains(csOpaque));
}

TUniHitTest TUniList::HitTest(int X, int Y, int& Index) {
  Index = ItemAtPos({X, Y}, true);
  if (Index < 0) return uhtNoItem;
  TRect Cell;
  CheckRect(Index, Cell);
  return PtInRect(Cell, {X, Y}) ? uhtCheckBox : uhtText;
}

void TUniList::ToggleCheck(int Index) {
  const TItemInfo Info = GetItemInfo(Index);
  if (Info.States.Contains(isHidden) || Info.States.Contains(isDisabled)) {
    InvalidateCheck(Index);
    return;
  }
  if (FListOptions.Contains(loAutoCheck)) {
    if (FListStyle == lsPushButton) {
      InvalidateCheck(Index);
    } else {
      const int Modulus = FListStyle == ls3State ? 3 : 2;
      SetCheckState(Index, static_cast<TCheckBoxState>((Info.CheckState + 1) % Modulus));
    }
  }
  if (FOnClickCheck) FOnClickCheck(this, Index);
}

void TUniList::CheckAll(TCheckBoxState State) {
  // Nothing runs between the items, so the part in sight is found once
  // rather than asked of the window per item.
  int First = 0;
  int Last = -1;
  if (HandleAllocated()) {
    First = GetTopIndex();
    Last = First + ClientHeight();
  }
  for (int I = 0; I < Count(); ++I) {
    TItemInfo& Info = FItemInfos[static_cast<std::size_t>(I)];
    if (Info.CheckState == State) continue;
    Info.CheckState = State;
    if (I >= First && I <= Last) InvalidateCheck(I);
  }
}

// ---- input -----------------------------------------------------------------

// Every handler below first raises an event through the inherited
// handling, and the program may free the list there; each goes on only
// while the list still exists.

void TUniList::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  auto Alive = AliveToken();
  TListBox::MouseDown(Button, Shift, X, Y);
  if (Alive.expired()) return;
  int Index = -1;
  // Repainted now so the cell shows pressed while the button is held.
  if (HitTest(X, Y, Index) != uhtNoItem) InvalidateCheck(Index);
}

void TUniList::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  auto Alive = AliveToken();
  TListBox::MouseUp(Button, Shift, X, Y);
  if (Alive.expired()) return;
  if (Button == mbRight) {
    const int Index = ItemAtPos({X, Y}, true);
    if (Index >= 0) SetItemIndex(Index);
    // The release may come after the form was hidden or disabled under a
    // held capture; such a list cannot take the focus, and a release is
    // no place to fail.
    if (CanFocus()) SetFocus();
    return;
  }
  int Index = -1;
  if (HitTest(X, Y, Index) != uhtNoItem) ToggleCheck(Index);
}

void TUniList::KeyPress(char& Key) {
  auto Alive = AliveToken();
  TListBox::KeyPress(Key);
  if (Alive.expired()) return;
  const int Current = GetItemIndex();
  switch (Key) {
  case ' ':
    if (Current >= 0) ToggleCheck(Current);
    break;
  case '+':
    if (Current >= 0) Expand(Current);
    break;
  case '-':
    if (Current >= 0) Collapse(Current);
    break;
  case '*': ExpandAll(); break;
  case '/': CollapseAll(); break;
  default: break;
  }
}

void TUniList::DblClick() {
  auto Alive = AliveToken();
  TListBox::DblClick();
  if (Alive.expired()) return;
  const int Current = GetItemIndex();
  if (Current >= 0) ToggleExpand(Current);
}

} // namespace UniList
