// The SQLite set on real files: constraint failures that lose nothing, a
// locked and a read-only database, a file that is no database, names and
// parameters full of quotes and keywords, keys of every kind, selects,
// refreshing, a table browsed through its window, selects that write.
#include "DataTestSupport.h"

#include "platform/core/DateTime.h"
#include "platform/data/SQLiteStatement.h"

#include <sqlite3.h>

#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace zelmar_test {
namespace {

// Gives each test a database path in a temporary directory of its own. The file itself does not
// exist until a test creates it, mostly through ExecSql.
class SQLiteDataSetTest : public ::testing::Test {
protected:
  // The set comes back closed, so a test can still change its name, timeout or SQL before Open. An
  // empty TableName is for tests that set SQL instead.
  std::unique_ptr<TSQLiteDataSet> Table(const std::string& TableName) {
    auto Set = std::make_unique<TSQLiteDataSet>(nullptr);
    Set->SetName("Set");
    Set->SetDatabaseName(Path);
    Set->SetTableName(TableName);
    return Set;
  }
  // Turns the outcome into text, so that one comparison checks both that the call failed and why.
  // Only EDatabaseError is caught; another exception escapes and fails the test.
  static std::string ErrorOf(const std::function<void()>& Fn) {
    try {
      Fn();
    } catch (const EDatabaseError& E) {
      return E.Message();
    }
    return "(no error)";
  }

