// The list box's procedure and its item and query messages.
#include "platform/window/native/ListBoxWindow.h"

#include "platform/window/Dispatch.h"
#include "platform/window/Messages.h"
#include "platform/window/Painting.h"
#include "platform/window/Styles.h"
#include "platform/window/WindowData.h"
#include "platform/window/WindowPos.h"
#include "platform/window/native/DirectoryListing.h"
#include "platform/window/native/ListBoxConsts.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace platform {
namespace {

// The lambda tells Route how to make the object that serves a window of this class.
LRESULT ListBoxProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) {
  return TNativeWindow::Route(Wnd, Msg, WParam, LParam, [](HWND W) -> TNativeWindow* { return new TListBoxWindow(W); });
}

// Indexes travel as WPARAM; -1 arrives as all bits set.
int AsIndex(WPARAM W) { return static_cast<int>(static_cast<std::intptr_t>(W)); }

// A null text counts as an empty one, so the string code behind it never sees a null pointer.
const char* AsText(LPARAM L) {
  const char* S = reinterpret_cast<const char*>(L);
  return S ? S : "";
}

} // namespace

void TListBoxWindow::Register() { RegisterNativeClass("LISTBOX", &ListBoxProc, CS_DBLCLKS, clWindow); }

bool TListBoxWindow::OwnerDraw() const { return Style() & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE); }
bool TListBoxWindow::Variable() const { return Style() & LBS_OWNERDRAWVARIABLE; }
// A list that draws its own items always has texts; an owner-drawn one only with LBS_HASSTRINGS.
// Otherwise the message parameter is the item's data.
bool TListBoxWindow::HasStrings() const { return !OwnerDraw() || (Style() & LBS_HASSTRINGS); }
bool TListBoxWindow::Notifies() const { return Style() & LBS_NOTIFY; }

// Window messages are dealt with in the switch; whatever falls through is offered to ItemsMessage
// and QueryMessage, which clear Handled for messages they don't know.
LRESULT TListBoxWindow::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
  HWND Wnd = Handle();
  switch (Msg) {
  case WM_NCCREATE:
    // Taken from the creation data; without this flag UpdateScrollBar does nothing.
    FWantsVScroll = reinterpret_cast<const CREATESTRUCT*>(LParam)->style & WS_VSCROLL;
    return DefWindowProc(Wnd, Msg, WParam, LParam);
  case WM_CREATE: Created(); return 0;
  case WM_SIZE:
    // Not idle: a taller client area lowers MaxTop, so the same top may need clamping. Ten items
    // of 16 growing from 100 to 160 go from a limit of 4 to 0. The scroll bar is updated
    // separately because SetTop returns early when the top stays, while the page may have changed.
    SetTop(FTop);
    UpdateScrollBar();
    return 0;
  case WM_WINDOWPOSCHANGING:
    if (LParam) KeepIntegralHeight(*reinterpret_cast<WINDOWPOS*>(LParam));
    return DefWindowProc(Wnd, Msg, WParam, LParam);
  case WM_PAINT: Paint(); return 0;
  case WM_ERASEBKGND: return EraseBackground(reinterpret_cast<HDC>(WParam));
  case WM_SETFONT:
    DefWindowProc(Wnd, Msg, WParam, LParam);
    // An owner-drawn list keeps the height it has, whatever the font.
    if (!OwnerDraw()) FItemHeight = LineHeight();
    ItemsChanged();
    return 0;
  case WM_SETREDRAW:
    // While this is off, changes are stored but not shown; turning it on runs ItemsChanged once to
    // catch up with them all.
    FRedraw = WParam != 0;
    if (FRedraw) ItemsChanged();
    return 0;
  case WM_ENABLE: InvalidateRect(Wnd, nullptr, true); return 0;
  case WM_SETFOCUS: FocusChanged(true); return 0;
  case WM_KILLFOCUS: FocusChanged(false); return 0;
  case WM_LBUTTONDOWN: MouseDown(LParamToPoint(LParam)); return 0;
  case WM_LBUTTONDBLCLK:
    // The second press of a double click arrives as this message instead of WM_LBUTTONDOWN, so it
    // must select and capture too, before the notification.
    MouseDown(LParamToPoint(LParam));
    if (Notifies()) Notify(LBN_DBLCLK);
    return 0;
  case WM_MOUSEMOVE: MouseMove(LParamToPoint(LParam)); return 0;
  case WM_LBUTTONUP: MouseUp(); return 0;
  // Ends the drag when the capture goes elsewhere without a button release; later moves then
  // select nothing.
  case WM_CAPTURECHANGED: FTracking = false; return 0;
  case WM_KEYDOWN: return KeyDown(WParam);
  case WM_CHAR: return Char(WParam);
  case WM_VSCROLL: Scroll(LOWORD(WParam), static_cast<SHORT>(HIWORD(WParam))); return 0;
  case WM_MOUSEWHEEL: {
    // Three items per wheel notch: a delta of 120 gives 3 and scrolls up, -120 gives -3 and
    // scrolls down.
    const int Lines = GET_WHEEL_DELTA_WPARAM(WParam) / WHEEL_DELTA * 3;
    SetTop(FTop - Lines);
    return 0;
  }
  // Makes a dialog leave arrow keys and characters to the list instead of using them for its own
  // navigation.
  case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS;
  default: break;
  }
  return OfferToGroups(*this, Msg, WParam, LParam, &TListBoxWindow::ItemsMessage, &TListBoxWindow::QueryMessage);
}

