/*
 * Puts the same five records into an in-memory set or an SQLite table, so one test body can run on
 * either, and reaches the database file without the data set classes. MakeSampleSet writes the
 * table with ExecSql into a file of the caller's TTempDir and then points the set at it, so the
 * folder must outlive the set. The hooks LogEvents installs keep a reference to the caller's log,
 * which must outlive them.
 */
#include "DataTestSupport.h"

#include <sqlite3.h>

#include <cstdlib>

namespace zelmar_test {

TTempDir::TTempDir() {
  std::string Pattern = (std::filesystem::temp_directory_path() / "zelmar-data-XXXXXX").string();
  // mkdtemp overwrites the six X's in place, so Pattern holds the real path only after this call.
  if (!mkdtemp(Pattern.data())) throw std::runtime_error("mkdtemp failed");
  FPath = Pattern;
}

TTempDir::~TTempDir() {
  std::error_code Ignored;
  // Restores the owner's rights first, as a folder left read-only could not be emptied. The
  // error_code forms keep filesystem errors from throwing in the destructor.
  std::filesystem::permissions(FPath, std::filesystem::perms::owner_all, Ignored);
  std::filesystem::remove_all(FPath, Ignored);
}

void ExecSql(const std::string& Path, const std::string& Sql) {
  sqlite3* Db = nullptr;
  ASSERT_EQ(sqlite3_open(Path.c_str(), &Db), SQLITE_OK) << Path;
  char* Error = nullptr;
  const int Rc = sqlite3_exec(Db, Sql.c_str(), nullptr, nullptr, &Error);
  EXPECT_EQ(Rc, SQLITE_OK) << (Error ? Error : "") << "\n" << Sql;
  sqlite3_free(Error);
  sqlite3_close(Db);
}

std::string QuerySql(const std::string& Path, const std::string& Sql) {
  sqlite3* Db = nullptr;
  sqlite3_open(Path.c_str(), &Db);
  sqlite3_stmt* S = nullptr;
  std::string Result = "(error)";
  // Reads the first column of the first row; a query that fails or returns no row gives "(error)".
  // The text is copied into Result before sqlite3_finalize, which ends the life of SQLite's
  // buffer.
  if (sqlite3_prepare_v2(Db, Sql.c_str(), -1, &S, nullptr) == SQLITE_OK && sqlite3_step(S) == SQLITE_ROW)
    Result =
        sqlite3_column_type(S, 0) == SQLITE_NULL ? "NULL" : reinterpret_cast<const char*>(sqlite3_column_text(S, 0));
  sqlite3_finalize(S);
  sqlite3_close(Db);
  return Result;
}

void LogEvents(TDataSet& Set, TLog& Log) {
  auto Hook = [&Log](const char* Name) {
    return TDataSetNotifyEvent([&Log, Name](TDataSet*) { Log.push_back(Name); });
  };
  Set.SetBeforeOpen(Hook("BeforeOpen"));
  Set.SetAfterOpen(Hook("AfterOpen"));
  Set.SetBeforeClose(Hook("BeforeClose"));
  Set.SetAfterClose(Hook("AfterClose"));
  Set.SetBeforeInsert(Hook("BeforeInsert"));
  Set.SetAfterInsert(Hook("AfterInsert"));
  Set.SetBeforeEdit(Hook("BeforeEdit"));
  Set.SetAfterEdit(Hook("AfterEdit"));
  Set.SetBeforePost(Hook("BeforePost"));
  Set.SetAfterPost(Hook("AfterPost"));
  Set.SetBeforeCancel(Hook("BeforeCancel"));
  Set.SetAfterCancel(Hook("AfterCancel"));
  Set.SetBeforeDelete(Hook("BeforeDelete"));
  Set.SetAfterDelete(Hook("AfterDelete"));
  Set.SetBeforeScroll(Hook("BeforeScroll"));
  Set.SetAfterScroll(Hook("AfterScroll"));
}

const std::vector<TSampleRecord> SampleRecords = {
    {1, "alpha", 1.5}, {2, "beta", 2.5}, {3, "gamma", 3.5}, {4, "delta", 4.5}, {5, "epsilon", 5.5}};

std::unique_ptr<TDataSet> MakeSampleSet(TSetKind Kind, const TTempDir& Dir) {
  if (Kind == TSetKind::Memory) {
    auto Set = std::make_unique<TMemDataSet>(nullptr);
    Set->SetName("Items");
    Set->AddFieldDef("ID", ftInteger);
    // The required flag matches NOT NULL in the SQLite table, so both sets refuse a missing Name.
    Set->AddFieldDef("Name", ftString, true);
    Set->AddFieldDef("Amount", ftFloat);
    Set->Open();
    for (const auto& R : SampleRecords) {
      Set->Append();
      Set->FieldByName("ID")->SetAsInteger(R.Id);
      Set->FieldByName("Name")->SetAsString(R.Name);
      Set->FieldByName("Amount")->SetAsFloat(R.Amount);
      Set->Post();
    }
    Set->Close();
    return Set;
  }
  const std::string Path = Dir.File("items.db");
  std::string Sql = "CREATE TABLE items (ID INTEGER PRIMARY KEY, Name TEXT NOT NULL, Amount REAL);";
  for (const auto& R : SampleRecords)
    Sql +=
        "INSERT INTO items VALUES (" + std::to_string(R.Id) + ", '" + R.Name + "', " + std::to_string(R.Amount) + ");";
  ExecSql(Path, Sql);
  auto Set = std::make_unique<TSQLiteDataSet>(nullptr);
  Set->SetName("Items");
  Set->SetDatabaseName(Path);
  Set->SetTableName("items");
  return Set;
}

} // namespace zelmar_test
