// The SQLite set with each of its calls into SQLite made to fail in turn
// (the statement layer's test switch), as SQLite tests itself: after every
// failure what the file holds is what the set says it stored, nothing is
// stored twice or lost, the state and values are sane and the next action
// works. A write that committed is a success even when the read after it
// fails.
#include "DataTestSupport.h"

#include "platform/data/SQLiteStatement.h"

#include <cstdio>
#include <functional>

namespace zelmar_test {
namespace {

namespace SQLite = platform::SQLite;

class SQLiteFaultTest : public ::testing::Test {
protected:
  // A fresh file with rows 1..3 and the set open on row 2.
  void Fresh() {
    Set.reset();
    for (const char* Suffix : {"", "-wal", "-shm"}) std::filesystem::remove(Path + Suffix);
    ExecSql(Path, std::string(Wal ? "PRAGMA journal_mode=WAL;" : "") +
                      "CREATE TABLE t (id INTEGER PRIMARY KEY, v TEXT NOT NULL);"
                      "INSERT INTO t VALUES (1, 'one'), (2, 'two'), (3, 'three');");
    Set = std::make_unique<TSQLiteDataSet>(nullptr);
    Set->SetName("Set");
    Set->SetDatabaseName(Path);
    Set->SetTableName("t");
    Warnings.clear();
    Set->SetOnWarning(TDataSetWarningEvent([this](TDataSet*, const std::string& W) { Warnings.push_back(W); }));
  }
  void FreshOpen() {
    Fresh();
    Set->Open();
    Set->Next();
  }

  // For N = 1, 2, ...: Setup, then Action with the Nth call failing with
  // Code, then Check (Raised tells whether the action raised), until the
  // action makes fewer than N calls. Returns the points covered.
  static int EachCall(int Code, const std::function<void()>& Setup, const std::function<void()>& Action,
                      const std::function<void(bool Raised)>& Check) {
    for (int N = 1;; ++N) {
      Setup();
      SQLite::FailCall(N, Code);
      bool Raised = false;
      try {
        Action();
      } catch (const EDatabaseError&) {
        Raised = true;
      }
      const bool Fired = SQLite::InjectedFault();
      SQLite::FailCall(0, SQLITE_OK);
      if (!Fired) {
        EXPECT_FALSE(Raised) << "an action with no fault raised";
        return N - 1;
      }
      SCOPED_TRACE("call " + std::to_string(N) + " failed");
      Check(Raised);
      if (::testing::Test::HasFailure()) return N;
    }
  }

  std::string Db(const std::string& Sql) const { return QuerySql(Path, Sql); }
  std::string Rows() const { return Db("SELECT group_concat(id || v, ',') FROM (SELECT * FROM t ORDER BY id)"); }

  // The set's record is the file's, at its place, with the file's count.
  void ExpectConsistent() {
    ASSERT_TRUE(Set->GetActive());
    EXPECT_EQ(Set->State(), dsBrowse);
    EXPECT_EQ(std::to_string(Set->RecordCount()), Db("SELECT count(*) FROM t"));
    if (Set->IsEmpty()) return;
    const std::string Id = Set->FieldByName("id")->AsString();
    EXPECT_EQ(Set->FieldByName("v")->AsString(), Db("SELECT v FROM t WHERE id = " + Id));
    EXPECT_EQ(std::to_string(Set->RecNo()), Db("SELECT count(*) FROM t WHERE id <= " + Id));
  }

