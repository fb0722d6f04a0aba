#pragma once
// Thin owners of SQLite handles for the SQLite data set: a prepared
// statement that binds and reads TDataValue, and the quoting of names.
// Every failure raises EDatabaseError with SQLite's own message. Internal
// to the data library: sqlite3.h stays out of the public headers.

#include "platform/data/DataTypes.h"

#include <sqlite3.h>

#include <string>
#include <string_view>

namespace platform::SQLite {

// "name" with inner quotes doubled: any text is a valid identifier then.
std::string QuoteName(std::string_view Name);

[[noreturn]] void Fail(sqlite3* Db, const std::string& What);

class TStatement {
public:
  TStatement() = default;
  TStatement(sqlite3* Db, const std::string& Sql);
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

private:
  sqlite3* FDb = nullptr;
  sqlite3_stmt* FStmt = nullptr;
};

// Runs statements that return nothing.
void Exec(sqlite3* Db, const char* Sql);

} // namespace platform::SQLite
