#pragma once
// TSQLiteDataSet: a data set over an SQLite database file (DatabaseName),
// either a table (TableName) or a select (SQL, with bound Params). A table
// name may name its database too ("main.records"); each part is quoted on
// its own.
//
// Fields take their types from the declared column types. A table is read
// through a window of rows around the current one, ordered and located by
// its rowid (or its primary key, for a table without rowid): moving to the
// last record or by a million reads the rows near the target only, never
// the whole table. A select is read in the same way by row offsets.
//
// Another connection's lock is waited for up to BusyTimeout milliseconds
// before an action fails with a message that names the lock.
//
// On a file in WAL mode, where a reader holds up no writer, consecutive
// reads share one read transaction, so SQLite takes its locks once for a
// run of moves rather than once per read. It ends before any write by a
// SQLite set of this thread, at Refresh and Close, when the application's
// message loop goes idle, at EndRead, and at the first read ReadHold
// after it began; the next read then sees what other connections have
// committed. A program without the message loop that keeps a set open
// while others write calls EndRead when it pauses, so the WAL file can be
// checkpointed past the set's snapshot. On any other file each read is a
// transaction of its own, as a kept one there would hold off every other
// connection's writes.
//
// Writes: each insert, edit and delete is one statement with every value
// bound (names quoted, values never in the SQL text), in its own
// transaction, locating the record by its key. A failed write raises
// EDatabaseError with SQLite's message; the transaction is rolled back, so
// nothing stored is lost, and the set keeps its editing state. A write that
// has committed is a success even when the row cannot be read back then:
// the set goes to browse near the row and says so as a warning.
//
// A select can be written when each of its columns comes straight from one
// table, once, with that table's primary key among them; after a write the
// row is found again where the select now shows it.
//
// The set is read-only (CanModify False), and ReadOnlyReason says why, when
// ReadOnly is set, when the file or the database cannot be written, when
// its folder cannot be written (SQLite keeps its journal beside the file;
// a file in WAL mode whose WAL files are there can be written all the
// same), for a view, and for any other select (joins, expressions, a
// missing key).

#include "platform/data/DataSet.h"
#include "platform/data/Params.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct sqlite3;

namespace platform {

namespace SQLite {
class TStatement;
}

class TSQLiteDataSet : public TDataSet {
public:
  static const TClassInfo& ClassInfo();
  const TClassInfo& ClassType() const override { return ClassInfo(); }

  explicit TSQLiteDataSet(TComponent* AOwner);
  ~TSQLiteDataSet() override;

  // The settings below take effect at the next Open.
  const std::string& GetDatabaseName() const { return FDatabaseName; }
  void SetDatabaseName(const std::string& Value);
  const std::string& GetTableName() const { return FTableName; }
  void SetTableName(const std::string& Value);
  // A select; when set it is used instead of TableName.
  const std::string& GetSQL() const { return FSQL; }
  void SetSQL(const std::string& Value);
  TParams& Params() { return FParams; }
  // How long to wait for another connection's lock, in milliseconds.
  int GetBusyTimeout() const { return FBusyTimeout; }
  void SetBusyTimeout(int Value);

  // Rows kept on each side of the current one.
  static constexpr int WindowHalf = 128;
  // First and Last read this many rows; a step past them reads the
  // usual WindowHalf + 1.
  static constexpr int EndRows = 1;
  // Each read stops early once its rows hold this much, so a table of
  // large values keeps a short window (one row at the least).
  static constexpr std::size_t WindowBytes = 4 << 20;
  // The rows held in memory now: never more than 2 * WindowHalf + 1.
  int WindowRows() const { return static_cast<int>(FWindow.size()); }
  // While open: why the records cannot be written; empty when they can.
  const std::string& ReadOnlyReason() const { return FReadOnlyReason; }

  // How long one read transaction serves the reads that follow it (100
  // ms unless set); zero makes each read a transaction of its own.
  std::chrono::milliseconds GetReadHold() const { return FReadHold; }
  void SetReadHold(std::chrono::milliseconds Value) { FReadHold = std::max(Value, std::chrono::milliseconds{0}); }
  // Ends the read transaction kept between reads, if any: the next read
  // sees what other connections have committed meanwhile.
  void EndRead();
  // Whether a read transaction is kept now.
  bool HoldsRead() const { return FReadHeld; }
  // EndRead for every SQLite set of this thread.
  static void EndReads();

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
  // A table asks SQLite (a bound query in key order); a select walks.
  bool InternalLocate(const TSearch& Search) override;
  bool InternalLookup(const TSearch& Search, const std::vector<TField*>& Result,
                      std::vector<TDataValue>& Values) override;
  std::string InternalReadOnlyReason() const override { return FReadOnlyReason; }

private:
  struct TRow {
    std::vector<TDataValue> Key;
    std::vector<TDataValue> Values;
  };
  using TRows = std::vector<TRow>;
  struct TStatements;
  struct TPrimaryKey;
  // One part of a key: its quoted expression, its field (-1 for the hidden
  // rowid), and whether SQLite hands it out on insert (a rowid key).
  struct TKeyPart {
    std::string Name;
    int Field = -1;
    bool FromRowid = false;
  };
  // A table (or select) as the set reads or writes it.
  struct TShape {
    std::string Source;
    std::vector<std::string> Columns; // quoted, one per field
    std::vector<TKeyPart> Key;
  };

