// data_bench: TSQLiteDataSet against the same reads made directly through
// the SQLite C API, on a table of 1,000,000 rows: open, Last,
// MoveBy(-500000), 1,000 Next, 1,000 Prior, reading every column of each
// record reached; then 1,000 First + 1,000 Last against one-row queries,
// and 200 Locate by an indexed name against the same search by hand
// (which also counts the rows before, as the data set must for RecNo).
// Each side runs in a child process of its own so that its
// peak resident memory is its own; the two alternate over several rounds
// and the median of each is compared. A second, ten times smaller table
// shows that the data set's memory does not grow with the row count.
// Then the same on a PostgreSQL server (data_bench_pg.h).
//
//   data_bench [rounds] [folder]

#include "bench/data_bench_pg.h"
#include "platform/data/SQLiteDataSet.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using namespace platform;
using TClock = std::chrono::steady_clock;

constexpr int Steps = 1000;

void Check(int Rc, sqlite3* Db, const char* What) {
  if (Rc == SQLITE_OK || Rc == SQLITE_ROW || Rc == SQLITE_DONE) return;
  std::fprintf(stderr, "%s: %s\n", What, Db ? sqlite3_errmsg(Db) : "?");
  std::exit(2);
}

void MakeTable(const std::string& Path, int Rows) {
  sqlite3* Db = nullptr;
  // Locate searches by name, on an index as users would have it.
  const char* Index = "CREATE INDEX IF NOT EXISTS items_name ON items (name)";
  if (std::filesystem::exists(Path)) {
    Check(sqlite3_open(Path.c_str(), &Db), Db, "open");
    Check(sqlite3_exec(Db, Index, nullptr, nullptr, nullptr), Db, "index");
    sqlite3_close(Db);
    return;
  }
  Check(sqlite3_open(Path.c_str(), &Db), Db, "open");
  const std::string Sql =
      "CREATE TABLE items (id INTEGER PRIMARY KEY, name TEXT NOT NULL, amount REAL, created DATE);"
      "WITH RECURSIVE c(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM c WHERE i < " +
      std::to_string(Rows) +
      ") INSERT INTO items SELECT i, 'item number ' || i, i * 0.25, date('2020-01-01', '+' || (i % 2000) || ' "
      "days') FROM c;";
  Check(sqlite3_exec(Db, Sql.c_str(), nullptr, nullptr, nullptr), Db, "fill");
  Check(sqlite3_exec(Db, Index, nullptr, nullptr, nullptr), Db, "index");
  sqlite3_close(Db);
}

// What each side reads of a record, summed so nothing is optimised away.
struct TSink {
  long long Ids = 0;
  size_t Chars = 0;
  double Amounts = 0;
  double StepSeconds = 0;   // the 1,000 Next and 1,000 Prior alone
  double EndsSeconds = 0;   // 1,000 First + 1,000 Last
  double LocateSeconds = 0; // 200 locates by name
};

constexpr int Ends = 1000;
constexpr int Locates = 200;

// The name of a row spread over the table, the same on both sides.
std::string NameAt(int I, int Rows) { return "item number " + std::to_string(1 + (I * 7919LL) % Rows); }

// ---- the data set
void ReadRecord(TDataSet& Set, TSink& Sink) {
  Sink.Ids += Set.Fields(0)->AsLargeInt();
  Sink.Chars += Set.Fields(1)->AsString().size();
  Sink.Amounts += Set.Fields(2)->AsFloat() + Set.Fields(3)->AsDateTime();
}

// Jump is half the table: 500,000 on the large one.
TSink RunDataSet(const std::string& Path, int Jump) {
  TSink Sink;
  TSQLiteDataSet Set(nullptr);
  Set.SetDatabaseName(Path);
  Set.SetTableName("items");
  Set.Open();
  ReadRecord(Set, Sink);
  Sink.Ids += Set.RecordCount();
  Set.Last();
  ReadRecord(Set, Sink);
  Set.MoveBy(-Jump);
  ReadRecord(Set, Sink);
  const auto Start = TClock::now();
  for (int I = 0; I < Steps; ++I) {
    Set.Next();
    ReadRecord(Set, Sink);
  }
  for (int I = 0; I < Steps; ++I) {
    Set.Prior();
    ReadRecord(Set, Sink);
  }
  Sink.StepSeconds = std::chrono::duration<double>(TClock::now() - Start).count();
  Sink.Ids += Set.RecNo();
  const auto EndsStart = TClock::now();
  for (int I = 0; I < Ends; ++I) {
    Set.First();
    ReadRecord(Set, Sink);
    Set.Last();
    ReadRecord(Set, Sink);
  }
  Sink.EndsSeconds = std::chrono::duration<double>(TClock::now() - EndsStart).count();
  const auto LocateStart = TClock::now();
  for (int I = 0; I < Locates; ++I) {
    Sink.Ids += Set.Locate("name", {TDataValue{NameAt(I, 2 * Jump)}}, {});
    ReadRecord(Set, Sink);
  }
  Sink.LocateSeconds = std::chrono::duration<double>(TClock::now() - LocateStart).count();
  return Sink;
}

