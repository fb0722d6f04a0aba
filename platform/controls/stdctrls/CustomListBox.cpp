/*
 * Runs a native LISTBOX whose items, selection and scroll position live in the window. Changing
 * the style, sorting, integral height, item height or 3D border makes the window again: DestroyWnd
 * copies the contents into FSaved and CreateWnd empties that into the new window. Dispatch takes
 * the reflected messages: selection notifications become clicks, and the draw and measure requests
 * go through the virtual DrawItem and MeasureItem to the events. All the item drawing shares one
 * canvas, which borrows the device context of each request.
 */
#include "platform/controls/stdctrls/CustomListBox.h"

#include "platform/controls/stdctrls/ControlColors.h"
#include "platform/graphics/CanvasGuard.h"
#include "platform/graphics/Gdi.h"
#include "platform/window/Dispatch.h"
#include "platform/window/Messages.h"
#include "platform/window/Styles.h"
#include "platform/window/native/ListBoxConsts.h"
#include "platform/window/native/NativeWindow.h"
#include "platform/window/native/OwnerDraw.h"

namespace platform {
namespace {

// Widens through a signed type, so -1 arrives as all ones, which LB_SETCURSEL takes as no
// selection.
WPARAM AsWParam(int Index) { return static_cast<WPARAM>(static_cast<std::intptr_t>(Index)); }

} // namespace

const TClassInfo& TCustomListBox::ClassInfo() { return ClassInfoOf<TCustomListBox, TWinControl>("TCustomListBox"); }
const TClassInfo& TListBox::ClassInfo() { return ClassInfoOf<TListBox, TCustomListBox>("TListBox"); }

TCustomListBox::TCustomListBox(TComponent* AOwner)
    : TWinControl(AOwner), FItems(std::make_unique<TListBoxStrings>(this)), FCanvas(std::make_unique<TCanvas>()) {
  SetControlStyle({csSetCaption, csDoubleClicks});
  SetBounds(0, 0, 121, 97);
  SetTabStop(true);
  SetColor(clWindow);
  SetParentColor(false);
}

TCustomListBox::~TCustomListBox() = default;

void TCustomListBox::CreateParams(TCreateParams& Params) {
  TWinControl::CreateParams(Params);
  CreateSubClass(Params, "LISTBOX");
  // Indexed by FStyle, so the order must follow TListBoxStyle: lbStandard adds 0, lbOwnerDrawFixed
  // the second entry, lbOwnerDrawVariable the third.
  static constexpr DWORD Styles[] = {0, LBS_OWNERDRAWFIXED, LBS_OWNERDRAWVARIABLE};
  // LBS_HASSTRINGS makes an owner-drawn list keep its texts, which DrawItem and DestroyWnd read
  // back. Without LBS_NOTIFY the list would not report selections and double clicks, and CNCommand
  // would have nothing to turn into events.
  Params.Style |= WS_VSCROLL | LBS_HASSTRINGS | LBS_NOTIFY | Styles[FStyle];
  if (FSorted) Params.Style |= LBS_SORT;
  if (!FIntegralHeight) Params.Style |= LBS_NOINTEGRALHEIGHT;
  if (GetCtl3D())
    Params.ExStyle |= WS_EX_CLIENTEDGE;
  else
    Params.Style |= WS_BORDER;
}

void TCustomListBox::CreateWnd() {
  TWinControl::CreateWnd();
  HWND Wnd = Handle();
  // Only the fixed owner-drawn style is set here: a standard list takes its height from the font,
  // and a variable one is measured item by item as strings are added.
  if (FStyle != lbStandard && FStyle != lbOwnerDrawVariable) SendMessage(Wnd, LB_SETITEMHEIGHT, 0, FItemHeight);
  if (!FSaved) return;
  // Moving the copy out leaves FSaved empty, so the same contents are not put back a second time.
  std::unique_ptr<TSaved> Saved = std::move(FSaved);
  for (std::size_t I = 0; I < Saved->Strings.size(); ++I) {
    const LRESULT At = SendMessage(Wnd, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Saved->Strings[I].c_str()));
    // Uses the position the list returned, not I, because with LBS_SORT the string may land
    // elsewhere. A negative answer means that the string was not added, and its object is then
    // skipped.
    if (At >= 0) SendMessage(Wnd, LB_SETITEMDATA, static_cast<WPARAM>(At), reinterpret_cast<LPARAM>(Saved->Objects[I]));
  }
  SendMessage(Wnd, LB_SETCURSEL, AsWParam(Saved->ItemIndex), 0);
  // Comes last because LB_SETCURSEL may scroll the list to show the selected item.
  SendMessage(Wnd, LB_SETTOPINDEX, AsWParam(Saved->TopIndex), 0);
}

