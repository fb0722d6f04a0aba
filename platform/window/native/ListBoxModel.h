#pragma once
// The items of a native list box: a text (unless the list keeps data
// only), a data value and, in a variable-height list, a height each. Pure
// state: no window, no drawing.

#include "platform/core/GapVector.h"
#include "platform/window/WinTypes.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class TListBoxModel {
public:
  struct TItem {
    std::string Text;
    LONG_PTR Data = 0;
    int Height = 0;
  };

  int Count() const { return static_cast<int>(FItems.size()); }
  bool Valid(int Index) const { return Index >= 0 && Index < Count(); }
  const TItem& Item(int Index) const { return FItems[static_cast<std::size_t>(Index)]; }
  TItem& Item(int Index) { return FItems[static_cast<std::size_t>(Index)]; }

  // Sorted: the place after the last item that is not greater, ignoring
  // letter case. Returns the index.
  int Add(TItem Item, bool Sorted);
  // An item made in its place after the last; returns its index.
  int Append(std::string_view Text, LONG_PTR Data, int Height);
  // Index -1 appends; past the end is refused (-1).
  int Insert(int Index, TItem Item);
  // Count items at once, item I made by Make(I), in their order; the same
  // answers as Insert.
  template <class TMake>
  int InsertMade(int Index, int Count, TMake Make);
  void Delete(int Index) { FItems.Erase(static_cast<std::size_t>(Index)); }
  void Clear() { FItems.clear(); }
  // New items are empty, surplus ones dropped from the end.
  void Resize(int Count, int Height) { FItems.resize(static_cast<std::size_t>(Count), TItem{{}, 0, Height}); }

  // The first item after Start (-1: from the top), going round to the
  // items before it, whose text begins with Prefix (or equals it),
  // ignoring letter case; -1 when none.
  int FindPrefix(int Start, std::string_view Prefix) const;
  int FindExact(int Start, std::string_view Text) const;
  // The same for a list that keeps data only: the data equals Data.
  int FindData(int Start, LONG_PTR Data) const;

  static int CompareText(std::string_view A, std::string_view B);

private:
  template <class Match>
  int FindFrom(int Start, Match M) const;

  TGapVector<TItem> FItems;
};

template <class TMake>
int TListBoxModel::InsertMade(int Index, int N, TMake Make) {
  if (Index == -1) Index = Count();
  if (Index < 0 || Index > Count()) return -1;
  std::vector<TItem>& All = FItems.Compact();
  const auto At = static_cast<std::size_t>(Index);
  if (At == All.size()) {
    // Appended, the common case: each item made in its place.
    if (All.capacity() < All.size() + static_cast<std::size_t>(N))
      All.reserve(std::max(All.size() + static_cast<std::size_t>(N), 2 * All.capacity()));
    for (int I = 0; I < N; ++I) All.push_back(Make(I));
  } else {
    // Room made once for all of them, then filled.
    All.insert(All.begin() + Index, static_cast<std::size_t>(N), TItem{});
    for (int I = 0; I < N; ++I) All[At + static_cast<std::size_t>(I)] = Make(I);
  }
  return Index;
}

} // namespace platform