  TTempDir Dir;
  std::string Path = Dir.File("fault.db");
  std::unique_ptr<TSQLiteDataSet> Set;
  std::vector<std::string> Warnings;
  // The file in WAL mode, where the set keeps a read transaction.
  bool Wal = false;
};

// The race of two writers, made certain: every call after the commit fails
// in turn. The row is stored once, the set is in browse, and it warns.
TEST_F(SQLiteFaultTest, AWriteThatCommittedIsASuccessWhenItsReadBackFails) {
  struct TCase {
    const char* What;
    std::function<void(TSQLiteDataSet&)> Begin;
    std::function<void(TSQLiteDataSet&)> Finish;
    const char* Stored;
  };
  const TCase Cases[] = {
      {"append", [](TSQLiteDataSet& S) { S.Append(), S.FieldByName("v")->SetAsString("new"); },
       [](TSQLiteDataSet& S) { S.Post(); }, "1one,2two,3three,4new"},
      {"edit", [](TSQLiteDataSet& S) { S.Edit(), S.FieldByName("v")->SetAsString("zwei"); },
       [](TSQLiteDataSet& S) { S.Post(); }, "1one,2zwei,3three"},
      {"edit of the key", [](TSQLiteDataSet& S) { S.Edit(), S.FieldByName("id")->SetAsInteger(9); },
       [](TSQLiteDataSet& S) { S.Post(); }, "1one,3three,9two"},
      {"delete", [](TSQLiteDataSet&) {}, [](TSQLiteDataSet& S) { S.Delete(); }, "1one,3three"},
  };
  for (const TCase& C : Cases) {
    SCOPED_TRACE(C.What);
    int ReadBackFailures = 0;
    EachCall(
        SQLITE_IOERR, [&] { FreshOpen(), C.Begin(*Set); }, [&] { C.Finish(*Set); },
        [&](bool Raised) {
          if (Raised) {
            EXPECT_EQ(Rows(), "1one,2two,3three") << "a failed write stores nothing";
            C.Finish(*Set);
            EXPECT_EQ(Rows(), C.Stored) << "the next try stores it once";
            return;
          }
          ++ReadBackFailures;
          EXPECT_EQ(Rows(), C.Stored) << "stored once";
          EXPECT_EQ(Set->State(), dsBrowse);
          ASSERT_EQ(Warnings.size(), 1u);
          EXPECT_EQ(Warnings[0].rfind("The record was stored but could not be read back: ", 0), 0u) << Warnings[0];
          EXPECT_EQ(Set->LastWarning(), Warnings[0]);
          Set->Refresh();
          ExpectConsistent();
        });
    EXPECT_GT(ReadBackFailures, 0) << "some call after the commit failed";
  }
}

// Each action, with each call it makes failing in turn with each code:
// afterwards the file holds what the set says it stored, once, the set is
// in a sane state showing the file's values, and the next action works.
TEST_F(SQLiteFaultTest, EveryCallOfEveryActionCanFail) {
  const std::string Before = "1one,2two,3three";
  struct TCase {
    const char* What;
    std::function<void()> Setup;
    std::function<void()> Action;
    // What the file holds after the action succeeded.
    std::string Stored;
    // The state a failure leaves the set in.
    TDataSetState Failed;
  };
  auto Typed = [this](const char* V) {
    return [this, V] { FreshOpen(), Set->Append(), Set->FieldByName("v")->SetAsString(V); };
  };
  const TCase Cases[] = {
      {"open", [&] { Fresh(); }, [&] { Set->Open(); }, Before, dsInactive},
      {"next", [&] { FreshOpen(); }, [&] { Set->Next(); }, Before, dsBrowse},
      {"last", [&] { FreshOpen(); }, [&] { Set->Last(); }, Before, dsBrowse},
      {"first", [&] { FreshOpen(); }, [&] { Set->First(); }, Before, dsBrowse},
      {"move by -1", [&] { FreshOpen(); }, [&] { Set->MoveBy(-1); }, Before, dsBrowse},
      {"record number", [&] { FreshOpen(); }, [&] { Set->SetRecNo(3); }, Before, dsBrowse},
      {"append", Typed("new"), [&] { Set->Post(); }, Before + ",4new", dsInsert},
      {"insert", [&] { FreshOpen(), Set->Insert(), Set->FieldByName("v")->SetAsString("new"); }, [&] { Set->Post(); },
       Before + ",4new", dsInsert},
      {"edit", [&] { FreshOpen(), Set->Edit(), Set->FieldByName("v")->SetAsString("zwei"); }, [&] { Set->Post(); },
       "1one,2zwei,3three", dsEdit},
      {"edit of the key", [&] { FreshOpen(), Set->Edit(), Set->FieldByName("id")->SetAsInteger(9); },
       [&] { Set->Post(); }, "1one,3three,9two", dsEdit},
      {"delete", [&] { FreshOpen(); }, [&] { Set->Delete(); }, "1one,3three", dsBrowse},
      {"refresh", [&] { FreshOpen(), ExecSql(Path, "INSERT INTO t VALUES (0, 'zero')"); }, [&] { Set->Refresh(); },
       "0zero," + Before, dsBrowse},
      {"move that posts", Typed("new"), [&] { Set->First(); }, Before + ",4new", dsInsert},
  };
  int Points = 0;
  for (bool WalFile : {false, true})
    for (int Code : {SQLITE_IOERR, SQLITE_BUSY, SQLITE_FULL, SQLITE_NOMEM}) {
      Wal = WalFile;
      for (const TCase& C : Cases) {
        SCOPED_TRACE(std::string(C.What) + ", " + sqlite3_errstr(Code) + (Wal ? ", WAL" : ""));
        Points += EachCall(Code, C.Setup, C.Action, [&](bool Raised) {
          if (!Raised) {
            EXPECT_EQ(Rows(), C.Stored) << "stored once";
            if (!Set->LastWarning().empty()) Set->Refresh(); // the read-back failed: read again
            ExpectConsistent();
            Set->Next();
            ExpectConsistent();
            return;
          }
          if (std::string_view(C.What) == "move that posts" && Set->State() == dsBrowse) {
            // The post before the move succeeded; the move failed.
            EXPECT_EQ(Rows(), C.Stored) << "stored once";
            ExpectConsistent();
            Set->First();
            ExpectConsistent();
            return;
          }
          EXPECT_EQ(Rows(), C.Stored == "0zero," + Before ? C.Stored : Before) << "a failure stores nothing";
          ASSERT_EQ(Set->State(), C.Failed);
          if (C.Failed == dsInactive) {
            EXPECT_EQ(Set->FieldCount(), 0);
            Set->Open();
          } else if (C.Failed != dsBrowse) {
            const std::string V = Set->FieldByName("v")->AsString();
            EXPECT_TRUE(V == "new" || V == "zwei" || V == "two") << "the typed values stay: " << V;
            Set->Post();
            EXPECT_EQ(Rows(), C.Stored) << "the next try stores it once";
          } else {
            // The record shown is the file's (a refresh that failed may not
            // count the row added meanwhile yet).
            if (!Set->IsEmpty()) {
              const std::string Id = Set->FieldByName("id")->AsString();
              EXPECT_EQ(Set->FieldByName("v")->AsString(), Db("SELECT v FROM t WHERE id = " + Id));
            }
            C.Action();
            EXPECT_EQ(Rows(), C.Stored);
          }
          ExpectConsistent();
        });
      }
    }
  std::printf("SQLite calls made to fail: %d\n", Points);
  EXPECT_GT(Points, 500) << "every action reaches SQLite many times";
}

} // namespace
} // namespace zelmar_test
