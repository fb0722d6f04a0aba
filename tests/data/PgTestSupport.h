#pragma once
// A PostgreSQL server for the data tests, started by
// scripts/pg-test-server.sh in a folder under the build tree: the one the
// CTest fixture data.PgServerStart started for the whole run, or else one
// of this process's own. Each test works in a database of its own on it,
// made from SQL run straight through libpq.

#include "DataTestSupport.h"

#include "platform/data/PgDataSet.h"

#include <memory>
#include <string>

struct pg_conn; // libpq's connection

namespace zelmar_test {

class TPgServer {
public:
  // Starts a server of its own in Folder (made if missing).
  explicit TPgServer(std::string Folder);
  // Uses the server running in Folder.
  static std::unique_ptr<TPgServer> Attach(const std::string& Folder);
  ~TPgServer();
  TPgServer(const TPgServer&) = delete;
  TPgServer& operator=(const TPgServer&) = delete;

  void Stop();
  void Start();
  const std::string& Password() const { return FPassword; }
  // A connection string with the password, to that database.
  std::string ConnInfo(const std::string& Database = "postgres") const;

private:
  TPgServer() = default;
  void ReadSettings();

  std::string FFolder;
  std::string FPassword;
  int FPort = 0;
  bool FOwned = false;
};

// The shared server, or one started for this process on first use.
TPgServer& SharedPgServer();

// A database of its own on the shared server, dropped with the object.
class TPgDatabase {
public:
  TPgDatabase();
  ~TPgDatabase();
  TPgDatabase(const TPgDatabase&) = delete;
  TPgDatabase& operator=(const TPgDatabase&) = delete;

  const std::string& Name() const { return FName; }
  std::string ConnInfo() const { return SharedPgServer().ConnInfo(FName); }
  // Runs SQL (one statement or a script); fails the test on an error.
  void Exec(const std::string& Sql) const;
  // The one value a query returns, as text ("NULL" for null).
  std::string Query(const std::string& Sql) const;

private:
  std::string FName;
};

// One session of another user, held open (a transaction, a lock).
class TPgSession {
public:
  explicit TPgSession(const std::string& ConnInfo);
  ~TPgSession();
  TPgSession(const TPgSession&) = delete;
  TPgSession& operator=(const TPgSession&) = delete;
  // Runs SQL; "" or the error.
  std::string Exec(const std::string& Sql);

private:
  ::pg_conn* FConn;
};

// Runs SQL through libpq on the connection string; "" or the error.
std::string PgExec(const std::string& ConnInfo, const std::string& Sql);

// The set on "items" (as MakeSampleSet's, with quoted mixed-case names)
// in Db, closed.
std::unique_ptr<TPgDataSet> MakePgSampleSet(const TPgDatabase& Db);

} // namespace zelmar_test
