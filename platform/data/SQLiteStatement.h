#pragma once
// Thin owners of SQLite handles for the SQLite data set: a prepared
// statement that binds and reads TDataValue, and the quoting of names.
// Every failure raises EDatabaseError with SQLite's own message. Internal
// to the data library: sqlite3.h stays out of the public headers.
//
// Every call into SQLite that can fail goes through this layer, so a test
// can make the Nth of them fail (FailCall) and check what the data set
// does then, as SQLite tests itself.

#include "platform/data/DataTypes.h"

#include <sqlite3.h>

#include <string>
#include <string_view>

namespace platform::SQLite {

// "name" with inner quotes doubled: any text is a valid identifier then.
std::string QuoteName(std::string_view Name);

// Raises EDatabaseError for the failure Rc: SQLite's message, prefixed by
// What; a busy database is named, with how long the set waited.
[[noreturn]] void Fail(sqlite3* Db, const std::string& What, int Rc);

// For tests only: the Nth call from now on (1 the next) fails with Code
// without reaching SQLite; 0 turns the switch off. CallsCounted tells how
// many calls were made since, InjectedFault whether the failure happened.
void FailCall(int Nth, int Code);
int CallsCounted();
bool InjectedFault();

// Opens a database file; raises with SQLite's reason, leaving *Db null.
void Open(const std::string& Name, int Flags, sqlite3** Db);
// Prepares Sql; false with *Stmt null when it does not prepare.
bool TryPrepare(sqlite3* Db, const std::string& Sql, sqlite3_stmt** Stmt);

class TStatement {
public:
  TStatement() = default;
  // Rest, when given, receives the text after the first statement.
  TStatement(sqlite3* Db, const std::string& Sql, std::string* Rest = nullptr);
  TStatement(TStatement&& Other) noexcept : FDb(Other.FDb), FStmt(Other.FStmt) { Other.FStmt = nullptr; }
  TStatement& operator=(TStatement&& Other) noexcept;
  TStatement(const TStatement&) = delete;
  TStatement& operator=(const TStatement&) = delete;
  ~TStatement();

  explicit operator bool() const { return FStmt != nullptr; }
  sqlite3_stmt* Handle() const { return FStmt; }

  void Bind(int Index, const TDataValue& Value);
  void BindText(int Index, std::string_view Text);
  // The index of a named parameter, 0 when the statement has none such.
  int ParamIndex(const char* Name) const { return sqlite3_bind_parameter_index(FStmt, Name); }
  // True while a row is ready; false at the end. Raises on an error.
  bool Step();
  // Resets and clears the bindings, ending the statement's read.
  void Reset();
  TDataValue Column(int Index) const;
  // Column into Value, reusing the text Value holds already.
  void ColumnInto(int Index, TDataValue& Value) const;

private:
  sqlite3* FDb = nullptr;
  sqlite3_stmt* FStmt = nullptr;
};

// Runs statements that return nothing.
void Exec(sqlite3* Db, const char* Sql);

} // namespace platform::SQLite
