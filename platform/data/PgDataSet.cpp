// TPgDataSet, part one: the connection, the fields and the writes. The
// window of rows is in PgWindow.cpp.
#include "platform/data/PgDataSet.h"

#include "platform/core/SysUtils.h"
#include "platform/data/PgConnection.h"
#include "platform/data/PgText.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace platform {

using Pg::QuoteName;
using Pg::TParamList;
using Pg::TResult;

namespace {

// Masks the value that follows At up to its end (a quoted value, or up to
// the next blank or Stop character).
std::string MaskValue(const std::string& S, std::size_t At, const char* Stops) {
  std::size_t End = At;
  if (End < S.size() && S[End] == '\'') {
    for (++End; End < S.size() && S[End] != '\''; ++End)
      if (S[End] == '\\') ++End;
    // An unclosed quote or a final backslash can carry End past the text; the limit keeps substr
    // from throwing.
    End = std::min(End + 1, S.size());
  } else {
    while (End < S.size() && !std::isspace(static_cast<unsigned char>(S[End])) && !std::strchr(Stops, S[End])) ++End;
  }
  return S.substr(0, At) + "****" + S.substr(End);
}

// The select is later placed in parentheses as a subquery, where a closing semicolon would be a
// syntax error: "SELECT 1 ; " becomes "SELECT 1".
std::string TrimSelect(const std::string& Sql) {
  std::string S = Sql;
  while (!S.empty() && (std::isspace(static_cast<unsigned char>(S.back())) || S.back() == ';')) S.pop_back();
  return S;
}

// Runs Work in a transaction of its own: committed when it returns, rolled
// back when it raises (unless the connection is gone with it), the error
// passed on.
template <class F>
void WriteInTransaction(Pg::TConnection& Conn, F&& Work) {
  Conn.Exec("BEGIN");
  try {
    Work();
    Conn.Exec("COMMIT");
  } catch (...) {
    // A lost session needs no ROLLBACK, as the server drops its transaction. An EDatabaseError
    // from the ROLLBACK is swallowed so that the caller sees the first error, the one that
    // explains the failure.
    if (!Conn.Lost() && Conn.InTransaction()) try {
        Conn.Exec("ROLLBACK");
      } catch (const EDatabaseError&) {}
    throw;
  }
}

} // namespace

std::string MaskedConnectionString(const std::string& ConnInfo) {
  std::string S = ConnInfo;
  const bool Uri = S.starts_with("postgresql://") || S.starts_with("postgres://");
  if (Uri) {
    const std::size_t Start = S.find("://") + 3;
    const std::size_t HostEnd = std::min(S.find('/', Start), S.find('?', Start));
    const std::size_t At = S.rfind('@', HostEnd == std::string::npos ? S.size() : HostEnd);
    if (At != std::string::npos && At >= Start) {
      const std::size_t Colon = S.find(':', Start);
      if (Colon != std::string::npos && Colon < At) S = S.substr(0, Colon + 1) + "****" + S.substr(At);
    }
  }
  // password=... as a keyword, or as a parameter of the URI's query.
  for (std::size_t From = 0;;) {
    std::size_t At = S.find("password", From);
    if (At == std::string::npos) break;
    std::size_t Eq = At + 8;
    // The word counts only as a whole keyword: at the start, after a blank, or in a URI after ? or
    // &. Elsewhere, as in a database name, it is passed over.
    const bool Starts = At == 0 || std::isspace(static_cast<unsigned char>(S[At - 1])) ||
                        (Uri && (S[At - 1] == '?' || S[At - 1] == '&'));
    while (!Uri && Eq < S.size() && S[Eq] == ' ') ++Eq;
    if (!Starts || Eq >= S.size() || S[Eq] != '=') {
      From = At + 8;
      continue;
    }
    ++Eq;
    while (!Uri && Eq < S.size() && S[Eq] == ' ') ++Eq;
    // In "host=db password = abc port=1" the word is at 8, the equals sign at 17 and the value at
    // 19, which gives "host=db password = **** port=1". The search goes on at 23, just behind the
    // four stars, so the loop moves forward each time.
    S = MaskValue(S, Eq, Uri ? "&" : "");
    From = Eq + 4;
  }
  return S;
}

const TClassInfo& TPgDataSet::ClassInfo() { return ClassInfoOf<TPgDataSet, TDataSet>("TPgDataSet"); }

TPgDataSet::TPgDataSet(TComponent* AOwner) : TDataSet(AOwner) {}

// This must happen here: once the base destructor runs, a virtual call no longer reaches this
// class's InternalClose.
TPgDataSet::~TPgDataSet() { CloseForDestruction(); }

void TPgDataSet::SetConnectionString(const std::string& Value) {
  if (!ComponentState().Contains(csLoading)) CheckInactive();
  FConnectionString = Value;
}

