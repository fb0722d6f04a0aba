#pragma once
// TList: a list of untyped pointers. The list owns none of them.
// A bad index raises EListError "List index out of bounds (<index>)".

#include "platform/core/Persistent.h"

#include <vector>

namespace platform {

// Returns <0, 0 or >0 as Item1 sorts before, with or after Item2.
using TListSortCompare = int (*)(void* Item1, void* Item2);

class TList : public TObject {
public:
  TList() = default;
  ~TList() override;

  int Add(void* Item);
  void Insert(int Index, void* Item);
  void Delete(int Index);
  // Deletes the first occurrence of Item and returns its former index, or -1.
  int Remove(void* Item);
  int IndexOf(const void* Item) const;
  void Clear();

  int Count() const { return static_cast<int>(FItems.size()); }
  // Grows with nullptr items or shrinks from the end.
  void SetCount(int NewCount);

  void* Items(int Index) const {
    CheckIndex(Index);
    return FItems[static_cast<std::size_t>(Index)];
  }
  void SetItem(int Index, void* Item) {
    CheckIndex(Index);
    FItems[static_cast<std::size_t>(Index)] = Item;
  }

  // Takes the item at CurIndex out and puts it back at NewIndex.
  void Move(int CurIndex, int NewIndex);
  void Exchange(int Index1, int Index2);
  void* First() const { return Items(0); }
  void* Last() const { return Items(Count() - 1); }

  int Capacity() const { return static_cast<int>(FItems.capacity()); }
  // Raises EListError "List capacity out of bounds (<n>)" below Count.
  void SetCapacity(int NewCapacity);

  // A stable sort: items that compare equal keep their order.
  void Sort(TListSortCompare Compare);

  // Direct access for loops that must be fast.
  void* const* List() const { return FItems.data(); }

private:
  void CheckIndex(int Index) const {
    if (Index < 0 || Index >= Count()) RaiseIndexError(Index);
  }
  [[noreturn]] static void RaiseIndexError(int Index);

  std::vector<void*> FItems;
};

} // namespace platform
