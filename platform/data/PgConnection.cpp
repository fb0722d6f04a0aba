/*
 * Runs SQL over one libpq session and turns a failed call into an EPgError. Exec and ExecPrepared
 * hand their values to Run, which binds them and passes a bad result to Fail; Fail words the error
 * and sends it through Scrub. Open and Reconnect end with Setup, so a new session has its output
 * formats before a caller's statement runs. FPrepared describes the current session alone, which
 * is why Close and Reconnect empty it.
 */
#include "platform/data/PgConnection.h"

#include <cstdlib>
#include <memory>
#include <utility>

namespace platform::Pg {

std::string QuoteName(std::string_view Name) {
  std::string Result = "\"";
  for (char C : Name) {
    if (C == '"') Result += '"';
    Result += C;
  }
  Result += '"';
  return Result;
}

TResult& TResult::operator=(TResult&& Other) noexcept {
  if (this != &Other) {
    PQclear(FRes);
    FRes = std::exchange(Other.FRes, nullptr);
  }
  return *this;
}

long long TResult::Affected() const {
  const char* N = PQcmdTuples(FRes);
  return N && *N ? std::atoll(N) : 0;
}

namespace {

// libpq's messages end with a line break and often run over several
// indented lines: one line, for a message box or a hint.
std::string Tidy(const std::string& Text) {
  // A blank is dropped at the start or after another blank, so "ERROR:  bad\n\tvalue\n" becomes
  // "ERROR: bad value".
  std::string Line;
  for (char C : Text) {
    const bool Blank = C == '\n' || C == '\t' || C == ' ';
    if (Blank && (Line.empty() || Line.back() == ' ')) continue;
    Line += Blank ? ' ' : C;
  }
  while (!Line.empty() && Line.back() == ' ') Line.pop_back();
  return Line;
}

std::string PasswordOf(const std::string& ConnInfo) {
  char* Error = nullptr;
  // libpq parses keyword strings and URIs alike and undoes quoting and percent codes, so the
  // result is the password as plain text. A string it cannot parse gives null.
  std::unique_ptr<PQconninfoOption, decltype(&PQconninfoFree)> Options(PQconninfoParse(ConnInfo.c_str(), &Error),
                                                                       &PQconninfoFree);
  PQfreemem(Error);
  if (!Options) return {};
  // The option array has no count; an entry with a null keyword ends it.
  for (PQconninfoOption* O = Options.get(); O->keyword; ++O)
    if (std::string_view(O->keyword) == "password" && O->val) return O->val;
  return {};
}

} // namespace

std::string TConnection::Scrub(std::string Text) const {
  // The server never echoes a password, but a malformed connection string
  // may come back in libpq's message: the password is cut out of any text.
  if (FPassword.empty()) return Text;
  for (std::size_t At; (At = Text.find(FPassword)) != std::string::npos;) Text.replace(At, FPassword.size(), "****");
  return Text;
}

void TConnection::Open(const std::string& ConnInfo) {
  Close();
  FConnInfo = ConnInfo;
  // Set before connecting, because the failure path below already needs it in Scrub.
  FPassword = PasswordOf(ConnInfo);
  FConn = PQconnectdb(ConnInfo.c_str());
  if (!FConn) throw EPgError("Cannot connect to " + MaskedConnectionString(ConnInfo) + ": out of memory", "");
  if (PQstatus(FConn) != CONNECTION_OK) {
    // The text must be copied before Close: PQerrorMessage points into the connection that
    // PQfinish frees.
    const std::string Message = Scrub(Tidy(PQerrorMessage(FConn)));
    Close();
    throw EPgError("Cannot connect to " + MaskedConnectionString(ConnInfo) + ": " + Message, "08001");
  }
  Setup();
}

void TConnection::Close() {
  if (FConn) PQfinish(FConn);
  FConn = nullptr;
  FPrepared.clear();
}

void TConnection::Reconnect() {
  // A failed Open leaves no handle but keeps FConnInfo, so a later call can start over from it.
  if (!FConn) {
    Open(FConnInfo);
    return;
  }
  // PQreset keeps the same handle even when it fails. Lost then stays true and the caller can try
  // again.
  PQreset(FConn);
  FPrepared.clear(); // a new session has none
  if (PQstatus(FConn) != CONNECTION_OK)
    throw EPgError("Lost the connection to " + MaskedConnectionString(FConnInfo) +
                       " and could not connect again: " + Scrub(Tidy(PQerrorMessage(FConn))),
                   "08006");
  Setup();
}

void TConnection::Fail(const PGresult* Res) const {
  // Checked first, since a result left by a broken connection need not carry a SQLSTATE. Callers
  // can tell a lost session by 08006.
  if (PQstatus(FConn) == CONNECTION_BAD)
    throw EPgError("Lost the connection to the server: " + Scrub(Tidy(PQerrorMessage(FConn))), "08006");
  // These pointers belong to Res, which may be null; their text is copied into the exception
  // before the caller's TResult frees it.
  const char* State = Res ? PQresultErrorField(Res, PG_DIAG_SQLSTATE) : nullptr;
  const char* Primary = Res ? PQresultErrorField(Res, PG_DIAG_MESSAGE_PRIMARY) : nullptr;
  const char* Detail = Res ? PQresultErrorField(Res, PG_DIAG_MESSAGE_DETAIL) : nullptr;
  std::string Message = Primary ? Primary : Tidy(PQerrorMessage(FConn));
  if (Detail) Message += " (" + std::string(Detail) + ")";
  throw EPgError(Scrub(Message), State ? State : "");
}

TResult TConnection::Exec(const std::string& Sql, const TParamList& Params) { return Run(Sql.c_str(), Params, false); }

TResult TConnection::ExecPrepared(const std::string& Sql, const TParamList& Params) {
  if (!FConn) throw EPgError("Not connected to a server", "08003");
  auto It = FPrepared.find(Sql);
  if (It == FPrepared.end()) {
    const std::string Name = "zelmar_read_" + std::to_string(++FStatements);
    TResult Prepared(PQprepare(FConn, Name.c_str(), Sql.c_str(), static_cast<int>(Params.size()), nullptr));
    if (!Prepared.Handle() || PQresultStatus(Prepared.Handle()) != PGRES_COMMAND_OK) Fail(Prepared.Handle());
    It = FPrepared.emplace(Sql, Name).first;
  }
  // SQLSTATE 0A000 is how the server reports a cached plan whose result type changed. Inside a
  // transaction the error has already aborted it, so DEALLOCATE would fail too and the error is
  // passed on.
  try {
    return Run(It->second.c_str(), Params, true);
  } catch (const EPgError& E) {
    // A table altered since may change what the statement returns; the
    // server refuses the old plan then, and a new one serves.
    if (E.SqlState() != "0A000" || InTransaction()) throw;
    // Copied because erase destroys the string that It points to.
    const std::string Name = It->second;
    FPrepared.erase(It);
    Exec("DEALLOCATE " + QuoteName(Name));
    // This call runs unprepared. The next one with the same text finds no entry and prepares it
    // under a new name.
    return Exec(Sql, Params);
  }
}

TResult TConnection::Run(const char* Statement, const TParamList& Params, bool Prepared) {
  if (!FConn) throw EPgError("Not connected to a server", "08003");
  std::vector<const char*> Values;
  std::vector<int> Lengths;
  std::vector<int> Formats;
  for (const TParam& P : Params) {
    // The pointers lead into Params, which must stay unchanged until libpq returns. A null pointer
    // is how SQL NULL is bound.
    Values.push_back(P.Value ? P.Value->c_str() : nullptr);
    Lengths.push_back(P.Value ? static_cast<int>(P.Value->size()) : 0);
    Formats.push_back(P.Binary ? 1 : 0);
  }
  // Always the extended protocol: one statement, never a script.
  const int Count = static_cast<int>(Params.size());
  TResult Res(Prepared
                  ? PQexecPrepared(FConn, Statement, Count, Values.data(), Lengths.data(), Formats.data(), 0)
                  : PQexecParams(FConn, Statement, Count, nullptr, Values.data(), Lengths.data(), Formats.data(), 0));
  // libpq returns no result at all when it runs out of memory or cannot send; that counts as a
  // fatal error here.
  const ExecStatusType Status = Res.Handle() ? PQresultStatus(Res.Handle()) : PGRES_FATAL_ERROR;
  if (Status != PGRES_COMMAND_OK && Status != PGRES_TUPLES_OK) Fail(Res.Handle());
  return Res;
}

void TConnection::Setup() {
  // Dates and numbers come back in the one form this library reads.
  for (const char* Sql : {"SET DateStyle = ISO", "SET extra_float_digits = 3", "SET bytea_output = hex"}) Exec(Sql);
}

TResult TConnection::Describe(const std::string& Sql, int ParamCount) {
  if (!FConn) throw EPgError("Not connected to a server", "08003");
  // The empty name is the unnamed statement, which the next parse replaces, so nothing needs
  // deallocating. Null types let the server infer each parameter's type.
  TResult Prepared(PQprepare(FConn, "", Sql.c_str(), ParamCount, nullptr));
  if (!Prepared.Handle() || PQresultStatus(Prepared.Handle()) != PGRES_COMMAND_OK) Fail(Prepared.Handle());
  TResult Res(PQdescribePrepared(FConn, ""));
  if (!Res.Handle() || PQresultStatus(Res.Handle()) != PGRES_COMMAND_OK) Fail(Res.Handle());
  return Res;
}

} // namespace platform::Pg
