// The walk of data_bench on a PostgreSQL server: open, Last,
// MoveBy(-half the table), 1,000 Next, 1,000 Prior, reading every column
// of each record reached, by TPgDataSet and by hand through libpq (the
// count, the first and last rows, the row half the table back, then the
// 1,000 rows after it and the 1,000 before, each read as the data set
// reads it: numbers and dates parsed from the server's text).
#include "bench/data_bench_pg.h"

#include "bench/ChildRun.h"
#include "platform/data/PgDataSet.h"

#include <libpq-fe.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace bench {
namespace {

using namespace platform;
using TClock = std::chrono::steady_clock;

// The length of each timed walk: both sides read this many rows forward from the middle row and as
// many back, so the two timings cover the same 2,000 records.
constexpr int Steps = 1000;

// Gives the first line without its newline, so the text can go straight into the connection
// string; a file that cannot be opened gives an empty string.
std::string FileText(const std::filesystem::path& Path) {
  std::ifstream In(Path);
  std::string Text;
  std::getline(In, Text);
  return Text;
}

// What each side reads, summed so nothing is optimised away.
struct TSink {
  long long Ids = 0;
  std::size_t Chars = 0;
  double Amounts = 0;
};

// Reads the four columns by position, so the table's column order must match the SELECT list used
// on the libpq side.
void ReadRecord(TDataSet& Set, TSink& Sink) {
  Sink.Ids += Set.Fields(0)->AsLargeInt();
  Sink.Chars += Set.Fields(1)->AsString().size();
  Sink.Amounts += Set.Fields(2)->AsFloat() + Set.Fields(3)->AsDateTime();
}

// The returned seconds cover only the Next and Prior loops; opening, Last and the jump happen
// before the clock starts.
double RunDataSet(const std::string& ConnInfo, const std::string& Table, int Jump) {
  TSink Sink;
  TPgDataSet Set(nullptr);
  Set.SetConnectionString(ConnInfo);
  Set.SetTableName(Table);
  Set.Open();
  ReadRecord(Set, Sink);
  Sink.Ids += Set.RecordCount();
  Set.Last();
  ReadRecord(Set, Sink);
  // From the last row of 1,000,000 a jump of 500,000 lands on id 500000. The loops then read
  // 500001 to 501000 and, going back, 500999 to 500000.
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
  const double Seconds = std::chrono::duration<double>(TClock::now() - Start).count();
  // Gives the sum a visible use. It includes the record count, at least 100,000 here, so the
  // branch is not taken.
  if (Sink.Ids == 42) std::puts("");
  return Seconds;
}

struct TRaw {
  PGconn* Conn;
  TSink Sink;

