#pragma once
// The read statements of a TSQLiteDataSet, prepared once per Open and
// shared by its two source files.

#include "platform/data/SQLiteDataSet.h"
#include "platform/data/SQLiteStatement.h"

namespace platform {

struct TSQLiteDataSet::TStatements {
  // Keyed: rows after / before a key (with :zelmar_limit, :zelmar_offset),
  // the first and the last rows, rows from a key on, and counts.
  // By offset: Range reads :zelmar_limit rows from :zelmar_offset.
  SQLite::TStatement After, Before, First, Last, From, Range, Count, CountBefore;
  // The read transaction kept across reads, and the journal mode.
  SQLite::TStatement Begin, Commit, JournalMode;
  // The last Locate or Lookup, kept for the next of the same shape.
  std::string SearchSql;
  SQLite::TStatement Search;
};

} // namespace platform