void TCustomListBox::DestroyWnd() {
  HWND Wnd = Handle();
  const int Count = static_cast<int>(SendMessage(Wnd, LB_GETCOUNT, 0, 0));
  // An empty list saves nothing, and CreateWnd then stops early. The copying must precede the base
  // call, while the window can still answer.
  if (Count > 0) {
    auto Saved = std::make_unique<TSaved>();
    for (int I = 0; I < Count; ++I) {
      Saved->Strings.push_back(FItems->Strings(I));
      Saved->Objects.push_back(FItems->Objects(I));
    }
    Saved->ItemIndex = static_cast<int>(SendMessage(Wnd, LB_GETCURSEL, 0, 0));
    Saved->TopIndex = static_cast<int>(SendMessage(Wnd, LB_GETTOPINDEX, 0, 0));
    FSaved = std::move(Saved);
  }
  TWinControl::DestroyWnd();
}

int TCustomListBox::GetItemIndex() { return static_cast<int>(SendMessage(Handle(), LB_GETCURSEL, 0, 0)); }

void TCustomListBox::SetItemIndex(int Value) {
  // LB_SETCURSEL sends no LBN_SELCHANGE, so a selection made by the program does not raise a
  // click.
  if (GetItemIndex() != Value) SendMessage(Handle(), LB_SETCURSEL, AsWParam(Value), 0);
}

int TCustomListBox::GetTopIndex() { return static_cast<int>(SendMessage(Handle(), LB_GETTOPINDEX, 0, 0)); }

void TCustomListBox::SetTopIndex(int Value) {
  if (GetTopIndex() != Value) SendMessage(Handle(), LB_SETTOPINDEX, AsWParam(Value), 0);
}

int TCustomListBox::GetItemHeight() const {
  // The font decides the real height of a standard list, so the window is asked; the other styles,
  // or no window, give the stored setting.
  if (HandleAllocated() && FStyle == lbStandard)
    return static_cast<int>(SendMessage(WindowHandle(), LB_GETITEMHEIGHT, 0, 0));
  return FItemHeight;
}

void TCustomListBox::SetItemHeight(int Value) {
  // Zero and negative heights are ignored and the old one stays.
  if (Value <= 0 || Value == FItemHeight) return;
  FItemHeight = Value;
  if (HandleAllocated()) RecreateWnd();
}

void TCustomListBox::SetStyle(TListBoxStyle Value) {
  if (Value == FStyle) return;
  FStyle = Value;
  if (HandleAllocated()) RecreateWnd();
}

void TCustomListBox::SetSorted(bool Value) {
  if (Value == FSorted) return;
  FSorted = Value;
  // LBS_SORT is fixed at creation. Adding the saved strings to the new window does the sorting: b,
  // a becomes a, b. Switching it off keeps the order the items have by then.
  if (HandleAllocated()) RecreateWnd();
}

void TCustomListBox::SetIntegralHeight(bool Value) {
  if (Value == FIntegralHeight) return;
  FIntegralHeight = Value;
  if (HandleAllocated()) RecreateWnd();
}

TRect TCustomListBox::ItemRect(int Index) {
  TRect R;
  const int Count = FItems->Count();
  if (Index == 0 || Index < Count) {
    SendMessage(Handle(), LB_GETITEMRECT, AsWParam(Index), reinterpret_cast<LPARAM>(&R));
  } else if (Index == Count) {
    // The place after the last item, for a caller that appends.
    SendMessage(Handle(), LB_GETITEMRECT, AsWParam(Index - 1), reinterpret_cast<LPARAM>(&R));
    // With three items of height 16 and the list at its top, index 3 takes item 2's rectangle, 32
    // to 48, and moves it down to 48 to 64.
    OffsetRect(R, 0, R.Height());
  }
  return R;
}

int TCustomListBox::ItemAtPos(TPoint Pos, bool Existing) {
  const TRect Client = GetClientRect();
  // Tested first because LB_ITEMFROMPOINT answers with the nearest item even for a point outside.
  if (!PtInRect(Client, Pos)) return -1;
  const auto Hit = static_cast<std::uintptr_t>(SendMessage(Handle(), LB_ITEMFROMPOINT, 0, PointToLParam(Pos)));
  if (HIWORD(Hit) == 0) return LOWORD(Hit);
  // With three items, a point below the last gives 3 unless Existing, the same index for which
  // ItemRect returns the place to append.
  return Existing ? -1 : FItems->Count();
}