  // The caller owns the result and must PQclear it. A failed query ends the whole process, so
  // callers use the result without checking it.
  PGresult* Run(const std::string& Sql, std::initializer_list<std::string> Params = {}) {
    std::vector<const char*> Values;
    for (const std::string& P : Params) Values.push_back(P.c_str());
    // With no parameter types given the server infers them from the query, so ids can be passed as
    // text. The final 0 asks for text results, which ReadRows parses.
    PGresult* R =
        PQexecParams(Conn, Sql.c_str(), static_cast<int>(Values.size()), nullptr, Values.data(), nullptr, nullptr, 0);
    if (PQresultStatus(R) != PGRES_TUPLES_OK) {
      std::fprintf(stderr, "%s: %s", Sql.c_str(), PQresultErrorMessage(R));
      std::exit(2);
    }
    return R;
  }
  // Every column as the data set converts it.
  void ReadRows(PGresult* R) {
    for (int Row = 0; Row < PQntuples(R); ++Row) {
      Sink.Ids += std::atoll(PQgetvalue(R, Row, 0));
      Sink.Chars += std::string(PQgetvalue(R, Row, 1)).size();
      Sink.Amounts += std::atof(PQgetvalue(R, Row, 2));
      // Starting from zero keeps the sum defined when the text does not parse, as with a NULL
      // column, which libpq returns as an empty string.
      int Y = 0, M = 0, D = 0;
      std::sscanf(PQgetvalue(R, Row, 3), "%d-%d-%d", &Y, &M, &D);
      Sink.Amounts += Y + M + D;
    }
  }
};

double RunRaw(const std::string& ConnInfo, const std::string& Table, int Jump) {
  TRaw Raw{PQconnectdb(ConnInfo.c_str()), {}};
  if (PQstatus(Raw.Conn) != CONNECTION_OK) std::exit(2);
  // A table name cannot be bound as a query parameter, so it is joined into the text; the values
  // that vary go through $1 and $2.
  const std::string Columns = "SELECT id, name, amount, created FROM " + Table;
  PGresult* R = Raw.Run("SELECT count(*) FROM " + Table);
  Raw.Sink.Ids += std::atoll(PQgetvalue(R, 0, 0));
  PQclear(R);
  R = Raw.Run(Columns + " ORDER BY id LIMIT 1");
  Raw.ReadRows(R);
  PQclear(R);
  R = Raw.Run(Columns + " ORDER BY id DESC LIMIT 1");
  Raw.ReadRows(R);
  // Copied into a string because PQgetvalue points into the result, which the next PQclear frees.
  const std::string LastId = PQgetvalue(R, 0, 0);
  PQclear(R);
  // The condition already skips the last row, hence Jump - 1: below id 1000000 the first row is
  // 999999, and an offset of 499999 reaches 500000, where MoveBy lands.
  R = Raw.Run(Columns + " WHERE id < $1 ORDER BY id DESC LIMIT 1 OFFSET $2", {LastId, std::to_string(Jump - 1)});
  Raw.ReadRows(R);
  const std::string Middle = PQgetvalue(R, 0, 0);
  PQclear(R);
  // The clock starts before the query because fetching the rows is part of what Next and Prior are
  // compared with.
  const auto Start = TClock::now();
  R = Raw.Run(Columns + " WHERE id > $1 ORDER BY id LIMIT $2", {Middle, std::to_string(Steps)});
  Raw.ReadRows(R);
  // The last row fetched is where the backward walk starts, so at least one row must follow
  // Middle. Starting strictly below it matches Prior, which leaves the current row first.
  const std::string Far = PQgetvalue(R, PQntuples(R) - 1, 0);
  PQclear(R);
  R = Raw.Run(Columns + " WHERE id < $1 ORDER BY id DESC LIMIT $2", {Far, std::to_string(Steps)});
  Raw.ReadRows(R);
  PQclear(R);
  const double Seconds = std::chrono::duration<double>(TClock::now() - Start).count();
  PQfinish(Raw.Conn);
  if (Raw.Sink.Ids == 42) std::puts("");
  return Seconds;
}

bool MakeTables(const std::string& ConnInfo) {
  PGconn* C = PQconnectdb(ConnInfo.c_str());
  bool Ok = PQstatus(C) == CONNECTION_OK;
  // After one failure Ok stays false, so the remaining table is skipped.
  for (int Rows : {1000000, 100000}) {
    const std::string T = "items_" + std::to_string(Rows);
    // Emptying the table first makes a repeated run produce the same rows. Dates cycle every 2,000
    // rows: row 1 gets 2020-01-02 and row 2000 gets 2020-01-01. ANALYZE gives the planner
    // statistics for the fresh data.
    const std::string Sql = "CREATE TABLE IF NOT EXISTS " + T +
                            " (id integer PRIMARY KEY, name text NOT NULL, amount double precision, created date);"
                            "TRUNCATE " +
                            T + "; INSERT INTO " + T +
                            " SELECT i, 'item number ' || i, i * 0.25, date '2020-01-01' + i % 2000 "
                            "FROM generate_series(1, " +
                            std::to_string(Rows) + ") i; ANALYZE " + T;
    // PQexec accepts several statements in one string, unlike PQexecParams, and returns the last
    // one's result. A null result is fine for the PQclear below.
    PGresult* R = Ok ? PQexec(C, Sql.c_str()) : nullptr;
    if (Ok && PQresultStatus(R) != PGRES_COMMAND_OK) {
      std::fprintf(stderr, "data_bench: %s", PQresultErrorMessage(R));
      Ok = false;
    }
    PQclear(R);
  }
  // Needed even after a failed connection, since libpq still allocates the connection object.
  PQfinish(C);
  return Ok;
}

} // namespace

