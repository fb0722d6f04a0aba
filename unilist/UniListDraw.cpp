// TUniList: the drawing of items (check cells, outline paths, texts, the
// focus rectangle) and of the space below them.
#include "unilist/UniList.h"

#include "package/Uni.h"
#include "platform/graphics/CanvasGuard.h"
#include "platform/graphics/Gdi.h"
#include "platform/graphics/GdiConsts.h"
#include "platform/window/Beep.h"
#include "platform/window/KeyState.h"
#include "platform/window/Painting.h"
#include "platform/window/WindowPos.h"
#include "platform/window/native/OwnerDraw.h"

namespace UniList {

using namespace platform;

// Paints an item in answer to CN_DRAWITEM, which Dispatch hands to CNDrawItem. The canvas is lent
// the message's device context, then the check cell is drawn, then the text in the rectangle left
// beside it, then the focus rectangle. That split must agree with CheckRect, or cell and text
// overlap. Drawing hooks may free the list, so its members are touched after a hook only once
// OwnerGone has been asked. WMEraseBkgnd fills just the space below the last item.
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
  const TOwnerDrawState State = ItemDrawState(D.itemState);
  TCanvas* C = GetCanvas();
  // A drawing hook (DrawCheck, OnDrawItem) may free the list.
  TCanvasDCGuard On(*C, D.hDC, AliveToken());
  PrepareItemCanvas();
  // An empty list can still be asked to draw its focus; -1 then leads to a plain fill instead of a
  // record lookup.
  const int Index = D.itemID == ODI_NONE ? -1 : static_cast<int>(D.itemID);
  const TRect T = TextRectOf(D.rcItem);
  M.Result = 1;
  if (Index >= 0 && FListStyle != lsStandard) DrawCheck(Index, State);
  if (On.OwnerGone()) return;
  // Only the text goes in the highlight colours; the cell is drawn.
  if (Index >= 0 && State.Contains(odSelected)) HighlightItemCanvas();
  if (Index >= 0)
    DrawItem(Index, T, State);
  else
    C->FillRect(T);
  if (On.OwnerGone()) return; // OnDrawItem freed the list
  if (FListOptions.Contains(loDrawFocus) && State.Contains(odFocused)) C->DrawFocusRect(T);
}

// loPushLike overrides the style, so a check or radio list gets push faces while its toggling
// still follows FListStyle.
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
  // Check and radio marks stay at the top of a tall item; push faces fill its whole height.
  if (Kind != DFCS_BUTTONPUSH && Cell.Height() > Uni::ButtonHeight) Cell.Bottom = Cell.Top + Uni::ButtonHeight;
  static constexpr unsigned BitsOf[] = {0, DFCS_CHECKED, DFCS_PUSHED};
  // FromWord accepts any byte as a check state, so a value past cbGrayed must not index the table.
  unsigned Bits = Info.CheckState <= cbGrayed ? BitsOf[Info.CheckState] : 0;
  if (FListStyle != lsPushButton && FListOptions.Contains(loPushLike) && FListOptions.Contains(loFlatPush) &&
      Info.CheckState == cbChecked)
    return; // a checked flat push-like item shows no face
  // The mouse is asked only while captured: most cells are drawn without.
  if (GetMouseCapture()) {
    TPoint Mouse;
    GetCursorPos(Mouse);
    platform::ScreenToClient(Handle(), Mouse);
    // The whole item counts, not just the cell, and the pressed look replaces the checked bits
    // instead of joining them.
    if (PtInRect(ItemRect(Index), Mouse)) Bits = DFCS_PUSHED;
  }
  unsigned Flags = Kind | Bits;
  if (Info.States.Contains(isDisabled)) Flags |= DFCS_INACTIVE;
  DrawFrameControl(C->GetHandle(), Cell, DFC_BUTTON, Flags);
}

// Rect is a copy, so the indent DrawPath adds does not narrow the focus rectangle CNDrawItem draws
// afterwards.
void TUniList::DrawItem(int Index, TRect Rect, TOwnerDrawState State) {
  if (GetOnDrawItem()) {
    GetOnDrawItem()(this, Index, Rect, State);
    return;
  }
  TCanvas* C = GetCanvas();
  C->FillRect(Rect);
  if (Index >= NativeCount()) {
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

// Moves Rect.Left past one column per level plus one for the sign: at Level 2 with columns 8 wide,
// the text starts 24 further right.
void TUniList::DrawPath(int Index, TRect& Rect, TOwnerDrawState /*State*/) {
  TCanvas* C = GetCanvas();
  const TSize E = PathExt();
  const TItemInfo Info = GetItemInfo(Index);
  const std::string Open(1, FOpenChar);
  for (int L = 0; L < Info.Level; ++L) {
    C->TextRect(Rect, Rect.Left, Rect.Top, Open);
    Rect.Left += E.cx;
  }
  const char* Sign = IsCollapsedExpandable(Info.States) ? "+" : IsCollapsible(Info.States) ? "-" : " ";
  C->TextRect(Rect, Rect.Left, Rect.Top + (Rect.Height() - E.cy) / 2, Sign);
  Rect.Left += E.cx;
}

void TUniList::WMEraseBkgnd(TMessage& M) {
  TRect R = GetClientRect();
  const int N = NativeCount();
  // With a client height of 100 and the last item ending at 60, the fill starts at 60; its
  // overhang below the window is clipped.
  if (N > 0) OffsetRect(R, 0, ItemRect(N - 1).Bottom);
  TCanvas* C = GetCanvas();
  TCanvasDCGuard On(*C, reinterpret_cast<HDC>(M.WParam));
  C->GetBrush()->SetColor(GetColor());
  C->FillRect(R);
  M.Result = 1;
}

} // namespace UniList
