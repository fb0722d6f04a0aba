#pragma once
// Thin owners of libpq handles for the PostgreSQL data set: a connection
// that runs statements with every value bound and reconnects on request,
// and a result. Failures raise EPgError with the server's own message and
// its SQLSTATE; no message ever carries the connection's password.
// Internal to the data library: libpq-fe.h stays out of the public headers.

#include "platform/data/PgDataSet.h"

#include <libpq-fe.h>

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::Pg {

// "name" with inner quotes doubled: any text is a valid identifier then.
std::string QuoteName(std::string_view Name);

// One bound value: null, text in the server's input form, or raw bytes
// (bytea, sent in binary so nothing needs escaping).
struct TParam {
  std::optional<std::string> Value;
  bool Binary = false;
};
using TParamList = std::vector<TParam>;

class TResult {
public:
  TResult() = default;
  explicit TResult(PGresult* Res) : FRes(Res) {}
  TResult(TResult&& Other) noexcept : FRes(Other.FRes) { Other.FRes = nullptr; }
  TResult& operator=(TResult&& Other) noexcept;
  TResult(const TResult&) = delete;
  TResult& operator=(const TResult&) = delete;
  ~TResult() { PQclear(FRes); }

  PGresult* Handle() const { return FRes; }
  int Rows() const { return PQntuples(FRes); }
  int Columns() const { return PQnfields(FRes); }
  bool IsNull(int Row, int Col) const { return PQgetisnull(FRes, Row, Col) != 0; }
  std::string Text(int Row, int Col) const {
    return std::string(PQgetvalue(FRes, Row, Col), static_cast<std::size_t>(PQgetlength(FRes, Row, Col)));
  }
  // The rows a write touched, or a MOVE passed.
  long long Affected() const;

private:
  PGresult* FRes = nullptr;
};

class TConnection {
public:
  TConnection() = default;
  TConnection(const TConnection&) = delete;
  TConnection& operator=(const TConnection&) = delete;
  ~TConnection() { Close(); }

  // Raises "Cannot connect to <where>: <server's message>".
  void Open(const std::string& ConnInfo);
  void Close();
  bool IsOpen() const { return FConn != nullptr; }
  // The server closed the connection, or the network lost it.
  bool Lost() const { return FConn && PQstatus(FConn) == CONNECTION_BAD; }
  // One attempt to connect again; raises when it fails.
  void Reconnect();
  bool InTransaction() const { return FConn && PQtransactionStatus(FConn) != PQTRANS_IDLE; }
  // A statement of the open transaction failed: it can only be rolled back.
  bool InFailedTransaction() const { return FConn && PQtransactionStatus(FConn) == PQTRANS_INERROR; }
  int BackendPid() const { return FConn ? PQbackendPID(FConn) : 0; }

  TResult Exec(const std::string& Sql, const TParamList& Params = {});
  // Exec through a statement prepared on the server at its first use in
  // the session, so a read repeated with new values is not parsed and
  // planned again. A table changed meanwhile gets the statement prepared
  // afresh.
  TResult ExecPrepared(const std::string& Sql, const TParamList& Params);
  // The result's columns without running it: names and type oids.
  TResult Describe(const std::string& Sql, int ParamCount);

private:
  void Setup();
  [[noreturn]] void Fail(const PGresult* Res) const;
  std::string Scrub(std::string Text) const;

  // Statement: the text, or a prepared statement's name.
  TResult Run(const char* Statement, const TParamList& Params, bool Prepared);

  PGconn* FConn = nullptr;
  // The statements prepared in this session, by their text.
  std::map<std::string, std::string> FPrepared;
  int FStatements = 0; // names them, never one twice in a session
  std::string FConnInfo;
  std::string FPassword;
};

} // namespace platform::Pg
