// TSQLiteDataSet, part one: opening (the database, the fields, the read
// statements) and writing. The window of rows is in SQLiteWindow.cpp.
#include "platform/data/SQLiteDataSet.h"

#include "platform/core/DateTime.h"
#include "platform/core/SysUtils.h"
#include "platform/data/SQLiteDataSetDetail.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <functional>
#include <unistd.h>

namespace platform {

using SQLite::QuoteName;
using SQLite::TStatement;

namespace {

// The field type for a declared column type, by SQLite's affinity rules
// with dates and Booleans told apart.
TFieldType FieldTypeOf(const std::string& Declared) {
  // The first match wins, so the order of the tests matters. DATETIME is a date, TINYINT(1) an
  // integer, VARCHAR(20) text, and DECIMAL(10,2) falls through to float. A column without a
  // declared type, such as an expression in a select, is ftUnknown, which Convert leaves as it is.
  const std::string T = UpperCase(Declared);
  auto Has = [&T](const char* Part) { return T.find(Part) != std::string::npos; };
  if (T.empty()) return ftUnknown;
  if (Has("BOOL")) return ftBoolean;
  if (Has("DATE") || Has("TIME")) return ftDateTime;
  if (Has("INT")) return ftInteger;
  if (Has("CHAR") || Has("CLOB") || Has("TEXT")) return ftString;
  if (Has("BLOB")) return ftBlob;
  return ftFloat; // REAL, FLOAT, DOUBLE, NUMERIC, DECIMAL
}

// A select given as text: without trailing blanks and semicolons, so it can
// stand inside another statement.
std::string TrimSelect(const std::string& Sql) {
  std::string S = Sql;
  while (!S.empty() && (std::isspace(static_cast<unsigned char>(S.back())) || S.back() == ';')) S.pop_back();
  return S;
}

// A table name, with the database it lies in when it is given as
// "schema.table" ("main.records"), quoted part by part.
struct TTableName {
  std::string Schema;
  std::string Table;
  std::string Quoted() const { return (Schema.empty() ? "" : QuoteName(Schema) + ".") + QuoteName(Table); }
};

// A name that is a table as it stands stays whole (a dot may be part of a
// name); otherwise a first part that names a database of the connection
// is that database.
TTableName ResolveTableName(sqlite3* Db, const std::string& Name) {
  const std::size_t Dot = Name.find('.');
  if (Dot == std::string::npos) return {{}, Name};
  TStatement Whole(Db, "SELECT count(*) FROM pragma_table_xinfo(?1)");
  Whole.BindText(1, Name);
  if (Whole.Step() && Whole.Column(0) != TDataValue{std::int64_t{0}}) return {{}, Name};
  TStatement Schemas(Db, "SELECT name FROM pragma_database_list WHERE name = ?1 COLLATE NOCASE");
  Schemas.BindText(1, Name.substr(0, Dot));
  if (!Schemas.Step()) return {{}, Name};
  return {std::get<std::string>(Schemas.Column(0)), Name.substr(Dot + 1)};
}

bool NamesView(sqlite3* Db, const TTableName& Name) {
  const std::string Schema = Name.Schema.empty() ? std::string() : QuoteName(Name.Schema) + ".";
  TStatement Kind(Db, "SELECT type FROM " + Schema + "sqlite_schema WHERE name = ?1 COLLATE NOCASE");
  Kind.BindText(1, Name.Table);
  return Kind.Step() && Kind.Column(0) == TDataValue{std::string("view")};
}

} // namespace

// A table's primary key as pragma_table_xinfo lists it: the field of each
// part by its position in the key, and the declared type of a one-column key.
struct TSQLiteDataSet::TPrimaryKey {
  std::vector<std::pair<int, int>> Parts; // (position in key, field)
  std::string Type;

