/*
 * Wraps SQLite's C calls so that callers deal in TDataValue and EDatabaseError. A TStatement owns
 * one prepared statement but only borrows the connection, which it also needs for error text.
 * Values are bound by index from 1, Step runs while it returns true with Column read after each
 * row, and Reset must come before the next binding, since SQLite refuses to bind a statement in
 * mid-read.
 */
#include "platform/data/SQLiteStatement.h"

#include <utility>

namespace platform::SQLite {

// For example, a"b becomes "a""b".
std::string QuoteName(std::string_view Name) {
  std::string Result = "\"";
  for (char C : Name) {
    if (C == '"') Result += '"';
    Result += C;
  }
  Result += '"';
  return Result;
}

void Fail(sqlite3* Db, const std::string& What) {
  const char* Message = Db ? sqlite3_errmsg(Db) : "out of memory";
  throw EDatabaseError(What.empty() ? std::string(Message) : What + ": " + Message);
}

TStatement::TStatement(sqlite3* Db, const std::string& Sql) : FDb(Db) {
  if (sqlite3_prepare_v2(Db, Sql.c_str(), static_cast<int>(Sql.size()), &FStmt, nullptr) != SQLITE_OK) {
    // The destructor does not run when a constructor throws, so the handle is released here;
    // finalizing null does nothing.
    sqlite3_finalize(FStmt);
    FStmt = nullptr;
    Fail(Db, "");
  }
}

TStatement& TStatement::operator=(TStatement&& Other) noexcept {
  if (this != &Other) {
    sqlite3_finalize(FStmt);
    FDb = Other.FDb;
    FStmt = std::exchange(Other.FStmt, nullptr);
  }
  return *this;
}

TStatement::~TStatement() { sqlite3_finalize(FStmt); }

// Text is copied by SQLite (SQLITE_TRANSIENT), so Value may go away before Step. A value that is
// no integer, double or string binds NULL.
void TStatement::Bind(int Index, const TDataValue& Value) {
  int Rc = SQLITE_OK;
  if (auto* I = std::get_if<std::int64_t>(&Value))
    Rc = sqlite3_bind_int64(FStmt, Index, *I);
  else if (auto* D = std::get_if<double>(&Value))
    Rc = sqlite3_bind_double(FStmt, Index, *D);
  else if (auto* S = std::get_if<std::string>(&Value))
    Rc = sqlite3_bind_text(FStmt, Index, S->data(), static_cast<int>(S->size()), SQLITE_TRANSIENT);
  else
    Rc = sqlite3_bind_null(FStmt, Index);
  if (Rc != SQLITE_OK) Fail(FDb, "");
}

void TStatement::BindText(int Index, std::string_view Text) {
  if (sqlite3_bind_text(FStmt, Index, Text.data(), static_cast<int>(Text.size()), SQLITE_TRANSIENT) != SQLITE_OK)
    Fail(FDb, "");
}

bool TStatement::Step() {
  const int Rc = sqlite3_step(FStmt);
  if (Rc == SQLITE_ROW) return true;
  if (Rc == SQLITE_DONE) return false;
  // The statement's own error, then the reset leaves it usable again.
  std::string Message = sqlite3_errmsg(FDb);
  sqlite3_reset(FStmt);
  throw EDatabaseError(Message);
}

void TStatement::Reset() {
  sqlite3_reset(FStmt);
  // sqlite3_reset alone keeps the old bindings, which would leak into the next run.
  sqlite3_clear_bindings(FStmt);
}

TDataValue TStatement::Column(int Index) const {
  switch (sqlite3_column_type(FStmt, Index)) {
  case SQLITE_INTEGER: return TDataValue{static_cast<std::int64_t>(sqlite3_column_int64(FStmt, Index))};
  case SQLITE_FLOAT: return TDataValue{sqlite3_column_double(FStmt, Index)};
  case SQLITE_TEXT: {
    // Fetched before the byte count, which then measures this UTF-8 text; using the count keeps
    // embedded zeros.
    const auto* Text = reinterpret_cast<const char*>(sqlite3_column_text(FStmt, Index));
    return TDataValue{std::string(Text, static_cast<std::size_t>(sqlite3_column_bytes(FStmt, Index)))};
  }
  case SQLITE_BLOB: {
    const auto* Bytes = static_cast<const char*>(sqlite3_column_blob(FStmt, Index));
    const int Size = sqlite3_column_bytes(FStmt, Index);
    // SQLite returns a null pointer for an empty blob, so that case never reaches the pointer
    // constructor.
    return TDataValue{Size ? std::string(Bytes, static_cast<std::size_t>(Size)) : std::string()};
  }
  default: return TDataValue{};
  }
}

void Exec(sqlite3* Db, const char* Sql) {
  char* Error = nullptr;
  if (sqlite3_exec(Db, Sql, nullptr, nullptr, &Error) != SQLITE_OK) {
    // Copied before sqlite3_free releases SQLite's buffer.
    std::string Message = Error ? Error : sqlite3_errmsg(Db);
    sqlite3_free(Error);
    throw EDatabaseError(Message);
  }
}

} // namespace platform::SQLite
