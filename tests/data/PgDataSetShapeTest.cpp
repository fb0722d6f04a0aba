// TPgDataSet on a real server, the shapes of what it reads: quoted and
// keyword names, bound parameters of a select, the field types of the
// server's column types, keys of every kind and none, and a large table
// walked through its window.
#include "PgTestSupport.h"

#include "platform/core/DateTime.h"

#include <functional>

namespace zelmar_test {
namespace {

// Each test gets a new fixture and so a database of its own, and no test sees another's tables.
// The sets are locals of the test body, so they are gone before Db is torn down.
class PgShapeTest : public ::testing::Test {
protected:
  // Returns the set still closed, so a test can add SQL or parameters before Open. The name is
  // given as the table spells it, without SQL quotes; an empty name is for sets that get their
  // text from SetSQL.
  std::unique_ptr<TPgDataSet> Table(const std::string& TableName) {
    auto Set = std::make_unique<TPgDataSet>(nullptr);
    Set->SetName("Set");
    Set->SetConnectionString(Db.ConnInfo());
    Set->SetTableName(TableName);
    return Set;
  }
  // Gives the message of the EDatabaseError that Fn throws. When nothing is thrown the text "(no
  // error)" comes back, so a comparison with an expected message fails visibly. Other exception
  // types pass through and fail the test.
  static std::string ErrorOf(const std::function<void()>& Fn) {
    try {
      Fn();
    } catch (const EDatabaseError& E) {
      return E.Message();
    }
    return "(no error)";
  }

