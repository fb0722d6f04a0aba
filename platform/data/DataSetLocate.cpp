// TDataSet, part two: Locate and Lookup, and the walk over the records
// that serves them where a set cannot ask its database.
#include "platform/data/DataSet.h"

#include "platform/core/SysUtils.h"

namespace platform {

namespace {

// loPartialKey shortens the comparison only when the key is shorter than the value: key "Sm"
// against "Smith" compares just "Sm", while key "Smithson" is compared with the whole of "Smith"
// and fails. With that option an empty key matches any text.
bool TextMatches(const std::string& Value, const std::string& Key, TLocateOptions Options) {
  const bool Partial = Options.Contains(loPartialKey) && Key.size() < Value.size();
  const std::string_view Part = Partial ? std::string_view(Value).substr(0, Key.size()) : std::string_view(Value);
  return Options.Contains(loCaseInsensitive) ? SameText(Part, Key) : Part == Key;
}

} // namespace

// Fields and Values run in parallel, and the first pair that differs rejects the record.
bool TDataSet::TSearch::Matches(const std::vector<TDataValue>& Record) const {
  for (std::size_t I = 0; I < Fields.size(); ++I) {
    const TDataValue& Value = Record[static_cast<std::size_t>(Fields[I]->Index())];
    const TDataValue& Key = Values[I];
    // Null matches only null. An empty string is not null here, so a key of "" does not find a
    // null field.
    if (IsNullValue(Key) || IsNullValue(Value)) {
      if (IsNullValue(Key) != IsNullValue(Value)) return false;
      continue;
    }
    const auto* Text = std::get_if<std::string>(&Value);
    const auto* KeyText = std::get_if<std::string>(&Key);
    // The text options apply only to ftString fields. Everything else, blobs included, is compared
    // as a variant, where the stored type counts too: an integer 5 differs from a float 5.0.
    // MakeSearch converts the keys for this reason.
    if (Fields[I]->DataType() == ftString && Text && KeyText) {
      if (!TextMatches(*Text, *KeyText, Options)) return false;
    } else if (Value != Key)
      return false;
  }
  return true;
}

std::vector<TField*> TDataSet::FieldList(std::string_view Names) const {
  std::vector<TField*> Result;
  std::size_t Start = 0;
  while (Start <= Names.size()) {
    // The last name has no semicolon after it, so npos is cut down to the length. For "A;B" End is
    // 1 and then 3, and Start becomes 4, which ends the loop. A trailing semicolon only yields an
    // empty piece, which is skipped.
    const std::size_t End = std::min(Names.find(';', Start), Names.size());
    const std::string Name = Trim(Names.substr(Start, End - Start));
    if (!Name.empty()) Result.push_back(FieldByName(Name));
    Start = End + 1;
  }
  if (Result.empty()) DatabaseError("No field names given");
  return Result;
}

TDataSet::TSearch TDataSet::MakeSearch(std::string_view KeyFields, const std::vector<TDataValue>& KeyValues,
                                       TLocateOptions Options) const {
  CheckActive();
  TSearch Search;
  Search.Fields = FieldList(KeyFields);
  // Blank names were dropped by FieldList, so "A;;B" needs two values, not three.
  if (Search.Fields.size() != KeyValues.size())
    DatabaseError(IntToStr(static_cast<std::int64_t>(Search.Fields.size())) + " key fields but " +
                  IntToStr(static_cast<std::int64_t>(KeyValues.size())) + " values");
  // Each key takes the stored form of its field: "42" becomes the integer 42 for an ftInteger
  // field. Blank text for a numeric field becomes null and so finds null fields.
  for (std::size_t I = 0; I < KeyValues.size(); ++I)
    Search.Values.push_back(IsNullValue(KeyValues[I]) ? TDataValue{} : Search.Fields[I]->Convert(KeyValues[I]));
  Search.Options = Options;
  return Search;
}

bool TDataSet::Locate(std::string_view KeyFields, const std::vector<TDataValue>& KeyValues, TLocateOptions Options) {
  const std::weak_ptr<int> Alive = FAlive;
  // Built before CheckBrowseMode and the events, so an unknown field or a key that does not
  // convert raises before either has run.
  const TSearch Search = MakeSearch(KeyFields, KeyValues, Options);
  CheckBrowseMode();
  if (Alive.expired()) return false;
  Raise(FBeforeScroll, this);
  if (Alive.expired()) return false;
  // Without a match the buffer and the Bof and Eof flags stay as they were. BeforeScroll has run
  // by then, but AfterScroll follows only a match.
  if (!FHasRecord || !InternalLocate(Search)) return false;
  FBof = FEof = false;
  LoadBuffer();
  DataEvent(deDataSetChange, 0);
  // The match was made, so the answer stays true even if a handler freed the set; only members are
  // off limits from here.
  if (Alive.expired()) return true;
  Raise(FAfterScroll, this);
  return true;
}

// Reads values without loading the record buffer or raising the scroll events. With no options
// set, text must match whole and in case. FieldList never returns an empty list, so a match found
// by walking gives at least one value, perhaps null, and an empty result means no match.
std::vector<TDataValue> TDataSet::Lookup(std::string_view KeyFields, const std::vector<TDataValue>& KeyValues,
                                         std::string_view ResultFields) {
  const std::weak_ptr<int> Alive = FAlive;
  const TSearch Search = MakeSearch(KeyFields, KeyValues, {});
  const std::vector<TField*> Result = FieldList(ResultFields);
  CheckBrowseMode();
  std::vector<TDataValue> Values;
  if (Alive.expired() || !FHasRecord || !InternalLookup(Search, Result, Values)) return {};
  return Values;
}

// Searches from the first record, not from the current one, so it finds the first match in the
// set's order and may read every record. Found is changed only on a match.
bool TDataSet::WalkToMatch(const TSearch& Search, std::vector<TDataValue>& Found, bool StayOnMatch) {
  const int OldRecNo = InternalRecNo();
  // Record numbers count from 1. A lower one gives Restore no position to return to, so the walk
  // is refused before it moves.
  if (OldRecNo < 1) DatabaseError("Data set " + GetName() + " cannot search its records");
  std::vector<TDataValue> Record;
  bool Matched = false;
  // Put back where it was even when a read fails on the way.
  auto Restore = [&] {
    // InternalFirst already stands on record 1, so going back to record 5 takes a move of 4.
    if (InternalFirst() && OldRecNo > 1) InternalMoveBy(OldRecNo - 1);
  };
  try {
    bool More = InternalFirst();
    while (More) {
      InternalGetRecord(Record);
      Matched = Search.Matches(Record);
      if (Matched) break;
      More = InternalMoveBy(1) == 1;
    }
  } catch (...) {
    Restore();
    throw;
  }
  if (Matched) Found = std::move(Record);
  // StayOnMatch matters only after a match; a failed search goes back in either case.
  if (!Matched || !StayOnMatch) Restore();
  return Matched;
}

bool TDataSet::InternalLocate(const TSearch& Search) {
  std::vector<TDataValue> Found;
  return WalkToMatch(Search, Found, true);
}

bool TDataSet::InternalLookup(const TSearch& Search, const std::vector<TField*>& Result,
                              std::vector<TDataValue>& Values) {
  std::vector<TDataValue> Found;
  if (!WalkToMatch(Search, Found, false)) return false;
  Values.clear();
  for (TField* F : Result) Values.push_back(Found[static_cast<std::size_t>(F->Index())]);
  return true;
}

} // namespace platform