void TPgDataSet::SetTableName(const std::string& Value) {
  if (!ComponentState().Contains(csLoading)) CheckInactive();
  FTableName = Value;
}

void TPgDataSet::SetSQL(const std::string& Value) {
  if (!ComponentState().Contains(csLoading)) CheckInactive();
  FSQL = Value;
}

int TPgDataSet::ServerProcessId() const { return FConn ? FConn->BackendPid() : 0; }

void TPgDataSet::InternalOpen() {
  if (FConnectionString.empty()) DatabaseError("Data set " + GetName() + " has no ConnectionString");
  // SQL wins when both properties are set; SQL of blanks alone counts as none.
  const bool TableMode = Trim(FSQL).empty();
  if (TableMode && FTableName.empty()) DatabaseError("Data set " + GetName() + " has neither TableName nor SQL");
  FConn = std::make_unique<Pg::TConnection>();
  FConn->Open(FConnectionString);
  FWritable = !GetReadOnly();
  if (TableMode)
    DefineTableFields();
  else
    DefineSelectFields();
  // Without a key a row cannot be found again for a write, so the set becomes read-only and is
  // read through a server cursor.
  if (!FKeyed) {
    FWritable = false;
    OpenCursor();
  }
  // Counted after the fields are defined and a needed cursor is open; InternalRefresh keeps the
  // same order.
  FCount = CountRows();
  FWindow.clear();
  // -1 means no current row in the window; InternalRefresh then goes to the first record.
  FIndex = -1;
  FRecNo = 0;
}

// The lists must be emptied because the next open appends to them. An old entry in FTypes would
// shift every type away from its field's index.
void TPgDataSet::InternalClose() {
  FWindow.clear();
  FIndex = -1;
  FRecNo = 0;
  FCount = 0;
  FKeyNames.clear();
  FKeyFields.clear();
  FTypes.clear();
  FSelectParams.clear();
  FKeyed = false;
  FRowBytes = 0;
  FConn.reset(); // ends a cursor's transaction with the session
}

void TPgDataSet::DefineTableFields() {
  // The name is bound, quoted, so the server reads it as one identifier.
  const TParamList Table = {{QuoteName(FTableName), false}};
  // to_regclass gives null for an unknown table, so the query returns no rows instead of failing.
  TResult Kind = FConn->Exec("SELECT relkind FROM pg_class WHERE oid = to_regclass($1)", Table);
  if (Kind.Rows() == 0) DatabaseError("Table '" + FTableName + "' not found");
  const std::string RelKind = Kind.Text(0, 0);
  // Positive attnum leaves out system columns such as xmin. FTypes grows in step with the fields,
  // so both share one index.
  TResult Columns = FConn->Exec("SELECT attname, atttypid, attgenerated <> '' FROM pg_attribute "
                                "WHERE attrelid = to_regclass($1) AND attnum > 0 AND NOT attisdropped "
                                "ORDER BY attnum",
                                Table);
  FTable = QuoteName(FTableName);
  std::string FieldList;
  for (int R = 0; R < Columns.Rows(); ++R) {
    const unsigned Oid = static_cast<unsigned>(std::stoul(Columns.Text(R, 1)));
    TField* F = AddField(Columns.Text(R, 0), Pg::FieldTypeOf(Oid));
    // The server computes a generated column itself and refuses a value for it; read-only makes
    // InternalPost skip it.
    F->SetReadOnly(Columns.Text(R, 2) == "t");
    FTypes.push_back(Oid);
    FieldList += ", " + QuoteName(Columns.Text(R, 0));
  }
  // Only a plain or partitioned table has the xmin of each row.
  const bool PlainTable = RelKind == "r" || RelKind == "p";
  // Sorted by place in the key, not in the table: a key declared (b, a) lists b first.
  TResult Key = FConn->Exec("SELECT a.attname FROM pg_index i JOIN pg_attribute a ON a.attrelid = i.indrelid "
                            "AND a.attnum = ANY (i.indkey) WHERE i.indrelid = to_regclass($1) AND i.indisprimary "
                            "ORDER BY array_position(i.indkey::int2[], a.attnum)",
                            Table);
  FKeyed = PlainTable && Key.Rows() > 0;
  if (!FKeyed) {
    // Read through the cursor: no key, no version.
    FSelect = "SELECT NULL" + FieldList + " FROM " + FTable;
    return;
  }
  // Each row: its key as text, its xmin, then the fields.
  FColumns.clear();
  // For a table with key id and a column name, FColumns ends as "id"::text AS zelmar_key0,
  // xmin::text AS zelmar_version, "id", "name". FieldList brings its own leading comma.
  // InternalPost relies on the key columns coming first when it reads the new key from RETURNING.
  for (int R = 0; R < Key.Rows(); ++R) {
    TField* F = FieldByName(Key.Text(R, 0));
    F->SetIsKey(true);
    FKeyFields.push_back(F->Index());
    FKeyNames.push_back(QuoteName(Key.Text(R, 0)));
    FColumns += FKeyNames.back() + "::text AS zelmar_key" + std::to_string(R) + ", ";
  }
  FColumns += "xmin::text AS zelmar_version" + FieldList;
}

