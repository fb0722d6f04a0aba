#pragma once
// TPgDataSet: a data set over a table or a select on a PostgreSQL server,
// through libpq. ConnectionString is a libpq connection string or URI; its
// password never appears in a message (MaskedConnectionString).
//
// Reads: a table with a primary key is read through a window of rows
// around the current one, with keyset queries on the key (rows after or
// before a key, in key order), so a table of any size costs the rows near
// the current one. A select, a view or a table without a key is read
// through a scroll cursor inside a read-only transaction, by position; it
// cannot be written. RecordCount is counted on Open and Refresh and kept
// by the set's own inserts and deletes.
//
// Writes: each insert, edit and delete is one statement with every value
// bound and every name quoted, in a transaction of its own, locating the
// row by its key. An edit or delete checks that the row is still the one
// read (its xmin): a row another user changed or deleted meanwhile is
// refused with an error naming the table and the key, the set keeping its
// edit and the typed values, nothing stored changed. Refresh reads what
// others have written.
//
// Errors of the server (a refused login, a constraint, a serialization
// failure, a timeout, a lost connection) raise EPgError with the server's
// message and its SQLSTATE. A lost connection is connected again once, at
// the start of the next action; a statement is never sent twice.

#include "platform/data/DataSet.h"
#include "platform/data/Params.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {

namespace Pg {
class TConnection;
class TResult;
struct TParam;
} // namespace Pg

class EPgError : public EDatabaseError {
public:
  EPgError(const std::string& Message, std::string SqlState)
      : EDatabaseError(Message), FSqlState(std::move(SqlState)) {}
  // The server's five-character code ("23505", "40001", "57014"...);
  // "08..." for the connection's own failures.
  const std::string& SqlState() const { return FSqlState; }

private:
  std::string FSqlState;
};

// The connection string with its password (keyword or URI form) shown as
// "****", for messages and displays.
std::string MaskedConnectionString(const std::string& ConnInfo);

class TPgDataSet : public TDataSet {
public:
  static const TClassInfo& ClassInfo();
  const TClassInfo& ClassType() const override { return ClassInfo(); }

  explicit TPgDataSet(TComponent* AOwner);
  ~TPgDataSet() override;

  // The settings below take effect at the next Open.
  const std::string& GetConnectionString() const { return FConnectionString; }
  void SetConnectionString(const std::string& Value);
  const std::string& GetTableName() const { return FTableName; }
  void SetTableName(const std::string& Value);
  // A select with ":name" parameters; when set it is used instead of TableName.
  const std::string& GetSQL() const { return FSQL; }
  void SetSQL(const std::string& Value);
  TParams& Params() { return FParams; }

  static constexpr int WindowHalf = 128;
  static constexpr std::size_t WindowBytes = 4 << 20;
  // The rows held in memory now: never more than 2 * WindowHalf + 1.
  int WindowRows() const { return static_cast<int>(FWindow.size()); }
  // The server process serving this set, 0 when closed.
  int ServerProcessId() const;
  // Keyed by the table's primary key (else read through a cursor).
  bool IsKeyed() const { return FKeyed; }

protected:
  void InternalOpen() override;
  void InternalClose() override;
  bool InternalFirst() override;
  bool InternalLast() override;
  int InternalMoveBy(int Distance) override;
  void InternalGetRecord(std::vector<TDataValue>& Values) override;
  bool InternalPost(TPostKind Kind, const std::vector<TDataValue>& Values, const std::vector<bool>& Changed) override;
  bool InternalDelete() override;
  bool InternalRefresh() override;
  int InternalRecNo() const override { return FRecNo; }
  int InternalRecordCount() const override { return FCount; }
  bool InternalCanModify() const override { return FWritable; }

private:
  // Key: the key's values as the server wrote them (keyed), or the row's
  // position from 0 (cursor). Version: the row's xmin.
  struct TRow {
    std::vector<std::string> Key;
    std::string Version;
    std::vector<TDataValue> Values;
  };
  using TRows = std::vector<TRow>;
  using TKey = std::vector<std::string>;

  void DefineTableFields();
  void DefineSelectFields();
  void OpenCursor();
  void EnsureConnected();

  // Reads, as TSQLiteDataSet's window: rows after or before a key,
  // skipping Skip first; the first or last rows; rows from a key on.
  TRows FetchAfter(const TKey& Key, long long Skip, int Limit);
  TRows FetchBefore(const TKey& Key, long long Skip, int Limit);
  TRows FetchFirst(int Limit);
  TRows FetchLast(int Limit);
  TRows FetchFrom(const TKey& Key, int Limit);
  TRows FetchRange(long long Start, int Limit);
  TRows ReadRows(const Pg::TResult& Res, bool Reverse, long long FirstPosition);
  TRow ReadRow(const Pg::TResult& Res, int Row);
  int CountRows();
  int CountBefore(const TKey& Key);
  bool LocateFrom(const TKey& Key, int KnownRecNo = 0);
  void SetWindow(TRows Before, TRows From);
  bool Clear();
  int Fit(int Limit) const;

  // Writes.
  std::string KeyCondition(const TKey& Key, std::vector<Pg::TParam>& Binds) const;
  void Refused(const TKey& Key, const char* What);
  std::string KeyText(const TKey& Key) const;
  bool StandOn(const TKey& Key, int KnownRecNo = 0);

  std::string FConnectionString;
  std::string FTableName;
  std::string FSQL;
  TParams FParams;

  std::unique_ptr<Pg::TConnection> FConn;
  bool FKeyed = false;
  bool FWritable = false;
  std::string FTable;                 // the quoted table
  std::string FColumns;               // what a keyed read selects: the key as text, xmin, the fields
  std::vector<std::string> FKeyNames; // quoted key columns
  std::vector<int> FKeyFields;
  std::vector<unsigned> FTypes; // each field's type oid
  std::string FSelect;          // what the cursor reads, with $n parameters
  std::vector<std::string> FSelectParams;

  TRows FWindow;
  int FIndex = -1;
  int FRecNo = 0;
  int FCount = 0;
  std::size_t FRowBytes = 0; // about what a row read lately held
};

template <>
struct Published<TPgDataSet> {
  using T = TPgDataSet;
  static constexpr auto Props = std::tuple_cat(
      std::tuple{Prop<&T::GetActive, &T::SetActive>("Active", false),
                 Prop<&T::GetConnectionString, &T::SetConnectionString>("ConnectionString"),
                 Prop<&T::GetReadOnly, &T::SetReadOnly>("ReadOnly", false), Prop<&T::GetSQL, &T::SetSQL>("SQL"),
                 Prop<&T::GetTableName, &T::SetTableName>("TableName")},
      DataSetEventProps<T>());
};

} // namespace platform