// The line height comes first because MeasureItem offers the present FItemHeight to the parent as
// the starting value. Variable heights are asked for item by item as items are added.
void TListBoxWindow::Created() {
  FItemHeight = LineHeight();
  if (OwnerDraw() && !Variable()) ResetFixedHeight();
  UpdateScrollBar();
}

// Does the work of WM_NCCREATE and WM_CREATE, reading the scroll bar flag from the window's style
// instead of creation data.
void TListBoxWindow::Attached() {
  FWantsVScroll = Style() & WS_VSCROLL;
  Created();
}

LRESULT TListBoxWindow::ItemsMessage(UINT Msg, WPARAM WParam, LPARAM LParam, bool& Handled) {
  switch (Msg) {
  case LB_ADDSTRING: return AddString(LParam);
  case LB_INSERTSTRING: return InsertString(WParam, LParam);
  case LB_INSERTITEMS: return InsertItems(WParam, LParam);
  case LB_DELETESTRING: return DeleteString(WParam);
  case LB_RESETCONTENT: return ResetContent();
  case LB_SETCOUNT: return SetCount(WParam);
  case LB_DIR: return Dir(WParam, LParam);
  case LB_ADDFILE: {
    TListBoxModel::TItem Item{AsText(LParam), 0};
    return Inserted(FItems.Add(std::move(Item), FItemHeight, Style() & LBS_SORT));
  }
  case LB_SETITEMDATA:
    if (!FItems.Valid(AsIndex(WParam))) return LB_ERR;
    FItems.SetData(AsIndex(WParam), LParam);
    return LB_OKAY;
  case LB_SETCURSEL: return SetCurSel(WParam);
  case LB_SELECTSTRING: return SelectString(WParam, LParam);
  case LB_SETITEMHEIGHT: return SetItemHeight(WParam, LParam);
  case LB_SETTOPINDEX: return SetTopIndex(WParam);
  case LB_SETCARETINDEX:
    if (!FItems.Valid(AsIndex(WParam))) return LB_ERR;
    // Moves only the caret; the selection stays. MoveCaret does not scroll, hence the next call.
    MoveCaret(AsIndex(WParam));
    EnsureVisible(FCaret);
    return LB_OKAY;
  default: Handled = false; return 0;
  }
}