  void OpenDatabase();
  // Why writes would fail where the file lies, or empty.
  std::string JournalTrouble();
  void DefineTableFields();
  // The fields of a table's columns, and its primary key.
  TPrimaryKey ReadTableColumns(const std::string& Schema, const std::string& Table);
  // The rowid where it can be read, else the primary key, else none.
  void ChooseTableKey(const TPrimaryKey& PrimaryKey, bool IsView);
  void DefineTableWrites(bool IsView);
  void DefineSelectFields();
  void PrepareReads();
  // Before every read: keeps (or begins) the read transaction where the
  // file allows it, ending one older than ReadHold first.
  void BeginRead();
  bool IsWalFile();
  void BindParams(SQLite::TStatement& S);

  // Reads: rows after (ascending) or before (descending) a key, skipping
  // Skip rows first; the first or last rows; rows from a key on.
  TRows FetchAfter(const std::vector<TDataValue>& Key, int Skip, int Limit);
  TRows FetchBefore(const std::vector<TDataValue>& Key, int Skip, int Limit);
  TRows FetchFirst(int Limit);
  TRows FetchLast(int Limit);
  TRows FetchFrom(const std::vector<TDataValue>& Key, int Limit);
  // Limit: the rows asked for, to make room for them.
  TRows ReadRows(SQLite::TStatement& S, bool Reverse, int Limit);
  // The statement's row into Row, reusing the storage Row has.
  void ReadRow(SQLite::TStatement& S, TRow& Row);
  // Rows the window has let go of, kept for their storage.
  void Recycle(TRows& Rows);
  // A column's value in field I's type, where it converts.
  TDataValue FitToField(int I, TDataValue V) const;
  void FitInPlace(int I, TDataValue& V) const;
  // The statement that reads Columns of the first row matching Search, in
  // key order, bound; reused while the search's shape repeats.
  SQLite::TStatement& PrepareSearch(const TSearch& Search, const std::string& Columns);
  int CountRows();
  int CountBefore(const std::vector<TDataValue>& Key);
  int BindKey(SQLite::TStatement& S, int First, const std::vector<TDataValue>& Key);

  // Stands on the row of Key or the next one, with a window around it;
  // false when there is none. KnownRecNo spares counting the rows before.
  // Exact: only the row of Key will do; without it, nothing changes.
  bool LocateFrom(const std::vector<TDataValue>& Key, int KnownRecNo = 0, bool Exact = false);
  void SetWindow(TRows Before, TRows From);
  // No window and no record: before Open, after Close, on an empty set.
  void ResetWindow();
  const std::vector<TDataValue>& CurrentKey() const { return FWindow[FIndex].Key; }

  void DefineSelectWrites(const std::string& Table, const std::vector<std::string>& Origins);
  // The values that locate the current row for a write.
  std::vector<TDataValue> WriteKey() const;
  // "k1 = ?n AND ...", with the key appended to Binds.
  std::string KeyCondition(std::vector<TDataValue>& Binds, const std::vector<TDataValue>& Key) const;
  // After a write: stands on the written row (for a select, where the
  // select now shows it, or else near FallbackOrdinal).
  bool StandOnWritten(const std::vector<TDataValue>& Key, int FallbackOrdinal);
  // A select's row offset of the row with that key, or -1.
  int FindOrdinal(const std::vector<TDataValue>& Key);
  // Runs the read that follows a committed write; a failure there is a
  // warning, and the set stands as near the row as it can read.
  bool ReadBack(const std::function<bool()>& Read);
  void WriteInTransaction(const std::string& Sql, const std::vector<TDataValue>& Binds, bool ExpectOneRow);
  TDataValue BindValueOf(const TField& Field, const TDataValue& Value) const;

  std::string FDatabaseName;
  std::string FTableName;
  std::string FSQL;
  TParams FParams;
  int FBusyTimeout = 5000;

  sqlite3* FDb = nullptr;
  std::unique_ptr<TStatements> FStatements;
  bool FTableMode = false;
  // Keyed by rowid or primary key; otherwise by row offset (views, selects).
  bool FKeyed = false;
  bool FWritable = false;
  std::string FReadOnlyReason;
  // Reads: the source (a quoted table or a select in brackets), the
  // columns ("*" for a select) and the key that orders the rows. Writes:
  // the table, each field's column and the key that locates a row.
  TShape FRead;
  TShape FWrite;

  // The file is in WAL mode: reads may keep their transaction.
  bool FHoldReads = false;
  bool FReadHeld = false;
  std::chrono::steady_clock::time_point FReadSince;
  std::chrono::milliseconds FReadHold{100};

  TRows FWindow;
  // Rows read before, whose vectors and texts the next reads fill again.
  TRows FSpare;
  std::vector<TFieldType> FFieldTypes;
  // The key's columns a read selects before the fields' (none when the
  // key is a field itself, an INTEGER PRIMARY KEY).
  int FKeyColumns = 0;
  int FIndex = -1;
  int FRecNo = 0;
  int FCount = 0;
};

template <>
struct Published<TSQLiteDataSet> {
  using T = TSQLiteDataSet;
  static constexpr auto Props = std::tuple_cat(
      std::tuple{Prop<&T::GetActive, &T::SetActive>("Active", false),
                 Prop<&T::GetBusyTimeout, &T::SetBusyTimeout>("BusyTimeout", 5000),
                 Prop<&T::GetDatabaseName, &T::SetDatabaseName>("DatabaseName"),
                 Prop<&T::GetReadOnly, &T::SetReadOnly>("ReadOnly", false), Prop<&T::GetSQL, &T::SetSQL>("SQL"),
                 Prop<&T::GetTableName, &T::SetTableName>("TableName")},
      DataSetEventProps<T>());
};

} // namespace platform