  void Add(int Position, int Field, const TDataValue& Declared) {
    Parts.emplace_back(Position, Field);
    Type = IsNullValue(Declared) ? "" : std::get<std::string>(Declared);
  }
  // The key's fields in key order.
  std::vector<int> Fields() const {
    std::vector<std::pair<int, int>> Sorted = Parts;
    std::sort(Sorted.begin(), Sorted.end());
    std::vector<int> Result;
    for (const auto& Part : Sorted) Result.push_back(Part.second);
    return Result;
  }
  // An INTEGER PRIMARY KEY is the rowid itself: writing it moves the row.
  bool IsRowidAlias() const { return Parts.size() == 1 && UpperCase(Trim(Type)) == "INTEGER"; }
};

const TClassInfo& TSQLiteDataSet::ClassInfo() { return ClassInfoOf<TSQLiteDataSet, TDataSet>("TSQLiteDataSet"); }

TSQLiteDataSet::TSQLiteDataSet(TComponent* AOwner) : TDataSet(AOwner) {}

// Called here and not left to the base destructor, where a virtual call no longer reaches this
// class's InternalClose.
TSQLiteDataSet::~TSQLiteDataSet() { CloseForDestruction(); }

void TSQLiteDataSet::SetDatabaseName(const std::string& Value) {
  if (!ComponentState().Contains(csLoading)) CheckInactive();
  FDatabaseName = Value;
}

void TSQLiteDataSet::SetTableName(const std::string& Value) {
  if (!ComponentState().Contains(csLoading)) CheckInactive();
  FTableName = Value;
}

void TSQLiteDataSet::SetBusyTimeout(int Value) {
  FBusyTimeout = std::max(Value, 0);
  if (FDb) sqlite3_busy_timeout(FDb, FBusyTimeout);
}

void TSQLiteDataSet::SetSQL(const std::string& Value) {
  if (!ComponentState().Contains(csLoading)) CheckInactive();
  FSQL = Value;
}

void TSQLiteDataSet::InternalOpen() {
  if (FDatabaseName.empty()) DatabaseError("Data set " + GetName() + " has no DatabaseName");
  FTableMode = Trim(FSQL).empty();
  if (FTableMode && FTableName.empty()) DatabaseError("Data set " + GetName() + " has neither TableName nor SQL");
  OpenDatabase();
  if (FTableMode)
    DefineTableFields();
  else
    DefineSelectFields();
  PrepareReads();
  ResetWindow();
  FCount = CountRows();
}

void TSQLiteDataSet::InternalClose() {
  EndRead();
  FHoldReads = false;
  ResetWindow();
  FSpare.clear();
  FStatements.reset();
  FRead = {};
  FWrite = {};
  FReadOnlyReason.clear();
  if (FDb) sqlite3_close(FDb);
  FDb = nullptr;
}

void TSQLiteDataSet::OpenDatabase() {
  // No CREATE flag: a mistyped name must not leave an empty database behind.
  // A "file:" URI may ask for more (mode=ro, immutable=1).
  // No mutex: a set, and so its connection, is used by one thread at a time.
  const int Flags =
      (GetReadOnly() ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX;
  try {
    SQLite::Open(FDatabaseName, Flags, &FDb);
  } catch (const EDatabaseError& E) {
    DatabaseError("Cannot open database '" + FDatabaseName + "': " + E.Message());
  }
  // Another connection's lock is waited for, up to BusyTimeout.
  sqlite3_busy_timeout(FDb, FBusyTimeout);
  try {
    // SQLite reads the file lazily; this tells a file that is no database.
    TStatement Probe(FDb, "SELECT count(*) FROM sqlite_schema");
    Probe.Step();
  } catch (const EDatabaseError& E) {
    DatabaseError("Cannot open database '" + FDatabaseName + "': " + E.Message());
  }
  if (GetReadOnly())
    FReadOnlyReason = "ReadOnly is set";
  else if (sqlite3_db_readonly(FDb, "main") != 0)
    FReadOnlyReason = "the database '" + FDatabaseName + "' is open read-only";
  else
    FReadOnlyReason = JournalTrouble();
  FWritable = FReadOnlyReason.empty();
}

std::string TSQLiteDataSet::JournalTrouble() {
  const char* File = sqlite3_db_filename(FDb, "main");
  if (!File || !*File) return {}; // in memory
  std::filesystem::path Folder = std::filesystem::path(File).parent_path();
  if (Folder.empty()) Folder = ".";
  if (access(Folder.c_str(), W_OK) == 0) return {};
  TStatement Mode(FDb, "PRAGMA journal_mode");
  const std::string Journal = Mode.Step() ? LowerCase(std::get<std::string>(Mode.Column(0))) : std::string();
  const std::string Name = File;
  if (Journal == "memory" || Journal == "off") return {}; // no journal file
  if (Journal == "wal" && access((Name + "-wal").c_str(), W_OK) == 0 && access((Name + "-shm").c_str(), W_OK) == 0)
    return {};
  return "the folder of '" + Name + "' cannot be written, so no journal can be kept there";
}

void TSQLiteDataSet::DefineTableFields() {
  const TTableName Name = ResolveTableName(FDb, FTableName);
  const TPrimaryKey PrimaryKey = ReadTableColumns(Name.Schema, Name.Table);
  if (FRead.Columns.empty()) DatabaseError("Table '" + FTableName + "' not found in '" + FDatabaseName + "'");
  FRead.Source = Name.Quoted();
  const bool View = NamesView(FDb, Name);
  ChooseTableKey(PrimaryKey, View);
  DefineTableWrites(View);
}

TSQLiteDataSet::TPrimaryKey TSQLiteDataSet::ReadTableColumns(const std::string& Schema, const std::string& Table) {
  TPrimaryKey PrimaryKey;
  // Without a schema SQLite looks the table up as an unqualified name would be.
  TStatement Info(FDb, Schema.empty() ? "SELECT name, type, pk, hidden FROM pragma_table_xinfo(?1)"
                                      : "SELECT name, type, pk, hidden FROM pragma_table_xinfo(?1, ?2)");
  Info.BindText(1, Table);
  if (!Schema.empty()) Info.BindText(2, Schema);
  while (Info.Step()) {
    const int Hidden = sqlite3_column_int(Info.Handle(), 3);
    if (Hidden == 1) continue; // a virtual table's hidden column
    const std::string Name = std::get<std::string>(Info.Column(0));
    const TDataValue Declared = Info.Column(1);
    TField* F = AddField(Name, FieldTypeOf(IsNullValue(Declared) ? "" : std::get<std::string>(Declared)));
    F->SetReadOnly(Hidden >= 2); // generated columns
    if (const int Pk = sqlite3_column_int(Info.Handle(), 2); Pk > 0) {
      F->SetIsKey(true);
      PrimaryKey.Add(Pk, F->Index(), Declared);
    }
    FRead.Columns.push_back(QuoteName(Name));
  }
  return PrimaryKey;
}

void TSQLiteDataSet::ChooseTableKey(const TPrimaryKey& PrimaryKey, bool IsView) {
  FKeyed = false;
  if (IsView) return;
  // The rowid under a name no column shadows; a table without rowid
  // fails to prepare it and is keyed by its primary key instead.
  for (const char* Rowid : {"rowid", "_rowid_", "oid"}) {
    if (FindField(Rowid)) continue;
    sqlite3_stmt* Probe = nullptr;
    const bool HasRowid =
        SQLite::TryPrepare(FDb, "SELECT " + std::string(Rowid) + " FROM " + FRead.Source + " LIMIT 0", &Probe);
    sqlite3_finalize(Probe);
    if (!HasRowid) continue;
    // A rowid key, hidden or an INTEGER PRIMARY KEY, is SQLite's to give.
    const int Field = PrimaryKey.IsRowidAlias() ? PrimaryKey.Parts.front().second : -1;
    FRead.Key = {TKeyPart{Rowid, Field, true}};
    FKeyed = true;
    return;
  }
  for (int Field : PrimaryKey.Fields()) FRead.Key.push_back(TKeyPart{FRead.Columns[Field], Field, false});
  FKeyed = !FRead.Key.empty();
}

void TSQLiteDataSet::DefineTableWrites(bool IsView) {
  if (!FKeyed && FWritable) { // a view, or a table that cannot be located
    FWritable = false;
    FReadOnlyReason = IsView ? "'" + FTableName + "' is a view" : "the rows of '" + FTableName + "' have no key";
  }
  FWrite = FRead;
}

void TSQLiteDataSet::DefineSelectFields() {
  const std::string Sql = TrimSelect(FSQL);
  std::string Rest;
  const TStatement Statement(FDb, Sql, &Rest);
  sqlite3_stmt* Raw = Statement.Handle();
  const bool Single = Trim(Rest).empty();
  const bool Select = Raw && sqlite3_stmt_readonly(Raw) && sqlite3_column_count(Raw) > 0;
  if (!Single || !Select) {
    DatabaseError("The SQL of data set " + GetName() + " must be one select");
  }
  // The select can be written when every column comes straight from one
  // table of the main database, each once, and the table's primary key is
  // among them to locate the rows.
  std::string Table;
  std::vector<std::string> Origins;
  bool OneTable = true;
  for (int I = 0; I < sqlite3_column_count(Raw); ++I) {
    const char* Db = sqlite3_column_database_name(Raw, I);
    const char* Tbl = sqlite3_column_table_name(Raw, I);
    const char* Origin = sqlite3_column_origin_name(Raw, I);
    if (!Db || !Tbl || !Origin || std::string_view(Db) != "main" || (!Table.empty() && !SameText(Table, Tbl)))
      OneTable = false;
    else
      Table = Tbl;
    Origins.push_back(Origin ? Origin : "");
    for (int J = 0; J < I && OneTable; ++J) OneTable = !SameText(Origins[J], Origins[I]);

    std::string Name = sqlite3_column_name(Raw, I);
    for (int N = 1; FindField(Name); ++N) Name = std::string(sqlite3_column_name(Raw, I)) + "_" + IntToStr(N);
    const char* Declared = sqlite3_column_decltype(Raw, I);
    AddField(Name, FieldTypeOf(Declared ? Declared : ""));
  }
  FRead.Source = "(" + Sql + ")";
  FKeyed = false;
  FRead.Columns = {"*"};
  FWrite = {};
  if (OneTable && !Table.empty()) DefineSelectWrites(Table, Origins);
  if (FWrite.Source.empty() && FWritable) {
    FWritable = false;
    FReadOnlyReason = "the select does not show one table with its key";
  }
  for (int I = 0; I < FieldCount(); ++I)
    if (!FWritable) Fields(I)->SetReadOnly(true);
}

void TSQLiteDataSet::DefineSelectWrites(const std::string& Table, const std::vector<std::string>& Origins) {
  auto FieldOf = [&Origins](const std::string& Column) {
    for (std::size_t I = 0; I < Origins.size(); ++I)
      if (SameText(Origins[I], Column)) return static_cast<int>(I);
    return -1;
  };
  TPrimaryKey PrimaryKey;
  TStatement Info(FDb, "SELECT name, type, pk, hidden FROM pragma_table_xinfo(?1)");
  Info.BindText(1, Table);
  while (Info.Step()) {
    const std::string Column = std::get<std::string>(Info.Column(0));
    const int Field = FieldOf(Column);
    if (Field >= 0 && sqlite3_column_int(Info.Handle(), 3) >= 2) Fields(Field)->SetReadOnly(true); // generated
    if (const int Pk = sqlite3_column_int(Info.Handle(), 2); Pk > 0) {
      if (Field < 0) return; // a key column the select leaves out
      PrimaryKey.Add(Pk, Field, Info.Column(1));
      Fields(Field)->SetIsKey(true);
    }
  }
  if (PrimaryKey.Parts.empty()) return; // only the rowid would locate the rows
  FWrite.Source = QuoteName(Table);
  for (const std::string& Origin : Origins) FWrite.Columns.push_back(QuoteName(Origin));
  for (int Field : PrimaryKey.Fields()) FWrite.Key.push_back(TKeyPart{QuoteName(Origins[Field]), Field, false});
  FWrite.Key[0].FromRowid = PrimaryKey.IsRowidAlias();
}

void TSQLiteDataSet::BindParams(TStatement& S) {
  for (int I = 1; I <= sqlite3_bind_parameter_count(S.Handle()); ++I) {
    const char* Name = sqlite3_bind_parameter_name(S.Handle(), I);
    if (!Name) DatabaseError("The parameters of data set " + GetName() + " need names (:name)");
    // Skips the prefix character, which SQLite counts as part of the name. A parameter that was
    // made but given no value binds as null; one missing from FParams is an error.
    const std::string_view Bare(Name + 1);
    if (Bare.starts_with("zelmar_")) continue; // the window's own
    const TParam* P = FParams.FindParam(Bare);
    if (!P) DatabaseError("No value for parameter '" + std::string(Bare) + "'");
    S.Bind(I, P->Value());
  }
}

TDataValue TSQLiteDataSet::BindValueOf(const TField& Field, const TDataValue& Value) const {
  // Dates are stored as text SQLite's date functions understand.
  if (Field.DataType() == ftDateTime)
    if (auto* D = std::get_if<double>(&Value))
      return TDataValue{*D == std::floor(*D) ? DateToStr(*D) : DateTimeToStr(*D)};
  return Value;
}

void TSQLiteDataSet::WriteInTransaction(const std::string& Sql, const std::vector<TDataValue>& Binds,
                                        bool ExpectOneRow) {
  // A kept read would see no later writes, and would make this set's own
  // write fail on its out-of-date snapshot: every set reads afresh after.
  EndReads();
  SQLite::Exec(FDb, "BEGIN IMMEDIATE");
  try {
    {
      TStatement S(FDb, Sql);
      for (std::size_t I = 0; I < Binds.size(); ++I) S.Bind(static_cast<int>(I + 1), Binds[I]);
      S.Step();
    }
    if (ExpectOneRow && sqlite3_changes(FDb) != 1)
      DatabaseError("The record was not found: another user has changed or deleted it");
    SQLite::Exec(FDb, "COMMIT");
  } catch (...) {
    if (!sqlite3_get_autocommit(FDb)) sqlite3_exec(FDb, "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

std::vector<TDataValue> TSQLiteDataSet::WriteKey() const {
  if (FKeyed) return CurrentKey();
  std::vector<TDataValue> Key;
  for (const TKeyPart& K : FWrite.Key) Key.push_back(FWindow[FIndex].Values[K.Field]);
  return Key;
}

std::string TSQLiteDataSet::KeyCondition(std::vector<TDataValue>& Binds, const std::vector<TDataValue>& Key) const {
  std::string Where;
  for (std::size_t K = 0; K < FWrite.Key.size(); ++K) {
    Binds.push_back(Key[K]);
    Where += (K ? " AND " : "") + FWrite.Key[K].Name + " = ?" + IntToStr(static_cast<std::int64_t>(Binds.size()));
  }
  return Where;
}

bool TSQLiteDataSet::StandOnWritten(const std::vector<TDataValue>& Key, int FallbackOrdinal) {
  if (FKeyed) return LocateFrom(Key) || InternalLast();
  // A select: the row's place in the result is found again, and a row the
  // select no longer shows leaves the cursor where it was.
  FCount = CountRows();
  // Ordinals count from 0, record numbers from 1. When the row is not in the result, the fallback
  // is capped: ordinal 7 among 5 rows becomes 4, record number 5, and an empty result gives -1.
  int Ordinal = FindOrdinal(Key);
  if (Ordinal < 0) Ordinal = std::min(FallbackOrdinal, FCount - 1);
  if (Ordinal < 0) return InternalFirst();
  return LocateFrom({TDataValue{std::int64_t{Ordinal}}}, Ordinal + 1) || InternalLast();
}

int TSQLiteDataSet::FindOrdinal(const std::vector<TDataValue>& Key) {
  BeginRead();
  TStatement& S = FStatements->Range;
  BindParams(S);
  if (int I = S.ParamIndex(":zelmar_limit")) S.Bind(I, TDataValue{std::int64_t{-1}});
  if (int I = S.ParamIndex(":zelmar_offset")) S.Bind(I, TDataValue{std::int64_t{0}});
  int Ordinal = 0;
  try {
    for (; S.Step(); ++Ordinal) {
      bool Same = true;
      for (std::size_t K = 0; K < Key.size() && Same; ++K) {
        const int Field = FWrite.Key[K].Field;
        Same = Fields(Field)->Convert(S.Column(Field)) == Key[K];
      }
      if (Same) {
        S.Reset();
        return Ordinal;
      }
    }
  } catch (...) {
    S.Reset();
    throw;
  }
  S.Reset();
  return -1;
}

bool TSQLiteDataSet::InternalPost(TPostKind Kind, const std::vector<TDataValue>& Values,
                                  const std::vector<bool>& Changed) {
  std::vector<TDataValue> Binds;
  std::string Names;
  std::string Marks;
  for (int I = 0; I < FieldCount(); ++I) {
    if (!Changed[I] || Fields(I)->ReadOnly()) continue;
    Binds.push_back(BindValueOf(*Fields(I), Values[I]));
    const std::string Mark = "?" + IntToStr(static_cast<std::int64_t>(Binds.size()));
    if (Kind == pkEdit) {
      Names += (Names.empty() ? "" : ", ") + FWrite.Columns[I] + " = " + Mark;
    } else {
      Names += (Names.empty() ? "" : ", ") + FWrite.Columns[I];
      Marks += (Marks.empty() ? "" : ", ") + Mark;
    }
  }
  const int Ordinal = FRecNo - 1;

  if (Kind == pkEdit) {
    if (Binds.empty()) return true; // nothing typed: nothing to write
    const std::vector<TDataValue> OldKey = WriteKey();
    const std::string Where = KeyCondition(Binds, OldKey);
    WriteInTransaction("UPDATE " + FWrite.Source + " SET " + Names + " WHERE " + Where, Binds, true);
    // Until it is read back, the row holds what was written.
    for (int I = 0; I < FieldCount(); ++I)
      if (Changed[I] && !Fields(I)->ReadOnly()) FWindow[FIndex].Values[I] = Values[I];
    std::vector<TDataValue> NewKey = OldKey;
    bool Moved = false;
    for (std::size_t K = 0; K < FWrite.Key.size(); ++K)
      if (const int Field = FWrite.Key[K].Field; Field >= 0 && Changed[Field]) {
        TDataValue Written = Fields(Field)->Convert(Values[Field]);
        Moved = Moved || Written != NewKey[K];
        NewKey[K] = std::move(Written);
      }
    return ReadBack([&] {
      if (Moved || !FKeyed) return StandOnWritten(NewKey, Ordinal);
      // Read the row back: the database may have changed what it stored.
      TRows Row = FetchFrom(OldKey, 1);
      if (!Row.empty()) FWindow[FIndex] = std::move(Row.front());
      return true;
    });
  }

  WriteInTransaction("INSERT INTO " + FWrite.Source +
                         (Names.empty() ? " DEFAULT VALUES" : " (" + Names + ") VALUES (" + Marks + ")"),
                     Binds, false);
  std::vector<TDataValue> Key;
  for (const TKeyPart& K : FWrite.Key) {
    if (K.FromRowid)
      Key.push_back(TDataValue{static_cast<std::int64_t>(sqlite3_last_insert_rowid(FDb))});
    else
      Key.push_back(Fields(K.Field)->Convert(Values[K.Field]));
  }
  ++FCount;
  return ReadBack([&] { return StandOnWritten(Key, std::max(Ordinal, 0)); });
}

bool TSQLiteDataSet::InternalDelete() {
  std::vector<TDataValue> Binds;
  const std::vector<TDataValue> Key = WriteKey();
  const std::string Where = KeyCondition(Binds, Key);
  WriteInTransaction("DELETE FROM " + FWrite.Source + " WHERE " + Where, Binds, true);
  --FCount;
  const int RecNo = FRecNo;
  // The deleted row is no place to stay, whatever the read-back does.
  FWindow.erase(FWindow.begin() + FIndex);
  if (FIndex == static_cast<int>(FWindow.size())) {
    --FIndex;
    --FRecNo;
  }
  return ReadBack([&] {
    if (!FKeyed) {
      FCount = CountRows();
      const int Ordinal = std::min(RecNo - 1, FCount - 1);
      if (Ordinal < 0) return InternalFirst();
      return LocateFrom({TDataValue{std::int64_t{Ordinal}}}, Ordinal + 1);
    }
    if (LocateFrom(Key, RecNo)) return true;
    return InternalLast();
  });
}

bool TSQLiteDataSet::ReadBack(const std::function<bool()>& Read) {
  try {
    return Read();
  } catch (const EDatabaseError& E) {
    // The write has committed: it is a success, and the set only says it
    // could not show the row as stored. Once more, standing near it; else
    // the rows held stay, which is still the nearest that can be shown.
    Warn("The record was stored but could not be read back: " + E.Message());
    try {
      FCount = CountRows();
      if (FIndex >= 0 && LocateFrom(CurrentKey())) return true;
      return InternalLast();
    } catch (const EDatabaseError&) {
      return FIndex >= 0;
    }
  }
}

bool TSQLiteDataSet::InternalRefresh() {
  EndRead(); // what others committed is the point of refreshing
  FCount = CountRows();
  if (FIndex < 0) return InternalFirst();
  const std::vector<TDataValue> Key = CurrentKey();
  if (LocateFrom(Key)) return true;
  return InternalLast();
}

} // namespace platform
