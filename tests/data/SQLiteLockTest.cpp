// The SQLite set and other connections' locks: a lock held for less than
// BusyTimeout is waited out, one held longer fails with a message that
// names the lock; a file in a folder that cannot be written (no journal can
// be made there) is read-only and says why, unless its WAL files exist.
#include "DataTestSupport.h"

#include <sqlite3.h>

#include <chrono>
#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace zelmar_test {
namespace {

class SQLiteLockTest : public ::testing::Test {
protected:
  void SetUp() override {
    ExecSql(Path, "CREATE TABLE t (id INTEGER PRIMARY KEY, v TEXT); INSERT INTO t VALUES (1, 'one');");
  }
  std::unique_ptr<TSQLiteDataSet> OpenSet() {
    auto Set = std::make_unique<TSQLiteDataSet>(nullptr);
    Set->SetName("Set");
    Set->SetDatabaseName(Path);
    Set->SetTableName("t");
    Set->Open();
    return Set;
  }
  // Another connection takes the write lock.
  sqlite3* Lock() {
    sqlite3* Other = nullptr;
    EXPECT_EQ(sqlite3_open(Path.c_str(), &Other), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(Other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    return Other;
  }
  static void Unlock(sqlite3* Other) {
    sqlite3_exec(Other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(Other);
  }

  TTempDir Dir;
  std::string Path = Dir.File("lock.db");
};

TEST_F(SQLiteLockTest, BusyTimeoutIsFiveSecondsUnlessSet) {
  TSQLiteDataSet Set(nullptr);
  EXPECT_EQ(Set.GetBusyTimeout(), 5000);
  Set.SetBusyTimeout(-3);
  EXPECT_EQ(Set.GetBusyTimeout(), 0) << "no negative wait";
}

TEST_F(SQLiteLockTest, ALockHeldForLessThanTheTimeoutIsWaitedOut) {
  auto Set = OpenSet();
  Set->SetBusyTimeout(60000); // far more than the lock is held, however slow the machine
  Set->Edit();
  Set->FieldByName("v")->SetAsString("uno");
  sqlite3* Other = Lock();
  std::thread Release([Other] {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    Unlock(Other);
  });
  std::string Error;
  try {
    Set->Post();
  } catch (const EDatabaseError& E) {
    Error = E.Message();
  }
  Release.join();
  EXPECT_EQ(Error, "");
  EXPECT_EQ(Set->State(), dsBrowse);
  EXPECT_EQ(QuerySql(Path, "SELECT v FROM t"), "uno");
}

TEST_F(SQLiteLockTest, ALockHeldLongerThanTheTimeoutFailsNamingTheLock) {
  auto Set = OpenSet();
  Set->SetBusyTimeout(100);
  Set->Edit();
  Set->FieldByName("v")->SetAsString("uno");
  sqlite3* Other = Lock();
  std::string Error;
  try {
    Set->Post();
  } catch (const EDatabaseError& E) {
    Error = E.Message();
  }
  EXPECT_EQ(Error, "database is locked: another connection holds the lock on '" + Path + "' (waited 100 ms)");
  EXPECT_EQ(Set->State(), dsEdit) << "the typed values stay to post again";
  EXPECT_EQ(Set->FieldByName("v")->AsString(), "uno");
  // A read waits the same way and says the same.
  Set->Cancel();
  EXPECT_THROW(Set->Refresh(), EDatabaseError);
  Unlock(Other);
  Set->Edit();
  Set->FieldByName("v")->SetAsString("uno");
  Set->Post();
  EXPECT_EQ(QuerySql(Path, "SELECT v FROM t"), "uno");
}

// Runs Fn as an unprivileged user: permissions do not bind root, so a test
// running as root checks in a child process that gives its rights up.
std::string AsUnprivileged(const std::function<std::string()>& Fn) {
  if (geteuid() != 0) return Fn();
  int Pipe[2];
  if (pipe(Pipe) != 0) return "(no pipe)";
  const pid_t Child = fork();
  if (Child == 0) {
    close(Pipe[0]);
    std::string Result = setgid(65534) == 0 && setuid(65534) == 0 ? Fn() : "(cannot drop root)";
    const ssize_t Written = write(Pipe[1], Result.data(), Result.size());
    _exit(Written == static_cast<ssize_t>(Result.size()) ? 0 : 1);
  }
  close(Pipe[1]);
  std::string Result;
  char Buffer[512];
  for (ssize_t N; (N = read(Pipe[0], Buffer, sizeof Buffer)) > 0;) Result.append(Buffer, static_cast<std::size_t>(N));
  close(Pipe[0]);
  int Status = 0;
  waitpid(Child, &Status, 0);
  return Result;
}

// What the set says of the file: writable, or why not, and what a post gave.
std::string TryToWrite(const std::string& Path) {
  try {
    TSQLiteDataSet Set(nullptr);
    Set.SetName("Set");
    Set.SetDatabaseName(Path);
    Set.SetTableName("t");
    Set.Open();
    if (!Set.CanModify()) {
      try {
        Set.Edit();
      } catch (const EDatabaseError& E) {
        return "read-only: " + Set.ReadOnlyReason() + " | " + E.Message();
      }
      return "read-only, yet Edit did not raise";
    }
    Set.Edit();
    Set.FieldByName("v")->SetAsString("written");
    Set.Post();
    return "written";
  } catch (const EDatabaseError& E) {
    return "raised: " + E.Message();
  }
}

TEST_F(SQLiteLockTest, AFileInAFolderThatCannotBeWrittenIsReadOnlyAndSaysWhy) {
  const std::string Folder = std::filesystem::path(Path).parent_path().string();
  ASSERT_EQ(chmod(Path.c_str(), 0666), 0);
  ASSERT_EQ(chmod(Folder.c_str(), 0555), 0);
  const std::string Result = AsUnprivileged([this] { return TryToWrite(Path); });
  chmod(Folder.c_str(), 0755);
  const std::string Reason = "the folder of '" + Path + "' cannot be written, so no journal can be kept there";
  EXPECT_EQ(Result, "read-only: " + Reason + " | Cannot modify a read-only data set (Set): " + Reason);
  EXPECT_EQ(QuerySql(Path, "SELECT v FROM t"), "one");
}

TEST_F(SQLiteLockTest, AFileInWALModeIsWrittenInAFolderThatCannotBeWrittenWhenItsWALFilesExist) {
  // Another connection keeps the WAL files there (SQLite removes them with
  // the last connection).
  sqlite3* Other = nullptr;
  ASSERT_EQ(sqlite3_open(Path.c_str(), &Other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(Other, "PRAGMA journal_mode=WAL; SELECT count(*) FROM t;", nullptr, nullptr, nullptr),
            SQLITE_OK);
  const std::string Folder = std::filesystem::path(Path).parent_path().string();
  for (const std::string& F : {Path, Path + "-wal", Path + "-shm"}) ASSERT_EQ(chmod(F.c_str(), 0666), 0) << F;
  ASSERT_EQ(chmod(Folder.c_str(), 0555), 0);
  const std::string Result = AsUnprivileged([this] { return TryToWrite(Path); });
  chmod(Folder.c_str(), 0755);
  sqlite3_close(Other);
  EXPECT_EQ(Result, "written");
  EXPECT_EQ(QuerySql(Path, "SELECT v FROM t"), "written");
}

} // namespace
} // namespace zelmar_test
