#include "platform/window/native/ListBoxModel.h"

#include <algorithm>
#include <cctype>

namespace platform {
namespace {

char Upper(char C) { return static_cast<char>(std::toupper(static_cast<unsigned char>(C))); }

bool StartsWith(std::string_view Text, std::string_view Prefix) {
  if (Prefix.size() > Text.size()) return false;
  return std::equal(Prefix.begin(), Prefix.end(), Text.begin(), [](char A, char B) { return Upper(A) == Upper(B); });
}

} // namespace

int TListBoxModel::CompareText(std::string_view A, std::string_view B) {
  const std::size_t N = std::min(A.size(), B.size());
  for (std::size_t I = 0; I < N; ++I) {
    const int D = static_cast<unsigned char>(Upper(A[I])) - static_cast<unsigned char>(Upper(B[I]));
    if (D) return D;
  }
  return A.size() < B.size() ? -1 : (A.size() > B.size() ? 1 : 0);
}

int TListBoxModel::Add(TItem Item, bool Sorted) {
  std::vector<TItem>& Items = FItems.Compact();
  auto At = Items.end();
  if (Sorted)
    At = std::upper_bound(Items.begin(), Items.end(), Item,
                          [](const TItem& A, const TItem& B) { return CompareText(A.Text, B.Text) < 0; });
  const auto Index = At - Items.begin();
  if (At == Items.end())
    Items.push_back(std::move(Item)); // adding at the end, the common case, without insert's shuffle
  else
    Items.insert(At, std::move(Item));
  return static_cast<int>(Index);
}

int TListBoxModel::Append(std::string_view Text, LONG_PTR Data, int Height) {
  std::vector<TItem>& Items = FItems.Compact();
  TItem& Item = Items.emplace_back();
  Item.Text.assign(Text);
  Item.Data = Data;
  Item.Height = Height;
  return static_cast<int>(Items.size()) - 1;
}

int TListBoxModel::Insert(int Index, TItem Item) {
  if (Index == -1) Index = Count();
  if (Index < 0 || Index > Count()) return -1;
  FItems.Insert(static_cast<std::size_t>(Index), std::move(Item));
  return Index;
}

template <class Match>
int TListBoxModel::FindFrom(int Start, Match M) const {
  const int N = Count();
  if (N == 0) return -1;
  const int First = (Start < 0 || Start >= N) ? 0 : Start + 1;
  for (int K = 0; K < N; ++K) {
    const int I = (First + K) % N;
    if (M(FItems[static_cast<std::size_t>(I)])) return I;
  }
  return -1;
}

int TListBoxModel::FindPrefix(int Start, std::string_view Prefix) const {
  return FindFrom(Start, [&](const TItem& I) { return StartsWith(I.Text, Prefix); });
}

int TListBoxModel::FindExact(int Start, std::string_view Text) const {
  return FindFrom(Start, [&](const TItem& I) { return CompareText(I.Text, Text) == 0; });
}

int TListBoxModel::FindData(int Start, LONG_PTR Data) const {
  return FindFrom(Start, [&](const TItem& I) { return I.Data == Data; });
}

} // namespace platform