LRESULT TListBoxWindow::QueryMessage(UINT Msg, WPARAM WParam, LPARAM LParam, bool& Handled) {
  switch (Msg) {
  case LB_GETCOUNT: return FItems.Count();
  case LB_GETTEXT: return GetText(WParam, LParam);
  case LB_GETTEXTLEN: return GetTextLen(WParam);
  case LB_GETITEMS: return CopyItems(WParam, LParam);
  case LB_GETITEMDATA: return FItems.Valid(AsIndex(WParam)) ? FItems.Data(AsIndex(WParam)) : LB_ERR;
  case LB_GETCURSEL: return FCurSel;
  case LB_GETSEL:
    if (!FItems.Valid(AsIndex(WParam))) return LB_ERR;
    return AsIndex(WParam) == FCurSel ? 1 : 0;
  case LB_FINDSTRING: return Find(WParam, LParam, false);
  case LB_FINDSTRINGEXACT: return Find(WParam, LParam, true);
  case LB_GETITEMRECT: return GetItemRect(WParam, LParam);
  case LB_GETITEMHEIGHT: return GetItemHeight(WParam);
  case LB_GETTOPINDEX: return FTop;
  case LB_GETCARETINDEX: return FItems.Count() ? FCaret : 0;
  case LB_ITEMFROMPOINT: return ItemFromPoint(LParam);
  default: Handled = false; return 0;
  }
}

// The text is copied into the item, so the caller's buffer need not outlive the message.
TListBoxModel::TItem TListBoxWindow::NewItem(LPARAM LParam) const {
  TListBoxModel::TItem Item;
  // A list without strings keeps the parameter as the item's data.
  if (HasStrings())
    Item.Text = AsText(LParam);
  else
    Item.Data = LParam;
  return Item;
}

LRESULT TListBoxWindow::AddString(LPARAM LParam) {
  // Sorting needs texts; a list of data only keeps the order of adding.
  const bool Strings = HasStrings();
  if ((Style() & LBS_SORT) && Strings) return Inserted(FItems.Add(NewItem(LParam), FItemHeight, true));
  // Made in its place, as NewItem would make it.
  return Inserted(Strings ? FItems.Append(AsText(LParam), 0, FItemHeight) : FItems.Append({}, LParam, FItemHeight));
}

// The given place is used even with LBS_SORT. Index -1 appends; other indexes outside 0 to the
// count give LB_ERR.
LRESULT TListBoxWindow::InsertString(WPARAM Index, LPARAM LParam) {
  const int At = FItems.Insert(AsIndex(Index), NewItem(LParam), FItemHeight);
  return At < 0 ? LB_ERR : Inserted(At);
}

LRESULT TListBoxWindow::InsertItems(WPARAM Index, LPARAM Items) {
  const auto* In = reinterpret_cast<const TListBoxItemsIn*>(Items);
  // A null array is accepted only with a count of 0.
  if (!In || In->Count < 0 || (In->Count > 0 && !In->Items)) return LB_ERRSPACE;
  const int N = In->Count;
  // Must be read before the insertion, which makes the count positive.
  const bool HadItems = FItems.Count() > 0;
  const bool Strings = HasStrings();
  const auto Make = [&](int I) {
    const TListBoxItem& From = In->Items[I];
    // Unlike NewItem, the data is kept beside a text as well.
    return TListBoxModel::TItem{Strings ? std::string(From.Text) : std::string(), From.Data};
  };
  const int At = FItems.InsertMade(AsIndex(Index), N, FItemHeight, Make);
  if (At < 0) return LB_ERR;
  if (N == 0) return At;
  if (Variable())
    for (int I = At; I < At + N; ++I) MeasureItem(I);
  // Selection and caret stay on their items, as after N single insertions.
  if (FCurSel >= At) FCurSel += N;
  // Three items inserted at 1 move a caret on 2 to 5. In a list that was empty the caret rests at
  // 0 without an item; moving it by 3 would put it past the last index, 2.
  if (FCaret >= At && HadItems) FCaret += N;
  // Once for the whole batch, where single insertions would each recompute and repaint.
  ItemsChanged();
  return At;
}

LRESULT TListBoxWindow::CopyItems(WPARAM First, LPARAM Items) const {
  auto* Out = reinterpret_cast<TListBoxItemsOut*>(Items);
  const int F = AsIndex(First);
  // First may equal the count, which copies nothing and returns 0.
  if (!Out || F < 0 || F > FItems.Count()) return LB_ERR;
  // With ten items, First 8 and room for 5, two are copied. Either output array may be null and is
  // then skipped; the result is the number of items covered.
  const int N = std::clamp(Out->Count, 0, FItems.Count() - F);
  const bool Strings = HasStrings();
  for (int I = 0; I < N; ++I) {
    if (Out->Texts) Out->Texts[I] = Strings ? std::string_view(FItems.Text(F + I)) : std::string_view();
    if (Out->Data) Out->Data[I] = FItems.Data(F + I);
  }
  return N;
}

