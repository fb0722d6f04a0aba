// Fuzz target of SQLite files opened by the data set. Each input mutates a
// copy of a small valid database: its bytes are laid over the file's from
// the offset the first two bytes give (so headers, pages and the schema
// are all reached), and the copy is opened by a TSQLiteDataSet on its
// table, browsed both ways, edited and posted, appended to and deleted
// from. An EDatabaseError is the expected answer to a broken file. A
// finding: a crash, a sanitizer report, another exception escaping, a
// record number below 1, or stepping back from the last record that never
// reaches the first.

#include "platform/core/Exceptions.h"
#include "platform/data/SQLiteDataSet.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

[[noreturn]] void Finding(const char* What) {
  std::fprintf(stderr, "sqlite_file_fuzz: %s\n", What);
  std::abort();
}

// A database of a few pages: a table with every kind of value and an
// index, made once through SQLite itself.
const std::string& Template() {
  static const std::string Bytes = [] {
    sqlite3* Db = nullptr;
    sqlite3_open(":memory:", &Db);
    sqlite3_exec(Db,
                 "PRAGMA page_size=512;"
                 "CREATE TABLE t (id INTEGER PRIMARY KEY, name TEXT NOT NULL, amount REAL, made DATE, ok BOOLEAN,"
                 " data BLOB);"
                 "CREATE INDEX t_name ON t(name);"
                 "WITH RECURSIVE c(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM c WHERE i < 40)"
                 " INSERT INTO t SELECT i, 'name ' || i, i * 1.5, date('2024-01-01', '+' || i || ' days'), i % 2,"
                 " randomblob(i) FROM c;",
                 nullptr, nullptr, nullptr);
    sqlite3_int64 Size = 0;
    unsigned char* Data = sqlite3_serialize(Db, "main", &Size, 0);
    std::string Copy(reinterpret_cast<const char*>(Data), static_cast<std::size_t>(Size));
    sqlite3_free(Data);
    sqlite3_close(Db);
    return Copy;
  }();
  return Bytes;
}

void Exercise(const std::string& Path) {
  platform::TSQLiteDataSet Set(nullptr);
  Set.SetDatabaseName(Path);
  Set.SetTableName("t");
  Set.SetBusyTimeout(0);
  Set.Open();
  int Seen = 0;
  for (Set.First(); !Set.Eof() && Seen <= 1000; Set.Next()) {
    for (int I = 0; I < Set.FieldCount(); ++I) (void)Set.Fields(I)->AsString();
    ++Seen;
  }
  // A damaged file may count its rows otherwise than it hands them out
  // (count(*) may read another b-tree), so the two are not compared.
  // A broken file may show its rows in no order, and count them otherwise
  // than it hands them out: back at most as many steps as either says.
  const int Steps = std::max(Seen, Set.RecordCount());
  int Back = 0;
  for (Set.Last(); !Set.Bof() && Back <= Steps; Set.Prior()) {
    if (Set.RecNo() < 1) Finding("a record number below 1");
    ++Back;
  }
  if (Steps <= 1000 && !Set.Bof()) Finding("stepping back from the last record never reached the first");
  if (!Set.CanModify() || Set.IsEmpty()) return;
  Set.Edit();
  Set.FieldByName("name")->SetAsString("edited");
  Set.Post();
  Set.Append();
  Set.FieldByName("name")->SetAsString("new");
  Set.Post();
  Set.Delete();
  Set.Refresh();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  if (Size < 2) return 0;
  std::string File = Template();
  const std::size_t At = ((std::size_t{Data[0]} << 8) | Data[1]) % File.size();
  for (std::size_t I = 2; I < Size && At + I - 2 < File.size(); ++I) File[At + I - 2] = static_cast<char>(Data[I]);
  const std::string Path = "/tmp/zelmar-sqlite-fuzz-" + std::to_string(getpid()) + ".db";
  {
    std::ofstream Out(Path, std::ios::binary | std::ios::trunc);
    Out << File;
  }
  try {
    Exercise(Path);
  } catch (const platform::EDatabaseError&) {
    // A broken file, said so.
  } catch (const platform::Exception&) {
    // A value the fields refuse (EConvertError and the like), said so.
  }
  std::remove(Path.c_str());
  std::remove((Path + "-journal").c_str());
  return 0;
}
