/*
 * Implements the list operations on top of a few virtual primitives, so a descendant that supplies
 * Get, GetCount, Clear, Delete and Insert has working versions of the rest. Operations made of
 * several edits run inside an update bracket, and the nesting count lets SetUpdateState hear only
 * its outer ends. The text, comma text and file readers share one path: clear the list, then Add
 * each parsed item. Searches by string or name go through CompareStrings, so overriding it changes
 * what matches.
 */
#include "platform/core/Strings.h"

#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/Published.h"
#include "platform/core/SafeFile.h"
#include "platform/core/SysConst.h"
#include "platform/core/SysUtils.h"

#include <vector>

namespace platform {
namespace {

// Closes an update bracket also when the work inside it throws.
class TUpdateGuard {
public:
  explicit TUpdateGuard(TStrings& Strings) : FStrings(Strings) { FStrings.BeginUpdate(); }
  TUpdateGuard(const TUpdateGuard&) = delete;
  TUpdateGuard& operator=(const TUpdateGuard&) = delete;
  ~TUpdateGuard() { FStrings.EndUpdate(); }

private:
  // The list must outlive the guard, whose destructor still calls it.
  TStrings& FStrings;
};

} // namespace

TStrings::~TStrings() = default;

const TClassInfo& TStrings::ClassInfo() { return ClassInfoOf<TStrings, TPersistent>("TStrings"); }

void TStrings::RaiseIndexError(int Index) { throw EStringListError(Format(SListIndexError.Load(), {Index})); }

int TStrings::Add(std::string S) {
  int Index = GetCount();
  Insert(Index, std::move(S));
  return Index;
}

int TStrings::AddObject(std::string S, TObject* AObject) {
  // The object goes to the index Add reports, as an overriding Add may place the string somewhere
  // other than the end.
  int Index = Add(std::move(S));
  PutObject(Index, AObject);
  return Index;
}

void TStrings::InsertObject(int Index, std::string S, TObject* AObject) {
  Insert(Index, std::move(S));
  PutObject(Index, AObject);
}

void TStrings::AddStrings(const TStrings* Source) {
  if (!Source) return;
  TUpdateGuard Guard(*this);
  if (Source == this) {
    // Adding to itself: copy first, as adding may reorder a sorted list.
    std::vector<std::pair<std::string, TObject*>> Copy;
    for (int I = 0; I < Source->GetCount(); ++I) Copy.emplace_back(Source->Get(I), Source->GetObject(I));
    for (auto& [S, Object] : Copy) AddObject(std::move(S), Object);
    return;
  }
  // Read once, before anything is added. Only the object pointers are copied, so both lists then
  // refer to the same objects.
  const int Count = Source->GetCount();
  for (int I = 0; I < Count; ++I) AddObject(Source->Get(I), Source->GetObject(I));
}

void TStrings::Move(int CurIndex, int NewIndex) {
  if (CurIndex == NewIndex) return;
  TUpdateGuard Guard(*this);
  std::string S = Get(CurIndex);
  TObject* Object = GetObject(CurIndex);
  Delete(CurIndex);
  // NewIndex is the final position, counted after the deletion. With A B C, moving 0 to 2 leaves B
  // C and then inserts A at 2, giving B C A.
  InsertObject(NewIndex, std::move(S), Object);
}

void TStrings::Exchange(int Index1, int Index2) {
  TUpdateGuard Guard(*this);
  // The first string and object are saved before Put overwrites them. Put keeps the number of
  // lines, so both indexes stay valid throughout.
  std::string S1 = Get(Index1);
  TObject* Object1 = GetObject(Index1);
  Put(Index1, Get(Index2));
  PutObject(Index1, GetObject(Index2));
  Put(Index2, std::move(S1));
  PutObject(Index2, Object1);
}

void TStrings::Put(int Index, std::string S) {
  TUpdateGuard Guard(*this);
  // Fetched before Delete, which removes the object pointer along with its string.
  TObject* Object = GetObject(Index);
  Delete(Index);
  InsertObject(Index, std::move(S), Object);
}

// By default an object is dropped without an error, matching GetObject, which reports null for
// each index. A descendant that keeps objects overrides both.
void TStrings::PutObject(int, TObject*) {}

TObject* TStrings::GetObject(int) const { return nullptr; }

int TStrings::IndexOf(std::string_view S) const {
  const int Count = GetCount();
  for (int I = 0; I < Count; ++I)
    if (CompareStrings(Get(I), S) == 0) return I;
  return -1;
}

int TStrings::IndexOfName(std::string_view Name) const {
  const int Count = GetCount();
  for (int I = 0; I < Count; ++I) {
    std::string S = Get(I);
    std::size_t Equals = S.find('=');
    // Lines without "=" are skipped, while "=x" has an empty name and matches an empty Name. The
    // first match wins.
    if (Equals != std::string::npos && CompareStrings(std::string_view(S).substr(0, Equals), Name) == 0) return I;
  }
  return -1;
}

// Compares addresses, so passing null finds the first string that has no object.
int TStrings::IndexOfObject(const TObject* AObject) const {
  const int Count = GetCount();
  for (int I = 0; I < Count; ++I)
    if (GetObject(I) == AObject) return I;
  return -1;
}

bool TStrings::Equals(const TStrings* Other) const {
  if (!Other) return false;
  const int Count = GetCount();
  if (Count != Other->GetCount()) return false;
  for (int I = 0; I < Count; ++I)
    if (Get(I) != Other->Get(I)) return false;
  return true;
}

std::string TStrings::Names(int Index) const {
  std::string S = Get(Index);
  std::size_t Equals = S.find('=');
  return Equals == std::string::npos ? std::string() : S.substr(0, Equals);
}

std::string TStrings::ValueFromIndex(int Index) const {
  std::string S = Get(Index);
  std::size_t Equals = S.find('=');
  // Splits at the first "=" only: "a=b=c" gives "b=c".
  return Equals == std::string::npos ? std::string() : S.substr(Equals + 1);
}

// A missing name and a name with an empty value both give an empty string; use IndexOfName to tell
// them apart.
std::string TStrings::Values(std::string_view Name) const {
  int Index = IndexOfName(Name);
  return Index < 0 ? std::string() : ValueFromIndex(Index);
}

void TStrings::SetValue(std::string_view Name, std::string_view Value) {
  int Index = IndexOfName(Name);
  if (Value.empty()) {
    if (Index >= 0) Delete(Index);
    return;
  }
  std::string Line = std::string(Name) + "=" + std::string(Value);
  if (Index >= 0)
    Put(Index, std::move(Line));
  else
    Add(std::move(Line));
}

void TStrings::BeginUpdate() {
  if (FUpdateCount++ == 0) SetUpdateState(true);
}

void TStrings::EndUpdate() {
  if (FUpdateCount == 0) return; // unbalanced: nothing to close
  // The count is already 0 when SetUpdateState runs, so a descendant's edits or notices from there
  // count as outside the bracket.
  if (--FUpdateCount == 0) SetUpdateState(false);
}

void TStrings::SetUpdateState(bool) {}

int TStrings::CompareStrings(std::string_view S1, std::string_view S2) const { return CompareText(S1, S2); }

void TStrings::Assign(const TPersistent* Source) {
  if (auto* Strings = dynamic_cast<const TStrings*>(Source)) {
    // Without this check Clear would empty the source before it was copied.
    if (Strings == this) return;
    TUpdateGuard Guard(*this);
    Clear();
    AddStrings(Strings);
    return;
  }
  TPersistent::Assign(Source);
}

std::string TStrings::GetTextStr() const {
  std::string Text;
  const int Count = GetCount();
  for (int I = 0; I < Count; ++I) {
    Text += Get(I);
    Text += sLineBreak;
  }
  return Text;
}

void TStrings::SetTextStr(std::string_view Value) {
  TUpdateGuard Guard(*this);
  Clear();
  std::size_t Pos = 0;
  while (Pos < Value.size()) {
    std::size_t Break = Value.find_first_of("\r\n", Pos);
    if (Break == std::string_view::npos) {
      Add(std::string(Value.substr(Pos)));
      break;
    }
    Add(std::string(Value.substr(Pos, Break - Pos)));
    // CR followed by LF counts as one break: in "a\r\nb" the break is at 1 and reading resumes at
    // 3. Two LFs in a row give an empty line between them.
    Pos = Break + (Value[Break] == '\r' && Break + 1 < Value.size() && Value[Break + 1] == '\n' ? 2 : 1);
  }
}

std::string TStrings::CommaText() const {
  std::string Text;
  const int Count = GetCount();
  for (int I = 0; I < Count; ++I) {
    if (I > 0) Text += ',';
    std::string S = Get(I);
    // An empty item is written as a pair of quotes, so a list of one empty string differs from an
    // empty list.
    bool Quote = S.empty();
    // The cast keeps bytes above 127, such as those of UTF-8 text, from turning negative where
    // char is signed and being taken for blanks.
    for (char C : S)
      if (static_cast<unsigned char>(C) <= ' ' || C == ',' || C == '"') Quote = true;
    if (!Quote) {
      Text += S;
      continue;
    }
    Text += '"';
    for (char C : S) {
      if (C == '"') Text += '"';
      Text += C;
    }
    Text += '"';
  }
  return Text;
}

void TStrings::SetCommaText(std::string_view Value) {
  TUpdateGuard Guard(*this);
  Clear();
  auto IsBlank = [](char C) { return static_cast<unsigned char>(C) <= ' '; };
  std::size_t Pos = 0;
  const std::size_t Size = Value.size();
  while (Pos < Size && IsBlank(Value[Pos])) ++Pos;
  // Each pass adds one item. The text a b,"c,d", gives a, then b, then c,d and, for the trailing
  // comma, an empty item. Between two adjacent commas the unquoted branch reads nothing, which
  // also adds an empty item.
  while (Pos < Size) {
    std::string Item;
    if (Value[Pos] == '"') {
      // A doubled quote stands for one quote character and a single one ends the item. If the
      // closing quote is missing, the item runs to the end of the text.
      for (++Pos; Pos < Size; ++Pos) {
        if (Value[Pos] != '"') {
          Item += Value[Pos];
        } else if (Pos + 1 < Size && Value[Pos + 1] == '"') {
          Item += '"';
          ++Pos;
        } else {
          ++Pos;
          break;
        }
      }
    } else {
      while (Pos < Size && Value[Pos] != ',' && !IsBlank(Value[Pos])) Item += Value[Pos++];
    }
    Add(std::move(Item));
    while (Pos < Size && IsBlank(Value[Pos])) ++Pos;
    if (Pos < Size && Value[Pos] == ',') {
      ++Pos;
      while (Pos < Size && IsBlank(Value[Pos])) ++Pos;
      if (Pos == Size) Add(std::string()); // a trailing comma ends an empty item
    }
  }
}

// The file is read completely before SetTextStr clears the list, so a failed read leaves the lines
// as they were.
void TStrings::LoadFromFile(const std::string& FileName) { SetTextStr(ReadFileText(FileName)); }

void TStrings::SaveToFile(const std::string& FileName) const { ReplaceFile(FileName, GetTextStr()); }

} // namespace platform