  // Must stay declared before Path, whose initialiser uses it: members are initialised in the
  // order of declaration.
  TTempDir Dir;
  std::string Path = Dir.File("test.db");
};

TEST_F(SQLiteDataSetTest, AConstraintFailureKeepsTheEditAndLosesNothing) {
  ExecSql(Path,
          "CREATE TABLE people (id INTEGER PRIMARY KEY, email TEXT UNIQUE NOT NULL, age INTEGER CHECK (age >= 0));"
          "INSERT INTO people VALUES (1, 'a@x', 30), (2, 'b@x', 40);");
  auto Set = Table("people");
  Set->Open();
  Set->Edit();
  // Row 2 already holds b@x, so the UNIQUE constraint refuses the update of row 1.
  Set->FieldByName("email")->SetAsString("b@x");
  Set->FieldByName("age")->SetAsInteger(31);
  EXPECT_EQ(ErrorOf([&] { Set->Post(); }), "UNIQUE constraint failed: people.email");
  EXPECT_EQ(Set->State(), dsEdit);
  EXPECT_EQ(Set->FieldByName("email")->AsString(), "b@x");
  EXPECT_EQ(Set->FieldByName("age")->AsInteger(), 31);
  EXPECT_EQ(QuerySql(Path, "SELECT email || ':' || age FROM people WHERE id = 1"), "a@x:30")
      << "nothing stored changed";
  // The new address clears the first conflict, so that the CHECK on age is what fails next. After
  // that only the age is corrected, and the post that follows must still carry c@x from this line.
  Set->FieldByName("email")->SetAsString("c@x");
  Set->FieldByName("age")->SetAsInteger(-1);
  EXPECT_EQ(ErrorOf([&] { Set->Post(); }), "CHECK constraint failed: age >= 0");
  Set->FieldByName("age")->SetAsInteger(32);
  Set->Post();
  EXPECT_EQ(QuerySql(Path, "SELECT email || ':' || age FROM people WHERE id = 1"), "c@x:32");
  EXPECT_EQ(QuerySql(Path, "SELECT count(*) FROM people"), "2");
  // An insert that fails leaves no row behind and keeps the typed values.
  Set->Append();
  // c@x now belongs to row 1, stored by the successful post above.
  Set->FieldByName("email")->SetAsString("c@x");
  EXPECT_EQ(ErrorOf([&] { Set->Post(); }), "UNIQUE constraint failed: people.email");
  EXPECT_EQ(Set->State(), dsInsert);
  EXPECT_EQ(QuerySql(Path, "SELECT count(*) FROM people"), "2");
  Set->FieldByName("email")->SetAsString("d@x");
  Set->Post();
  // SQLite gives a row without a key the largest rowid plus one. The refused insert stored
  // nothing, so the largest is still 2 and the new row gets 3.
  EXPECT_EQ(Set->FieldByName("id")->AsInteger(), 3) << "the new row's rowid is read back";
  EXPECT_EQ(Set->RecNo(), 3);
  EXPECT_TRUE(Set->FieldByName("age")->IsNull());
}

TEST_F(SQLiteDataSetTest, ALockedDatabaseRefusesThePostAndKeepsTheEdit) {
  ExecSql(Path, "CREATE TABLE t (id INTEGER PRIMARY KEY, v TEXT); INSERT INTO t VALUES (1, 'one');");
  auto Set = Table("t");
  // Keeps the wait for the lock short; the same number appears in the expected message.
  Set->SetBusyTimeout(10);
  Set->Open();
  Set->Edit();
  Set->FieldByName("v")->SetAsString("uno");
  sqlite3* Other = nullptr;
  ASSERT_EQ(sqlite3_open(Path.c_str(), &Other), SQLITE_OK);
  // Taken only after Open and Edit, because in SQLite's default journal mode an exclusive
  // transaction shuts out readers too. From here on the set's connection can neither read nor
  // write the file.
  ASSERT_EQ(sqlite3_exec(Other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  EXPECT_EQ(ErrorOf([&] { Set->Post(); }),
            "database is locked: another connection holds the lock on '" + Path + "' (waited 10 ms)");
  EXPECT_EQ(Set->State(), dsEdit);
  EXPECT_EQ(Set->FieldByName("v")->AsString(), "uno");
  sqlite3_exec(Other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(Other);
  // The same Post again, with nothing retyped: the value from before the refusal is what must be
  // stored.
  Set->Post();
  EXPECT_EQ(QuerySql(Path, "SELECT v FROM t"), "uno");
}

TEST_F(SQLiteDataSetTest, AReadOnlyDatabaseCanBeBrowsedButNotChanged) {
  ExecSql(Path, "CREATE TABLE t (id INTEGER PRIMARY KEY, v TEXT); INSERT INTO t VALUES (1, 'one'), (2, 'two');");
  struct TCase {
    const char* What;
    std::string DatabaseName;
    bool ReadOnlyProperty;
  };
  // Two separate routes to the same state: in the first SQLite itself opens the file read-only
  // while the set's property stays false, in the second the file is writable and only the property
  // forbids changes.
  for (const TCase& C : {TCase{"opened read-only by URI", "file:" + Path + "?mode=ro", false},
                         TCase{"the ReadOnly property", Path, true}}) {
    SCOPED_TRACE(C.What);
    auto Set = Table("t");
    Set->SetDatabaseName(C.DatabaseName);
    Set->SetReadOnly(C.ReadOnlyProperty);
    Set->Open();
    EXPECT_FALSE(Set->CanModify());
    Set->Last();
    EXPECT_EQ(Set->FieldByName("v")->AsString(), "two");
    // Each refusal must come at the call itself, before the set changes state, which is why the
    // state is still dsBrowse after all three.
    EXPECT_THROW(Set->Edit(), EDatabaseError);
    EXPECT_THROW(Set->Insert(), EDatabaseError);
    EXPECT_THROW(Set->Delete(), EDatabaseError);
    EXPECT_EQ(Set->State(), dsBrowse);
  }
}

TEST_F(SQLiteDataSetTest, AFileWithoutWritePermissionIsReadOnly) {
  // Root may write whatever the mode bits say, so the file would count as writable and the
  // expectation below would fail.
  if (geteuid() == 0) GTEST_SKIP() << "file permissions do not bind root";
  ExecSql(Path, "CREATE TABLE t (id INTEGER PRIMARY KEY, v TEXT); INSERT INTO t VALUES (1, 'one');");
  // Done after the table is made, as ExecSql needs to write the file.
  ASSERT_EQ(chmod(Path.c_str(), 0444), 0);
  auto Set = Table("t");
  Set->Open();
  EXPECT_FALSE(Set->CanModify()) << "a file that cannot be written";
}

TEST_F(SQLiteDataSetTest, AFileThatIsNoDatabaseRaisesOnOpenAndLeavesTheSetClosed) {
  {
    // The inner scope closes the stream, so the bytes are on file before the set opens it.
    std::ofstream Junk(Path, std::ios::binary);
    Junk << std::string(4096, 'x');
  }
  auto Set = Table("t");
  TLog Log;
  LogEvents(*Set, Log);
  // SQLite reads a file's header only on first access, not when the connection is made, so this
  // failure arises after the connection already exists. The set still has to report it as a failed
  // open and end up closed without fields.
  const std::string Message = ErrorOf([&] { Set->Open(); });
  EXPECT_EQ(Message, "Cannot open database '" + Path + "': file is not a database");
  EXPECT_FALSE(Set->GetActive());
  EXPECT_EQ(Set->FieldCount(), 0);
  // The log holds BeforeOpen alone: no event that reports a completed open may follow when the
  // open fails.
  EXPECT_EQ(Log, TLog{"BeforeOpen"});
  // A missing file is not created.
  Set->SetDatabaseName(Dir.File("missing.db"));
  // Plain sqlite3_open would create the file and succeed with an empty database, so a mistyped
  // name would go unnoticed. Only part of the message is compared here.
  EXPECT_NE(ErrorOf([&] { Set->Open(); }).find("unable to open database file"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(Dir.File("missing.db")));
  // A table that does not exist.
  ExecSql(Path + "2", "CREATE TABLE t (a)");
  // A second file is used because the one at Path still holds the junk.
  Set->SetDatabaseName(Path + "2");
  Set->SetTableName("nothere");
  EXPECT_EQ(ErrorOf([&] { Set->Open(); }), "Table 'nothere' not found in '" + Path + "2'");
  EXPECT_FALSE(Set->GetActive());
}

TEST_F(SQLiteDataSetTest, NamesWithQuotesAndKeywordsWork) {
  // Inside a quoted SQL name a double quote is written twice, so the table is really called
  // sel"ect from. The column "where" is the INTEGER PRIMARY KEY and thus an alias of the rowid.
  ExecSql(Path, "CREATE TABLE \"sel\"\"ect from\" (\"where\" INTEGER PRIMARY KEY, \"a \"\"quoted\"\" name\" TEXT, "
                "\"order\" REAL, \"rowid\" TEXT);"
                "INSERT INTO \"sel\"\"ect from\" VALUES (1, 'x', 1.0, 'r1');");
  auto Set = Table("sel\"ect from");
  Set->Open();
  EXPECT_EQ(Set->FieldByName("a \"quoted\" name")->AsString(), "x");
  // The column named rowid hides SQLite's built-in name, so code that addressed rows by the word
  // rowid would compare against the text 'r1'. The edits and the delete below must still hit the
  // right row.
  EXPECT_EQ(Set->FieldByName("rowid")->AsString(), "r1") << "a column may shadow rowid";
  Set->Edit();
  // Holds both kinds of quote and a statement separator, so it would break the update if it were
  // put into the SQL text.
  Set->FieldByName("a \"quoted\" name")->SetAsString("it's \"; DROP TABLE x; --");
  Set->FieldByName("order")->SetAsFloat(2.5);
  Set->Post();
  Set->Append();
  Set->FieldByName("a \"quoted\" name")->SetAsString("second");
  Set->Post();
  Set->First();
  Set->Delete();
  Set->Refresh();
  EXPECT_EQ(Set->RecordCount(), 1);
  EXPECT_EQ(Set->FieldByName("a \"quoted\" name")->AsString(), "second");
  Set->Close();
  Set->Open();
  // The appended row got key 2, one above the existing 1, and is the one left after First and
  // Delete removed row 1.
  EXPECT_EQ(Set->FieldByName("where")->AsInteger(), 2);
}

// "schema.table" names the table in that database, each part quoted on
// its own; a name that is a table as it stands is never split.
TEST_F(SQLiteDataSetTest, ASchemaQualifiedNameIsQuotedPartByPart) {
  ExecSql(Path,
          "CREATE TABLE records (id INTEGER PRIMARY KEY, v TEXT); INSERT INTO records VALUES (1, 'r');"
          "CREATE TABLE Other (id INTEGER PRIMARY KEY, v TEXT); INSERT INTO Other VALUES (1, 'x');"
          "CREATE TABLE \"it\"\"s.odd\" (id INTEGER PRIMARY KEY, v TEXT); INSERT INTO \"it\"\"s.odd\" VALUES (1, 'o');"
          "CREATE TABLE \"main.whole\" (id INTEGER PRIMARY KEY, v TEXT); INSERT INTO \"main.whole\" VALUES (1, 'w');"
          "CREATE VIEW rv AS SELECT v FROM records;");
  // The four names cover a plain split, a schema and table in other letter case, a table name with
  // a quote and a dot of its own, and a table whose whole name contains the dot. For the third
  // only the first dot separates, leaving it"s.odd as the table; the last must be found unsplit,
  // although main is a real schema.
  struct {
    const char* Name;   // as TableName
    const char* Stored; // the table, as SQL names it
    const char* Value;
  } Cases[] = {{"main.records", "records", "r"},
               {"MAIN.other", "Other", "x"},
               {"main.it\"s.odd", "\"it\"\"s.odd\"", "o"},
               {"main.whole", "\"main.whole\"", "w"}};
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Name);
    auto Set = Table(C.Name);
    Set->Open();
    EXPECT_TRUE(Set->CanModify()) << Set->ReadOnlyReason();
    EXPECT_EQ(Set->FieldByName("v")->AsString(), C.Value);
    Set->Edit();
    Set->FieldByName("v")->SetAsString(std::string(C.Value) + "2");
    Set->Post();
    Set->Append();
    Set->FieldByName("v")->SetAsString("new");
    Set->Post();
    // The table held one row, so the appended one is record 2 and the cursor stands on it.
    EXPECT_EQ(Set->RecNo(), 2);
    // Reads through a separate query that names the table directly, which proves the writes went
    // to the intended one. For the first case the result is "r2|new".
    EXPECT_EQ(QuerySql(Path, std::string("SELECT group_concat(v, '|') FROM ") + C.Stored),
              std::string(C.Value) + "2|new");
    // Removes the appended row, where the cursor stands, and leaves the edited one.
    Set->Delete();
    EXPECT_EQ(QuerySql(Path, std::string("SELECT count(*) FROM ") + C.Stored), "1");
  }
  auto View = Table("main.rv");
  View->Open();
  EXPECT_EQ(View->ReadOnlyReason(), "'main.rv' is a view");
  // An unknown schema gives the same message as an unknown table, with the full name as it was
  // typed.
  EXPECT_EQ(ErrorOf([&] { Table("nowhere.records")->Open(); }), "Table 'nowhere.records' not found in '" + Path + "'");
}

TEST_F(SQLiteDataSetTest, ParametersAreBoundNeverSpliced) {
  // In SQL text a single quote is doubled, so the stored bodies are it's, x' OR '1'='1 and a whole
  // statement. They are the same strings the loop binds.
  ExecSql(Path, "CREATE TABLE notes (id INTEGER PRIMARY KEY, body TEXT, n INTEGER);"
                "INSERT INTO notes VALUES (1, 'it''s', 1), (2, 'x'' OR ''1''=''1', 2), (3, 'SELECT * FROM notes;', 3),"
                "(4, 'plain', 4);");
  auto Set = Table("");
  // With min at 3 the second condition matches just row 4, so each body yields its own row plus
  // that one, and the order by n puts its own first. Spliced into the text, x' OR '1'='1 would
  // match all four rows. The trailing semicolon must be accepted.
  Set->SetSQL("SELECT body, n FROM notes WHERE body = :body OR n > :min ORDER BY n;");
  for (const char* Body : {"it's", "x' OR '1'='1", "SELECT * FROM notes;"}) {
    SCOPED_TRACE(Body);
    Set->Params().ParamByName("body").SetAsString(Body);
    Set->Params().ParamByName("min").SetAsInteger(3);
    Set->Open();
    EXPECT_EQ(Set->RecordCount(), 2) << "the matching row and n = 4";
    EXPECT_EQ(Set->FieldByName("body")->AsString(), Body);
    Set->Next();
    EXPECT_EQ(Set->FieldByName("body")->AsString(), "plain");
    EXPECT_FALSE(Set->CanModify()) << "a select without its table's key is read-only";
    EXPECT_TRUE(Set->FieldByName("n")->ReadOnly());
    Set->Close();
  }
  // With the values gone, Open must refuse instead of treating the parameter as null, which would
  // quietly return fewer rows.
  Set->Params().Clear();
  EXPECT_EQ(ErrorOf([&] { Set->Open(); }), "No value for parameter 'body'");
  Set->SetSQL("DELETE FROM notes");
  EXPECT_EQ(ErrorOf([&] { Set->Open(); }), "The SQL of data set Set must be one select");
  // The first statement alone would be valid, so the text after the semicolon has to be looked at
  // too. The count at the end shows that neither DELETE ran.
  Set->SetSQL("SELECT 1; DELETE FROM notes");
  EXPECT_EQ(ErrorOf([&] { Set->Open(); }), "The SQL of data set Set must be one select");
  EXPECT_EQ(QuerySql(Path, "SELECT count(*) FROM notes"), "4");
}

TEST_F(SQLiteDataSetTest, FieldsAreTypedFromTheDeclaredTypes) {
  // Column u has no declared type and g is computed from i. The INSERT gives ten values for eleven
  // columns because SQLite leaves generated columns out of the list.
  ExecSql(Path, "CREATE TABLE k (i INT, big BIGINT, r DOUBLE, d DATE, dt DATETIME, b BOOLEAN, s VARCHAR(10), "
                "bl BLOB, n NUMERIC, u, g INTEGER GENERATED ALWAYS AS (i * 2));"
                "INSERT INTO k VALUES (1, 5000000000, 2.5, '2024-02-29', '2024-02-29 13:45:00', 1, 'text', x'00ff', "
                "3.25, 'any');");
  auto Set = Table("k");
  Set->Open();
  const std::vector<std::pair<const char*, TFieldType>> Types = {
      {"i", ftInteger}, {"big", ftInteger}, {"r", ftFloat}, {"d", ftDateTime}, {"dt", ftDateTime}, {"b", ftBoolean},
      {"s", ftString},  {"bl", ftBlob},     {"n", ftFloat}, {"u", ftUnknown},  {"g", ftInteger}};
  for (auto [Name, Type] : Types) EXPECT_EQ(Set->FieldByName(Name)->DataType(), Type) << Name;
  // 5000000000 lies above 2147483647, the largest 32-bit value. The wide read returns it whole,
  // and the narrow one must raise instead of cutting it off.
  EXPECT_EQ(Set->FieldByName("big")->AsLargeInt(), 5000000000);
  EXPECT_THROW(Set->FieldByName("big")->AsInteger(), EDatabaseError) << "out of the 32-bit range";
  EXPECT_DOUBLE_EQ(Set->FieldByName("d")->AsDateTime(), EncodeDate(2024, 2, 29));
  EXPECT_EQ(Set->FieldByName("dt")->AsString(), "2024-02-29 13:45:00");
  EXPECT_TRUE(Set->FieldByName("b")->AsBoolean());
  EXPECT_EQ(Set->FieldByName("b")->AsString(), "True");
  // The length is given because the blob starts with a zero byte, at which a plain C string would
  // end.
  EXPECT_EQ(Set->FieldByName("bl")->AsString(), std::string("\0\xff", 2));
  EXPECT_TRUE(Set->FieldByName("g")->ReadOnly()) << "a generated column";
  EXPECT_EQ(Set->FieldByName("g")->AsInteger(), 2);
  Set->Edit();
  Set->FieldByName("d")->SetAsDateTime(EncodeDate(2025, 12, 24));
  Set->FieldByName("b")->SetAsString("False");
  Set->FieldByName("i")->SetAsInteger(21);
  Set->Post();
  // Shows the stored forms: the date without a time part, False as 0, and g recomputed by SQLite
  // as 21 * 2 = 42.
  EXPECT_EQ(QuerySql(Path, "SELECT d || '|' || b || '|' || g FROM k"), "2025-12-24|0|42");
  EXPECT_EQ(Set->FieldByName("g")->AsInteger(), 42) << "the stored row is read back after the post";
}

TEST_F(SQLiteDataSetTest, KeysOfEveryKindLocateTheRecord) {
  // A WITHOUT ROWID table has no rowid to fall back on, so a row can be found only by both key
  // columns together. The rows are inserted out of key order, to show that the set sorts them.
  ExecSql(Path, "CREATE TABLE wr (a TEXT, b INTEGER, v TEXT, PRIMARY KEY (a, b)) WITHOUT ROWID;"
                "INSERT INTO wr VALUES ('x', 2, 'x2'), ('x', 1, 'x1'), ('y', 1, 'y1');"
                "CREATE TABLE ip (id INTEGER PRIMARY KEY, v TEXT); INSERT INTO ip VALUES (10, 'ten'), (20, 'twenty');"
                "CREATE VIEW vw AS SELECT v FROM ip;");
  auto Wr = Table("wr");
  Wr->Open();
  EXPECT_EQ(Wr->FieldByName("v")->AsString(), "x1") << "ordered by the primary key";
  EXPECT_TRUE(Wr->FieldByName("a")->IsKey());
  // The key order is x1, x2, y1, so this moves to the row with a = 'x' and b = 2. Row x1 shares
  // its a, so an update by that column alone would change both.
  Wr->Next();
  Wr->Edit();
  Wr->FieldByName("v")->SetAsString("X2");
  Wr->Post();
  EXPECT_EQ(QuerySql(Path, "SELECT v FROM wr WHERE a = 'x' AND b = 2"), "X2");
  Wr->Insert();
  Wr->FieldByName("a")->SetAsString("a");
  // The key ('a', 0) comes before ('x', 1), so the new row becomes record 1, and deleting it
  // brings x1 back under the cursor.
  Wr->FieldByName("b")->SetAsInteger(0);
  Wr->Post();
  EXPECT_EQ(Wr->RecNo(), 1) << "the new record sorts first";
  Wr->Delete();
  EXPECT_EQ(Wr->FieldByName("v")->AsString(), "x1");

  // Changing an INTEGER PRIMARY KEY moves the record to its new place.
  auto Ip = Table("ip");
  Ip->Open();
  Ip->Edit();
  // Turns the keys 10 and 20 into 20 and 30, so the edited record goes from first to second. The
  // update has to look for the old key, 10, while the reread has to use the new one.
  Ip->FieldByName("id")->SetAsInteger(30);
  Ip->Post();
  EXPECT_EQ(Ip->RecNo(), 2);
  EXPECT_EQ(Ip->FieldByName("v")->AsString(), "ten");
  // Standing on the last record is not the end: Eof is expected only after a move that tried to go
  // past it.
  EXPECT_TRUE(Ip->Eof() == false && Ip->Bof() == false);
  Ip->First();
  EXPECT_EQ(Ip->FieldByName("id")->AsInteger(), 20);

  auto View = Table("vw");
  View->Open();
  EXPECT_FALSE(View->CanModify()) << "a view cannot be written";
  EXPECT_EQ(View->RecordCount(), 2);
}

TEST_F(SQLiteDataSetTest, RefreshReadsWhatOthersChanged) {
  ExecSql(Path, "CREATE TABLE t (id INTEGER PRIMARY KEY, v TEXT); INSERT INTO t VALUES (1, 'a'), (2, 'b'), (3, 'c');");
  auto Set = Table("t");
  Set->Open();
  Set->Next();
  // Key 0 sorts first and pushes the current row, key 2, from record 2 to record 3. Refresh has to
  // follow the row by its key, not by its position.
  ExecSql(Path, "UPDATE t SET v = 'B' WHERE id = 2; INSERT INTO t VALUES (0, 'zero');");
  EXPECT_EQ(Set->FieldByName("v")->AsString(), "b") << "nothing is read until asked";
  Set->Refresh();
  EXPECT_EQ(Set->FieldByName("v")->AsString(), "B");
  EXPECT_EQ(Set->RecNo(), 3);
  EXPECT_EQ(Set->RecordCount(), 4);
  // Leaves the keys 0, 1 and 3, so the record after the lost one is the row 'c'.
  ExecSql(Path, "DELETE FROM t WHERE id = 2");
  Set->Refresh();
  EXPECT_EQ(Set->FieldByName("v")->AsString(), "c") << "the next record when the current one went";
  Set->Edit();
  // The row disappears after Edit has begun, so the update finds nothing to change. SQLite does
  // not count that as an error, so the set has to notice it and raise its own, keeping the edit.
  ExecSql(Path, "DELETE FROM t WHERE id = 3");
  Set->FieldByName("v")->SetAsString("C");
  EXPECT_EQ(ErrorOf([&] { Set->Post(); }), "The record was not found: another user has changed or deleted it");
  EXPECT_EQ(Set->State(), dsEdit);
}

// A table much larger than the window, walked with moves of every size
// against the row numbers the table holds.
TEST_F(SQLiteDataSetTest, ALargeTableIsBrowsedThroughItsWindow) {
  // Far more rows than the window may hold, so the long moves below cannot be served from rows
  // already read.
  const int N = 200000;
  // Column v holds the row's position and id three times that, so record 5 has v = 5 and id = 15.
  // Code that took the key for the position would show up at once.
  ExecSql(Path, "CREATE TABLE big (id INTEGER PRIMARY KEY, v INTEGER);"
                "WITH RECURSIVE c(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM c WHERE i < " +
                    std::to_string(N) + ") INSERT INTO big SELECT i * 3, i FROM c;");
  // The same walk runs on the table and on a select that does not return the key, so both ways of
  // finding rows have to give the same positions.
  for (const char* Mode : {"table", "select"}) {
    SCOPED_TRACE(Mode);
    auto Set = Table("big");
    if (std::string(Mode) == "select") Set->SetSQL("SELECT v FROM big ORDER BY id");
    Set->Open();
    EXPECT_EQ(Set->RecordCount(), N);
    // Compares the position the set claims with the one stored in the row, then checks the limit:
    // WindowHalf rows on each side of the current one, plus that row itself.
    auto Check = [&](int RecNo) {
      EXPECT_EQ(Set->RecNo(), RecNo);
      EXPECT_EQ(Set->FieldByName("v")->AsInteger(), RecNo);
      EXPECT_LE(Set->WindowRows(), 2 * TSQLiteDataSet::WindowHalf + 1) << "only a window is held";
    };
    Set->Last();
    Check(N);
    // Goes from 200000 to 100000 in one move, well outside the rows held around the end.
    EXPECT_EQ(Set->MoveBy(-N / 2), -N / 2);
    Check(N - N / 2);
    // Single steps, 300 forward and then 700 back, cross the window's edges in both directions and
    // end on 99600.
    for (int I = 0; I < 300; ++I) Set->Next();
    Check(N - N / 2 + 300);
    for (int I = 0; I < 700; ++I) Set->Prior();
    Check(N - N / 2 - 400);
    // Mixes short steps, steps on either side of 64 and long jumps. Starting at 99600 they stay
    // inside the table and end on 37609, so each must be carried out in full.
    for (int Step : {1, 63, 64, 65, 129, -1, -64, -65, -200, 1000, -3000, 17, 90000, -150000}) {
      const int Before = Set->RecNo();
      const int Moved = Set->MoveBy(Step);
      EXPECT_EQ(Moved, Step);
      Check(Before + Step);
    }
    const int From = Set->RecNo();
    // MoveBy returns the distance really moved. From 37609 the move of 400000 stops at the last
    // record after 162391 and sets Eof.
    EXPECT_EQ(Set->MoveBy(N * 2), N - From);
    Check(N);
    EXPECT_TRUE(Set->Eof());
    // Stops on record 1, so the distance is 199999 back, one less than the number of rows.
    EXPECT_EQ(Set->MoveBy(-N * 2), -(N - 1));
    Check(1);
    EXPECT_TRUE(Set->Bof());
  }
}

} // namespace
} // namespace zelmar_test

namespace zelmar_test {
namespace {

// Here size, not the number of rows, has to limit the window: each of the 300 rows carries a blob
// of 200000 bytes, 60 MB in all.
TEST(SQLiteLargeValues, KeepAShortWindow) {
  TTempDir Dir;
  const std::string Path = Dir.File("blobs.db");
  ExecSql(Path, "CREATE TABLE b (id INTEGER PRIMARY KEY, data BLOB);"
                "WITH RECURSIVE c(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM c WHERE i < 300) "
                "INSERT INTO b SELECT i, zeroblob(200000) FROM c;");
  TSQLiteDataSet Set(nullptr);
  Set.SetDatabaseName(Path);
  Set.SetTableName("b");
  Set.Open();
  // The rows that fit into WindowBytes on each side of the cursor, with two more allowed for
  // rounding and the current row.
  const int Most = static_cast<int>(2 * TSQLiteDataSet::WindowBytes / 200000) + 2;
  // From record 1 these lead to 1, 2, 32, 152, 102 and 101. The single steps then go up to 161 and
  // back to 101, and the final 1000 is cut off at record 300.
  std::vector<int> Steps = {0, 1, 30, 120, -50, -1};
  Steps.insert(Steps.end(), 60, 1); // stepping over the window's edge again and again
  Steps.insert(Steps.end(), 60, -1);
  Steps.push_back(1000);
  for (int Step : Steps) {
    Set.MoveBy(Step);
    EXPECT_LE(Set.WindowRows(), Most) << "at record " << Set.RecNo();
    EXPECT_EQ(Set.FieldByName("id")->AsInteger(), Set.RecNo());
    // A window kept short must still deliver the blob of the current record whole.
    EXPECT_EQ(Set.FieldByName("data")->AsString().size(), 200000u);
  }
  EXPECT_EQ(Set.RecNo(), 300);
}

TEST(SQLiteEmptyTable, OpensAtBothEndsAndTakesTheFirstRecord) {
  TTempDir Dir;
  const std::string Path = Dir.File("empty.db");
  ExecSql(Path, "CREATE TABLE t (id INTEGER PRIMARY KEY, v TEXT DEFAULT 'dflt')");
  TSQLiteDataSet Set(nullptr);
  Set.SetDatabaseName(Path);
  // The table was created as t; SQLite compares table names without regard to case, and the set
  // has to do the same.
  Set.SetTableName("T");
  Set.Open();
  EXPECT_TRUE(Set.Bof());
  EXPECT_TRUE(Set.Eof());
  EXPECT_TRUE(Set.IsEmpty());
  // Record numbers start at 1, so 0 stands for having no current record.
  EXPECT_EQ(Set.RecNo(), 0);
  EXPECT_EQ(Set.RecordCount(), 0);
  Set.Last();
  EXPECT_TRUE(Set.Bof() && Set.Eof());
  // Posts a row without a single value typed. The default 'dflt' is filled in by SQLite, so the
  // field can show it only if the row is read back after the insert.
  Set.Insert();
  Set.Post();
  EXPECT_EQ(Set.FieldByName("v")->AsString(), "dflt") << "nothing typed: the column's default";
  EXPECT_EQ(Set.RecordCount(), 1);
  EXPECT_FALSE(Set.Bof() || Set.Eof());
}

} // namespace
} // namespace zelmar_test

namespace zelmar_test {
namespace {

TEST(SQLiteSelect, ASelectOfOneTableWithItsKeyCanBeWritten) {
  TTempDir Dir;
  const std::string Path = Dir.File("sel.db");
  // Table q serves only the join among the read-only selects at the end.
  ExecSql(Path, "CREATE TABLE p (id INTEGER PRIMARY KEY, name TEXT, age INTEGER);"
                "INSERT INTO p VALUES (1, 'dora', 50), (2, 'bert', 20), (3, 'carl', 60), (4, 'abe', 70);"
                "CREATE TABLE q (pid INTEGER, note TEXT);");
  TSQLiteDataSet Set(nullptr);
  Set.SetName("Sel");
  Set.SetDatabaseName(Path);
  // The select filters and sorts by columns that can themselves be edited, so a post may move a
  // record or drop it from the result. Of the four rows bert, aged 20, is left out from the start.
  Set.SetSQL("SELECT id, name, age FROM p WHERE age > :min ORDER BY name");
  Set.Params().ParamByName("min").SetAsInteger(30);
  Set.Open();
  // Walks the whole result and leaves the cursor at the end, so the steps that follow call First
  // before they edit.
  auto Names = [&] {
    std::string Result;
    for (Set.First(); !Set.Eof(); Set.Next()) Result += Set.FieldByName("name")->AsString() + " ";
    return Result;
  };
  ASSERT_TRUE(Set.CanModify());
  EXPECT_EQ(Names(), "abe carl dora ");
  // A new name moves the record to its place in the select's order.
  Set.First();
  Set.Edit();
  // Record 1 is abe with id 4. Renamed to eve it sorts behind carl and dora, which makes it record
  // 3.
  Set.FieldByName("name")->SetAsString("eve");
  Set.Post();
  EXPECT_EQ(Set.RecNo(), 3);
  EXPECT_EQ(Set.FieldByName("name")->AsString(), "eve");
  EXPECT_EQ(QuerySql(Path, "SELECT name FROM p WHERE id = 4"), "eve");
  // A record the select no longer shows leaves the cursor near its place.
  Set.First();
  Set.Edit();
  // The first record is now carl, and an age of 10 fails the condition age > 30. Dora and eve
  // remain, and the cursor lands on dora, who took carl's place.
  Set.FieldByName("age")->SetAsInteger(10);
  Set.Post();
  EXPECT_EQ(Set.RecordCount(), 2);
  EXPECT_EQ(Set.FieldByName("name")->AsString(), "dora");
  // Insert and delete.
  Set.Append();
  // Sorts before dora, so the appended row ends up first, not last. Its id is 5, one above the
  // largest key in the table.
  Set.FieldByName("name")->SetAsString("aaron");
  Set.FieldByName("age")->SetAsInteger(99);
  Set.Post();
  EXPECT_EQ(Set.RecNo(), 1) << "stands on the new row where the select shows it";
  EXPECT_EQ(Set.FieldByName("id")->AsInteger(), 5);
  Set.Delete();
  EXPECT_EQ(Set.FieldByName("name")->AsString(), "dora");
  // The table still has four rows: bert and carl are hidden by the condition, not deleted.
  EXPECT_EQ(QuerySql(Path, "SELECT count(*) FROM p"), "4");
  EXPECT_EQ(Names(), "dora eve ");
  Set.Close();

  // In turn: the key is missing, a column is an expression, two tables are joined, and the key
  // column appears twice. Each one makes the whole result read-only, even where the key is
  // present.
  for (const char* Sql : {"SELECT name, age FROM p", "SELECT id, name || '!' AS shout FROM p",
                          "SELECT p.id, q.note FROM p JOIN q ON q.pid = p.id", "SELECT id, id AS again FROM p"}) {
    SCOPED_TRACE(Sql);
    Set.SetSQL(Sql);
    Set.Open();
    EXPECT_FALSE(Set.CanModify());
    EXPECT_TRUE(Set.Fields(0)->ReadOnly());
    Set.Close();
  }
}

// Locate and Lookup on a table ask SQLite once, with the values bound:
// a walk would make a call per row, and a value spliced into the text
// would break on its quote.
TEST(SQLiteLocate, AsksTheDatabaseWithBoundValues) {
  TTempDir Dir;
  const std::string Path = Dir.File("many.db");
  // The update stores O'Brien' OR 1=1 -- in row 4321, a value that would change the meaning of a
  // statement it was spliced into.
  ExecSql(Path, "CREATE TABLE t (id INTEGER PRIMARY KEY, name TEXT);"
                "WITH RECURSIVE c(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM c WHERE i < 5000) "
                "INSERT INTO t SELECT i, 'row ' || i FROM c;"
                "UPDATE t SET name = 'O''Brien'' OR 1=1 --' WHERE id = 4321;");
  TSQLiteDataSet Set(nullptr);
  Set.SetDatabaseName(Path);
  Set.SetTableName("t");
  Set.Open();
  // Counts the calls into SQLite, with a failure set too far off to happen.
  auto Count = [] { SQLite::FailCall(1 << 30, SQLITE_IOERR); };
  struct TCase {
    const char* Name;
    TLocateOptions Options;
    int ID;
  };
  // The third case finds row 4321 by the start of its name in another letter case. The last has
  // the right start but no options, so only a whole match would do and nothing is found; ID 0
  // marks that.
  const TCase Cases[] = {{"row 4999", {}, 4999},
                         {"ROW 4998", {loCaseInsensitive}, 4998},
                         {"o'brien' or", {loCaseInsensitive, loPartialKey}, 4321},
                         {"O'Brien", {}, 0}};
  for (const TCase& C : Cases) {
    SCOPED_TRACE(C.Name);
    Set.First();
    Count();
    EXPECT_EQ(Set.Locate("name", {std::string(C.Name)}, C.Options), C.ID != 0);
    // Reading row by row up to row 4999 would take thousands of calls, so this limit tells a
    // single query from a walk.
    EXPECT_LT(SQLite::CallsCounted(), 1000) << "not a walk over 5,000 rows";
    SQLite::FailCall(0, SQLITE_OK);
    // A search that finds nothing must leave the cursor where First had put it, on record 1.
    EXPECT_EQ(Set.FieldByName("id")->AsInteger(), C.ID != 0 ? C.ID : 1);
    EXPECT_EQ(Set.RecNo(), C.ID != 0 ? C.ID : 1);
  }
  Set.First();
  Count();
  // Lookup returns the value without moving the cursor, so the record number checked below is
  // still 1.
  EXPECT_EQ(Set.Lookup("name", {std::string("row 4500")}, "id"), (std::vector<TDataValue>{std::int64_t{4500}}));
  EXPECT_LT(SQLite::CallsCounted(), 100);
  SQLite::FailCall(0, SQLITE_OK);
  EXPECT_EQ(Set.RecNo(), 1);
  Set.Next();
  EXPECT_EQ(Set.FieldByName("id")->AsInteger(), 2) << "the window is whole after the search";
}

// First and Last read the rows near the end only; the window grows as the
// user moves on, and every record is reached in both directions.
TEST(SQLiteWindow, TheEndsReadAFewRowsAndGrowFromThere) {
  TTempDir Dir;
  const std::string Path = Dir.File("ends.db");
  // The ids run from 1 to 1000 without gaps, so each equals its record number and either walk can
  // be checked by arithmetic.
  ExecSql(Path, "CREATE TABLE t (id INTEGER PRIMARY KEY);"
                "WITH RECURSIVE c(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM c WHERE i < 1000) "
                "INSERT INTO t SELECT i FROM c;");
  TSQLiteDataSet Set(nullptr);
  Set.SetDatabaseName(Path);
  Set.SetTableName("t");
  Set.Open();
  for (int Pass = 0; Pass < 2; ++Pass) {
    SCOPED_TRACE(Pass == 0 ? "from the first" : "from the last");
    Pass == 0 ? Set.First() : Set.Last();
    // On the second pass the cursor already stands on record 1000 with the grown window of the
    // first walk. Last must still come down to the few rows allowed at an end.
    EXPECT_LE(Set.WindowRows(), TSQLiteDataSet::EndRows);
    for (int I = 1; I < 1000; ++I) {
      Set.MoveBy(Pass == 0 ? 1 : -1);
      ASSERT_EQ(Set.FieldByName("id")->AsInteger(), Pass == 0 ? 1 + I : 1000 - I);
      ASSERT_EQ(Set.RecNo(), Pass == 0 ? 1 + I : 1000 - I);
    }
    EXPECT_GT(Set.WindowRows(), TSQLiteDataSet::WindowHalf) << "grown";
  }
}

} // namespace
} // namespace zelmar_test
