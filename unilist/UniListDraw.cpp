// TUniList: construction, the native window's parameters, the setters that
// change the look, and the drawing and measuring of items.
#include "unilist/UniList.h"

#include "package/Uni.h"
#include "platform/graphics/CanvasGuard.h"
#include "platform/graphics/Gdi.h"
#include "platform/graphics/GdiConsts.h"
#include "platform/window/Beep.h"
#include "platform/window/KeyState.h"
#include "platform/window/Messages.h"
#include "platform/window/Painting.h"
#include "platform/window/WindowCanvas.h"
#include "platform/window/WindowPos.h"
#include "platform/window/native/ListBoxConsts.h"
#include "platform/window/native/OwnerDraw.h"

namespace UniList {

using namespace platform;

namespace {

int NativeCount(TUniList& List) { return static_cast<int>(List.Perform(LB_GETCOUNT, 0, 0)); }

} // namespace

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
  ResetItemHeight();
  Invalidate();
}

// ---- measuring -------------------------------------------------------------

void TUniList::ResetItemHeight() {
  if (!HandleAllocated()) return;
  TCanvas* C = GetCanvas();
  TWindowDCGuard DC(*C, Handle());
  C->SetFont(GetFont());
  const int N = NativeCount(*this);
  switch (GetStyle()) {
  case lbStandard: {
    int H = GetItemHeight();
    MeasureItem(0, H);
    Perform(LB_SETITEMHEIGHT, 0, H);
    break;
  }
  case lbOwnerDrawVariable:
    for (int I = 0; I < N; ++I) {
      int H = GetItemHeight();
      MeasureItem(I, H);
      Perform(LB_SETITEMHEIGHT, static_cast<WPARAM>(I), H);
    }
    break;
  case lbOwnerDrawFixed: {
    int Greatest = 0;
    for (int I = 0; I < N; ++I) {
      int H = GetItemHeight();
      MeasureItem(I, H);
      Greatest = std::max(Greatest, H);
    }
    Perform(LB_SETITEMHEIGHT, 0, Greatest);
    break;
  }
  }
}

