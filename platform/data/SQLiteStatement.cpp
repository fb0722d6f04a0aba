/*
 * Runs SQLite's C calls for the data set and turns their failures into EDatabaseError. Opening,
 * preparing, binding, stepping and executing go through Call, which counts them and can make one
 * fail on demand; resets, finalizing and column reads go straight to SQLite. A TStatement owns one
 * prepared handle: parameters are bound from index 1, Step is called until it returns false,
 * columns are read from index 0 while a row is ready, and Reset comes before the next binding.
 */
#include "platform/data/SQLiteStatement.h"

#include <utility>

namespace platform::SQLite {

namespace {

struct TInjection {
  int Nth = 0;
  int Code = SQLITE_OK;
  int Calls = 0;
  bool Fired = false;
  // The code of the failure just injected, so its message is SQLite's
  // text for that code rather than the connection's last real error.
  int Pending = SQLITE_OK;
};
// One switch for all connections: calls on any of them count towards Nth.
TInjection Injection;

// Runs one call into SQLite, unless the switch says this one fails.
template <class F>
int Call(F&& Fn) {
  Injection.Pending = SQLITE_OK;
  // With Nth 3, calls 1 and 2 run, the third returns Code, and later ones run again because Calls
  // has passed Nth. With Nth 0 the count does not move.
  if (Injection.Nth > 0 && ++Injection.Calls == Injection.Nth) {
    Injection.Fired = true;
    Injection.Pending = Injection.Code;
    return Injection.Code;
  }
  return Fn();
}

std::string MessageOf(sqlite3* Db, int Rc) {
  if (Injection.Pending != SQLITE_OK && Injection.Pending == Rc) return sqlite3_errstr(Rc);
  return Db ? sqlite3_errmsg(Db) : sqlite3_errstr(Rc);
}

// The connection's busy timeout, as SQLite reports it.
int BusyTimeoutOf(sqlite3* Db) {
  sqlite3_stmt* S = nullptr;
  int Ms = 0;
  // Goes past Call on purpose: describing an error must not advance the count or use up the
  // injected failure.
  if (sqlite3_prepare_v2(Db, "PRAGMA busy_timeout", -1, &S, nullptr) == SQLITE_OK && sqlite3_step(S) == SQLITE_ROW)
    Ms = sqlite3_column_int(S, 0);
  sqlite3_finalize(S);
  return Ms;
}

std::string Described(sqlite3* Db, int Rc, std::string Message) {
  // Extended codes keep the primary code in the low byte: SQLITE_BUSY_SNAPSHOT is 517, and 517 &
  // 0xff is 5, SQLITE_BUSY.
  if ((Rc & 0xff) != SQLITE_BUSY || !Db) return Message;
  const char* File = sqlite3_db_filename(Db, "main");
  return Message + ": another connection holds the lock on '" + (File ? File : "") + "' (waited " +
         std::to_string(BusyTimeoutOf(Db)) + " ms)";
}

} // namespace

void FailCall(int Nth, int Code) { Injection = TInjection{Nth, Code, 0, false, SQLITE_OK}; }
int CallsCounted() { return Injection.Calls; }
bool InjectedFault() { return Injection.Fired; }

std::string QuoteName(std::string_view Name) {
  std::string Result = "\"";
  for (char C : Name) {
    // An inner quote is written twice, so a"b becomes "a""b".
    if (C == '"') Result += '"';
    Result += C;
  }
  Result += '"';
  return Result;
}

void Fail(sqlite3* Db, const std::string& What, int Rc) {
  const std::string Message = Described(Db, Rc, MessageOf(Db, Rc));
  throw EDatabaseError(What.empty() ? Message : What + ": " + Message);
}

void Open(const std::string& Name, int Flags, sqlite3** Db) {
  *Db = nullptr;
  const int Rc = Call([&] { return sqlite3_open_v2(Name.c_str(), Db, Flags, nullptr); });
  if (Rc == SQLITE_OK) return;
  // A failed open usually still yields a handle that holds the reason, so the text is copied
  // before the close. An injected failure leaves *Db null, and closing null does nothing.
  const std::string Message = *Db && Injection.Pending == SQLITE_OK ? sqlite3_errmsg(*Db) : sqlite3_errstr(Rc);
  sqlite3_close(*Db);
  *Db = nullptr;
  throw EDatabaseError(Message);
}

// On success the caller owns *Stmt and must finalize it.
bool TryPrepare(sqlite3* Db, const std::string& Sql, sqlite3_stmt** Stmt) {
  *Stmt = nullptr;
  if (Call([&] { return sqlite3_prepare_v2(Db, Sql.c_str(), static_cast<int>(Sql.size()), Stmt, nullptr); }) ==
      SQLITE_OK)
    return true;
  sqlite3_finalize(*Stmt);
  *Stmt = nullptr;
  return false;
}

TStatement::TStatement(sqlite3* Db, const std::string& Sql, std::string* Rest) : FDb(Db) {
  const char* Tail = nullptr;
  const int Rc = Call([&] { return sqlite3_prepare_v2(Db, Sql.c_str(), static_cast<int>(Sql.size()), &FStmt, &Tail); });
  if (Rc != SQLITE_OK) {
    // The destructor does not run when a constructor throws, so the handle is released here.
    sqlite3_finalize(FStmt);
    FStmt = nullptr;
    Fail(Db, "", Rc);
  }
  // Tail points into Sql's buffer, hence the copy. Sql with only blanks or comments prepares
  // without error but leaves FStmt null, which operator bool shows.
  if (Rest) *Rest = Tail ? std::string(Tail) : std::string();
}

TStatement& TStatement::operator=(TStatement&& Other) noexcept {
  // Without this check, assigning a statement to itself would finalize the handle it is about to
  // keep.
  if (this != &Other) {
    sqlite3_finalize(FStmt);
    FDb = Other.FDb;
    FStmt = std::exchange(Other.FStmt, nullptr);
  }
  return *this;
}

TStatement::~TStatement() { sqlite3_finalize(FStmt); }

// SQLite refuses to bind once a statement has been stepped, until it is reset. SQLITE_TRANSIENT
// makes SQLite copy the text, so Value may go away before Step.
void TStatement::Bind(int Index, const TDataValue& Value) {
  const int Rc = Call([&] {
    if (auto* I = std::get_if<std::int64_t>(&Value)) return sqlite3_bind_int64(FStmt, Index, *I);
    if (auto* D = std::get_if<double>(&Value)) return sqlite3_bind_double(FStmt, Index, *D);
    if (auto* S = std::get_if<std::string>(&Value))
      return sqlite3_bind_text(FStmt, Index, S->data(), static_cast<int>(S->size()), SQLITE_TRANSIENT);
    return sqlite3_bind_null(FStmt, Index);
  });
  if (Rc != SQLITE_OK) Fail(FDb, "", Rc);
}

// A view whose data pointer is null binds NULL, not an empty text.
void TStatement::BindText(int Index, std::string_view Text) {
  const int Rc = Call(
      [&] { return sqlite3_bind_text(FStmt, Index, Text.data(), static_cast<int>(Text.size()), SQLITE_TRANSIENT); });
  if (Rc != SQLITE_OK) Fail(FDb, "", Rc);
}

bool TStatement::Step() {
  const int Rc = Call([&] { return sqlite3_step(FStmt); });
  if (Rc == SQLITE_ROW) return true;
  if (Rc == SQLITE_DONE) return false;
  // The statement's own error, then the reset leaves it usable again.
  const std::string Message = Described(FDb, Rc, MessageOf(FDb, Rc));
  sqlite3_reset(FStmt);
  throw EDatabaseError(Message);
}

void TStatement::Reset() {
  // The reset's result repeats the last step's failure, which Step has already raised, so it is
  // ignored. A reset alone keeps the bindings; once cleared, a parameter not bound again reads as
  // NULL.
  sqlite3_reset(FStmt);
  sqlite3_clear_bindings(FStmt);
}

TDataValue TStatement::Column(int Index) const {
  switch (sqlite3_column_type(FStmt, Index)) {
  case SQLITE_INTEGER: return TDataValue{static_cast<std::int64_t>(sqlite3_column_int64(FStmt, Index))};
  case SQLITE_FLOAT: return TDataValue{sqlite3_column_double(FStmt, Index)};
  case SQLITE_TEXT: {
    // The text is fetched before its size, since fetching may convert it and change the byte
    // count. The explicit size keeps zero bytes inside the text.
    const auto* Text = reinterpret_cast<const char*>(sqlite3_column_text(FStmt, Index));
    return TDataValue{std::string(Text, static_cast<std::size_t>(sqlite3_column_bytes(FStmt, Index)))};
  }
  case SQLITE_BLOB: {
    const auto* Bytes = static_cast<const char*>(sqlite3_column_blob(FStmt, Index));
    const int Size = sqlite3_column_bytes(FStmt, Index);
    // SQLite returns a null pointer for an empty blob, so the pointer is used only when Size is
    // not 0.
    return TDataValue{Size ? std::string(Bytes, static_cast<std::size_t>(Size)) : std::string()};
  }
  default: return TDataValue{};
  }
}

void TStatement::ColumnInto(int Index, TDataValue& Value) const {
  const int Type = sqlite3_column_type(FStmt, Index);
  if (Type == SQLITE_INTEGER) {
    Value = static_cast<std::int64_t>(sqlite3_column_int64(FStmt, Index));
    return;
  }
  if (Type == SQLITE_FLOAT) {
    Value = sqlite3_column_double(FStmt, Index);
    return;
  }
  if (Type == SQLITE_NULL) {
    Value = TDataValue{};
    return;
  }
  const auto* Bytes = static_cast<const char*>(Type == SQLITE_TEXT ? sqlite3_column_text(FStmt, Index)
                                                                   : sqlite3_column_blob(FStmt, Index));
  const auto Size = static_cast<std::size_t>(sqlite3_column_bytes(FStmt, Index));
  std::string* Text = std::get_if<std::string>(&Value);
  // Only a Value that holds no string yet gets a new one; otherwise the string's buffer serves row
  // after row.
  if (!Text) Text = &Value.emplace<std::string>();
  if (Size)
    Text->assign(Bytes, Size);
  else
    Text->clear();
}

void Exec(sqlite3* Db, const char* Sql) {
  char* Error = nullptr;
  const int Rc = Call([&] { return sqlite3_exec(Db, Sql, nullptr, nullptr, &Error); });
  if (Rc != SQLITE_OK) {
    // Error stays null when the failure was injected, as sqlite3_exec never ran; MessageOf
    // supplies the text then. SQLite allocated Error, so it is copied and freed before the throw.
    std::string Message = Error ? Error : MessageOf(Db, Rc);
    sqlite3_free(Error);
    throw EDatabaseError(Described(Db, Rc, Message));
  }
}

} // namespace platform::SQLite
