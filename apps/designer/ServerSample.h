#pragma once
// The example form's records on a PostgreSQL server (--database): the
// connection the program was given, and the table "records" (ID, Name,
// Amount) of SampleRows rows made there when the server has none yet, as
// the SQLite sample is made on first run.

#include <string>

namespace designer {

// Empty: the records are the SQLite sample. Set before the forms are made.
void SetRecordsDatabase(const std::string& ConnInfo);
const std::string& RecordsDatabase();

// Makes "records" on the server when missing, in one transaction, so two
// programs starting at once make it once. Raises std::runtime_error with
// the server's message (the password masked).
void MakeServerSample(const std::string& ConnInfo);

} // namespace designer
