// The sample database of the example form: where it lives, that it is
// made once with its rows, that a second run keeps what the user changed,
// and that the example form's navigator browses it.
#include "DesignerTestSupport.h"
#include "Process.h"

#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

namespace designer_test {
namespace {

// Sets an environment variable for one test and puts the old value back.
class TEnvSetting {
public:
  TEnvSetting(const char* Name, const char* Value) : FName(Name) {
    if (const char* Old = std::getenv(Name)) FOld = Old;
    // Null removes the variable, which is not the same as setting it to an empty text; the path
    // test below needs both cases.
    if (Value)
      setenv(Name, Value, 1);
    else
      unsetenv(Name);
  }
  ~TEnvSetting() {
    if (FOld)
      setenv(FName, FOld->c_str(), 1);
    else
      unsetenv(FName);
  }

private:
  // Only the pointer is kept, so the name must outlive this object; the tests pass string
  // literals.
  const char* FName;
  // Holds no value when the variable was not set before, so the destructor unsets it again instead
  // of leaving it empty.
  std::optional<std::string> FOld;
};

// Takes only the first step of one statement: the first column of the first row, an empty text
// when the statement ends without a row (an UPDATE), and "(error)" when opening, preparing or
// stepping fails.
std::string Query(const std::string& Path, const std::string& Sql) {
  sqlite3* Db = nullptr;
  std::string Result = "(error)";
  // Opened without SQLITE_OPEN_CREATE, so a missing file gives "(error)" rather than a new, empty
  // database.
  if (sqlite3_open_v2(Path.c_str(), &Db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
    sqlite3_stmt* S = nullptr;
    if (sqlite3_prepare_v2(Db, Sql.c_str(), -1, &S, nullptr) == SQLITE_OK) {
      const int Rc = sqlite3_step(S);
      if (Rc == SQLITE_ROW) Result = reinterpret_cast<const char*>(sqlite3_column_text(S, 0));
      if (Rc == SQLITE_DONE) Result.clear();
    }
    // Finalizing a null statement does nothing, so this also serves a failed prepare. It has to
    // come before the close, which refuses while a statement is open.
    sqlite3_finalize(S);
  }
  sqlite3_close(Db);
  return Result;
}

TEST(SampleDatabaseTest, ItLivesInTheUsersDataFolder) {
  {
    TEnvSetting Data("XDG_DATA_HOME", "/data/home");
    EXPECT_EQ(SampleDatabasePath(), "/data/home/zelmar/sample.db");
  }
  TEnvSetting Data("XDG_DATA_HOME", "");
  TEnvSetting Home("HOME", "/home/someone");
  EXPECT_EQ(SampleDatabasePath(), "/home/someone/.local/share/zelmar/sample.db");
  // Destroyed before Home, so HOME first returns to /home/someone and then to its real value.
  TEnvSetting NoHome("HOME", nullptr);
  EXPECT_THROW(SampleDatabasePath(), std::runtime_error);
}

TEST(SampleDatabaseTest, MadeOnceAndKeptAfterwards) {
  TTempDir Dir;
  const std::string Path = Dir / "deep/folder/zelmar/sample.db";
  MakeSampleDatabase(Path);
  EXPECT_EQ(Query(Path, "SELECT COUNT(*) FROM records"), std::to_string(SampleRows));
  EXPECT_EQ(Query(Path, "SELECT Name FROM records WHERE ID = 1500"), "Record 1500");
  EXPECT_FALSE(std::filesystem::exists(Path + ".new"));
  EXPECT_EQ(Query(Path, "UPDATE records SET Name = 'mine' WHERE ID = 7"), "");
  MakeSampleDatabase(Path);
  EXPECT_EQ(Query(Path, "SELECT Name FROM records WHERE ID = 7"), "mine");
}

TEST_F(DesignerTest, TheExampleFormsNavigatorBrowsesTheSample) {
  TExampleForm* F = Main->Example();
  ASSERT_TRUE(F->Records()->GetActive()) << F->Jump()->GetHint();
  EXPECT_EQ(F->Jump()->Editor()->GetText(), "1:" + std::to_string(SampleRows));
  ASSERT_TRUE(dynamic_cast<TSQLiteDataSet*>(F->Records())) << "the SQLite sample by default";
  EXPECT_EQ(static_cast<TSQLiteDataSet*>(F->Records())->GetDatabaseName(), SampleDatabasePath());
  F->Jump()->Editor()->SetText("50%");
  F->Jump()->UpdatePosition();
  EXPECT_EQ(F->Records()->FieldByName("Name")->AsString(), "Record 1500");
}

} // namespace
} // namespace designer_test
