// The list box's geometry, scroll bar and drawing.
#include "platform/window/native/ListBoxWindow.h"

#include "platform/graphics/Gdi.h"
#include "platform/window/Dispatch.h"
#include "platform/window/Messages.h"
#include "platform/window/Painting.h"
#include "platform/window/ScrollBars.h"
#include "platform/window/Styles.h"
#include "platform/window/Window.h"
#include "platform/window/WindowPos.h"
#include "platform/window/native/ListBoxConsts.h"
#include "platform/window/native/OwnerDraw.h"

#include <algorithm>
#include <climits>

namespace platform {

// An index without an item gets the common height, which gives an empty variable-height list a
// rectangle for its first place.
int TListBoxWindow::HeightOf(int Index) const {
  return Variable() && FItems.Valid(Index) ? FItems.Height(Index) : FItemHeight;
}

int TListBoxWindow::ClientHeight() const {
  TRect Client;
  GetClientRect(Handle(), Client);
  return Client.Height();
}

TRect TListBoxWindow::ItemRect(int Index) const {
  TRect Client;
  GetClientRect(Handle(), Client);
  if (!Variable()) {
    // Equal heights: plain arithmetic, wide enough for any list, clamped
    // to what a rectangle holds.
    const long long Top = static_cast<long long>(Index - FTop) * FItemHeight;
    // Half the int range leaves room to add FItemHeight below without overflow.
    const int Y = static_cast<int>(std::clamp<long long>(Top, INT_MIN / 2, INT_MAX / 2));
    return Rect(0, Y, Client.Right, Y + FItemHeight);
  }
  // Only the items between FTop and Index are walked. With FTop 2, item 4 starts at the heights of
  // items 2 and 3 added up, and item 1 starts at minus its own height.
  int Y = 0;
  // Items above the top lie above the client area.
  for (int I = FTop; I < Index; ++I) Y += HeightOf(I);
  for (int I = Index; I < FTop; ++I) Y -= HeightOf(I);
  return Rect(0, Y, Client.Right, Y + HeightOf(Index));
}

// The largest top index that still fills the list to its end. Ten items of height 16 in a room of
// 100 show six whole items, so the result is 4. The limit of N - 1 lets a last item taller than
// the list still become the top one, and the outer max gives 0 for an empty list.
int TListBoxWindow::MaxTop() const {
  const int Room = ClientHeight();
  const int N = FItems.Count();
  // Items of one height: as many as fit, without walking them.
  if (!Variable() && FItemHeight > 0)
    return std::min(N - std::min(N, std::max(Room, 0) / FItemHeight), std::max(0, N - 1));
  // Heights differ here, so items are taken from the end backwards until the next one would not
  // fit whole.
  int Used = 0;
  int Top = N;
  while (Top > 0 && Used + HeightOf(Top - 1) <= Room) Used += HeightOf(--Top);
  return std::min(Top, std::max(0, FItems.Count() - 1));
}

// Counts only items that fit whole; one cut off at the bottom edge is left out, though Paint draws
// it.
int TListBoxWindow::LastVisible() const {
  const int Room = ClientHeight();
  int Y = 0;
  int I = FTop;
  while (I < FItems.Count() && Y + HeightOf(I) <= Room) Y += HeightOf(I++);
  // At least the top item counts as visible, even when taller than the list.
  return std::max(FTop, I - 1);
}

// Callers may pass any number, since the clamp brings it into range. With redrawing off the new
// top is still stored; the scroll bar and the repaint wait for ItemsChanged when redrawing comes
// back.
void TListBoxWindow::SetTop(int Top) {
  const int New = std::clamp(Top, 0, MaxTop());
  if (New == FTop) return;
  FTop = New;
  if (!FRedraw) return;
  UpdateScrollBar();
  InvalidateRect(Handle(), nullptr, true);
}

// An index without an item, such as the -1 from clearing the selection, scrolls nothing.
void TListBoxWindow::EnsureVisible(int Index) {
  if (!FItems.Valid(Index)) return;
  if (Index < FTop) {
    SetTop(Index);
    return;
  }
  // Scroll down until the item is wholly inside (or is the top item).
  int Top = FTop;
  const int Room = ClientHeight();
  // Measures from the candidate Top through Index. With items of 16, a room of 50 and Top 0, item
  // 5 moves Top to 3, where items 3 to 5 take 48.
  auto Below = [&] {
    int Y = 0;
    for (int I = Top; I <= Index; ++I) Y += HeightOf(I);
    return Y > Room;
  };
  while (Top < Index && Below()) ++Top;
  SetTop(Top);
}

void TListBoxWindow::UpdateScrollBar() {
  if (!FWantsVScroll || !FRedraw) return;
  // Ten items with MaxTop 4 give a range of 0 to 9 and a page of 6, so the thumb stops at 9 - 6 +
  // 1 = 4.
  const int N = FItems.Count();
  SCROLLINFO Info;
  Info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
  if (Style() & LBS_DISABLENOSCROLL) Info.fMask |= SIF_DISABLENOSCROLL;
  Info.nMin = 0;
  Info.nMax = std::max(0, N - 1);
  // A page is what shows at the end: then the thumb's last place is MaxTop.
  Info.nPage = static_cast<UINT>(N == 0 ? 1 : N - MaxTop());
  Info.nPos = FTop;
  SetScrollInfo(Handle(), SB_VERT, Info, true);
}

void TListBoxWindow::Scroll(WORD Code, int ThumbPos) {
  // One item less than what shows, so the last whole item becomes the top one after paging down:
  // with items 0 to 5 in view the page is 5.
  const int Page = std::max(1, LastVisible() - FTop);
  switch (Code) {
  case SB_LINEUP: SetTop(FTop - 1); break;
  case SB_LINEDOWN: SetTop(FTop + 1); break;
  case SB_PAGEUP: SetTop(FTop - Page); break;
  case SB_PAGEDOWN: SetTop(FTop + Page); break;
  case SB_THUMBTRACK:
  case SB_THUMBPOSITION: SetTop(ThumbPos); break;
  case SB_TOP: SetTop(0); break;
  // Past the end on purpose; SetTop brings it back to MaxTop.
  case SB_BOTTOM: SetTop(FItems.Count()); break;
  default: break;
  }
}

// Asks the parent for a height through WM_MEASUREITEM, which it answers by writing into M. The
// item must already be in the model, as its data goes along. Index -1 asks for the common height.
void TListBoxWindow::MeasureItem(int Index) {
  HWND Parent = NotifyWindow();
  if (!Parent) return;
  TRect Client;
  GetClientRect(Handle(), Client);
  MEASUREITEMSTRUCT M;
  M.CtlType = ODT_LISTBOX;
  M.CtlID = ControlId();
  M.itemID = static_cast<UINT>(Index < 0 ? 0 : Index);
  M.itemWidth = static_cast<UINT>(std::max(0, Client.Width()));
  // Filled in beforehand, so a parent that leaves the field alone keeps the present height.
  M.itemHeight = static_cast<UINT>(HeightOf(Index));
  M.itemData = FItems.Valid(Index) ? static_cast<UINT_PTR>(FItems.Data(Index)) : 0;
  SendMessage(Parent, WM_MEASUREITEM, M.CtlID, reinterpret_cast<LPARAM>(&M));
  // Keeps heights positive and within the range SetItemHeight accepts; an answer of 300 becomes
  // 255.
  const int H = std::clamp(static_cast<int>(M.itemHeight), 1, 255);
  if (FItems.Valid(Index) && Variable())
    FItems.SetHeight(Index, H);
  else
    FItemHeight = H;
}

void TListBoxWindow::ResetFixedHeight() { MeasureItem(-1); }

void TListBoxWindow::KeepIntegralHeight(WINDOWPOS& Pos) const {
  if ((Pos.flags & SWP_NOSIZE) || (Style() & LBS_NOINTEGRALHEIGHT) || Variable() || FItemHeight <= 0) return;
  TRect Window, Client;
  GetWindowRect(Handle(), Window);
  GetClientRect(Handle(), Client);
  // Borders and the like, which cy includes but items cannot use. With a frame of 4 and items of
  // 16, a cy of 105 leaves 101 inside, cut to 96, and cy becomes 100. Room for one item or less is
  // left as asked.
  const int Frame = Window.Height() - Client.Height();
  const int Inside = Pos.cy - Frame;
  // Never below one item: a list shows at least a line.
  if (Inside > FItemHeight) Pos.cy = Frame + Inside / FItemHeight * FItemHeight;
}

LRESULT TListBoxWindow::EraseBackground(HDC DC) {
  return EraseWithControlColors(DC, WM_CTLCOLORLISTBOX, clWindow, clWindowText);
}

void TListBoxWindow::Paint() {
  PAINTSTRUCT Ps;
  HDC DC = BeginPaint(Handle(), Ps);
  if (DC) {
    DC->SelectFont(Font());
    // Defaults first, then ControlColors may replace them; DrawStandardItem reads both fields, so
    // they must be set before any item is drawn.
    FBack = clWindow;
    FFore = clWindowText;
    ControlColors(DC, WM_CTLCOLORLISTBOX, FBack, FFore);
    if (FItems.Count() == 0) {
      if (FFocused) DrawItem(DC, -1, ODA_FOCUS);
    } else {
      const int Room = ClientHeight();
      // Runs until an item starts below the client area, so a partly visible last item is drawn
      // too.
      for (int I = FTop; I < FItems.Count() && ItemRect(I).Top < Room; ++I) DrawItem(DC, I, ODA_DRAWENTIRE);
    }
  }
  // Pairs with BeginPaint even when that gave no DC.
  EndPaint(Handle(), Ps);
}

// Index -1 stands for the empty list: it uses the place of item 0 and can only carry the focus and
// disabled states.
void TListBoxWindow::DrawItem(HDC DC, int Index, UINT Action) {
  const TRect R = ItemRect(Index < 0 ? 0 : Index);
  UINT State = 0;
  if (Index >= 0 && Index == FCurSel) State |= ODS_SELECTED;
  if (FFocused && (Index == FCaret || Index < 0)) State |= ODS_FOCUS;
  if (!IsWindowEnabled(Handle())) State |= ODS_DISABLED;
  if (OwnerDraw())
    DrawOwnerItem(DC, Index, R, Action, State);
  else
    DrawStandardItem(DC, Index, R, State);
}

void TListBoxWindow::DrawStandardItem(HDC DC, int Index, const TRect& R, UINT State) {
  if (Index >= 0) {
    const bool Selected = State & ODS_SELECTED;
    FillRect(DC, R, Selected ? clHighlight : FBack);
    SetBkMode(DC, TRANSPARENT);
    SetTextColor(DC, (State & ODS_DISABLED) ? clGrayText : (Selected ? clHighlightText : FFore));
    ExtTextOut(DC, R.Left + 2, R.Top, ETO_CLIPPED, &R, FItems.Text(Index));
  }
  // Comes last, since the fill above would cover it.
  if (State & ODS_FOCUS) DrawFocusRect(DC, R);
}

// Without a parent to ask, the item stays undrawn.
void TListBoxWindow::DrawOwnerItem(HDC DC, int Index, const TRect& R, UINT Action, UINT State) {
  HWND Parent = NotifyWindow();
  if (!Parent) return;
  DRAWITEMSTRUCT D;
  D.CtlType = ODT_LISTBOX;
  D.CtlID = ControlId();
  D.itemID = Index < 0 ? ODI_NONE : static_cast<UINT>(Index);
  D.itemAction = Action;
  D.itemState = State;
  D.hwndItem = Handle();
  D.hDC = DC;
  D.rcItem = R;
  D.itemData = Index >= 0 ? static_cast<UINT_PTR>(FItems.Data(Index)) : 0;
  // The owner may draw anywhere; what it draws stays inside its item.
  const int Saved = SaveDC(DC);
  // Set after SaveDC, so that RestoreDC removes the clip again, together with any DC state the
  // owner changed.
  IntersectClipRect(DC, R.Left, R.Top, R.Right, R.Bottom);
  SendMessage(Parent, WM_DRAWITEM, D.CtlID, reinterpret_cast<LPARAM>(&D));
  RestoreDC(DC, Saved);
}

// Draws one item at once, without waiting for WM_PAINT. Items scrolled out of view are skipped,
// and -1 draws only when the list is empty, so Select can pass the old and new selection
// unchecked.
void TListBoxWindow::RedrawItem(int Index, UINT Action) {
  if (!FRedraw || !IsWindowVisible(Handle())) return;
  if (Index >= 0 && (!FItems.Valid(Index) || Index < FTop || ItemRect(Index).Top >= ClientHeight())) return;
  if (Index < 0 && FItems.Count() > 0) return;
  HDC DC = GetDC(Handle());
  if (!DC) return;
  // This DC does not come from Paint, so font and colors are set up again before DrawItem.
  DC->SelectFont(Font());
  FBack = clWindow;
  FFore = clWindowText;
  ControlColors(DC, WM_CTLCOLORLISTBOX, FBack, FFore);
  DrawItem(DC, Index, Action);
  ReleaseDC(Handle(), DC);
}

} // namespace platform
