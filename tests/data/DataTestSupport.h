#pragma once
// Fixtures for the data tests: a temporary folder for real SQLite files,
// a way to run SQL on them directly, the two data sets filled with the
// same records, and a link and event hooks that write every notice into
// one log, in order.

#include "platform/data/DataSource.h"
#include "platform/data/MemDataSet.h"
#include "platform/data/SQLiteDataSet.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace zelmar_test {

using namespace platform;

using TLog = std::vector<std::string>;

// A folder under the system's temporary folder, removed with its files.
class TTempDir {
public:
  TTempDir();
  ~TTempDir();
  TTempDir(const TTempDir&) = delete;
  TTempDir& operator=(const TTempDir&) = delete;
  std::string File(const std::string& Name) const { return (FPath / Name).string(); }

private:
  std::filesystem::path FPath;
};

// Runs SQL on the file through SQLite itself; fails the test on an error.
void ExecSql(const std::string& Path, const std::string& Sql);
// The one value a query returns, as text ("NULL" for null).
std::string QuerySql(const std::string& Path, const std::string& Sql);

// Writes each notice it gets into the log.
class TLogLink : public TDataLink {
public:
  explicit TLogLink(TLog& Log) : FLog(Log) {}

protected:
  void ActiveChanged() override { FLog.push_back("ActiveChanged"); }
  void CheckBrowseMode() override { FLog.push_back("CheckBrowseMode"); }
  void DataSetChanged() override { FLog.push_back("DataSetChanged"); }
  void DataSetScrolled(int Distance) override { FLog.push_back("DataSetScrolled(" + std::to_string(Distance) + ")"); }
  void EditingChanged() override { FLog.push_back("EditingChanged"); }
  void FocusControl(TField** Field) override { FLog.push_back("FocusControl(" + (*Field)->FieldName() + ")"); }
  void LayoutChanged() override { FLog.push_back("LayoutChanged"); }
  void RecordChanged(TField* Field) override {
    FLog.push_back("RecordChanged(" + (Field ? Field->FieldName() : std::string("nil")) + ")");
  }
  void UpdateData() override { FLog.push_back("UpdateData"); }

private:
  TLog& FLog;
};

// Sets every Before*/After* event of the set to write its name.
void LogEvents(TDataSet& Set, TLog& Log);

enum class TSetKind { Memory, SQLite, Postgres };
inline const char* KindName(TSetKind Kind) {
  return Kind == TSetKind::Memory ? "Memory" : Kind == TSetKind::SQLite ? "SQLite" : "Postgres";
}
// Parameterised tests print the kind, not its bytes.
inline void PrintTo(TSetKind Kind, std::ostream* Out) { *Out << KindName(Kind); }

// The records both sets start with: (ID, Name, Amount), ID 1 to 5.
struct TSampleRecord {
  int Id;
  const char* Name;
  double Amount;
};
extern const std::vector<TSampleRecord> SampleRecords;

// A closed data set of the kind with the sample records. For SQLite the
// table "items" (ID INTEGER PRIMARY KEY, Name TEXT NOT NULL, Amount REAL)
// is made in Dir. (Postgres: MakePgSampleSet in PgTestSupport.h.)
std::unique_ptr<TDataSet> MakeSampleSet(TSetKind Kind, const TTempDir& Dir);

} // namespace zelmar_test