void TPgDataSet::DefineSelectFields() {
  FSelectParams.clear();
  // FSelectParams receives the names in the order of their $ numbers, and OpenCursor binds the
  // values in that order.
  FSelect = Pg::NumberParams(TrimSelect(FSQL), FSelectParams);
  TResult Shape = FConn->Describe(FSelect, static_cast<int>(FSelectParams.size()));
  if (PQnfields(Shape.Handle()) == 0) DatabaseError("The SQL of data set " + GetName() + " must be one select");
  for (int I = 0; I < PQnfields(Shape.Handle()); ++I) {
    const std::string Base = PQfname(Shape.Handle(), I);
    std::string Name = Base;
    // A join may repeat a column name: three columns called id become id, id_1 and id_2.
    for (int N = 1; FindField(Name); ++N) Name = Base + "_" + IntToStr(N);
    const unsigned Oid = PQftype(Shape.Handle(), I);
    AddField(Name, Pg::FieldTypeOf(Oid))->SetReadOnly(true);
    FTypes.push_back(Oid);
  }
  FKeyed = false;
  // The NULL fills one column ahead of the fields, the same layout DefineTableFields builds for a
  // table without a key.
  FSelect = "SELECT NULL, * FROM (" + FSelect + ") AS zelmar_select";
}

void TPgDataSet::OpenCursor() {
  // One snapshot for the whole browse: positions stay true until Refresh.
  FConn->Exec("BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY");
  // A parameter that was never made is an error, while one holding null is bound as null. A table
  // without a key has no names here, so nothing is bound.
  TParamList Binds;
  for (const std::string& Name : FSelectParams) {
    const TParam* P = FParams.FindParam(Name);
    if (!P) DatabaseError("No value for parameter '" + Name + "'");
    Binds.push_back(Pg::ParamOf(P->Value(), 0));
  }
  FConn->Exec("DECLARE zelmar_rows SCROLL CURSOR FOR " + FSelect, Binds);
}

void TPgDataSet::EnsureConnected() {
  if (FConn->Lost()) {
    // The cursor died with the old session and must be declared again. A keyed set holds no state
    // on the server between statements, so the new connection is enough.
    FConn->Reconnect();
    if (!FKeyed) OpenCursor();
  } else if (!FKeyed && FConn->InFailedTransaction()) {
    // A read of the cursor failed (a timeout): its transaction is over.
    FConn->Exec("ROLLBACK");
    OpenCursor();
  }
}

// Marks are numbered by the size of Binds, so values must be added in the order the SQL is built.
// With three values already bound, a key (a, b) gives "a" = $4 AND "b" = $5.
std::string TPgDataSet::KeyCondition(const TKey& Key, TParamList& Binds) const {
  std::string Where;
  for (std::size_t K = 0; K < FKeyNames.size(); ++K) {
    Binds.push_back({Key[K], false});
    Where += (K ? " AND " : "") + FKeyNames[K] + " = $" + std::to_string(Binds.size());
  }
  return Where;
}

std::string TPgDataSet::KeyText(const TKey& Key) const {
  std::string Text;
  for (std::size_t K = 0; K < FKeyFields.size(); ++K)
    Text += (K ? ", " : "") + Fields(FKeyFields[K])->FieldName() + " = " + Key[K];
  return Text;
}

// Looks the row up by key alone, without the version: if found, it was changed, otherwise deleted.
// Both callers run this inside WriteInTransaction, so the exception also rolls their write back.
void TPgDataSet::Refused(const TKey& Key, const char* What) {
  TParamList Binds;
  const std::string Where = KeyCondition(Key, Binds);
  const bool Exists = FConn->Exec("SELECT 1 FROM " + FTable + " WHERE " + Where, Binds).Rows() > 0;
  throw EPgError(std::string("Cannot ") + What + " the record (" + KeyText(Key) + ") of table '" + FTableName +
                     "': another user has " + (Exists ? "changed" : "deleted") + " it since it was read",
                 "40001");
}

// Falls back to the last record when LocateFrom fails; false means that failed as well.
bool TPgDataSet::StandOn(const TKey& Key, int KnownRecNo) { return LocateFrom(Key, KnownRecNo) || InternalLast(); }

