// TSQLiteDataSet, part three: Locate and Lookup as one bound query each,
// in the set's key order, so SQLite can use an index on the key fields.
// Only a table has a key to stand on; a select is walked as any set is.
#include "platform/data/SQLiteDataSetDetail.h"

#include "platform/core/SysUtils.h"

namespace platform {

using SQLite::TStatement;

namespace {

// The test for one field against the bound value ?N (or for a null).
// NOCASE folds ASCII letters, as the walk's comparison does; a partial
// key compares the field's start, as many characters as the key has.
std::string FieldTest(const std::string& Column, const std::string& Mark, bool Text, TLocateOptions Options) {
  const std::string Collate = Text && Options.Contains(loCaseInsensitive) ? " COLLATE NOCASE" : "";
  if (Text && Options.Contains(loPartialKey))
    return "substr(" + Column + ", 1, length(" + Mark + ")) = " + Mark + Collate;
  return Column + " = " + Mark + Collate;
}

} // namespace

TStatement& TSQLiteDataSet::PrepareSearch(const TSearch& Search, const std::string& Columns) {
  BeginRead();
  std::string Where;
  std::vector<TDataValue> Binds;
  for (std::size_t I = 0; I < Search.Fields.size(); ++I) {
    const TField& F = *Search.Fields[I];
    const std::string& Column = FRead.Columns[static_cast<std::size_t>(F.Index())];
    Where += Where.empty() ? " WHERE " : " AND ";
    if (IsNullValue(Search.Values[I])) {
      Where += Column + " IS NULL";
      continue;
    }
    Binds.push_back(BindValueOf(F, Search.Values[I]));
    const std::string Mark = "?" + IntToStr(static_cast<std::int64_t>(Binds.size()));
    Where += FieldTest(Column, Mark, F.DataType() == ftString, Search.Options);
  }
  std::string Order;
  for (const TKeyPart& K : FRead.Key) Order += (Order.empty() ? " ORDER BY " : ", ") + K.Name + " ASC";
  const std::string Sql = "SELECT " + Columns + " FROM " + FRead.Source + Where + Order + " LIMIT 1";
  TStatements& S = *FStatements;
  if (!S.Search || S.SearchSql != Sql) {
    S.Search = TStatement(FDb, Sql);
    S.SearchSql = Sql;
  }
  for (std::size_t I = 0; I < Binds.size(); ++I) S.Search.Bind(static_cast<int>(I + 1), Binds[I]);
  return S.Search;
}

bool TSQLiteDataSet::InternalLocate(const TSearch& Search) {
  if (!FKeyed) return TDataSet::InternalLocate(Search);
  std::string Keys;
  for (const TKeyPart& K : FRead.Key) Keys += (Keys.empty() ? "" : ", ") + K.Name;
  TStatement& S = PrepareSearch(Search, Keys);
  std::vector<TDataValue> Key;
  try {
    if (S.Step())
      for (std::size_t K = 0; K < FRead.Key.size(); ++K) Key.push_back(S.Column(static_cast<int>(K)));
  } catch (...) {
    S.Reset();
    throw;
  }
  S.Reset();
  // A row another connection deleted since is not found either.
  return !Key.empty() && LocateFrom(Key, 0, true);
}

bool TSQLiteDataSet::InternalLookup(const TSearch& Search, const std::vector<TField*>& Result,
                                    std::vector<TDataValue>& Values) {
  if (!FKeyed) return TDataSet::InternalLookup(Search, Result, Values);
  std::string Columns;
  for (TField* F : Result)
    Columns += (Columns.empty() ? "" : ", ") + FRead.Columns[static_cast<std::size_t>(F->Index())];
  TStatement& S = PrepareSearch(Search, Columns);
  bool Found = false;
  try {
    Found = S.Step();
    Values.clear();
    for (std::size_t I = 0; Found && I < Result.size(); ++I)
      Values.push_back(FitToField(Result[I]->Index(), S.Column(static_cast<int>(I))));
  } catch (...) {
    S.Reset();
    throw;
  }
  S.Reset();
  return Found;
}

} // namespace platform
