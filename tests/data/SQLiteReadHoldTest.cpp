// The read transaction a set keeps across its reads of a WAL file: what
// other connections commit shows once it ends (a write of any set of the
// thread, Refresh, Close, EndRead, the loop going idle, its age), a write
// is made on the newest rows, a schema changed meanwhile is read right;
// on a file with a rollback journal no transaction is kept, so others can
// write between the set's reads. The rows read into reused storage are
// the rows stored, in both directions.
#include "DataTestSupport.h"

#include "platform/core/IdleHooks.h"

#include <sqlite3.h>

#include <functional>

namespace zelmar_test {
namespace {

using namespace std::chrono_literals;

// A table of Rows records: id, a text whose length and kind vary with the
// id (null, empty, short, long), and a number stored as text on some rows.
std::string FillSql(int Rows) {
  return "CREATE TABLE t (id INTEGER PRIMARY KEY, name TEXT, n INTEGER);"
         "WITH RECURSIVE c(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM c WHERE i < " +
         std::to_string(Rows) +
         ") INSERT INTO t SELECT i, CASE i % 4 WHEN 0 THEN NULL WHEN 1 THEN '' WHEN 2 THEN 'r' || i "
         "ELSE printf('%.*c', 40 + i % 30, 'x') || i END, CASE i % 3 WHEN 0 THEN NULL WHEN 1 THEN i "
         "ELSE CAST(i AS TEXT) END FROM c;";
}

// What the record of id must hold, as FillSql made it.
std::string Expected(int Id) {
  std::string Name;
  switch (Id % 4) {
  case 0: Name = "NULL"; break;
  case 1: Name = ""; break;
  case 2: Name = "r" + std::to_string(Id); break;
  default: Name = std::string(40 + Id % 30, 'x') + std::to_string(Id);
  }
  const std::string N = Id % 3 == 0 ? "NULL" : std::to_string(Id);
  return std::to_string(Id) + "|" + Name + "|" + N;
}

std::string Shown(TDataSet& Set) {
  auto Text = [&](const char* Name) {
    TField* F = Set.FieldByName(Name);
    return F->IsNull() ? std::string("NULL") : F->AsString();
  };
  return Text("id") + "|" + Text("name") + "|" + Text("n");
}

class SQLiteReadHoldTest : public ::testing::Test {
protected:
  void MakeFile(bool Wal, int Rows = 1000) { ExecSql(Path, (Wal ? "PRAGMA journal_mode=WAL;" : "") + FillSql(Rows)); }
  std::unique_ptr<TSQLiteDataSet> OpenSet() {
    auto Set = std::make_unique<TSQLiteDataSet>(nullptr);
    Set->SetName("Set");
    Set->SetDatabaseName(Path);
    Set->SetTableName("t");
    Set->SetReadHold(60000ms); // ended by the action under test only
    Set->Open();
    return Set;
  }