  TPgDatabase Db;
};

TEST_F(PgShapeTest, NamesWithQuotesAndKeywordsWork) {
  // Inside a quoted SQL identifier a doubled quote means one quote, so the table's real name is
  // sel"ect from and the second column's is a "quoted" name. The calls below use these real names.
  Db.Exec(R"(CREATE TABLE "sel""ect from" ("where" integer PRIMARY KEY, "a ""quoted"" name" text,
                                           "order" double precision, xmin_ text, "Group" text);
             INSERT INTO "sel""ect from" VALUES (1, 'x', 1.0, 'r1', 'G');)");
  auto Set = Table("sel\"ect from");
  Set->Open();
  EXPECT_EQ(Set->FieldByName("a \"quoted\" name")->AsString(), "x");
  EXPECT_EQ(Set->FieldByName("Group")->FieldName(), "Group") << "letter case as the table has it";
  EXPECT_TRUE(Set->FieldByName("where")->IsKey());
  Set->Edit();
  // Spliced into the UPDATE unescaped, the first apostrophe would end the literal and the rest
  // would run as SQL. The query after the posts expects the same characters back from the table.
  Set->FieldByName("a \"quoted\" name")->SetAsString("it's \"; DROP TABLE x; --");
  Set->FieldByName("order")->SetAsFloat(2.5);
  Set->Post();
  Set->Append();
  Set->FieldByName("where")->SetAsInteger(2);
  Set->FieldByName("a \"quoted\" name")->SetAsString("second");
  Set->Post();
  EXPECT_EQ(Db.Query(R"(SELECT "a ""quoted"" name" || '|' || "order" FROM "sel""ect from" WHERE "where" = 1)"),
            "it's \"; DROP TABLE x; --|2.5");
  // The append left the set on record 2, so First is needed to delete the record whose key is 1;
  // "second" must be the one that remains.
  Set->First();
  Set->Delete();
  Set->Refresh();
  EXPECT_EQ(Set->RecordCount(), 1);
  EXPECT_EQ(Set->FieldByName("a \"quoted\" name")->AsString(), "second");
  // Lower case is a name of its own: "items" is not "Items".
  Db.Exec(R"(CREATE TABLE "Items" (id integer PRIMARY KEY); CREATE TABLE items (id integer PRIMARY KEY, v text);)");
  // An unquoted Items would be folded to lower case by the server and open the other table. The
  // column counts tell the two apart: 1 for "Items", 2 for "items".
  auto Upper = Table("Items");
  Upper->Open();
  EXPECT_EQ(Upper->FieldCount(), 1);
  auto Lower = Table("items");
  Lower->Open();
  EXPECT_EQ(Lower->FieldCount(), 2);
}

TEST_F(PgShapeTest, ASelectsParametersAreBoundNeverSpliced) {
  // Doubled apostrophes store one each, so row 2 holds x' OR '1'='1. Pasted into the WHERE clause
  // below, that text would make the condition true for all four rows, and the count would be 4
  // instead of 2.
  Db.Exec(R"(CREATE TABLE notes (id integer PRIMARY KEY, body text, n integer);
             INSERT INTO notes VALUES (1, 'it''s', 1), (2, 'x'' OR ''1''=''1', 2), (3, 'SELECT * FROM notes;', 3),
                                      (4, 'plain', 4);)");
  auto Set = Table("");
  // A cast, a literal and a comment that look like parameters stay as they are.
  Set->SetSQL("SELECT body, n::bigint AS n, ':notme' AS lit /* :nor_me */ FROM notes "
              "WHERE body = :body OR n > :Min ORDER BY n;");
  for (const char* Body : {"it's", "x' OR '1'='1", "SELECT * FROM notes;"}) {
    SCOPED_TRACE(Body);
    Set->Params().ParamByName("body").SetAsString(Body);
    // The SQL spells this parameter :Min, so the lookup has to ignore letter case. With 3 only row
    // 4 passes n > :Min, and ORDER BY n puts it after the row matched by body.
    Set->Params().ParamByName("min").SetAsInteger(3);
    Set->Open();
    EXPECT_EQ(Set->RecordCount(), 2) << "the matching row and n = 4";
    EXPECT_EQ(Set->FieldByName("body")->AsString(), Body);
    EXPECT_EQ(Set->FieldByName("lit")->AsString(), ":notme");
    Set->Next();
    EXPECT_EQ(Set->FieldByName("body")->AsString(), "plain");
    EXPECT_FALSE(Set->CanModify()) << "a select is read through a read-only cursor";
    EXPECT_TRUE(Set->FieldByName("n")->ReadOnly());
    EXPECT_THROW(Set->Edit(), EDatabaseError);
    // Each round closes the set and opens it again, so the new parameter values have to be bound
    // afresh to the same SQL.
    Set->Close();
  }
  // Clearing drops the values while the SQL still names both parameters. Open must then fail with
  // the set left closed, rather than run with nulls.
  Set->Params().Clear();
  EXPECT_EQ(ErrorOf([&] { Set->Open(); }), "No value for parameter 'body'");
  EXPECT_FALSE(Set->GetActive());
  // Three ways to get a write past Open: a plain DELETE, one behind a harmless select, and one
  // that returns rows like a select does. The count of 4 after the loop shows that none of them
  // took effect.
  for (const char* Sql : {"DELETE FROM notes", "SELECT 1; DELETE FROM notes", "DELETE FROM notes RETURNING id"}) {
    SCOPED_TRACE(Sql);
    Set->SetSQL(Sql);
    EXPECT_THROW(Set->Open(), EDatabaseError);
    EXPECT_FALSE(Set->GetActive());
  }
  EXPECT_EQ(Db.Query("SELECT count(*) FROM notes"), "4");
}

TEST_F(PgShapeTest, FieldsAreTypedFromTheColumnTypes) {
  // id is filled by a sequence and g is computed by the server as twice i, so both have values
  // that the set can learn only by reading the row.
  Db.Exec(R"(CREATE TABLE k (id serial PRIMARY KEY, i int, big bigint, r double precision, d date, ts timestamp,
                             b boolean, s varchar(10), bl bytea, n numeric, u uuid,
                             g int GENERATED ALWAYS AS (i * 2) STORED);
             INSERT INTO k (i, big, r, d, ts, b, s, bl, n, u) VALUES (1, 5000000000, 2.5, '2024-02-29',
               '2024-02-29 13:45:00.5', true, 'text', '\x00ff', 3.25, '6f9619ff-8b86-d011-b42d-00c04fc964ff');)");
  auto Set = Table("k");
  Set->Open();
  // Types without a field type of their own map to the nearest one: numeric is read as a float,
  // uuid as a string, and bigint shares ftInteger with int.
  const std::vector<std::pair<const char*, TFieldType>> Types = {
      {"id", ftInteger}, {"i", ftInteger}, {"big", ftInteger}, {"r", ftFloat}, {"d", ftDateTime}, {"ts", ftDateTime},
      {"b", ftBoolean},  {"s", ftString},  {"bl", ftBlob},     {"n", ftFloat}, {"u", ftString},   {"g", ftInteger}};
  for (auto [Name, Type] : Types) EXPECT_EQ(Set->FieldByName(Name)->DataType(), Type) << Name;
  // 5000000000 is beyond the 32-bit limit of 2147483647, so it shows that the value is not cut to
  // an int on the way.
  EXPECT_EQ(Set->FieldByName("big")->AsLargeInt(), 5000000000);
  EXPECT_DOUBLE_EQ(Set->FieldByName("d")->AsDateTime(), EncodeDate(2024, 2, 29));
  EXPECT_DOUBLE_EQ(Set->FieldByName("ts")->AsDateTime(), EncodeDateTime(2024, 2, 29, 13, 45, 0, 500));
  EXPECT_TRUE(Set->FieldByName("b")->AsBoolean());
  // The length is given because a string built from the bare literal would stop at the leading
  // zero byte and be empty.
  EXPECT_EQ(Set->FieldByName("bl")->AsString(), std::string("\0\xff", 2));
  EXPECT_DOUBLE_EQ(Set->FieldByName("n")->AsFloat(), 3.25);
  EXPECT_EQ(Set->FieldByName("u")->AsString(), "6f9619ff-8b86-d011-b42d-00c04fc964ff");
  EXPECT_TRUE(Set->FieldByName("g")->ReadOnly()) << "a generated column";
  Set->Edit();
  Set->FieldByName("d")->SetAsDateTime(EncodeDate(2025, 12, 24));
  Set->FieldByName("ts")->SetAsDateTime(EncodeDateTime(1999, 12, 31, 23, 59, 58, 250));
  Set->FieldByName("b")->SetAsString("False");
  Set->FieldByName("i")->SetAsInteger(21);
  // Five bytes that text handling could spoil: a zero, an apostrophe and a backslash among them.
  // In hex they are 61 00 27 5c 78, the 6100275c78 expected from the query below.
  Set->FieldByName("bl")->SetAsString(std::string("a\0'\\x", 5));
  // 0.1 has no exact binary form. Both columns must still read back as 0.1, so the value has to be
  // sent with digits that neither lose nor add anything.
  Set->FieldByName("r")->SetAsFloat(0.1);
  Set->FieldByName("n")->SetAsFloat(0.1);
  Set->Post();
  EXPECT_EQ(Db.Query("SELECT d || '|' || ts || '|' || b || '|' || g || '|' || encode(bl, 'hex') || '|' || r || '|' || "
                     "n FROM k"),
            "2025-12-24|1999-12-31 23:59:58.25|false|42|6100275c78|0.1|0.1");
  // Posting i = 21 makes the server compute g = 42; the value before the edit was 2.
  EXPECT_EQ(Set->FieldByName("g")->AsInteger(), 42) << "the stored row is read back after the post";
  EXPECT_EQ(Set->FieldByName("bl")->AsString(), std::string("a\0'\\x", 5));
  // A key the server hands out is read back with the new row.
  Set->Append();
  // No id is set here. The first row used up 1 of the sequence, so the server assigns 2, and the
  // record sorts second by that key.
  Set->FieldByName("s")->SetAsString("second");
  Set->Post();
  EXPECT_EQ(Set->FieldByName("id")->AsInteger(), 2);
  EXPECT_EQ(Set->RecNo(), 2);
  EXPECT_TRUE(Set->FieldByName("i")->IsNull());
}

