#pragma once
// The PostgreSQL half of data_bench: TPgDataSet against the same reads made
// directly through libpq, on a private server (scripts/pg-test-server.sh)
// started in Folder and removed afterwards.

#include <filesystem>

namespace bench {

// Prints "postgres dataset / raw libpq = X.XX" and the peak memory of each
// side on 1,000,000 and 100,000 rows; false when the server could not be
// started or a side failed.
bool RunPostgresBench(int Rounds, const std::filesystem::path& Folder);

} // namespace bench