bool TPgDataSet::InternalPost(TPostKind Kind, const std::vector<TDataValue>& Values, const std::vector<bool>& Changed) {
  EnsureConnected();
  TParamList Binds;
  std::string Names, Marks;
  for (int I = 0; I < FieldCount(); ++I) {
    // Unchanged fields stay out of the statement, so an insert gets the server's defaults and an
    // update leaves those columns alone.
    if (!Changed[I] || Fields(I)->ReadOnly()) continue;
    Binds.push_back(Pg::ParamOf(Values[I], FTypes[I]));
    const std::string Mark = "$" + std::to_string(Binds.size());
    const std::string Column = QuoteName(Fields(I)->FieldName());
    // For name and qty an edit builds "name" = $1, "qty" = $2, and a one-column key and the
    // version follow as $3 and $4. An insert lists the columns in Names and $1, $2 in Marks.
    Names += (Names.empty() ? "" : ", ") + (Kind == pkEdit ? Column + " = " + Mark : Column);
    Marks += (Marks.empty() ? "" : ", ") + Mark;
  }
  const std::string Returning = " RETURNING " + FColumns;
  std::string Sql;
  TKey OldKey;
  if (Kind == pkEdit) {
    if (Binds.empty()) return true; // nothing typed: nothing to write
    // The key comes from the window, not from Values: when the user edits a key field, the row is
    // still stored under its old key.
    OldKey = FWindow[FIndex].Key;
    const std::string Where = KeyCondition(OldKey, Binds);
    Binds.push_back({FWindow[FIndex].Version, false});
    // The row as it was read, or none: another user's change refuses the edit.
    Sql = "UPDATE " + FTable + " SET " + Names + " WHERE " + Where + " AND xmin = $" + std::to_string(Binds.size()) +
          "::text::xid" + Returning;
  } else {
    // SQL has no empty column list, so a record with nothing set needs DEFAULT VALUES.
    Sql = "INSERT INTO " + FTable + (Names.empty() ? " DEFAULT VALUES" : " (" + Names + ") VALUES (" + Marks + ")") +
          Returning;
  }
  // Declared outside the lambda because the returned row is read after the commit.
  TResult Res;
  WriteInTransaction(*FConn, [&] {
    Res = FConn->Exec(Sql, Binds);
    if (Res.Rows() != 1) Refused(OldKey, "change");
  });
  TKey NewKey;
  for (std::size_t K = 0; K < FKeyNames.size(); ++K) NewKey.push_back(Res.Text(0, static_cast<int>(K)));
  // The count changes only here, after the commit; a failed insert has already left by exception.
  if (Kind != pkEdit) {
    ++FCount;
    return StandOn(NewKey);
  }
  // A changed key can give the row another place, so the set looks for it again instead of
  // replacing it in the window.
  if (NewKey != OldKey) return StandOn(NewKey);
  // The row as the server stored it: defaults, triggers and its new xmin.
  FWindow[FIndex] = ReadRow(Res, 0);
  return true;
}

bool TPgDataSet::InternalDelete() {
  EnsureConnected();
  // A copy, since the key is needed after the delete, when moving may refill the window.
  const TKey Key = FWindow[FIndex].Key;
  TParamList Binds;
  const std::string Where = KeyCondition(Key, Binds);
  Binds.push_back({FWindow[FIndex].Version, false});
  WriteInTransaction(*FConn, [&] {
    TResult Res = FConn->Exec("DELETE FROM " + FTable + " WHERE " + Where + " AND xmin = $" +
                                  std::to_string(Binds.size()) + "::text::xid",
                              Binds);
    // Zero rows means the key is gone or its xmin differs. The check runs before COMMIT, so a
    // refusal still rolls back.
    if (Res.Affected() != 1) Refused(Key, "delete");
  });
  --FCount;
  // The deleted key no longer exists, so the old record number goes along to show where the set
  // stood.
  return StandOn(Key, FRecNo);
}

bool TPgDataSet::InternalRefresh() {
  if (FConn->Lost())
    EnsureConnected();
  else if (!FKeyed) {
    // Ending the transaction closes the cursor and its snapshot; only a new one can see what
    // others have committed since.
    FConn->Exec("COMMIT");
    OpenCursor();
  }
  FCount = CountRows();
  if (FIndex < 0) return InternalFirst();
  if (!FKeyed) {
    // Rows without a key are found by position from 0, while FRecNo counts from 1. At record 10
    // with 7 rows left, Position is 6 and the set stands on record 7. With no rows it is -1 and
    // InternalFirst decides.
    const long long Position = std::min<long long>(FRecNo, FCount) - 1;
    if (Position < 0) return InternalFirst();
    return LocateFrom({std::to_string(Position)}, static_cast<int>(Position + 1));
  }
  return StandOn(FWindow[FIndex].Key);
}

} // namespace platform