// The common end of every single insertion: measures the new item, then moves selection and caret
// so they stay on their items. A selection on 2 becomes 3 after an insertion at 2.
LRESULT TListBoxWindow::Inserted(int Index) {
  if (Variable()) MeasureItem(Index);
  if (FCurSel >= Index) ++FCurSel;
  // A count of 1 means the list was empty before, so the caret stays at 0, on the new item.
  if (FCaret >= Index && FItems.Count() > 1) ++FCaret;
  ItemsChanged();
  return Index;
}

LRESULT TListBoxWindow::DeleteString(WPARAM Index) {
  const int I = AsIndex(Index);
  if (!FItems.Valid(I)) return LB_ERR;
  FItems.Delete(I);
  // The selection is dropped, not passed to a neighbor, and no notification is sent.
  if (FCurSel == I)
    FCurSel = -1;
  else if (FCurSel > I)
    --FCurSel;
  // The count is already the new one. Deleting the last of three items with the caret on it moves
  // the caret from 2 to 1; deleting the middle one leaves a caret of 1 on the item that followed.
  if (FCaret > I || FCaret >= FItems.Count()) FCaret = std::max(0, FCaret - 1);
  ItemsChanged();
  return FItems.Count();
}

LRESULT TListBoxWindow::ResetContent() {
  FItems.Clear();
  FCurSel = -1;
  FCaret = 0;
  // Set directly, because ItemsChanged does nothing while redrawing is off.
  FTop = 0;
  ItemsChanged();
  return LB_OKAY;
}

LRESULT TListBoxWindow::SetCount(WPARAM Count) {
  // Only a list that keeps data alone can have items without adding them.
  if (HasStrings()) return LB_ERR;
  const int N = AsIndex(Count);
  if (N < 0) return LB_ERRSPACE;
  FItems.Resize(N, FItemHeight);
  // Shrinking clears a selection that no longer has an item, while the caret moves to the last one
  // left, or to 0.
  if (FCurSel >= N) FCurSel = -1;
  FCaret = std::clamp(FCaret, 0, std::max(0, N - 1));
  ItemsChanged();
  return LB_OKAY;
}

// Returns the index of the name added last, or LB_ERR if the listing failed or was empty. In a
// sorted list that need not be the highest index.
LRESULT TListBoxWindow::Dir(WPARAM Attributes, LPARAM PathPattern) {
  if (!HasStrings()) return LB_ERR;
  auto Names = ListDirectory(AsText(PathPattern), static_cast<UINT>(Attributes));
  if (!Names) return LB_ERR;
  LRESULT Last = LB_ERR;
  const bool Sorted = Style() & LBS_SORT;
  for (std::string& Name : *Names) Last = Inserted(FItems.Add({std::move(Name), 0}, FItemHeight, Sorted));
  return Last;
}

LRESULT TListBoxWindow::GetText(WPARAM Index, LPARAM Buffer) const {
  const int I = AsIndex(Index);
  if (!FItems.Valid(I) || !Buffer) return LB_ERR;
  if (!HasStrings()) {
    const LONG_PTR Data = FItems.Data(I);
    // Copied as bytes, so the caller's buffer needs no particular alignment.
    std::memcpy(reinterpret_cast<void*>(Buffer), &Data, sizeof Data);
    return sizeof Data;
  }
  // The caller's buffer holds LB_GETTEXTLEN + 1 characters, as classic.
  const std::string& Text = FItems.Text(I);
  // The extra character is the terminating null, which the returned length leaves out.
  std::memcpy(reinterpret_cast<char*>(Buffer), Text.c_str(), Text.size() + 1);
  return static_cast<LRESULT>(Text.size());
}

LRESULT TListBoxWindow::GetTextLen(WPARAM Index) const {
  const int I = AsIndex(Index);
  if (!FItems.Valid(I)) return LB_ERR;
  return HasStrings() ? static_cast<LRESULT>(FItems.Text(I).size()) : LRESULT(sizeof(LONG_PTR));
}

