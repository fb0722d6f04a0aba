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

} // namespace

const TClassInfo& TSQLiteDataSet::ClassInfo() { return ClassInfoOf<TSQLiteDataSet, TDataSet>("TSQLiteDataSet"); }

TSQLiteDataSet::TSQLiteDataSet(TComponent* AOwner) : TDataSet(AOwner) {}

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
  FCount = CountRows();
  FWindow.clear();
  FIndex = -1;
  FRecNo = 0;
}

void TSQLiteDataSet::InternalClose() {
  FWindow.clear();
  FIndex = -1;
  FRecNo = 0;
  FCount = 0;
  FStatements.reset();
  FKeyNames.clear();
  FKeyFields.clear();
  FColumns.clear();
  FWriteTable.clear();
  FWriteColumns.clear();
  FWriteKeyNames.clear();
  FWriteKeyFields.clear();
  FWriteKeyFromRowid.clear();
  FReadOnlyReason.clear();
  if (FDb) sqlite3_close(FDb);
  FDb = nullptr;
}

void TSQLiteDataSet::OpenDatabase() {
  // No CREATE flag: a mistyped name must not leave an empty database behind.
  // A "file:" URI may ask for more (mode=ro, immutable=1).
  const int Flags = (GetReadOnly() ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) | SQLITE_OPEN_URI;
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
  std::vector<std::pair<int, int>> PrimaryKey; // (position in key, field)
  std::string PrimaryKeyType;                  // the declared type of a one-column key
  {
    TStatement Info(FDb, "SELECT name, type, pk, hidden FROM pragma_table_xinfo(?1)");
    Info.BindText(1, FTableName);
    while (Info.Step()) {
      const int Hidden = sqlite3_column_int(Info.Handle(), 3);
      if (Hidden == 1) continue; // a virtual table's hidden column
      const std::string Name = std::get<std::string>(Info.Column(0));
      const TDataValue Declared = Info.Column(1);
      TField* F = AddField(Name, FieldTypeOf(IsNullValue(Declared) ? "" : std::get<std::string>(Declared)));
      F->SetReadOnly(Hidden >= 2); // generated columns
      if (const int Pk = sqlite3_column_int(Info.Handle(), 2); Pk > 0) {
        F->SetIsKey(true);
        PrimaryKey.emplace_back(Pk, F->Index());
        PrimaryKeyType = IsNullValue(Declared) ? "" : std::get<std::string>(Declared);
      }
      FColumns.push_back(QuoteName(Name));
    }
  }
  if (FColumns.empty()) DatabaseError("Table '" + FTableName + "' not found in '" + FDatabaseName + "'");
  FFrom = QuoteName(FTableName);

  bool IsView = false;
  {
    TStatement Kind(FDb, "SELECT type FROM sqlite_schema WHERE name = ?1 COLLATE NOCASE");
    Kind.BindText(1, FTableName);
    IsView = Kind.Step() && Kind.Column(0) == TDataValue{std::string("view")};
  }
  FKeyed = false;
  if (!IsView) {
    // The rowid under a name no column shadows; a table without rowid
    // fails to prepare it and is keyed by its primary key instead.
    for (const char* Rowid : {"rowid", "_rowid_", "oid"}) {
      if (FindField(Rowid)) continue;
      sqlite3_stmt* Probe = nullptr;
      const bool HasRowid =
          SQLite::TryPrepare(FDb, "SELECT " + std::string(Rowid) + " FROM " + FFrom + " LIMIT 0", &Probe);
      sqlite3_finalize(Probe);
      if (!HasRowid) continue;
      FKeyNames = {Rowid};
      // An INTEGER PRIMARY KEY is the rowid itself: writing it moves the row.
      const bool Alias = PrimaryKey.size() == 1 && UpperCase(Trim(PrimaryKeyType)) == "INTEGER";
      FKeyFields = {Alias ? PrimaryKey.front().second : -1};
      FKeyed = true;
      break;
    }
    if (!FKeyed && !PrimaryKey.empty()) {
      std::sort(PrimaryKey.begin(), PrimaryKey.end());
      for (auto [Position, Field] : PrimaryKey) {
        (void)Position;
        FKeyNames.push_back(FColumns[Field]);
        FKeyFields.push_back(Field);
      }
      FKeyed = true;
    }
  }
  if (!FKeyed && FWritable) { // a view, or a table that cannot be located
    FWritable = false;
    FReadOnlyReason = IsView ? "'" + FTableName + "' is a view" : "the rows of '" + FTableName + "' have no key";
  }
  FWriteTable = FFrom;
  FWriteColumns = FColumns;
  FWriteKeyNames = FKeyNames;
  FWriteKeyFields = FKeyFields;
  // A rowid key, hidden or an INTEGER PRIMARY KEY, is SQLite's to give.
  FWriteKeyFromRowid.assign(FKeyNames.size(), false);
  if (FKeyed && !FKeyFields.empty() && (FKeyFields[0] < 0 || FKeyNames[0] != FColumns[FKeyFields[0]]))
    FWriteKeyFromRowid[0] = true;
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
  FFrom = "(" + Sql + ")";
  FKeyed = false;
  FColumns = {"*"};
  FWriteTable.clear();
  if (OneTable && !Table.empty()) DefineSelectWrites(Table, Origins);
  if (FWriteTable.empty() && FWritable) {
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
  std::vector<std::pair<int, int>> PrimaryKey; // (position in key, field)
  std::string KeyType;
  TStatement Info(FDb, "SELECT name, type, pk, hidden FROM pragma_table_xinfo(?1)");
  Info.BindText(1, Table);
  while (Info.Step()) {
    const std::string Column = std::get<std::string>(Info.Column(0));
    const int Field = FieldOf(Column);
    if (Field >= 0 && sqlite3_column_int(Info.Handle(), 3) >= 2) Fields(Field)->SetReadOnly(true); // generated
    if (const int Pk = sqlite3_column_int(Info.Handle(), 2); Pk > 0) {
      if (Field < 0) return; // a key column the select leaves out
      PrimaryKey.emplace_back(Pk, Field);
      Fields(Field)->SetIsKey(true);
      const TDataValue Declared = Info.Column(1);
      KeyType = IsNullValue(Declared) ? "" : std::get<std::string>(Declared);
    }
  }
  if (PrimaryKey.empty()) return; // only the rowid would locate the rows
  std::sort(PrimaryKey.begin(), PrimaryKey.end());
  FWriteTable = QuoteName(Table);
  for (const std::string& Origin : Origins) FWriteColumns.push_back(QuoteName(Origin));
  for (auto [Position, Field] : PrimaryKey) {
    (void)Position;
    FWriteKeyNames.push_back(QuoteName(Origins[Field]));
    FWriteKeyFields.push_back(Field);
  }
  FWriteKeyFromRowid.assign(PrimaryKey.size(), false);
  FWriteKeyFromRowid[0] = PrimaryKey.size() == 1 && UpperCase(Trim(KeyType)) == "INTEGER";
}

void TSQLiteDataSet::BindParams(TStatement& S) {
  for (int I = 1; I <= sqlite3_bind_parameter_count(S.Handle()); ++I) {
    const char* Name = sqlite3_bind_parameter_name(S.Handle(), I);
    if (!Name) DatabaseError("The parameters of data set " + GetName() + " need names (:name)");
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
  for (int Field : FWriteKeyFields) Key.push_back(FWindow[FIndex].Values[Field]);
  return Key;
}

std::string TSQLiteDataSet::KeyCondition(std::vector<TDataValue>& Binds, const std::vector<TDataValue>& Key) const {
  std::string Where;
  for (std::size_t K = 0; K < FWriteKeyNames.size(); ++K) {
    Binds.push_back(Key[K]);
    Where += (K ? " AND " : "") + FWriteKeyNames[K] + " = ?" + IntToStr(static_cast<std::int64_t>(Binds.size()));
  }
  return Where;
}

bool TSQLiteDataSet::StandOnWritten(const std::vector<TDataValue>& Key, int FallbackOrdinal) {
  if (FKeyed) return LocateFrom(Key) || InternalLast();
  // A select: the row's place in the result is found again, and a row the
  // select no longer shows leaves the cursor where it was.
  FCount = CountRows();
  int Ordinal = FindOrdinal(Key);
  if (Ordinal < 0) Ordinal = std::min(FallbackOrdinal, FCount - 1);
  if (Ordinal < 0) return InternalFirst();
  return LocateFrom({TDataValue{std::int64_t{Ordinal}}}, Ordinal + 1) || InternalLast();
}

int TSQLiteDataSet::FindOrdinal(const std::vector<TDataValue>& Key) {
  TStatement& S = FStatements->Range;
  BindParams(S);
  if (int I = S.ParamIndex(":zelmar_limit")) S.Bind(I, TDataValue{std::int64_t{-1}});
  if (int I = S.ParamIndex(":zelmar_offset")) S.Bind(I, TDataValue{std::int64_t{0}});
  int Ordinal = 0;
  try {
    for (; S.Step(); ++Ordinal) {
      bool Same = true;
      for (std::size_t K = 0; K < Key.size() && Same; ++K)
        Same = Fields(FWriteKeyFields[K])->Convert(S.Column(FWriteKeyFields[K])) == Key[K];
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
      Names += (Names.empty() ? "" : ", ") + FWriteColumns[I] + " = " + Mark;
    } else {
      Names += (Names.empty() ? "" : ", ") + FWriteColumns[I];
      Marks += (Marks.empty() ? "" : ", ") + Mark;
    }
  }
  const int Ordinal = FRecNo - 1;

  if (Kind == pkEdit) {
    if (Binds.empty()) return true; // nothing typed: nothing to write
    const std::vector<TDataValue> OldKey = WriteKey();
    const std::string Where = KeyCondition(Binds, OldKey);
    WriteInTransaction("UPDATE " + FWriteTable + " SET " + Names + " WHERE " + Where, Binds, true);
    // Until it is read back, the row holds what was written.
    for (int I = 0; I < FieldCount(); ++I)
      if (Changed[I] && !Fields(I)->ReadOnly()) FWindow[FIndex].Values[I] = Values[I];
    std::vector<TDataValue> NewKey = OldKey;
    bool Moved = false;
    for (std::size_t K = 0; K < FWriteKeyFields.size(); ++K)
      if (FWriteKeyFields[K] >= 0 && Changed[FWriteKeyFields[K]]) {
        TDataValue Written = Fields(FWriteKeyFields[K])->Convert(Values[FWriteKeyFields[K]]);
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

  WriteInTransaction("INSERT INTO " + FWriteTable +
                         (Names.empty() ? " DEFAULT VALUES" : " (" + Names + ") VALUES (" + Marks + ")"),
                     Binds, false);
  std::vector<TDataValue> Key;
  for (std::size_t K = 0; K < FWriteKeyFields.size(); ++K) {
    if (FWriteKeyFromRowid[K])
      Key.push_back(TDataValue{static_cast<std::int64_t>(sqlite3_last_insert_rowid(FDb))});
    else
      Key.push_back(Fields(FWriteKeyFields[K])->Convert(Values[FWriteKeyFields[K]]));
  }
  ++FCount;
  return ReadBack([&] { return StandOnWritten(Key, std::max(Ordinal, 0)); });
}

bool TSQLiteDataSet::InternalDelete() {
  std::vector<TDataValue> Binds;
  const std::vector<TDataValue> Key = WriteKey();
  const std::string Where = KeyCondition(Binds, Key);
  WriteInTransaction("DELETE FROM " + FWriteTable + " WHERE " + Where, Binds, true);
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
  FCount = CountRows();
  if (FIndex < 0) return InternalFirst();
  const std::vector<TDataValue> Key = CurrentKey();
  if (LocateFrom(Key)) return true;
  return InternalLast();
}

} // namespace platform