TEST_F(PgShapeTest, KeysOfEveryKindAndNoneLocateTheRecord) {
  // The key of wr lists b before a, unlike the column order. Sorting by (b, a) gives x1 y1 x2,
  // while sorting by (a, b) would give x1 x2 y1, so the walk below tells the two apart.
  Db.Exec(R"(CREATE TABLE wr (a text, b integer, v text, PRIMARY KEY (b, a));
             INSERT INTO wr VALUES ('x', 2, 'x2'), ('x', 1, 'x1'), ('y', 1, 'y1');
             CREATE TABLE ip (id integer PRIMARY KEY, v text); INSERT INTO ip VALUES (10, 'ten'), (20, 'twenty');
             CREATE VIEW vw AS SELECT v FROM ip;
             CREATE TABLE loose (v text); INSERT INTO loose SELECT 'row ' || i FROM generate_series(1, 1000) i;)");
  auto Wr = Table("wr");
  Wr->Open();
  std::string Order;
  for (; !Wr->Eof(); Wr->Next()) Order += Wr->FieldByName("v")->AsString() + " ";
  EXPECT_EQ(Order, "x1 y1 x2 ") << "ordered by the key's columns in the key's order";
  // Record 2 is y1, with b = 1 and a = 'y'. Each key column alone is shared or could be, as b = 1
  // is with x1, so the update must match on both.
  Wr->SetRecNo(2);
  Wr->Edit();
  Wr->FieldByName("v")->SetAsString("Y1");
  Wr->Post();
  EXPECT_EQ(Db.Query("SELECT v FROM wr WHERE a = 'y' AND b = 1"), "Y1");
  Wr->Insert();
  Wr->FieldByName("a")->SetAsString("a");
  // The key (0, 'a') is lower than (1, 'x'), so the record moves to the front whatever place it
  // was inserted at. Deleting it then leaves the set on x1.
  Wr->FieldByName("b")->SetAsInteger(0);
  Wr->Post();
  EXPECT_EQ(Wr->RecNo(), 1) << "the new record sorts first";
  Wr->Delete();
  EXPECT_EQ(Wr->FieldByName("v")->AsString(), "x1");

  // Changing the key moves the record to its new place.
  auto Ip = Table("ip");
  Ip->Open();
  Ip->Edit();
  // The update must find the row by the old key 10 while it writes 30. The keys are then 20 and
  // 30, which puts the edited record second and "twenty" first.
  Ip->FieldByName("id")->SetAsInteger(30);
  Ip->Post();
  EXPECT_EQ(Ip->RecNo(), 2);
  EXPECT_EQ(Ip->FieldByName("v")->AsString(), "ten");
  Ip->First();
  EXPECT_EQ(Ip->FieldByName("id")->AsInteger(), 20);

  // A view and a table without a key: read through the cursor, read-only.
  for (const char* Name : {"vw", "loose"}) {
    SCOPED_TRACE(Name);
    auto Set = Table(Name);
    Set->Open();
    EXPECT_FALSE(Set->IsKeyed());
    EXPECT_FALSE(Set->CanModify());
    EXPECT_EQ(Set->RecordCount(), std::string(Name) == "vw" ? 2 : 1000);
    Set->Last();
    EXPECT_EQ(Set->RecNo(), Set->RecordCount());
    // Even after a jump to the end of 1000 rows, the set may hold no more than WindowHalf rows on
    // either side of the current one.
    EXPECT_LE(Set->WindowRows(), 2 * TPgDataSet::WindowHalf + 1);
  }
  auto Loose = Table("loose");
  Loose->Open();
  Loose->MoveBy(600);
  EXPECT_EQ(Loose->RecNo(), 601);
  Db.Exec("INSERT INTO loose VALUES ('new')");
  EXPECT_EQ(Loose->RecordCount(), 1000) << "the cursor's snapshot holds until Refresh";
  // Without a key there is no row identity to look up again, so the position is kept by number:
  // record 601 before and after, with the count up by one.
  Loose->Refresh();
  EXPECT_EQ(Loose->RecordCount(), 1001);
  EXPECT_EQ(Loose->RecNo(), 601);
}