void TUniList::MeasureItem(int Index, int& Height) {
  if (GetOnMeasureItem()) {
    GetOnMeasureItem()(this, Index, Height);
    return;
  }
  TCanvas* C = GetCanvas();
  TWindowDCGuard DC(*C, Handle());
  if (Index >= NativeCount(*this)) {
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

// ---- drawing ---------------------------------------------------------------

TRect TUniList::TextRectOf(const TRect& Item) const {
  TRect T = Item;
  if (FListStyle == lsStandard) return T;
  if (IsButtonLike())
    InflateRect(T, -1, -1);
  else if (FListOptions.Contains(loRightButton))
    T.Right -= Uni::ButtonWidth;
  else
    T.Left += Uni::ButtonWidth;
  return T;
}

void TUniList::CNDrawItem(TMessage& M) {
  const auto& D = *reinterpret_cast<const DRAWITEMSTRUCT*>(M.LParam);
  const auto State = TOwnerDrawState::FromRaw(static_cast<std::uint8_t>(D.itemState & 0xFF));
  TCanvas* C = GetCanvas();
  TCanvasDCGuard On(*C, D.hDC);
  C->SetFont(GetFont());
  C->GetBrush()->SetColor(GetColor());
  const int Index = D.itemID == ODI_NONE ? -1 : static_cast<int>(D.itemID);
  const TRect T = TextRectOf(D.rcItem);
  if (Index >= 0 && FListStyle != lsStandard) DrawCheck(Index, State);
  if (Index >= 0 && State.Contains(odSelected)) {
    // Only the text goes in the highlight colours; the cell is drawn.
    C->GetBrush()->SetColor(clHighlight);
    C->GetFont()->SetColor(clHighlightText);
  }
  if (Index >= 0)
    DrawItem(Index, T, State);
  else
    C->FillRect(T);
  if (FListOptions.Contains(loDrawFocus) && State.Contains(odFocused)) C->DrawFocusRect(T);
  M.Result = 1;
}

unsigned TUniList::CheckKind() const {
  if (FListOptions.Contains(loPushLike)) return DFCS_BUTTONPUSH;
  switch (FListStyle) {
  case ls3State:
  case lsCheckBox: return DFCS_BUTTONCHECK;
  case lsRadioButton: return DFCS_BUTTONRADIO;
  case lsPushButton: return DFCS_BUTTONPUSH;
  case lsStandard: break;
  }
  return 0;
}

void TUniList::DrawCheck(int Index, TOwnerDrawState /*State*/) {
  TCanvas* C = GetCanvas();
  TRect Cell;
  CheckRect(Index, Cell);
  C->FillRect(Cell);
  const TItemInfo Info = GetItemInfo(Index);
  if (Info.States.Contains(isHidden)) return;
  const unsigned Kind = CheckKind();
  if (Kind != DFCS_BUTTONPUSH && Cell.Height() > Uni::ButtonHeight) Cell.Bottom = Cell.Top + Uni::ButtonHeight;
  static constexpr unsigned BitsOf[] = {0, DFCS_CHECKED, DFCS_PUSHED};
  unsigned Bits = Info.CheckState <= cbGrayed ? BitsOf[Info.CheckState] : 0;
  if (FListStyle != lsPushButton && FListOptions.Contains(loPushLike) && FListOptions.Contains(loFlatPush) &&
      Info.CheckState == cbChecked)
    return; // a checked flat push-like item shows no face
  // The mouse is asked only while captured: most cells are drawn without.
  if (GetMouseCapture()) {
    TPoint Mouse;
    GetCursorPos(Mouse);
    platform::ScreenToClient(Handle(), Mouse);
    if (PtInRect(ItemRect(Index), Mouse)) Bits = DFCS_PUSHED;
  }
  unsigned Flags = Kind | Bits;
  if (Info.States.Contains(isDisabled)) Flags |= DFCS_INACTIVE;
  DrawFrameControl(C->GetHandle(), Cell, DFC_BUTTON, Flags);
}

void TUniList::DrawItem(int Index, TRect Rect, TOwnerDrawState State) {
  if (GetOnDrawItem()) {
    GetOnDrawItem()(this, Index, Rect, State);
    return;
  }
  TCanvas* C = GetCanvas();
  C->FillRect(Rect);
  if (Index >= NativeCount(*this)) {
    MessageBeep(0);
    return;
  }
  if (FListOptions.Contains(loOutline)) DrawPath(Index, Rect, State);
  unsigned Flags = DT_NOPREFIX;
  if (FListOptions.Contains(loWordWrap)) Flags |= DT_WORDBREAK;
  Rect = TRect{Rect.Left + 2, Rect.Top + 1, Rect.Right - 2, Rect.Bottom - 1};
  DrawText(C->GetHandle(), GetItems()->Strings(Index), Rect, Flags);
}

TSize TUniList::PathExt() {
  TSize E = GetCanvas()->TextExtent("+");
  E.cx += 1;
  return E;
}

void TUniList::DrawPath(int Index, TRect& Rect, TOwnerDrawState /*State*/) {
  TCanvas* C = GetCanvas();
  const TSize E = PathExt();
  const TItemInfo Info = GetItemInfo(Index);
  const std::string Open(1, FOpenChar);
  for (int L = 0; L < Info.Level; ++L) {
    C->TextRect(Rect, Rect.Left, Rect.Top, Open);
    Rect.Left += E.cx;
  }
  const TUniItemStates S = Info.States;
  const bool CanExpand = (S & TUniItemStates{isExpanded, isCanExpand}) == TUniItemStates{isCanExpand};
  const bool CanCollapse = S.Contains(isExpanded) && S.Contains(isCanCollapse);
  const char* Sign = CanExpand ? "+" : CanCollapse ? "-" : " ";
  C->TextRect(Rect, Rect.Left, Rect.Top + (Rect.Height() - E.cy) / 2, Sign);
  Rect.Left += E.cx;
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
  case WM_SETFONT:
  case CM_FONTCHANGED: ResetItemHeight(); break;
  case LB_GETITEMRECT:
    if (M.LParam && NativeCount(*this) == 0) {
      auto& R = *reinterpret_cast<TRect*>(M.LParam);
      TWindowDCGuard DC(*GetCanvas(), Handle());
      R.Bottom = R.Top + GetCanvas()->TextHeight("Wg");
    }
    break;
  default: break;
  }
}

void TUniList::AfterResize() {
  ResetItemHeight();
  // These layouts follow the width, so every item changes.
  if (IsButtonLike() || FListOptions.Contains(loRightButton) || FListOptions.Contains(loWordWrap))
    InvalidateRect(Handle(), nullptr, !GetControlStyle().Contains(csOpaque));
}

void TUniList::WMEraseBkgnd(TMessage& M) {
  TRect R = GetClientRect();
  const int N = NativeCount(*this);
  if (N > 0) OffsetRect(R, 0, ItemRect(N - 1).Bottom);
  TCanvas* C = GetCanvas();
  TCanvasDCGuard On(*C, reinterpret_cast<HDC>(M.WParam));
  C->GetBrush()->SetColor(GetColor());
  C->FillRect(R);
  M.Result = 1;
}

} // namespace UniList