// Without strings, What is itself the data value to look for, not a pointer, and Exact makes no
// difference.
LRESULT TListBoxWindow::Find(WPARAM Start, LPARAM What, bool Exact) const {
  const int S = AsIndex(Start);
  if (!HasStrings()) return FItems.FindData(S, What);
  return Exact ? FItems.FindExact(S, AsText(What)) : FItems.FindPrefix(S, AsText(What));
}

// Matches by prefix. When nothing is found the selection stays as it was.
LRESULT TListBoxWindow::SelectString(WPARAM Start, LPARAM What) {
  const LRESULT Found = Find(Start, What, false);
  if (Found >= 0) Select(static_cast<int>(Found), false);
  return Found;
}

LRESULT TListBoxWindow::SetCurSel(WPARAM Index) {
  const int I = AsIndex(Index);
  // Any invalid index clears the selection, so a deliberate -1 also returns LB_ERR although it did
  // its work.
  if (!FItems.Valid(I)) {
    Select(-1, false);
    return LB_ERR;
  }
  Select(I, false);
  return I;
}

LRESULT TListBoxWindow::GetItemRect(WPARAM Index, LPARAM Rect) const {
  const int I = AsIndex(Index);
  // An empty list still has the place of its first item.
  const bool FirstOfEmpty = I == 0 && FItems.Count() == 0;
  if ((!FItems.Valid(I) && !FirstOfEmpty) || !Rect) return LB_ERR;
  *reinterpret_cast<TRect*>(Rect) = ItemRect(I);
  return 1;
}

// A list of equal heights ignores Index and changes the height of all items.
LRESULT TListBoxWindow::SetItemHeight(WPARAM Index, LPARAM Height) {
  const int H = static_cast<int>(Height);
  if (H < 1 || H > 255) return LB_ERR;
  if (Variable()) {
    if (!FItems.Valid(AsIndex(Index))) return LB_ERR;
    FItems.SetHeight(AsIndex(Index), H);
  } else {
    FItemHeight = H;
  }
  ItemsChanged();
  return LB_OKAY;
}

LRESULT TListBoxWindow::GetItemHeight(WPARAM Index) const {
  if (!Variable()) return FItemHeight;
  const int I = AsIndex(Index);
  if (FItems.Count() == 0 && I == 0) return FItemHeight;
  return FItems.Valid(I) ? FItems.Height(I) : LB_ERR;
}

LRESULT TListBoxWindow::SetTopIndex(WPARAM Index) {
  const int I = AsIndex(Index);
  if (!FItems.Valid(I)) return LB_ERR;
  // Clamped, so the item need not end up on top: with MaxTop 4, asking for 8 gives 4 and still
  // LB_OKAY.
  SetTop(I);
  return LB_OKAY;
}

// The low word is the nearest item, the high word 1 when the point lies on none. With FTop 2 and
// items of 16, a Y of 20 falls in the second row and gives item 3.
LRESULT TListBoxWindow::ItemFromPoint(LPARAM Point) const {
  const TPoint At = LParamToPoint(Point);
  const int N = FItems.Count();
  TRect Client;
  GetClientRect(Handle(), Client);
  bool Outside = !PtInRect(Client, At);
  if (N == 0) return MAKELRESULT(0, 1);
  // Stands when the point is below every item; the check after the loop then marks it as outside.
  int Index = N - 1;
  if (At.Y < 0)
    Index = FTop;
  else
    for (int I = FTop; I < N; ++I)
      if (At.Y < ItemRect(I).Bottom) {
        Index = I;
        break;
      }
  if (At.Y >= ItemRect(Index).Bottom) Outside = true;
  return MAKELRESULT(static_cast<WORD>(Index), Outside ? 1 : 0);
}

// Called after the items or their heights change. SetTop may have to pull the top back when the
// list got shorter; it does nothing when the top stays, so the scroll bar and the repaint follow
// regardless.
void TListBoxWindow::ItemsChanged() {
  if (!FRedraw) return;
  SetTop(FTop);
  UpdateScrollBar();
  InvalidateRect(Handle(), nullptr, true);
}

} // namespace platform