// ---- the same reads, by hand
void ReadRow(sqlite3_stmt* S, TSink& Sink) {
  Sink.Ids += sqlite3_column_int64(S, 0);
  Sink.Chars += static_cast<size_t>(sqlite3_column_bytes(S, 1));
  Sink.Amounts += sqlite3_column_double(S, 2);
  // The date is text; the data set parses it, so the raw side must too.
  int Y = 0, M = 0, D = 0;
  std::sscanf(reinterpret_cast<const char*>(sqlite3_column_text(S, 3)), "%d-%d-%d", &Y, &M, &D);
  Sink.Amounts += Y + M + D;
}

TSink RunRaw(const std::string& Path, int Jump) {
  TSink Sink;
  sqlite3* Db = nullptr;
  Check(sqlite3_open_v2(Path.c_str(), &Db, SQLITE_OPEN_READWRITE, nullptr), Db, "open");
  auto Prepare = [Db](const char* Sql) {
    sqlite3_stmt* S = nullptr;
    Check(sqlite3_prepare_v2(Db, Sql, -1, &S, nullptr), Db, Sql);
    return S;
  };
  sqlite3_stmt* Count = Prepare("SELECT count(*) FROM items");
  sqlite3_stmt* First = Prepare("SELECT id, name, amount, created FROM items ORDER BY id LIMIT 1");
  sqlite3_stmt* Last = Prepare("SELECT id, name, amount, created FROM items ORDER BY id DESC LIMIT 1");
  sqlite3_stmt* Back =
      Prepare("SELECT id, name, amount, created FROM items WHERE id < ?1 ORDER BY id DESC LIMIT 1 OFFSET ?2");
  sqlite3_stmt* Forward = Prepare("SELECT id, name, amount, created FROM items WHERE id > ?1 ORDER BY id");
  sqlite3_stmt* Backward = Prepare("SELECT id, name, amount, created FROM items WHERE id < ?1 ORDER BY id DESC");

  Check(sqlite3_step(Count), Db, "count");
  Sink.Ids += sqlite3_column_int64(Count, 0);
  Check(sqlite3_step(First), Db, "first");
  ReadRow(First, Sink);
  Check(sqlite3_step(Last), Db, "last");
  ReadRow(Last, Sink);
  const sqlite3_int64 LastId = sqlite3_column_int64(Last, 0);
  sqlite3_bind_int64(Back, 1, LastId);
  sqlite3_bind_int(Back, 2, Jump - 1);
  Check(sqlite3_step(Back), Db, "jump");
  ReadRow(Back, Sink);
  const sqlite3_int64 Middle = sqlite3_column_int64(Back, 0);
  const auto Start = TClock::now();
  sqlite3_bind_int64(Forward, 1, Middle);
  sqlite3_int64 Id = Middle;
  for (int I = 0; I < Steps && sqlite3_step(Forward) == SQLITE_ROW; ++I) {
    ReadRow(Forward, Sink);
    Id = sqlite3_column_int64(Forward, 0);
  }
  sqlite3_bind_int64(Backward, 1, Id);
  for (int I = 0; I < Steps && sqlite3_step(Backward) == SQLITE_ROW; ++I) ReadRow(Backward, Sink);
  Sink.StepSeconds = std::chrono::duration<double>(TClock::now() - Start).count();
  const auto EndsStart = TClock::now();
  for (int I = 0; I < Ends; ++I)
    for (sqlite3_stmt* S : {First, Last}) {
      sqlite3_reset(S);
      Check(sqlite3_step(S), Db, "end");
      ReadRow(S, Sink);
    }
  Sink.EndsSeconds = std::chrono::duration<double>(TClock::now() - EndsStart).count();
  // The same search the data set makes: the first row of that name, its
  // record number, then the row itself.
  sqlite3_stmt* Find = Prepare("SELECT id FROM items WHERE name = ?1 ORDER BY id LIMIT 1");
  sqlite3_stmt* CountBefore = Prepare("SELECT count(*) FROM items WHERE id < ?1");
  sqlite3_stmt* Row = Prepare("SELECT id, name, amount, created FROM items WHERE id = ?1");
  const auto LocateStart = TClock::now();
  for (int I = 0; I < Locates; ++I) {
    const std::string Name = NameAt(I, 2 * Jump);
    sqlite3_reset(Find);
    sqlite3_bind_text(Find, 1, Name.data(), static_cast<int>(Name.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(Find) != SQLITE_ROW) continue;
    const sqlite3_int64 Found = sqlite3_column_int64(Find, 0);
    for (sqlite3_stmt* S : {CountBefore, Row}) {
      sqlite3_reset(S);
      sqlite3_bind_int64(S, 1, Found);
      Check(sqlite3_step(S), Db, "locate");
    }
    Sink.Ids += 1 + sqlite3_column_int64(CountBefore, 0);
    ReadRow(Row, Sink);
  }
  Sink.LocateSeconds = std::chrono::duration<double>(TClock::now() - LocateStart).count();
  for (sqlite3_stmt* S : {Count, First, Last, Back, Forward, Backward, Find, CountBefore, Row}) sqlite3_finalize(S);
  sqlite3_close(Db);
  return Sink;
}

struct TResult {
  double Seconds;
  double StepSeconds;
  double EndsSeconds;
  double LocateSeconds;
  long PeakKiB;
};

// Runs one side in a child: its time through a pipe, its peak memory from
// the kernel's account of the child.
template <class F>
TResult InChild(F Side) {
  int Pipe[2];
  if (pipe(Pipe) != 0) std::exit(2);
  const pid_t Child = fork();
  if (Child == 0) {
    close(Pipe[0]);
    const auto Start = TClock::now();
    const TSink Sink = Side();
    const double Seconds[4] = {std::chrono::duration<double>(TClock::now() - Start).count(), Sink.StepSeconds,
                               Sink.EndsSeconds, Sink.LocateSeconds};
    if (Sink.Ids == 42) std::puts(""); // keeps the reads alive
    if (write(Pipe[1], Seconds, sizeof Seconds) != sizeof Seconds) _exit(3);
    _exit(0);
  }
  close(Pipe[1]);
  double Seconds[4] = {-1, -1, -1, -1};
  if (read(Pipe[0], Seconds, sizeof Seconds) != sizeof Seconds) std::exit(2);
  close(Pipe[0]);
  int Status = 0;
  rusage Usage{};
  wait4(Child, &Status, 0, &Usage);
  if (!WIFEXITED(Status) || WEXITSTATUS(Status) != 0) std::exit(2);
  return {Seconds[0], Seconds[1], Seconds[2], Seconds[3], Usage.ru_maxrss};
}

double Median(std::vector<double> V) {
  std::sort(V.begin(), V.end());
  return V[V.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
  const int Rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  const std::filesystem::path Folder = argc > 2 ? argv[2] : std::filesystem::temp_directory_path();
  const std::string Big = (Folder / "zelmar_data_bench_1000000.db").string();
  const std::string Small = (Folder / "zelmar_data_bench_100000.db").string();
  // The tables are made by a child too, so the parent stays small.
  InChild([&] {
    MakeTable(Big, 1000000);
    MakeTable(Small, 100000);
    return TSink{};
  });

  std::vector<double> SetTimes, RawTimes, SetSteps, RawSteps, SetEnds, RawEnds, SetLocates, RawLocates;
  long SetPeak = 0, RawPeak = 0;
  for (int R = 0; R < Rounds; ++R) {
    const TResult Raw = InChild([&] { return RunRaw(Big, 500000); });
    const TResult Set = InChild([&] { return RunDataSet(Big, 500000); });
    std::printf("round %d: dataset %.1f ms, raw %.1f ms, ratio %.2f (lower is better)\n", R + 1, Set.Seconds * 1e3,
                Raw.Seconds * 1e3, Set.Seconds / Raw.Seconds);
    SetTimes.push_back(Set.Seconds);
    SetSteps.push_back(Set.StepSeconds);
    RawSteps.push_back(Raw.StepSeconds);
    RawTimes.push_back(Raw.Seconds);
    SetEnds.push_back(Set.EndsSeconds);
    RawEnds.push_back(Raw.EndsSeconds);
    SetLocates.push_back(Set.LocateSeconds);
    RawLocates.push_back(Raw.LocateSeconds);
    SetPeak = std::max(SetPeak, Set.PeakKiB);
    RawPeak = std::max(RawPeak, Raw.PeakKiB);
  }
  const TResult SmallSet = InChild([&] { return RunDataSet(Small, 50000); });
  const TResult SmallRaw = InChild([&] { return RunRaw(Small, 50000); });

  std::printf("sqlite dataset / raw sqlite = %.2f (lower is better)\n", Median(SetTimes) / Median(RawTimes));
  // The whole run is mostly the count and the walk to the middle, which
  // both sides pay alike; the steps alone show the window's own cost.
  std::printf("  of which 1,000 Next + 1,000 Prior: dataset %.2f ms, raw %.2f ms, ratio %.2f (lower is better)\n",
              Median(SetSteps) * 1e3, Median(RawSteps) * 1e3, Median(SetSteps) / Median(RawSteps));
  std::printf("data set next/prior / raw sqlite = %.2f (lower is better)\n", Median(SetSteps) / Median(RawSteps));
  std::printf("data set first/last / raw sqlite = %.2f (lower is better)\n", Median(SetEnds) / Median(RawEnds));
  std::printf("data set locate / raw sqlite = %.2f (lower is better)\n", Median(SetLocates) / Median(RawLocates));
  std::printf("peak resident memory, 1,000,000 rows: dataset %ld KiB, raw sqlite %ld KiB\n", SetPeak, RawPeak);
  std::printf("peak resident memory,   100,000 rows: dataset %ld KiB, raw sqlite %ld KiB\n", SmallSet.PeakKiB,
              SmallRaw.PeakKiB);
  std::fflush(stdout);
  return bench::RunPostgresBench(Rounds, Folder) ? 0 : 1;
}