// A table much larger than the window, walked with moves of every size
// against the row numbers the table holds, by key and through the cursor.
TEST_F(PgShapeTest, ALargeTableIsBrowsedThroughItsWindow) {
  // The ids are three times the row number and v is the row number itself. A set that mistook the
  // key for a position would fail the checks, and v shows at once which row was reached.
  const int N = 200000;
  Db.Exec("CREATE TABLE big (id integer PRIMARY KEY, v integer);"
          "INSERT INTO big SELECT i * 3, i FROM generate_series(1, " +
          std::to_string(N) + ") i;");
  for (const char* Mode : {"table", "select"}) {
    SCOPED_TRACE(Mode);
    auto Set = Table("big");
    // The SQL takes precedence over the table name already set, as the IsKeyed check confirms. The
    // same moves then run through the cursor.
    if (std::string(Mode) == "select") Set->SetSQL("SELECT v FROM big ORDER BY id");
    Set->Open();
    EXPECT_EQ(Set->IsKeyed(), std::string(Mode) == "table");
    EXPECT_EQ(Set->RecordCount(), N);
    // Run after each move: the position, the value read there and the size of the window must all
    // agree. A right RecNo over a wrong row is caught by v.
    auto Check = [&](int RecNo) {
      EXPECT_EQ(Set->RecNo(), RecNo);
      EXPECT_EQ(Set->FieldByName("v")->AsInteger(), RecNo);
      EXPECT_LE(Set->WindowRows(), 2 * TPgDataSet::WindowHalf + 1) << "only a window is held";
    };
    Set->Last();
    Check(N);
    EXPECT_EQ(Set->MoveBy(-N / 2), -N / 2);
    Check(N - N / 2);
    // Single steps, enough to leave the rows first loaded, then back past the start: 100000 + 300
    // - 700 = 99600.
    for (int I = 0; I < 300; ++I) Set->Next();
    Check(N - N / 2 + 300);
    for (int I = 0; I < 700; ++I) Set->Prior();
    Check(N - N / 2 - 400);
    // Small steps, mixed directions and long jumps, chosen so that none meets an end of the table.
    // From 99600 they reach 187701 at most and finish at 37701, so each MoveBy must return its
    // full step.
    for (int Step : {1, 127, 128, 129, 257, -1, -128, -129, -300, 1000, -3000, 17, 90000, -150000}) {
      const int Before = Set->RecNo();
      EXPECT_EQ(Set->MoveBy(Step), Step);
      Check(Before + Step);
    }
    // Moves past the ends are cut short, and MoveBy returns the distance really gone: from 37701
    // that is 162299 forward, then -199999 from the last record to the first.
    const int From = Set->RecNo();
    EXPECT_EQ(Set->MoveBy(N * 2), N - From);
    Check(N);
    EXPECT_TRUE(Set->Eof());
    EXPECT_EQ(Set->MoveBy(-N * 2), -(N - 1));
    Check(1);
    EXPECT_TRUE(Set->Bof());
    Set->SetRecNo(123456);
    Check(123456);
  }
}

