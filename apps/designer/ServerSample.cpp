/*
 * Remembers which database the records come from, and can make the sample table on a server. The
 * setting is one string shared by the setter and the getter; MakeServerSample does not read it but
 * works from the string it is passed, on a connection of its own that is closed when it returns or
 * throws.
 */
#include "apps/designer/ServerSample.h"

#include "apps/designer/ExampleForm.h"
#include "platform/data/PgDataSet.h"

#include <libpq-fe.h>

#include <memory>
#include <stdexcept>

namespace designer {
namespace {

std::string& Setting() {
  static std::string Value;
  return Value;
}

} // namespace

void SetRecordsDatabase(const std::string& ConnInfo) { Setting() = ConnInfo; }

const std::string& RecordsDatabase() { return Setting(); }

void MakeServerSample(const std::string& ConnInfo) {
  // libpq hands back a connection object even when connecting fails, and it still has to be
  // finished; the deleter does that on every way out.
  std::unique_ptr<PGconn, decltype(&PQfinish)> Conn(PQconnectdb(ConnInfo.c_str()), &PQfinish);
  const std::string Where = platform::MaskedConnectionString(ConnInfo);
  if (PQstatus(Conn.get()) != CONNECTION_OK)
    throw std::runtime_error("Cannot connect to " + Where + ": " + PQerrorMessage(Conn.get()));
  auto Run = [&](const std::string& Sql) {
    std::unique_ptr<PGresult, decltype(&PQclear)> R(PQexec(Conn.get(), Sql.c_str()), &PQclear);
    const ExecStatusType S = PQresultStatus(R.get());
    if (S != PGRES_COMMAND_OK && S != PGRES_TUPLES_OK)
      throw std::runtime_error("Cannot make the sample table on " + Where + ": " + PQresultErrorMessage(R.get()));
    // The first field of the first row as text; a command, or a query without rows, gives an empty
    // string.
    return S == PGRES_TUPLES_OK && PQntuples(R.get()) > 0 ? std::string(PQgetvalue(R.get(), 0, 0)) : std::string();
  };
  // A lock of the transaction's own makes a second program wait, then see
  // the table.
  Run("BEGIN");
  Run("SELECT pg_advisory_xact_lock(7305)");
  // to_regclass gives NULL for an unknown table instead of an error, which would abort the
  // transaction. A true boolean arrives as the text "t".
  if (Run("SELECT to_regclass('records') IS NULL") == "t") {
    Run(R"(CREATE TABLE records ("ID" integer PRIMARY KEY, "Name" text NOT NULL, "Amount" integer))");
    // Row 30 gets the amount 30 * 37 % 1000 = 110.
    Run(R"(INSERT INTO records SELECT x, 'Record ' || x, (x * 37) % 1000 FROM generate_series(1, )" +
        std::to_string(SampleRows) + ") x");
  }
  // When a step above throws, this is not reached, and closing the connection rolls the
  // transaction back and frees the lock.
  Run("COMMIT");
}

} // namespace designer