  TTempDir Dir;
  std::string Path = Dir.File("hold.db");
};

TEST_F(SQLiteReadHoldTest, ARollbackJournalFileKeepsNoReadSoOthersWriteBetweenMoves) {
  MakeFile(false);
  auto Set = OpenSet();
  Set->Last();
  Set->MoveBy(-300);
  EXPECT_FALSE(Set->HoldsRead());
  ExecSql(Path, "UPDATE t SET name = 'other' WHERE id = 1"); // fails on a lock held
  Set->First();
  EXPECT_EQ(Set->FieldByName("name")->AsString(), "other") << "each read is a transaction of its own";
}

TEST_F(SQLiteReadHoldTest, WhatOthersCommitShowsOnceTheReadEnds) {
  struct TCase {
    const char* What;
    std::function<void(TSQLiteDataSet& Set, TSQLiteDataSet& Other)> End;
  };
  const TCase Cases[] = {
      {"a write of another set of the thread",
       [](TSQLiteDataSet&, TSQLiteDataSet& Other) {
         Other.Last();
         Other.Edit();
         Other.FieldByName("n")->SetAsInteger(7);
         Other.Post();
       }},
      {"Refresh", [](TSQLiteDataSet& Set, TSQLiteDataSet&) { Set.Refresh(); }},
      {"Close and Open",
       [](TSQLiteDataSet& Set, TSQLiteDataSet&) {
         Set.Close();
         Set.Open();
       }},
      {"EndRead", [](TSQLiteDataSet& Set, TSQLiteDataSet&) { Set.EndRead(); }},
      {"the loop going idle", [](TSQLiteDataSet&, TSQLiteDataSet&) { RunIdleHooks(); }},
      {"a read after ReadHold, here none", [](TSQLiteDataSet& Set, TSQLiteDataSet&) { Set.SetReadHold(0ms); }},
  };
  MakeFile(true);
  for (const TCase& C : Cases) {
    SCOPED_TRACE(C.What);
    ExecSql(Path, "DELETE FROM t WHERE id > 1000");
    auto Set = OpenSet();
    auto Other = OpenSet();
    Set->Last();
    EXPECT_TRUE(Set->HoldsRead());
    ExecSql(Path, "INSERT INTO t (id, name) VALUES (1001, 'new')"); // another connection
    Set->First();
    Set->Last();
    EXPECT_EQ(Set->FieldByName("id")->AsInteger(), 1000) << "the kept read does not see it yet";
    C.End(*Set, *Other);
    Set->First();
    Set->Last();
    EXPECT_EQ(Set->FieldByName("id")->AsInteger(), 1001);
    EXPECT_EQ(Set->FieldByName("name")->AsString(), "new");
  }
}

TEST_F(SQLiteReadHoldTest, AWriteIsMadeOnTheNewestRowsAndSeenByTheOtherSets) {
  MakeFile(true);
  auto Set = OpenSet();
  auto Other = OpenSet();
  Set->Last();
  Other->Last();
  ExecSql(Path, "UPDATE t SET name = 'theirs' WHERE id = 1000; DELETE FROM t WHERE id = 999");
  // The set still shows its snapshot; its write must not be made on it.
  Set->Edit();
  Set->FieldByName("n")->SetAsInteger(5);
  Set->Post();
  EXPECT_EQ(QuerySql(Path, "SELECT name || ':' || n FROM t WHERE id = 1000"), "theirs:5");
  EXPECT_EQ(Shown(*Set), "1000|theirs|5") << "read back from the newest rows";
  Set->Prior();
  EXPECT_EQ(Set->FieldByName("id")->AsInteger(), 998) << "the row deleted meanwhile is gone";
  // The other set of the thread reads afresh after that write.
  Other->First();
  Other->Last();
  EXPECT_EQ(Shown(*Other), "1000|theirs|5");
  Other->Delete();
  Set->Last();
  EXPECT_EQ(Set->FieldByName("id")->AsInteger(), 998);
}

TEST_F(SQLiteReadHoldTest, ASchemaChangedBetweenReadsIsReadRight) {
  MakeFile(true);
  auto Set = OpenSet();
  Set->MoveBy(400);
  ASSERT_TRUE(Set->Locate("name", {TDataValue{std::string("r402")}}, {}));
  // Another connection rebuilds the table with its columns in another
  // order, and an index the search may use comes and goes.
  ExecSql(Path, "CREATE INDEX t_name ON t (name);"
                "CREATE TABLE t2 (n INTEGER, name TEXT, id INTEGER PRIMARY KEY);"
                "INSERT INTO t2 SELECT n, name, id FROM t; DROP TABLE t; ALTER TABLE t2 RENAME TO t;"
                "CREATE INDEX t_n ON t (n);");
  Set->EndRead();
  for (int Id : {800, 1, 1000, 401, 402}) {
    SCOPED_TRACE(Id);
    ASSERT_TRUE(Set->Locate("id", {TDataValue{std::int64_t{Id}}}, {}));
    EXPECT_EQ(Shown(*Set), Expected(Id));
    EXPECT_EQ(Set->RecNo(), Id);
  }
  Set->MoveBy(-300);
  EXPECT_EQ(Shown(*Set), Expected(102));
  ExecSql(Path, "DROP INDEX t_n");
  Set->EndRead();
  ASSERT_TRUE(Set->Locate("n", {TDataValue{std::int64_t{700}}}, {}));
  EXPECT_EQ(Shown(*Set), Expected(700));
  // A column added while the set is closed is a field at the next Open.
  Set->Close();
  ExecSql(Path, "ALTER TABLE t ADD COLUMN extra TEXT DEFAULT 'e'");
  Set->Open();
  Set->MoveBy(9);
  EXPECT_EQ(Shown(*Set), Expected(10));
  EXPECT_EQ(Set->FieldByName("extra")->AsString(), "e");
}

// Walks far and back through many refills on each kind of file: every
// record read into reused rows is the one stored, whatever the row held
// before (a long text, a null, a number).
TEST_F(SQLiteReadHoldTest, TheRowsReadAreTheRowsStoredInBothDirections) {
  for (bool Wal : {false, true}) {
    SCOPED_TRACE(Wal ? "WAL" : "rollback journal");
    ExecSql(Path, "DROP TABLE IF EXISTS t");
    MakeFile(Wal, 3000);
    auto Set = OpenSet();
    int Id = 1;
    auto Check = [&](int Moved, int Want) {
      Id += Moved;
      ASSERT_EQ(Id, Want);
      ASSERT_EQ(Shown(*Set), Expected(Id));
      ASSERT_EQ(Set->RecNo(), Id);
    };
    for (int I = 0; I < 700; ++I) Check(Set->MoveBy(1), 2 + I);
    for (int I = 0; I < 500; ++I) Check(Set->MoveBy(-1), 700 - I);
    Set->Last();
    Check(3000 - Id, 3000);
    for (int I = 0; I < 400; ++I) Check(Set->MoveBy(-1), 2999 - I);
    Check(Set->MoveBy(-1500), 1100);
    for (int I = 0; I < 300; ++I) Check(Set->MoveBy(1), 1101 + I);
    Set->First();
    Check(1 - Id, 1);
    Check(Set->MoveBy(2), 3);
    EXPECT_EQ(Set->HoldsRead(), Wal);
  }
}

} // namespace
} // namespace zelmar_test