// Rows of 200,000 bytes: the window keeps a few of them, by key and
// through the cursor, stepping over its edge again and again.
TEST_F(PgShapeTest, LargeValuesKeepAShortWindow) {
  Db.Exec("CREATE TABLE b (id integer PRIMARY KEY, data bytea);"
          "INSERT INTO b SELECT i, convert_to(repeat('x', 200000), 'UTF8') FROM generate_series(1, 300) i");
  for (const char* Mode : {"table", "select"}) {
    SCOPED_TRACE(Mode);
    auto Set = Table("b");
    if (std::string(Mode) == "select") Set->SetSQL("SELECT id, data FROM b ORDER BY id");
    Set->Open();
    // With rows this large the limit comes from bytes and not from a row count: as many rows as
    // fit in twice WindowBytes, plus two for rounding and the current row.
    const int Most = static_cast<int>(2 * TPgDataSet::WindowBytes / 200000) + 2;
    // The steps lead from record 1 to 2, 32, 152, 102 and 101, then one by one to 161 and back to
    // 101. The final 1000 is cut off at the last record, 300.
    std::vector<int> Steps = {0, 1, 30, 120, -50, -1};
    Steps.insert(Steps.end(), 60, 1);
    Steps.insert(Steps.end(), 60, -1);
    Steps.push_back(1000);
    for (int Step : Steps) {
      Set->MoveBy(Step);
      EXPECT_LE(Set->WindowRows(), Most) << "at record " << Set->RecNo();
      // The ids run from 1 to 300 without gaps, so id and RecNo must be equal at each stop.
      EXPECT_EQ(Set->FieldByName("id")->AsInteger(), Set->RecNo());
      EXPECT_EQ(Set->FieldByName("data")->AsString().size(), 200000u);
    }
    EXPECT_EQ(Set->RecNo(), 300);
  }
}

} // namespace
} // namespace zelmar_test
