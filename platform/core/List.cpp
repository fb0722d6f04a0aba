/*
 * Keeps untyped pointers in a std::vector and adds the checks a vector lacks. Methods that take an
 * index test it before they form an iterator from it, since one outside the vector would be
 * undefined behaviour, and RaiseIndexError is their common way out. Remove builds on IndexOf and
 * Delete.
 */
#include "platform/core/List.h"

#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/SysConst.h"

#include <algorithm>

namespace platform {

TList::~TList() = default;

void TList::RaiseIndexError(int Index) { throw EListError(Format(SListIndexError.Load(), {Index})); }

int TList::Add(void* Item) {
  FItems.push_back(Item);
  return Count() - 1;
}

void TList::Insert(int Index, void* Item) {
  // Count() itself is accepted here, unlike in CheckIndex, and appends the item.
  if (Index < 0 || Index > Count()) RaiseIndexError(Index);
  FItems.insert(FItems.begin() + Index, Item);
}

void TList::Delete(int Index) {
  CheckIndex(Index);
  FItems.erase(FItems.begin() + Index);
}

int TList::Remove(void* Item) {
  int Index = IndexOf(Item);
  if (Index >= 0) Delete(Index);
  return Index;
}

int TList::IndexOf(const void* Item) const {
  auto It = std::find(FItems.begin(), FItems.end(), Item);
  return It == FItems.end() ? -1 : static_cast<int>(It - FItems.begin());
}

void TList::Clear() {
  FItems.clear();
  FItems.shrink_to_fit();
}

void TList::SetCount(int NewCount) {
  if (NewCount < 0) throw EListError(Format(SListCapacityError.Load(), {NewCount}));
  FItems.resize(static_cast<std::size_t>(NewCount), nullptr);
}

void TList::Move(int CurIndex, int NewIndex) {
  if (CurIndex == NewIndex) return;
  CheckIndex(CurIndex);
  CheckIndex(NewIndex);
  // With A B C D, Move(0, 2) rotates the first three items and gives B C A D.
  auto Cur = FItems.begin() + CurIndex;
  auto New = FItems.begin() + NewIndex;
  // A rotation moves the item without a second pass over the tail.
  if (CurIndex < NewIndex)
    std::rotate(Cur, Cur + 1, New + 1);
  else
    std::rotate(New, Cur, Cur + 1);
}

void TList::Exchange(int Index1, int Index2) {
  CheckIndex(Index1);
  CheckIndex(Index2);
  std::swap(FItems[static_cast<std::size_t>(Index1)], FItems[static_cast<std::size_t>(Index2)]);
}

void TList::SetCapacity(int NewCapacity) {
  if (NewCapacity < Count()) throw EListError(Format(SListCapacityError.Load(), {NewCapacity}));
  if (NewCapacity > Capacity()) {
    FItems.reserve(static_cast<std::size_t>(NewCapacity));
  } else if (NewCapacity < Capacity()) {
    // reserve never shrinks a vector, so a smaller capacity needs a new vector filled with the
    // items and swapped in.
    std::vector<void*> Fitted;
    Fitted.reserve(static_cast<std::size_t>(NewCapacity));
    Fitted.assign(FItems.begin(), FItems.end());
    FItems.swap(Fitted);
  }
}

void TList::Sort(TListSortCompare Compare) {
  if (!Compare) return;
  // The sort needs a strict order: items that compare equal must answer false both ways round,
  // which "< 0" gives.
  std::stable_sort(FItems.begin(), FItems.end(), [Compare](void* A, void* B) { return Compare(A, B) < 0; });
}

} // namespace platform
