/*
 * Starts, stops and removes PostgreSQL servers by running a shell script, and runs SQL on them
 * through libpq. A server object learns its port and password from two files in its folder and
 * builds connection strings from them. The process keeps one server, attached or its own, for its
 * lifetime; database objects create and drop their databases through it, so it must answer before
 * the first of them is made. Failures surface in three ways: exceptions from the script and
 * database creation, returned error text from the SQL helpers, and failed expectations.
 */
#include "PgTestSupport.h"

#include <libpq-fe.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

namespace zelmar_test {
namespace {

// A file that cannot be opened gives "", which Attach relies on to recognise a folder without a
// server. Trailing newlines and spaces go, since the text ends up inside a connection string.
std::string ReadFile(const std::string& Path) {
  std::ifstream In(Path);
  std::stringstream S;
  S << In.rdbuf();
  std::string Text = S.str();
  while (!Text.empty() && (Text.back() == '\n' || Text.back() == ' ')) Text.pop_back();
  return Text;
}

void RunScript(const std::string& Args) {
  const std::string Command = std::string(ZELMAR_PG_SERVER_SCRIPT) + " " + Args;
  if (std::system(Command.c_str()) != 0) throw std::runtime_error("failed: " + Command);
}

// Servers of test processes that died before removing theirs ("own-PID",
// "restart-PID" of a process gone) would run on: they are removed.
void RemoveStaleServers() {
  // With the error code passed in, a folder that does not exist yet gives an empty loop instead of
  // an exception.
  std::error_code Ignored;
  for (const auto& Entry : std::filesystem::directory_iterator(ZELMAR_PG_FOLDER, Ignored)) {
    const std::string Name = Entry.path().filename().string();
    const std::size_t Dash = Name.rfind('-');
    if (Dash == std::string::npos || Name == "shared") continue;
    // For "own-1234" the dash is at 3 and the number parsed is 1234; a tail that is no number
    // gives 0 and is skipped below.
    const int Pid = std::atoi(Name.c_str() + Dash + 1);
    // Signal 0 sends nothing and only tests whether the process exists. ESRCH means it is gone;
    // another error, such as EPERM for another user's process, leaves the server alone.
    if (Pid > 0 && Pid != getpid() && kill(Pid, 0) != 0 && errno == ESRCH)
      std::system((std::string(ZELMAR_PG_SERVER_SCRIPT) + " remove '" + Entry.path().string() + "'").c_str());
  }
}

bool Answers(const std::string& ConnInfo) {
  PGconn* C = PQconnectdb(ConnInfo.c_str());
  const bool Ok = PQstatus(C) == CONNECTION_OK;
  // libpq wants PQfinish even for a connection that failed.
  PQfinish(C);
  return Ok;
}

} // namespace

TPgServer::TPgServer(std::string Folder) : FFolder(std::move(Folder)), FOwned(true) {
  RemoveStaleServers();
  RunScript("start '" + FFolder + "'");
  ReadSettings();
}

std::unique_ptr<TPgServer> TPgServer::Attach(const std::string& Folder) {
  std::unique_ptr<TPgServer> Server(new TPgServer());
  Server->FFolder = Folder;
  Server->ReadSettings();
  // A port of 0 or an empty password means the files were missing, so no connection is tried. The
  // default constructor left FOwned false, so dropping the object here or later does not remove
  // the server.
  if (Server->FPort == 0 || Server->FPassword.empty() || !Answers(Server->ConnInfo())) return nullptr;
  return Server;
}

TPgServer::~TPgServer() {
  if (!FOwned) return;
  try {
    RunScript("remove '" + FFolder + "'");
  } catch (...) {
    // A server that will not stop is not this test's failure.
  }
}

void TPgServer::ReadSettings() {
  FPassword = ReadFile(FFolder + "/password");
  FPort = std::atoi(ReadFile(FFolder + "/port").c_str());
}

void TPgServer::Stop() { RunScript("stop '" + FFolder + "'"); }

// Passes the port read earlier and does not reread the settings, so ConnInfo gives the same string
// before and after a restart.
void TPgServer::Start() { RunScript("start '" + FFolder + "' " + std::to_string(FPort)); }

std::string TPgServer::ConnInfo(const std::string& Database) const {
  return "host=127.0.0.1 port=" + std::to_string(FPort) + " user=zelmar password=" + FPassword + " dbname=" + Database +
         " connect_timeout=10";
}

TPgServer& SharedPgServer() {
  // Built once, on first use, and destroyed at process exit, which removes the server if this
  // process owns it.
  static std::unique_ptr<TPgServer> Server = [] {
    if (auto Shared = TPgServer::Attach(ZELMAR_PG_SHARED_FOLDER)) return Shared;
    return std::make_unique<TPgServer>(std::string(ZELMAR_PG_FOLDER) + "/own-" + std::to_string(getpid()));
  }();
  return *Server;
}

TPgSession::TPgSession(const std::string& ConnInfo) : FConn(PQconnectdb(ConnInfo.c_str())) {
  EXPECT_EQ(PQstatus(FConn), CONNECTION_OK) << PQerrorMessage(FConn);
}

TPgSession::~TPgSession() { PQfinish(FConn); }

std::string TPgSession::Exec(const std::string& Sql) {
  PGresult* R = PQexec(FConn, Sql.c_str());
  const ExecStatusType S = PQresultStatus(R);
  // The message belongs to the result, so it is copied before PQclear frees it.
  std::string Error = S == PGRES_COMMAND_OK || S == PGRES_TUPLES_OK ? "" : PQresultErrorMessage(R);
  PQclear(R);
  return Error;
}

std::string PgExec(const std::string& ConnInfo, const std::string& Sql) {
  PGconn* C = PQconnectdb(ConnInfo.c_str());
  std::string Error;
  if (PQstatus(C) != CONNECTION_OK)
    Error = PQerrorMessage(C);
  else {
    PGresult* R = PQexec(C, Sql.c_str());
    const ExecStatusType S = PQresultStatus(R);
    if (S != PGRES_COMMAND_OK && S != PGRES_TUPLES_OK) Error = PQresultErrorMessage(R);
    PQclear(R);
  }
  PQfinish(C);
  return Error;
}

TPgDatabase::TPgDatabase() {
  static std::atomic<int> Counter{0};
  // The process ID keeps parallel test processes apart on the shared server, the counter the
  // databases within one process: the second in process 4321 is "zelmar_4321_2".
  FName = "zelmar_" + std::to_string(getpid()) + "_" + std::to_string(++Counter);
  const std::string Error = PgExec(SharedPgServer().ConnInfo(), "CREATE DATABASE " + FName);
  if (!Error.empty()) throw std::runtime_error("CREATE DATABASE: " + Error);
}

TPgDatabase::~TPgDatabase() {
  // FORCE ends sessions still connected, which would otherwise make the drop fail. The returned
  // error is ignored.
  PgExec(SharedPgServer().ConnInfo(), "DROP DATABASE IF EXISTS " + FName + " WITH (FORCE)");
}

void TPgDatabase::Exec(const std::string& Sql) const { EXPECT_EQ(PgExec(ConnInfo(), Sql), "") << Sql; }

std::string TPgDatabase::Query(const std::string& Sql) const {
  PGconn* C = PQconnectdb(ConnInfo().c_str());
  PGresult* R = PQexec(C, Sql.c_str());
  // Stays as it is when the query succeeds but returns no row; a failed query gets the server's
  // message appended.
  std::string Result = "(error)";
  if (PQresultStatus(R) == PGRES_TUPLES_OK && PQntuples(R) > 0)
    Result = PQgetisnull(R, 0, 0) ? "NULL" : PQgetvalue(R, 0, 0);
  else if (PQresultStatus(R) != PGRES_TUPLES_OK)
    Result = "(error) " + std::string(PQresultErrorMessage(R));
  PQclear(R);
  PQfinish(C);
  return Result;
}

std::unique_ptr<TPgDataSet> MakePgSampleSet(const TPgDatabase& Db) {
  std::string Sql =
      R"(CREATE TABLE items ("ID" integer PRIMARY KEY, "Name" text NOT NULL, "Amount" double precision);)";
  for (const auto& R : SampleRecords)
    Sql +=
        "INSERT INTO items VALUES (" + std::to_string(R.Id) + ", '" + R.Name + "', " + std::to_string(R.Amount) + ");";
  Db.Exec(Sql);
  auto Set = std::make_unique<TPgDataSet>(nullptr);
  Set->SetName("Items");
  Set->SetConnectionString(Db.ConnInfo());
  Set->SetTableName("items");
  return Set;
}

} // namespace zelmar_test
