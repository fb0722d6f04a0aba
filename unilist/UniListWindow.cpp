// TUniList: construction, the native window's parameters, the setters
// that change the look, the item heights, and the window procedure's
// reactions. The drawing itself is UniListDraw.cpp.
#include "unilist/UniList.h"

#include "platform/graphics/Gdi.h"
#include "platform/graphics/GdiConsts.h"
#include "platform/window/Messages.h"
#include "platform/window/Painting.h"
#include "platform/window/Styles.h"
#include "platform/window/WindowCanvas.h"
#include "platform/window/WindowData.h"
#include "platform/window/native/ListBoxConsts.h"

#include <algorithm>
#include <memory>

namespace UniList {

using namespace platform;

int TUniList::NativeCount() { return static_cast<int>(Perform(LB_GETCOUNT, 0, 0)); }

const TClassInfo& TUniList::ClassInfo() { return ClassInfoOf<TUniList, TListBox>("TUniList"); }

TUniList::TUniList(TComponent* AOwner) : TListBox(AOwner) { SetItemHeight(16); }

TUniList::~TUniList() = default;

void TUniList::CreateParams(TCreateParams& Params) {
  TListBox::CreateParams(Params);
  // Always owner-drawn: the check cells and the outline are ours to paint.
  if ((Params.Style & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) == 0) Params.Style |= LBS_OWNERDRAWFIXED;
}

void TUniList::CreateWnd() {
  TListBox::CreateWnd();
  ResetItemHeight();
}

void TUniList::SetListStyle(TUniListStyle Value) {
  if (Value == FListStyle) return;
  FListStyle = Value;
  Invalidate();
}

void TUniList::SetListOptions(TUniListOptions Value) {
  if (Value == FListOptions) return;
  FListOptions = Value;
  if (ResetHeights()) Invalidate();
}

void TUniList::SetOpenChar(char Value) {
  if (Value == FOpenChar) return;
  FOpenChar = Value;
  // Only the outline path shows it.
  if (FListOptions.Contains(loOutline)) Invalidate();
}

// ---- measuring -------------------------------------------------------------

bool TUniList::ResetHeights() {
  if (!HandleAllocated()) return true;
  // A handler of OnMeasureItem may free the list.
  auto Alive = AliveToken();
  TCanvas* C = GetCanvas();
  TWindowDCGuard DC(*C, Handle(), Alive);
  C->SetFont(GetFont());
  const int N = NativeCount();
  // The window decides, not the Style property: after a change of Style
  // the window is made again only later, and until then a fixed window
  // takes every LB_SETITEMHEIGHT as the common height. Setting that once
  // per item would show and hide the scroll bar, whose WM_SIZE comes back
  // here without end.
  const bool PerItem = (GetWindowLong(Handle(), GWL_STYLE) & LBS_OWNERDRAWVARIABLE) != 0;
  if (PerItem) {
    for (int I = 0; I < N; ++I) {
      int H = GetItemHeight();
      MeasureItem(I, H);
      if (Alive.expired()) return false;
      Perform(LB_SETITEMHEIGHT, static_cast<WPARAM>(I), H);
    }
  } else if (GetStyle() == lbStandard) {
    int H = GetItemHeight();
    MeasureItem(0, H);
    if (Alive.expired()) return false;
    Perform(LB_SETITEMHEIGHT, 0, H);
  } else {
    int Greatest = 0;
    for (int I = 0; I < N; ++I) {
      int H = GetItemHeight();
      MeasureItem(I, H);
      if (Alive.expired()) return false;
      Greatest = std::max(Greatest, H);
    }
    Perform(LB_SETITEMHEIGHT, 0, Greatest);
  }
  return !Alive.expired();
}

void TUniList::MeasureItem(int Index, int& Height) {
  if (GetOnMeasureItem()) {
    GetOnMeasureItem()(this, Index, Height);
    return;
  }
  TCanvas* C = GetCanvas();
  TWindowDCGuard DC(*C, Handle());
  if (Index >= NativeCount()) {
    Height = C->TextHeight("Wg");
    return;
  }
  TRect R = ItemRect(Index);
  // An item being added has no rectangle yet; it will be as wide as the
  // client area.
  if (R.Width() <= 0) R = TRect{0, R.Top, ClientWidth(), R.Bottom};
  R = TRect{R.Left + 2, R.Top + 1, R.Right - 2, R.Top + 2};
  unsigned Flags = DT_CALCRECT | DT_NOCLIP | DT_NOPREFIX;
  if (FListOptions.Contains(loWordWrap)) Flags |= DT_WORDBREAK;
  DrawText(C->GetHandle(), GetItems()->Strings(Index), R, Flags);
  Height = R.Height() + 4;
}

// ---- window procedure ------------------------------------------------------

void TUniList::Dispatch(TMessage& M) {
  if (M.Msg == CN_DRAWITEM) {
    CNDrawItem(M);
    return;
  }
  TListBox::Dispatch(M);
}

void TUniList::WndProc(TMessage& M) {
  switch (M.Msg) {
  case LB_ADDSTRING:
  case LB_INSERTSTRING:
  case LB_INSERTITEMS:
  case LB_ADDFILE:
  case LB_DELETESTRING:
  case LB_RESETCONTENT:
  case LB_SETCOUNT:
  case LB_DIR:
  case WM_SETTEXT: ItemMessage(M); return;
  // Answered here alone: items paint their own background.
  case WM_ERASEBKGND: WMEraseBkgnd(M); return;
  default: break;
  }
  TListBox::WndProc(M);
  switch (M.Msg) {
  case WM_SIZE: AfterResize(); break;
  // A window destroyed from outside (WM_CLOSE, say) took its items along,
  // unlike DestroyWnd, which saves them for the next window: their
  // records go too.
  case WM_NCDESTROY:
    if (FRestoreIndex < 0) DropRecords();
    break;
  case WM_SETFONT:
  case CM_FONTCHANGED: ResetItemHeight(); break;
  case LB_GETITEMRECT:
    if (M.LParam && NativeCount() == 0) {
      auto& R = *reinterpret_cast<TRect*>(M.LParam);
      TWindowDCGuard DC(*GetCanvas(), Handle());
      R.Bottom = R.Top + GetCanvas()->TextHeight("Wg");
    }
    break;
  default: break;
  }
}

void TUniList::AfterResize() {
  if (!ResetHeights()) return;
  // These layouts follow the width, so every item changes.
  if (IsButtonLike() || FListOptions.Contains(loRightButton) || FListOptions.Contains(loWordWrap))
    InvalidateRect(Handle(), nullptr, !GetControlStyle().Contains(csOpaque));
}

} // namespace UniList