void TCustomListBox::Dispatch(TMessage& M) {
  switch (M.Msg) {
  case CN_COMMAND: CNCommand(M); return;
  case CN_DRAWITEM: CNDrawItem(M); return;
  case CN_MEASUREITEM: CNMeasureItem(M); return;
  case CN_CTLCOLORLISTBOX: M.Result = AnswerControlColors(*this, FColorBrush, M.WParam); return;
  // The border is chosen when the window is made.
  case CM_CTL3DCHANGED:
    RecreateWnd();
    TWinControl::Dispatch(M);
    return;
  default: TWinControl::Dispatch(M);
  }
}

void TCustomListBox::CNCommand(TMessage& M) {
  switch (HIWORD(M.WParam)) {
  case LBN_SELCHANGE: Click(); break;
  case LBN_DBLCLK: DblClick(); break;
  default: break;
  }
}

TOwnerDrawState TCustomListBox::ItemDrawState(UINT ItemState) {
  // The states' order is the ODS_* bits' (ODS_SELECTED .. ODS_FOCUS); any
  // higher bit has no state here.
  static_assert(ODS_SELECTED == 1u << odSelected && ODS_FOCUS == 1u << odFocused);
  // The mask keeps the five states of the set: 0x111 becomes 0x11, which is odSelected with
  // odFocused.
  return TOwnerDrawState::FromRaw(static_cast<std::uint8_t>(ItemState & 0x1F));
}

// Runs before each item because the canvas is shared: otherwise the highlight colours of a
// selected item would carry over to the next one drawn.
void TCustomListBox::PrepareItemCanvas() {
  FCanvas->SetFont(GetFont());
  FCanvas->GetBrush()->SetColor(GetColor());
}

void TCustomListBox::HighlightItemCanvas() {
  FCanvas->GetBrush()->SetColor(clHighlight);
  FCanvas->GetFont()->SetColor(clHighlightText);
}

void TCustomListBox::CNDrawItem(TMessage& M) {
  const auto& D = *reinterpret_cast<const DRAWITEMSTRUCT*>(M.LParam);
  const TOwnerDrawState State = ItemDrawState(D.itemState);
  // OnDrawItem may free the list, canvas and all.
  TCanvasDCGuard Lent(*FCanvas, D.hDC, AliveToken());
  PrepareItemCanvas();
  // Set before the handler runs, so the message counts as answered even on the early return below.
  M.Result = 1;
  // ODI_NONE comes when the list has no item to draw, as when an empty list gets the focus; then
  // only the focus rectangle is considered.
  const int Index = D.itemID == ODI_NONE ? -1 : static_cast<int>(D.itemID);
  if (Index >= 0) {
    if (State.Contains(odSelected)) HighlightItemCanvas();
    DrawItem(Index, D.rcItem, State);
    // Nothing of this object may be touched once the handler has freed it, so the focus rectangle
    // is left out.
    if (Lent.OwnerGone()) return;
  }
  // Drawn after the item, whose background fill would otherwise cover it.
  if (State.Contains(odFocused)) FCanvas->DrawFocusRect(D.rcItem);
}

// An assigned handler replaces the whole default drawing, background included. It finds the canvas
// already set to the item's font and colours.
void TCustomListBox::DrawItem(int Index, TRect Rect, TOwnerDrawState State) {
  if (FOnDrawItem) {
    FOnDrawItem(this, Index, Rect, State);
    return;
  }
  FCanvas->FillRect(Rect);
  FCanvas->TextOut(Rect.Left + 2, Rect.Top, FItems->Strings(Index));
}

void TCustomListBox::CNMeasureItem(TMessage& M) {
  auto& Info = *reinterpret_cast<MEASUREITEMSTRUCT*>(M.LParam);
  // The stored height is the starting value, so without a handler, or with one that leaves Height
  // alone, the item gets FItemHeight. A handler that sets 30 gives that item 30.
  int Height = FItemHeight;
  if (FStyle == lbOwnerDrawVariable) MeasureItem(static_cast<int>(Info.itemID), Height);
  Info.itemHeight = static_cast<UINT>(Height);
  M.Result = 1;
}

void TCustomListBox::MeasureItem(int Index, int& Height) {
  if (FOnMeasureItem) FOnMeasureItem(this, Index, Height);
}

} // namespace platform
