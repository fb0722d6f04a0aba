// TUniList: the item records, their accessors, the outline operations and
// the bookkeeping that keeps one record per native item.
#include "unilist/UniList.h"

#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/SysConst.h"
#include "platform/window/Dispatch.h"
#include "platform/window/Messages.h"
#include "platform/window/native/ListBoxConsts.h"

#include <algorithm>
#include <memory>

namespace UniList {

using namespace platform;

namespace {

[[noreturn]] void RaiseListIndexError(int Index) { throw EListError(Format(SListIndexError.Load(), {Index})); }

} // namespace

// ---- records ---------------------------------------------------------------

TItemInfo& TUniList::Record(int Index) {
  if (Index < 0 || Index >= Count()) RaiseListIndexError(Index);
  return FItemInfos[static_cast<std::size_t>(Index)];
}

const TItemInfo& TUniList::Record(int Index) const {
  if (Index < 0 || Index >= Count()) RaiseListIndexError(Index);
  return FItemInfos[static_cast<std::size_t>(Index)];
}

TItemInfo TUniList::GetItemInfo(int Index) const { return Record(Index); }

void TUniList::SetItemInfo(int Index, TItemInfo Value) {
  TItemInfo& Stored = Record(Index);
  if (Stored == Value) return;
  Stored = Value;
  InvalidateCheck(Index);
}

void TUniList::SetItemState(int Index, TUniItemStates Value) {
  TItemInfo Info = Record(Index);
  Info.States = Value;
  SetItemInfo(Index, Info);
}

void TUniList::SetCheckState(int Index, TCheckBoxState Value) {
  TItemInfo Info = Record(Index);
  if (FListStyle == lsRadioButton) CheckAll(cbUnchecked);
  Info = Record(Index);
  Info.CheckState = Value;
  SetItemInfo(Index, Info);
}

void TUniList::SetStateFlag(int Index, TUniItemState Flag, bool Value) {
  TItemInfo Info = Record(Index);
  if (Value)
    Info.States.Include(Flag);
  else
    Info.States.Exclude(Flag);
  SetItemInfo(Index, Info);
}

// ---- outline ---------------------------------------------------------------

void TUniList::ExpandItem(int Index, TItemInfo ItemInfo) {
  if (FOnExpand) FOnExpand(this, Index, ItemInfo);
}

void TUniList::CollapseItem(int Index, TItemInfo ItemInfo) {
  if (FOnCollapse) FOnCollapse(this, Index, ItemInfo);
}

// The position of an item while a hook runs: the hook may add and delete
// items (a sorted list puts its additions anywhere, before the item too),
// so the records' bookkeeping moves it along; -1 once the item is gone.
class TUniList::TFollowedIndex {
public:
  TFollowedIndex(TUniList& List, int Index) : FList(List), FAlive(List.AliveToken()), FIndex(Index) {
    FList.FFollowed.push_back(&FIndex);
  }
  ~TFollowedIndex() {
    if (FAlive.expired()) return;
    auto& F = FList.FFollowed;
    F.erase(std::find(F.begin(), F.end(), &FIndex));
  }
  TFollowedIndex(const TFollowedIndex&) = delete;
  TFollowedIndex& operator=(const TFollowedIndex&) = delete;
  int Get() const { return FIndex; }

private:
  TUniList& FList;
  std::weak_ptr<TControl*> FAlive;
  int FIndex;
};

void TUniList::Expand(int Index) {
  const TItemInfo First = Record(Index);
  if (First.States.Contains(isDisabled) || !IsCollapsedExpandable(First.States)) return;
  const int Before = Count();
  TItemInfo R = Record(Index);
  auto Alive = AliveToken();
  // Closed also when a hook raises, unless a hook freed the list.
  TStringsUpdate Update(*GetItems(), AliveToken());
  TFollowedIndex Item(*this, Index);
  ExpandItem(Index, R);
  if (Alive.expired()) return; // the hook freed the list
  const int At = Item.Get();
  const int Added = Count() - Before;
  if (At < 0 || Added <= 0) return;
  // The record read before the hook wins over any change the hook made.
  R.States.Include(isExpanded);
  SetItemInfo(At, R);
  const auto ChildLevel = static_cast<std::uint8_t>(R.Level + 1);
  for (int J = At + 1; J <= At + Added && J < Count(); ++J) Record(J).Level = ChildLevel;
}

void TUniList::Collapse(int Index) {
  TItemInfo R = Record(Index);
  if (R.States.Contains(isDisabled) || !IsCollapsible(R.States)) return;
  auto Alive = AliveToken();
  TStringsUpdate Update(*GetItems(), AliveToken());
  TFollowedIndex Item(*this, Index);
  CollapseItem(Index, R);
  if (Alive.expired()) return;
  const int At = Item.Get();
  if (At < 0) return; // the hook deleted the item itself
  R.States.Exclude(isExpanded);
  SetItemInfo(At, R);
  while (At + 1 < Count() && Record(At + 1).Level > R.Level) GetItems()->Delete(At + 1);
}

void TUniList::ToggleExpand(int Index) {
  if (GetExpanded(Index))
    Collapse(Index);
  else
    Expand(Index);
}

void TUniList::ExpandAll() {
  auto Alive = AliveToken();
  TStringsUpdate Update(*GetItems(), AliveToken());
  // Children land below I and are visited later in the same walk.
  for (int I = 0; I < Count(); ++I) {
    Expand(I);
    if (Alive.expired()) return;
  }
}

void TUniList::CollapseAll() {
  auto Alive = AliveToken();
  TStringsUpdate Update(*GetItems(), AliveToken());
  // Backwards, so descendants collapse (and report) before their ancestors.
  for (int I = Count() - 1; I >= 0; --I) {
    if (I >= Count()) continue; // a handler may have shortened the list
    Collapse(I);
    if (Alive.expired()) return;
  }
}

int TUniList::ParentIndex(int Index) const {
  const int Level = Record(Index).Level;
  if (Level == 0) return -1;
  for (int J = Index; J >= 0; --J)
    if (FItemInfos[static_cast<std::size_t>(J)].Level == Level - 1) return J;
  return -1;
}

// ---- the item messages -----------------------------------------------------

void TUniList::ItemMessage(TMessage& M) {
  // Measuring a new item raises OnMeasureItem, which may free the list.
  const TLiveGuard Alive(*this);
  TListBox::WndProc(M);
  if (Alive.Expired()) return;
  const auto Result = static_cast<std::intptr_t>(M.Result);
  if (Result == LB_ERR) RaiseListIndexError(static_cast<int>(static_cast<std::intptr_t>(M.WParam)));
  if (Result == LB_ERRSPACE) throw EListError("Not enough memory for the list's items");
  switch (M.Msg) {
  case LB_ADDSTRING:
  case LB_INSERTSTRING:
  case LB_ADDFILE: ItemAdded(static_cast<int>(Result)); break;
  case LB_INSERTITEMS:
    ItemsAdded(static_cast<int>(Result), reinterpret_cast<const TListBoxItemsIn*>(M.LParam)->Count);
    break;
  case LB_DELETESTRING: {
    const auto At = static_cast<std::intptr_t>(M.WParam);
    if (At >= 0 && At < Count()) {
      FItemInfos.Erase(static_cast<std::size_t>(At));
      for (int* F : FFollowed)
        if (*F == At)
          *F = -1;
        else if (*F > At)
          --*F;
    }
    break;
  }
  case LB_RESETCONTENT:
    if (FRestoreIndex < 0) DropRecords();
    break;
  case LB_SETCOUNT:
    FItemInfos.resize(static_cast<std::size_t>(M.WParam));
    for (int* F : FFollowed) *F = -1;
    break;
  case LB_DIR:
  case WM_SETTEXT: ResetRecordsToNativeCount(); break;
  default: break;
  }
}

void TUniList::ItemAdded(int Position) {
  const int Size = Count();
  const int P = std::clamp(Position, 0, FRestoreIndex >= 0 ? std::max(Size - 1, 0) : Size);
  if (FRestoreIndex < 0 || FRestoreIndex >= Size) {
    FRestoreIndex = -1;
    FItemInfos.Insert(static_cast<std::size_t>(P), TItemInfo{});
    for (int* F : FFollowed)
      if (*F >= P) ++*F;
    return;
  }
  // Re-adding after a recreation: the next saved record goes where the
  // native list put its item (a sorted list may place it earlier).
  const auto Begin = FItemInfos.Compact().begin();
  if (P < FRestoreIndex)
    std::rotate(Begin + P, Begin + FRestoreIndex, Begin + FRestoreIndex + 1);
  else if (P > FRestoreIndex)
    std::rotate(Begin + FRestoreIndex, Begin + FRestoreIndex + 1, Begin + P + 1);
  if (++FRestoreIndex == Size) FRestoreIndex = -1;
}

void TUniList::ItemsAdded(int Position, int Added) {
  if (FRestoreIndex >= 0) {
    // Amid re-adding after a recreation: as that many single additions.
    for (int K = 0; K < Added; ++K) ItemAdded(Position + K);
    return;
  }
  const int P = std::clamp(Position, 0, Count());
  std::vector<TItemInfo>& Records = FItemInfos.Compact();
  Records.insert(Records.begin() + P, static_cast<std::size_t>(Added), TItemInfo{});
  for (int* F : FFollowed)
    if (*F >= P) *F += Added;
}

// ---- many items at once ----------------------------------------------------

void TUniList::InsertItems(int Index, const std::vector<TNewItem>& Items) {
  const auto N = Items.size();
  // Taken for the call: a nested batch (from a handler) makes its own.
  std::vector<TListBoxItem> Native = std::move(FBatch);
  Native.clear();
  for (const TNewItem& Item : Items) Native.push_back({Item.Text, reinterpret_cast<LONG_PTR>(Item.Object)});
  const TListBoxItemsIn In{static_cast<int>(N), Native.data()};
  auto Alive = AliveToken();
  const auto At = static_cast<std::intptr_t>(SendMessage(
      Handle(), LB_INSERTITEMS, static_cast<WPARAM>(static_cast<std::intptr_t>(Index)), reinterpret_cast<LPARAM>(&In)));
  if (Alive.expired()) return; // a measuring handler freed the list
  FBatch = std::move(Native);
  // The records came in with the items (ItemMessage): set them directly,
  // as the native list redraws every item anyway.
  for (std::size_t I = 0; I < N; ++I) Record(static_cast<int>(At) + static_cast<int>(I)) = Items[I].Info;
}

void TUniList::ItemObjects(std::vector<TObject*>& Into) const {
  HWND Wnd = const_cast<TUniList*>(this)->Handle();
  std::vector<LONG_PTR> Data = std::move(FReadBatch);
  Data.resize(static_cast<std::size_t>(std::max<LRESULT>(SendMessage(Wnd, LB_GETCOUNT, 0, 0), 0)));
  TListBoxItemsOut Out{static_cast<int>(Data.size()), nullptr, Data.data()};
  Data.resize(
      static_cast<std::size_t>(std::max<LRESULT>(SendMessage(Wnd, LB_GETITEMS, 0, reinterpret_cast<LPARAM>(&Out)), 0)));
  Into.resize(Data.size());
  for (std::size_t I = 0; I < Data.size(); ++I) Into[I] = reinterpret_cast<TObject*>(Data[I]);
  FReadBatch = std::move(Data);
}

void TUniList::ItemTextViews(std::vector<std::string_view>& Into) const {
  HWND Wnd = const_cast<TUniList*>(this)->Handle();
  Into.resize(static_cast<std::size_t>(std::max<LRESULT>(SendMessage(Wnd, LB_GETCOUNT, 0, 0), 0)));
  TListBoxItemsOut Out{static_cast<int>(Into.size()), Into.data(), nullptr};
  Into.resize(
      static_cast<std::size_t>(std::max<LRESULT>(SendMessage(Wnd, LB_GETITEMS, 0, reinterpret_cast<LPARAM>(&Out)), 0)));
}

void TUniList::DropRecords() {
  FItemInfos.clear();
  for (int* F : FFollowed) *F = -1;
}

void TUniList::ResetRecordsToNativeCount() {
  DropRecords();
  const auto N = static_cast<std::intptr_t>(Perform(LB_GETCOUNT, 0, 0));
  FItemInfos.resize(static_cast<std::size_t>(std::max<std::intptr_t>(N, 0)));
}

void TUniList::DestroyWnd() {
  FRestoreIndex = Count() > 0 ? 0 : -1;
  TListBox::DestroyWnd();
}

} // namespace UniList
