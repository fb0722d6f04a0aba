#pragma once
// The items of a native list box: a text (unless the list keeps data
// only), a data value and a height each. Pure state: no window, no drawing.
//
// The texts are the store; data and heights are columns beside it that
// hold one value while all items share it (TUniformColumn): a plain list
// of texts, or a variable-height one whose items measure alike, then
// writes and moves only its texts as it grows.

#include "platform/core/GapVector.h"
#include "platform/core/UniformColumn.h"
#include "platform/window/WinTypes.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class TListBoxModel {
public:
  // An item on its way in.
  struct TItem {
    std::string Text;
    LONG_PTR Data = 0;
  };

  int Count() const { return static_cast<int>(FTexts.size()); }
  bool Valid(int Index) const { return Index >= 0 && Index < Count(); }
  const std::string& Text(int Index) const { return FTexts[At(Index)]; }
  LONG_PTR Data(int Index) const { return FData[At(Index)]; }
  void SetData(int Index, LONG_PTR Data) { FData.Set(At(Index), Data); }
  int Height(int Index) const { return FHeights[At(Index)]; }
  void SetHeight(int Index, int Height) { FHeights.Set(At(Index), Height); }

  // Sorted: the place after the last item that is not greater, ignoring
  // letter case. Returns the index.
  int Add(TItem Item, int Height, bool Sorted);
  // An item made in its place after the last; returns its index.
  int Append(std::string_view Text, LONG_PTR Data, int Height);
  // Index -1 appends; past the end is refused (-1).
  int Insert(int Index, TItem Item, int Height);
  // Count items at once, item I made by Make(I), in their order, each of
  // height Height; the same answers as Insert.
  template <class TMake>
  int InsertMade(int Index, int Count, int Height, TMake Make);
  void Delete(int Index);
  void Clear();
  // New items are empty, surplus ones dropped from the end.
  void Resize(int Count, int Height);

  // The first item after Start (-1: from the top), going round to the
  // items before it, whose text begins with Prefix (or equals it),
  // ignoring letter case; -1 when none.
  int FindPrefix(int Start, std::string_view Prefix) const;
  int FindExact(int Start, std::string_view Text) const;
  // The same for a list that keeps data only: the data equals Data.
  int FindData(int Start, LONG_PTR Data) const;

  static int CompareText(std::string_view A, std::string_view B);

private:
  static std::size_t At(int Index) { return static_cast<std::size_t>(Index); }
  template <class Match>
  int FindFrom(int Start, Match M) const;
  // The data and height of one new item at Index, its text placed.
  void Placed(int Index, LONG_PTR Data, int Height) {
    FData.Insert(At(Index), 1, Data);
    FHeights.Insert(At(Index), 1, Height);
  }

  TGapVector<std::string> FTexts;
  TUniformColumn<LONG_PTR> FData;
  TUniformColumn<int> FHeights;
};

template <class TMake>
int TListBoxModel::InsertMade(int Index, int N, int Height, TMake Make) {
  if (Index == -1) Index = Count();
  if (Index < 0 || Index > Count()) return -1;
  if (N <= 0) return Index;
  std::vector<std::string>& All = FTexts.Compact();
  const std::size_t First = At(Index);
  const bool Appended = First == All.size();
  if (Appended) {
    // The common case: each text made in its place.
    if (All.capacity() < All.size() + At(N)) All.reserve(std::max(All.size() + At(N), 2 * All.capacity()));
  } else {
    // Room made once for all of them, then filled.
    All.insert(All.begin() + Index, At(N), std::string());
  }
  FHeights.Insert(First, At(N), Height);
  for (int I = 0; I < N; ++I) {
    TItem Item = Make(I);
    if (Appended)
      All.push_back(std::move(Item.Text));
    else
      All[First + At(I)] = std::move(Item.Text);
    // Each datum at its place: the column stays one value while they agree.
    FData.Insert(First + At(I), 1, Item.Data);
  }
  return Index;
}

} // namespace platform
