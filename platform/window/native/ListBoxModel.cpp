/*
 * Keeps a list box's items in three parallel stores, for texts, data values and heights, and
 * changes them together so that one index names the same item in each. Adding and inserting place
 * the text first and then call Placed for the other two. The searches share FindFrom, which
 * supplies the wrap-round order while each caller supplies the test. Delete checks no index, so
 * callers validate it first.
 */
#include "platform/window/native/ListBoxModel.h"

#include <algorithm>
#include <cctype>

namespace platform {
namespace {

// std::toupper is undefined for negative values other than EOF, so a char above 0x7F must pass
// through unsigned char.
char Upper(char C) { return static_cast<char>(std::toupper(static_cast<unsigned char>(C))); }

bool StartsWith(std::string_view Text, std::string_view Prefix) {
  if (Prefix.size() > Text.size()) return false;
  return std::equal(Prefix.begin(), Prefix.end(), Text.begin(), [](char A, char B) { return Upper(A) == Upper(B); });
}

} // namespace

// Returns a negative, zero or positive number. When one text begins the other, the shorter comes
// first: "ab" against "ABC" gives -1.
int TListBoxModel::CompareText(std::string_view A, std::string_view B) {
  const std::size_t N = std::min(A.size(), B.size());
  for (std::size_t I = 0; I < N; ++I) {
    const int D = static_cast<unsigned char>(Upper(A[I])) - static_cast<unsigned char>(Upper(B[I]));
    if (D) return D;
  }
  return A.size() < B.size() ? -1 : (A.size() > B.size() ? 1 : 0);
}

void TListBoxModel::Delete(int Index) {
  FTexts.Erase(At(Index));
  FData.Erase(At(Index));
  FHeights.Erase(At(Index));
}

void TListBoxModel::Clear() {
  FTexts.clear();
  FData.clear();
  FHeights.clear();
}

void TListBoxModel::Resize(int N, int Height) {
  FTexts.resize(At(N));
  FData.resize(At(N), 0);
  FHeights.resize(At(N), Height);
}

int TListBoxModel::Add(TItem Item, int Height, bool Sorted) {
  std::vector<std::string>& Texts = FTexts.Compact();
  auto Where = Texts.end();
  if (Sorted)
    Where = std::upper_bound(Texts.begin(), Texts.end(), Item.Text,
                             [](const std::string& A, const std::string& B) { return CompareText(A, B) < 0; });
  // Taken before the insertion, which may invalidate Where. Adding "b" to "a", "B", "c" gives 2,
  // behind its equal.
  const auto Index = static_cast<int>(Where - Texts.begin());
  if (Where == Texts.end())
    Texts.push_back(std::move(Item.Text)); // adding at the end, the common case, without insert's shuffle
  else
    Texts.insert(Where, std::move(Item.Text));
  Placed(Index, Item.Data, Height);
  return Index;
}

int TListBoxModel::Append(std::string_view Text, LONG_PTR Data, int Height) {
  FTexts.Compact().emplace_back(Text);
  const int Index = Count() - 1;
  Placed(Index, Data, Height);
  return Index;
}

int TListBoxModel::Insert(int Index, TItem Item, int Height) {
  if (Index == -1) Index = Count();
  if (Index < 0 || Index > Count()) return -1;
  FTexts.Insert(At(Index), std::move(Item.Text));
  Placed(Index, Item.Data, Height);
  return Index;
}

template <class Match>
int TListBoxModel::FindFrom(int Start, Match M) const {
  const int N = Count();
  if (N == 0) return -1;
  // Start itself is tried last: with four items and Start 2 the order is 3, 0, 1, 2.
  const int First = (Start < 0 || Start >= N) ? 0 : Start + 1;
  for (int K = 0; K < N; ++K) {
    const int I = (First + K) % N;
    if (M(I)) return I;
  }
  return -1;
}

int TListBoxModel::FindPrefix(int Start, std::string_view Prefix) const {
  return FindFrom(Start, [&](int I) { return StartsWith(Text(I), Prefix); });
}

int TListBoxModel::FindExact(int Start, std::string_view Text) const {
  return FindFrom(Start, [&](int I) { return CompareText(FTexts[At(I)], Text) == 0; });
}

int TListBoxModel::FindData(int Start, LONG_PTR Data) const {
  return FindFrom(Start, [&](int I) { return FData[At(I)] == Data; });
}

} // namespace platform