bool RunPostgresBench(int Rounds, const std::filesystem::path& Folder) {
  const std::filesystem::path Server = Folder / "zelmar_data_bench_pg";
  const std::string Script = ZELMAR_PG_SERVER_SCRIPT;
  if (std::system((Script + " start '" + Server.string() + "'").c_str()) != 0) {
    std::fprintf(stderr, "data_bench: cannot start a PostgreSQL server in %s\n", Server.c_str());
    return false;
  }
  const std::string ConnInfo = "host=127.0.0.1 port=" + FileText(Server / "port") +
                               " user=zelmar dbname=postgres password=" + FileText(Server / "password");
  // A failure here skips the rounds and the report but still reaches the removal of the server at
  // the end.
  bool Ok = MakeTables(ConnInfo);
  std::vector<double> SetTimes, RawTimes, SetSteps, RawSteps;
  long SetPeak = 0, RawPeak = 0;
  for (int R = 0; Ok && R < Rounds; ++R) {
    // Each side runs in its own child, so the peak memory of one is not counted in the other.
    // Alternating them spreads machine noise over both.
    const TChildResult Raw = RunInChild([&] { return RunRaw(ConnInfo, "items_1000000", 500000); });
    const TChildResult Set = RunInChild([&] { return RunDataSet(ConnInfo, "items_1000000", 500000); });
    std::printf("postgres round %d: dataset %.1f ms, raw %.1f ms, ratio %.2f (lower is better)\n", R + 1,
                Set.Seconds * 1e3, Raw.Seconds * 1e3, Set.Seconds / Raw.Seconds);
    SetTimes.push_back(Set.Seconds);
    RawTimes.push_back(Raw.Seconds);
    SetSteps.push_back(Set.PartSeconds);
    RawSteps.push_back(Raw.PartSeconds);
    SetPeak = std::max(SetPeak, Set.PeakKiB);
    RawPeak = std::max(RawPeak, Raw.PeakKiB);
  }
  if (Ok) {
    // The small table is walked with the same number of steps and a jump of half its rows, so
    // table size is what differs when the peaks are compared.
    const TChildResult SmallSet = RunInChild([&] { return RunDataSet(ConnInfo, "items_100000", 50000); });
    const TChildResult SmallRaw = RunInChild([&] { return RunRaw(ConnInfo, "items_100000", 50000); });
    std::printf("postgres dataset / raw libpq = %.2f (lower is better)\n", MedianOf(SetTimes) / MedianOf(RawTimes));
    std::printf("  of which 1,000 Next + 1,000 Prior: dataset %.2f ms, raw %.2f ms, ratio %.2f (lower is better)\n",
                MedianOf(SetSteps) * 1e3, MedianOf(RawSteps) * 1e3, MedianOf(SetSteps) / MedianOf(RawSteps));
    std::printf("postgres peak resident memory, 1,000,000 rows: dataset %ld KiB, raw libpq %ld KiB\n", SetPeak,
                RawPeak);
    std::printf("postgres peak resident memory,   100,000 rows: dataset %ld KiB, raw libpq %ld KiB\n", SmallSet.PeakKiB,
                SmallRaw.PeakKiB);
    // The large figure is the highest peak over the rounds, the small one comes from a single run.
    std::printf("postgres dataset peak memory, 1,000,000 / 100,000 rows = %.2f (lower is better, 1 is flat)\n",
                static_cast<double>(SetPeak) / static_cast<double>(SmallSet.PeakKiB));
  }
  std::system((Script + " remove '" + Server.string() + "'").c_str());
  return Ok;
}

} // namespace bench
