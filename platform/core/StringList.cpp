/*
 * Holds strings and their object pointers in one vector and reports edits to the two event
 * handlers. An edit checks its arguments first, then calls Changing, alters the vector and calls
 * Changed, so a refused edit raises no event. In an update bracket FChangePending remembers that
 * something changed, and SetUpdateState sends the delayed notice when the base class closes the
 * bracket. While FSorted is set, lookups and insertions rely on the vector being ordered by
 * CompareStrings.
 */
#include "platform/core/StringList.h"

#include "platform/core/Exceptions.h"
#include "platform/core/Published.h"
#include "platform/core/SysConst.h"

#include <algorithm>

namespace platform {

TStringList::~TStringList() = default;

const TClassInfo& TStringList::ClassInfo() { return ClassInfoOf<TStringList, TStrings>("TStringList"); }

void TStringList::CheckUnsorted() const {
  if (FSorted) throw EStringListError(SSortedListError.Load());
}

// Three Adds in one bracket call OnChanging once, before the first. The flag is set ahead of the
// handler, so an edit made by the handler does not raise the event again.
void TStringList::Changing() {
  if (UpdateCount() > 0) {
    if (FChangePending) return;
    FChangePending = true;
  }
  if (FOnChanging) FOnChanging(this);
}

void TStringList::Changed() {
  // Inside a bracket the notice waits for the outermost EndUpdate.
  if (UpdateCount() == 0 && FOnChange) FOnChange(this);
}

void TStringList::SetUpdateState(bool Updating) {
  if (Updating || !FChangePending) return;
  // Cleared before the handler runs, so a bracket opened inside the handler starts with no change
  // pending.
  FChangePending = false;
  if (FOnChange) FOnChange(this);
}

std::string TStringList::Get(int Index) const {
  CheckIndex(Index);
  return FList[static_cast<std::size_t>(Index)].FString;
}

TObject* TStringList::GetObject(int Index) const {
  CheckIndex(Index);
  return FList[static_cast<std::size_t>(Index)].FObject;
}

// Index must already lie in 0..GetCount(); the callers see to that.
void TStringList::InsertItem(int Index, std::string S, TObject* AObject) {
  Changing();
  if (Index == GetCount())
    FList.push_back(TStringItem{std::move(S), AObject});
  else
    FList.insert(FList.begin() + Index, TStringItem{std::move(S), AObject});
  Changed();
}

int TStringList::Add(std::string S) {
  if (FSorted) return AddObject(std::move(S), nullptr);
  // The common case of filling a list, kept to one move of the string.
  const int Index = GetCount();
  Changing();
  FList.push_back(TStringItem{std::move(S), nullptr});
  Changed(); // last: the handler may free the list
  return Index;
}

int TStringList::AddObject(std::string S, TObject* AObject) {
  int Index = GetCount();
  // An unsorted list skips the search and appends, whatever FDuplicates says. When nothing equal
  // is found, Find has still set Index to the insertion point. With a, b, b, c and dupAccept,
  // adding b starts at 1 and the loop below stops at 3.
  if (FSorted && Find(S, Index)) {
    if (FDuplicates == dupIgnore) return Index;
    if (FDuplicates == dupError) throw EStringListError(SDuplicateString.Load());
    // dupAccept: after the equal strings, so duplicates keep their order.
    while (Index < GetCount() && CompareStrings(FList[static_cast<std::size_t>(Index)].FString, S) == 0) ++Index;
  }
  InsertItem(Index, std::move(S), AObject);
  return Index;
}

void TStringList::Insert(int Index, std::string S) { InsertObject(Index, std::move(S), nullptr); }

void TStringList::InsertObject(int Index, std::string S, TObject* AObject) {
  CheckUnsorted();
  // Index equal to GetCount() is allowed and appends.
  if (Index < 0 || Index > GetCount()) RaiseIndexError(Index);
  InsertItem(Index, std::move(S), AObject);
}

void TStringList::Clear() {
  if (FList.empty()) return;
  Changing();
  // Swapping with an empty vector also releases the storage, which clear() need not do.
  std::vector<TStringItem>().swap(FList);
  Changed();
}

void TStringList::Delete(int Index) {
  CheckIndex(Index);
  Changing();
  FList.erase(FList.begin() + Index);
  Changed();
}

void TStringList::Put(int Index, std::string S) {
  CheckUnsorted();
  CheckIndex(Index);
  Changing();
  FList[static_cast<std::size_t>(Index)].FString = std::move(S);
  Changed();
}

// Allowed on a sorted list, as the order depends on the strings alone.
void TStringList::PutObject(int Index, TObject* AObject) {
  CheckIndex(Index);
  Changing();
  FList[static_cast<std::size_t>(Index)].FObject = AObject;
  Changed();
}

void TStringList::Move(int CurIndex, int NewIndex) {
  CheckUnsorted();
  if (CurIndex == NewIndex) return;
  CheckIndex(CurIndex);
  CheckIndex(NewIndex);
  Changing();
  auto Cur = FList.begin() + CurIndex;
  auto New = FList.begin() + NewIndex;
  // Rotating shifts only the items between the two places. With A B C D, moving 0 to 2 gives B C A
  // D, and moving 3 to 1 gives A D B C.
  if (CurIndex < NewIndex)
    std::rotate(Cur, Cur + 1, New + 1);
  else
    std::rotate(New, Cur, Cur + 1);
  Changed();
}

void TStringList::Exchange(int Index1, int Index2) {
  CheckUnsorted();
  CheckIndex(Index1);
  CheckIndex(Index2);
  Changing();
  std::swap(FList[static_cast<std::size_t>(Index1)], FList[static_cast<std::size_t>(Index2)]);
  Changed();
}

int TStringList::IndexOf(std::string_view S) const {
  int Index;
  // Find sets Index even when S is absent, so its result decides.
  if (FSorted) return Find(S, Index) ? Index : -1;
  for (std::size_t I = 0; I < FList.size(); ++I)
    if (CompareStrings(FList[I].FString, S) == 0) return static_cast<int>(I);
  return -1;
}

bool TStringList::Find(std::string_view S, int& Index) const {
  auto It = std::lower_bound(FList.begin(), FList.end(), S, [this](const TStringItem& Item, std::string_view Key) {
    return CompareStrings(Item.FString, Key) < 0;
  });
  Index = static_cast<int>(It - FList.begin());
  return It != FList.end() && CompareStrings(It->FString, S) == 0;
}

void TStringList::Sort() {
  if (FList.size() < 2) return;
  Changing();
  std::stable_sort(FList.begin(), FList.end(), [this](const TStringItem& A, const TStringItem& B) {
    return CompareStrings(A.FString, B.FString) < 0;
  });
  Changed();
}

void TStringList::SetSorted(bool Value) {
  if (Value == FSorted) return;
  FSorted = Value;
  // Switching sorting off leaves the strings in their present order and raises no event.
  if (Value) Sort(); // last: its notice may free the list
}

void TStringList::SetCapacity(int Capacity) {
  if (Capacity > 0) FList.reserve(static_cast<std::size_t>(Capacity));
}

void TStringList::SetValue(std::string_view Name, std::string_view Value) {
  // A sorted list cannot change a line in place: the new line may sort
  // elsewhere, so it is deleted and added again.
  int Index = FSorted && !Value.empty() ? IndexOfName(Name) : -1;
  if (Index < 0) {
    TStrings::SetValue(Name, Value);
    return;
  }
  // Makes the deletion and the addition one change for the handlers.
  TStringsUpdate Update(*this);
  Delete(Index);
  Add(std::string(Name) + "=" + std::string(Value));
}

} // namespace platform
