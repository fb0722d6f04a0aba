// TPgDataSet against a real server, what the shared behaviour table cannot
// show: several users at once (a row another changed or deleted, Refresh),
// the server's errors (a refused login, constraints, a serialization
// failure, a timeout, a lost connection, a server stopped and restarted),
// a table altered between reads and a password that no message shows.
#include "PgTestSupport.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Reader.h"
#include "platform/core/Writer.h"

#include <functional>

namespace zelmar_test {
namespace {

// Gives the message of the database error that Fn throws, for tests that compare the wording. It
// is a free function so that the tests without a fixture can use it too. An action that wrongly
// succeeds yields "(no error)", which matches no expected message.
std::string ErrorOf(const std::function<void()>& Fn) {
  try {
    Fn();
  } catch (const EDatabaseError& E) {
    return E.Message();
  }
  return "(no error)";
}

// Gives the SQLSTATE, the five-character code that stays the same whatever the wording or language
// of the message. Only EPgError carries one; an error of another type passes through and fails the
// test.
std::string StateOf(const std::function<void()>& Fn) {
  try {
    Fn();
  } catch (const EPgError& E) {
    return E.SqlState();
  }
  return "(no error)";
}

// Two sets on one table, each with its own connection, play two users. Db serves as a third party
// that changes or inspects the table without going through either set.
class PgDataSetTest : public ::testing::Test {
protected:
  void SetUp() override {
    A = MakePgSampleSet(Db);
    B = std::make_unique<TPgDataSet>(nullptr);
    B->SetConnectionString(Db.ConnInfo());
    B->SetTableName("items");
  }
  // Reads the row through Db, so it shows what the server holds and not what a set has in memory.
  // Joining a null to text would make the whole result null, hence the coalesce. Row 1 starts as
  // "alpha:1.5".
  std::string Stored(int Id) const {
    return Db.Query("SELECT \"Name\" || ':' || coalesce(\"Amount\"::text, 'null') FROM items WHERE \"ID\" = " +
                    std::to_string(Id));
  }

  // Declared before the sets because members are destroyed in reverse order: B and A let go of
  // their connections before the database goes.
  TPgDatabase Db;
  std::unique_ptr<TPgDataSet> A; // one user
  std::unique_ptr<TPgDataSet> B; // another, on a connection of its own
};

TEST_F(PgDataSetTest, AnEditOverARowAnotherUserChangedIsRefusedAndKept) {
  A->Open();
  B->Open();
  // Both sets read row 2 before either one changes it. That is what makes A's copy outdated as
  // soon as B posts.
  A->MoveBy(1);
  B->MoveBy(1);
  B->Edit();
  B->FieldByName("Name")->SetAsString("by B");
  B->Post();
  A->Edit();
  A->FieldByName("Name")->SetAsString("by A");
  A->FieldByName("Amount")->SetAsFloat(99);
  // A plain update by key would succeed here and silently overwrite B's change. The post must
  // therefore notice that the row differs from what A read, and say which row it was.
  EXPECT_EQ(ErrorOf([&] { A->Post(); }),
            "Cannot change the record (ID = 2) of table 'items': another user has changed it since it was read");
  EXPECT_EQ(A->State(), dsEdit);
  EXPECT_EQ(A->FieldByName("Name")->AsString(), "by A") << "the typed values are kept";
  EXPECT_DOUBLE_EQ(A->FieldByName("Amount")->AsFloat(), 99);
  EXPECT_EQ(Stored(2), "by B:2.5") << "nothing stored changed";
  // Cancel and Refresh show the other user's change; the edit then goes through.
  A->Cancel();
  // Cancel only drops the typed values; it is Refresh that fetches the row again and gives the
  // next edit a current state to be compared with.
  A->Refresh();
  EXPECT_EQ(A->FieldByName("Name")->AsString(), "by B");
  EXPECT_EQ(A->RecNo(), 2);
  A->Edit();
  A->FieldByName("Name")->SetAsString("by A");
  A->Post();
  // The amount is 2.5 and not 99, because the cancelled edit must leave nothing behind in the next
  // one.
  EXPECT_EQ(Stored(2), "by A:2.5");
  // A's own posts are no change by another: a second edit goes through too.
  A->Edit();
  // After its own post A has to remember the row as just stored. If it still compared with the row
  // read before that post, this edit would be refused as another user's change.
  A->FieldByName("Amount")->SetAsFloat(3);
  A->Post();
  EXPECT_EQ(Stored(2), "by A:3");
  // And now B's copy is the stale one.
  B->Edit();
  B->FieldByName("Amount")->SetAsFloat(4);
  // B last saw "by B:2.5" while the table holds "by A:3". The refusal carries the same state as a
  // serialization failure, so callers can handle both alike.
  EXPECT_EQ(StateOf([&] { B->Post(); }), "40001");
  EXPECT_EQ(Stored(2), "by A:3");
}

TEST_F(PgDataSetTest, ARowAnotherUserDeletedCannotBeEditedOrDeleted) {
  A->Open();
  B->Open();
  A->MoveBy(2);
  B->MoveBy(2);
  B->Delete();
  A->Edit();
  A->FieldByName("Name")->SetAsString("lost?");
  // An update that finds no row is not an error to the server. The set has to notice it and tell a
  // deleted row from a changed one, since the two messages differ.
  EXPECT_EQ(ErrorOf([&] { A->Post(); }),
            "Cannot change the record (ID = 3) of table 'items': another user has deleted it since it was read");
  EXPECT_EQ(A->State(), dsEdit);
  EXPECT_EQ(A->FieldByName("Name")->AsString(), "lost?");
  EXPECT_EQ(Db.Query("SELECT count(*) FROM items"), "4") << "the edit did not bring the row back";
  // The failed post left the set in dsEdit, so the edit is given up first and the delete starts
  // from browsing.
  A->Cancel();
  EXPECT_EQ(ErrorOf([&] { A->Delete(); }),
            "Cannot delete the record (ID = 3) of table 'items': another user has deleted it since it was read");
  EXPECT_EQ(A->State(), dsBrowse);
  EXPECT_EQ(A->FieldByName("Name")->AsString(), "gamma") << "the set still shows what it read";
  A->Refresh();
  EXPECT_EQ(A->RecordCount(), 4);
  EXPECT_EQ(A->FieldByName("Name")->AsString(), "delta") << "Refresh stands on the next row";
  // With ID 3 gone the rows are 1, 2, 4 and 5, so the next row, ID 4, now stands at position 3.
  EXPECT_EQ(A->RecNo(), 3);
}

TEST_F(PgDataSetTest, RefreshShowsWhatOtherUsersInsertedAndDeleted) {
  A->Open();
  A->Last();
  // One row is added before the current one, one is removed before it and one is added after it.
  // The count becomes 5 + 2 - 1 = 6, while epsilon stays at position 5.
  Db.Exec(R"(INSERT INTO items VALUES (10, 'ten', 10), (0, 'zero', 0); DELETE FROM items WHERE "ID" = 2)");
  EXPECT_EQ(A->RecordCount(), 5) << "the count is kept until Refresh";
  A->Refresh();
  EXPECT_EQ(A->RecordCount(), 6);
  EXPECT_EQ(A->FieldByName("Name")->AsString(), "epsilon");
  EXPECT_EQ(A->RecNo(), 5);
  A->Next();
  EXPECT_EQ(A->FieldByName("Name")->AsString(), "ten");
  A->First();
  std::string Names;
  for (; !A->Eof(); A->Next()) Names += A->FieldByName("Name")->AsString() + " ";
  EXPECT_EQ(Names, "zero alpha gamma delta epsilon ten ");
}

TEST_F(PgDataSetTest, ARefusedLoginNamesTheServersReasonButNeverThePassword) {
  // A distinctive text, so that finding it anywhere in a message can only mean that the password
  // leaked.
  const std::string Wrong = "wrong-Secret-42";
  struct TCase {
    const char* Form;
    std::string ConnInfo;
  };
  // The same wrong password in each form a connection string can take. The URI needs the server's
  // port, which is cut out of ConnInfo: the text after "port=" up to the next space, so "port=5433
  // user=u" would give 5433.
  const std::vector<TCase> Cases = {
      {"keywords", Db.ConnInfo() + " password=" + Wrong},
      {"quoted keyword", Db.ConnInfo() + " password='" + Wrong + "'"},
      {"URI",
       "postgresql://zelmar:" + Wrong + "@127.0.0.1:" +
           Db.ConnInfo().substr(Db.ConnInfo().find("port=") + 5, Db.ConnInfo().find(' ', Db.ConnInfo().find("port=")) -
                                                                     Db.ConnInfo().find("port=") - 5) +
           "/" + Db.Name()},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Form);
    TPgDataSet Set(nullptr);
    Set.SetConnectionString(Case.ConnInfo);
    Set.SetTableName("items");
    const std::string Message = ErrorOf([&] { Set.Open(); });
    EXPECT_NE(Message.find("password authentication failed for user \"zelmar\""), std::string::npos) << Message;
    EXPECT_EQ(Message.find(Wrong), std::string::npos) << Message;
    // The absence of the password alone would also hold for a message that leaves out the
    // connection string. The mask shows that the string is there with only the password replaced.
    EXPECT_NE(Message.find("****"), std::string::npos) << "the message says where, password masked: " << Message;
    EXPECT_FALSE(Set.GetActive());
  }
  // The right password's set opens, and its own messages do not show it.
  B->SetTableName("no such table");
  const std::string Message = ErrorOf([&] { B->Open(); });
  EXPECT_EQ(Message, "Table 'no such table' not found");
  EXPECT_EQ(Message.find(SharedPgServer().Password()), std::string::npos);
}

TEST_F(PgDataSetTest, AFormFileStoresItsSettingsAndOpensOnceRead) {
  // The reader creates objects from the class names in the text, so both classes must be
  // registered before ReadComponentFromText is called.
  RegisterClasses({&TComponent::ClassInfo(), &TPgDataSet::ClassInfo()});
  std::unique_ptr<TComponent> Root(new TComponent(nullptr));
  Root->SetName("Module");
  // The root is passed as the owner, so the test does not delete the set itself.
  auto* Set = new TPgDataSet(Root.get());
  Set->SetName("Items");
  Set->SetConnectionString(Db.ConnInfo());
  Set->SetTableName("items");
  Set->SetReadOnly(true);
  // The set is opened before writing so that Active = True gets into the text; reading it back
  // then has to open the new set.
  Set->Open();
  const std::string Text = WriteComponentToText(Root.get());
  EXPECT_NE(Text.find("object Items: TPgDataSet"), std::string::npos) << Text;
  EXPECT_NE(Text.find("TableName = 'items'"), std::string::npos) << Text;
  EXPECT_NE(Text.find("Active = True"), std::string::npos) << Text;
  EXPECT_EQ(Text.find("SQL ="), std::string::npos) << "defaults are not written\n" << Text;
  std::unique_ptr<TComponent> Read(ReadComponentFromText(Text));
  auto* ReadSet = dynamic_cast<TPgDataSet*>(Read->FindComponent("Items"));
  // Stops the test here if the component is missing or of another class, since the lines below use
  // the pointer.
  ASSERT_TRUE(ReadSet);
  EXPECT_EQ(ReadSet->GetConnectionString(), Db.ConnInfo());
  EXPECT_TRUE(ReadSet->GetActive()) << "opened once the whole form is read";
  // The opening needs the connection string and the table name, so it can't happen at the moment
  // Active is read if they come later in the text. ReadOnly must have been restored as well.
  EXPECT_FALSE(ReadSet->CanModify());
  EXPECT_EQ(ReadSet->FieldByName("Name")->AsString(), "alpha");
}

TEST(PgConnectionString, IsMaskedInEveryForm) {
  struct TCase {
    std::string In, Out;
  };
  // The quoted value holds a space and an escaped apostrophe, and must be masked up to its real
  // closing quote. A keyword that only begins with "password" stays as it is. In a URI the
  // password may follow the user name, percent-encoded or not, or be a query parameter that ends
  // at the next "&". Strings without a password come back unchanged.
  const std::vector<TCase> Cases = {
      {"host=h password=s3cret dbname=d", "host=h password=**** dbname=d"},
      {"password = 's3 cr\\'et' user=u", "password = **** user=u"},
      {"host=h dbname=d", "host=h dbname=d"},
      {"passwordless=1 host=h", "passwordless=1 host=h"},
      {"postgresql://u:s3cret@h:5432/d", "postgresql://u:****@h:5432/d"},
      {"postgres://u:p%40ss@h/d?sslmode=disable", "postgres://u:****@h/d?sslmode=disable"},
      {"postgresql://u@h/d?password=s3cret&sslmode=disable", "postgresql://u@h/d?password=****&sslmode=disable"},
      {"postgresql://h/d", "postgresql://h/d"},
  };
  for (const TCase& Case : Cases) EXPECT_EQ(MaskedConnectionString(Case.In), Case.Out) << Case.In;
}

TEST_F(PgDataSetTest, ConstraintFailuresKeepTheEditAndLoseNothing) {
  // Gives the table a rule for the second half of the test. The append below leaves Amount unset,
  // and a check passes on null, so that post fails on the key alone.
  Db.Exec(R"(ALTER TABLE items ADD CHECK ("Amount" >= 0))");
  A->Open();
  A->Append();
  A->FieldByName("ID")->SetAsInteger(3);
  A->FieldByName("Name")->SetAsString("again");
  const std::string Message = ErrorOf([&] { A->Post(); });
  EXPECT_EQ(Message.find("duplicate key value violates unique constraint \"items_pkey\""), 0u) << Message;
  // The same post is tried a second time: a failure must leave the set able to send the record
  // again and to get the same answer.
  EXPECT_EQ(StateOf([&] { A->Post(); }), "23505");
  EXPECT_EQ(A->State(), dsInsert);
  EXPECT_EQ(A->FieldByName("Name")->AsString(), "again");
  EXPECT_EQ(A->RecordCount(), 5);
  // Cancelling the append returns to the record that was current before it, ID 1, which the next
  // edit changes.
  A->Cancel();
  A->Edit();
  A->FieldByName("Amount")->SetAsFloat(-1);
  EXPECT_EQ(StateOf([&] { A->Post(); }), "23514");
  EXPECT_EQ(A->State(), dsEdit);
  EXPECT_EQ(Stored(1), "alpha:1.5");
  // The set is still in dsEdit after the refusal, so the value is corrected and posted without a
  // new Edit.
  A->FieldByName("Amount")->SetAsFloat(2);
  A->Post();
  EXPECT_EQ(Stored(1), "alpha:2");
}

TEST_F(PgDataSetTest, ASerializationFailureSurfacesWithTheServersMessage) {
  // A trigger stands in for a concurrent transaction the server gave up on.
  Db.Exec(R"(CREATE FUNCTION refuse() RETURNS trigger LANGUAGE plpgsql AS $$
             BEGIN
               IF NEW."Name" = 'clash' THEN
                 RAISE EXCEPTION 'could not serialize access due to concurrent update' USING ERRCODE = '40001';
               END IF;
               RETURN NEW;
             END $$;
             CREATE TRIGGER refuse BEFORE UPDATE ON items FOR EACH ROW EXECUTE FUNCTION refuse();)");
  A->Open();
  A->Edit();
  A->FieldByName("Name")->SetAsString("clash");
  // The state 40001 is also used when the set itself finds a changed row. The wording shows that
  // the server's own message comes through and is not replaced by the set's "Cannot change the
  // record".
  EXPECT_EQ(ErrorOf([&] { A->Post(); }), "could not serialize access due to concurrent update");
  EXPECT_EQ(StateOf([&] { A->Post(); }), "40001");
  EXPECT_EQ(A->State(), dsEdit);
  EXPECT_EQ(Stored(1), "alpha:1.5");
  // The trigger refuses only the name 'clash', so the same edit goes through once the name is
  // different.
  A->FieldByName("Name")->SetAsString("calm");
  A->Post();
  EXPECT_EQ(Stored(1), "calm:1.5");
}

TEST_F(PgDataSetTest, AStatementThatTimesOutIsRefusedAndTheEditKept) {
  TPgSession Other(Db.ConnInfo());
  A->Close();
  // The limit of 300 milliseconds applies to A's session only; the session that holds the lock is
  // not affected by it.
  A->SetConnectionString(Db.ConnInfo() + " options='-c statement_timeout=300'");
  A->Open();
  // The transaction is left open on purpose: FOR UPDATE keeps row 1 locked until the ROLLBACK, so
  // A's update has to wait and runs into its limit. Exec returns an empty text on success.
  ASSERT_EQ(Other.Exec(R"(BEGIN; SELECT * FROM items WHERE "ID" = 1 FOR UPDATE)"), "");
  A->Edit();
  A->FieldByName("Name")->SetAsString("waited");
  EXPECT_EQ(ErrorOf([&] { A->Post(); }), "canceling statement due to statement timeout");
  EXPECT_EQ(A->State(), dsEdit);
  EXPECT_EQ(A->FieldByName("Name")->AsString(), "waited");
  ASSERT_EQ(Other.Exec("ROLLBACK"), "");
  // With the lock gone, the edit that was kept is posted as it stands, with nothing typed again.
  A->Post();
  EXPECT_EQ(Stored(1), "waited:1.5");
}

// The reads are statements prepared once on the server; a table altered
// between two of them is read as it is now.
TEST_F(PgDataSetTest, ATableAlteredBetweenReadsIsReadAsItIsNow) {
  A->Open();
  // Uses the set's reads before the table changes, so that the moves after the change meet
  // statements the server already knows.
  A->Last();
  A->First();
  // PostgreSQL refuses to run a prepared statement whose result type has changed, as it does here
  // for Amount. The set has to recover from that without showing an error to the caller.
  Db.Exec(R"(ALTER TABLE items ALTER COLUMN "Amount" TYPE numeric(12, 2); ALTER TABLE items ADD COLUMN x int)");
  Db.Exec(R"(UPDATE items SET "Name" = 'ALPHA' WHERE "ID" = 1)");
  A->Last();
  EXPECT_EQ(A->FieldByName("Name")->AsString(), "epsilon");
  EXPECT_DOUBLE_EQ(A->FieldByName("Amount")->AsFloat(), 5.5);
  A->First();
  // The new name was stored after the set last read this row and no Refresh was called, so First
  // must have fetched it from the server.
  EXPECT_EQ(A->FieldByName("Name")->AsString(), "ALPHA");
  A->MoveBy(3);
  EXPECT_EQ(A->FieldByName("Name")->AsString(), "delta");
  EXPECT_DOUBLE_EQ(A->FieldByName("Amount")->AsFloat(), 4.5);
}

TEST_F(PgDataSetTest, ALostConnectionIsReportedThenReconnectedOnTheNextAction) {
  A->Open();
  A->MoveBy(2);
  // Ends the server process behind A's connection, from Db's own connection. The process id is
  // asked for at each call, because A has a different process after it reconnects.
  auto Kill = [&] { Db.Exec("SELECT pg_terminate_backend(" + std::to_string(A->ServerProcessId()) + ")"); };
  Kill();
  // The first action after the loss has to fail visibly instead of reconnecting unnoticed, and the
  // record on display must stay usable.
  const std::string Message = ErrorOf([&] { A->Refresh(); });
  EXPECT_EQ(Message.find("Lost the connection to the server: "), 0u) << Message;
  EXPECT_EQ(Message.find('\n'), std::string::npos) << "one line: " << Message;
  EXPECT_EQ(A->State(), dsBrowse);
  EXPECT_EQ(A->FieldByName("Name")->AsString(), "gamma");
  A->Refresh(); // the next action connects again
  EXPECT_EQ(A->FieldByName("Name")->AsString(), "gamma");
  EXPECT_EQ(A->RecNo(), 3);
  // Lost in a post: the post fails, keeps the edit and is not sent again;
  // the next post connects again and writes once.
  A->Edit();
  A->FieldByName("Amount")->SetAsFloat(30);
  Kill();
  // When the connection breaks during a post, the client can't know in general whether the write
  // was done. Sending it again by itself could write twice, so the decision is left to the caller.
  EXPECT_EQ(StateOf([&] { A->Post(); }), "08006");
  EXPECT_EQ(A->State(), dsEdit);
  EXPECT_DOUBLE_EQ(A->FieldByName("Amount")->AsFloat(), 30);
  EXPECT_EQ(Stored(3), "gamma:3.5");
  A->Post();
  EXPECT_EQ(Stored(3), "gamma:30");
  EXPECT_EQ(A->State(), dsBrowse);
}

TEST_F(PgDataSetTest, ASelectsCursorIsOpenedAgainAfterALostConnection) {
  Db.Exec("CREATE TABLE many (id integer PRIMARY KEY, v integer);"
          "INSERT INTO many SELECT i, i FROM generate_series(1, 1000) i");
  TPgDataSet Set(nullptr);
  Set.SetConnectionString(Db.ConnInfo());
  // A select with a parameter, so that opening the cursor again also means binding the value of
  // :low again. As v runs from 1 to 1000, it equals the record number.
  Set.SetSQL("SELECT v FROM many WHERE v > :low ORDER BY v");
  Set.Params().ParamByName("low").SetAsInteger(0);
  Set.Open();
  ASSERT_FALSE(Set.IsKeyed());
  Set.MoveBy(600);
  Db.Exec("SELECT pg_terminate_backend(" + std::to_string(Set.ServerProcessId()) + ")");
  // The move from 601 to 101 leaves the rows held in memory, so the server has to be asked and the
  // loss is noticed. The set must stay on 601.
  EXPECT_EQ(StateOf([&] { Set.MoveBy(-500); }), "08006");
  EXPECT_EQ(Set.FieldByName("v")->AsInteger(), 601);
  EXPECT_EQ(Set.MoveBy(-500), -500) << "the next move connects and declares the cursor again";
  EXPECT_EQ(Set.FieldByName("v")->AsInteger(), 101);
  Set.Last();
  EXPECT_EQ(Set.FieldByName("v")->AsInteger(), 1000);
}

TEST(PgServerStopped, InTheMiddleOfBrowsingAndRestarted) {
  // A server of its own, because stopping the shared one would break the other tests. The process
  // id in the folder name keeps test runs at the same time apart.
  TPgServer Server(std::string(ZELMAR_PG_FOLDER) + "/restart-" + std::to_string(getpid()));
  ASSERT_EQ(PgExec(Server.ConnInfo(), "CREATE TABLE rows (id integer PRIMARY KEY, label text);"
                                      "INSERT INTO rows SELECT i, 'row ' || i FROM generate_series(1, 2000) i"),
            "");
  TPgDataSet Set(nullptr);
  Set.SetConnectionString(Server.ConnInfo());
  Set.SetTableName("rows");
  Set.Open();
  Set.MoveBy(999);
  EXPECT_EQ(Set.FieldByName("label")->AsString(), "row 1000");
  Server.Stop();
  EXPECT_EQ(StateOf([&] { Set.MoveBy(500); }), "08006") << "past the window: the server is asked";
  EXPECT_EQ(Set.State(), dsBrowse);
  EXPECT_EQ(Set.FieldByName("label")->AsString(), "row 1000") << "the record shown is kept";
  EXPECT_EQ(Set.RecNo(), 1000);
  // The loss is already known from the move before, so this call tries to connect, finds no server
  // and reports that too, again without the password.
  const std::string Down = ErrorOf([&] { Set.Last(); });
  EXPECT_EQ(Down.find("Lost the connection to "), 0u) << Down;
  EXPECT_NE(Down.find("could not connect again"), std::string::npos) << Down;
  EXPECT_EQ(Down.find(Server.Password()), std::string::npos) << Down;
  Server.Start();
  Set.Last(); // the Eof flag survives a failed move
  Server.Stop();
  // Last has set Eof and record 2000. The failed move must restore both, since a cleared flag
  // would send a loop that tests Eof round again.
  EXPECT_EQ(StateOf([&] { Set.MoveBy(-1000); }), "08006");
  EXPECT_TRUE(Set.Eof());
  EXPECT_EQ(Set.RecNo(), 2000);
  Server.Start();
  // The first action after the second restart, so SetRecNo has to reconnect by itself before it
  // can move.
  Set.SetRecNo(1000);
  EXPECT_EQ(Set.MoveBy(500), 500);
  EXPECT_EQ(Set.FieldByName("label")->AsString(), "row 1500");
  EXPECT_EQ(Set.RecNo(), 1500);
  Set.Edit();
  Set.FieldByName("label")->SetAsString("after the restart");
  Set.Post();
  // Closing and opening again drops the rows held in memory, so the label checked below comes from
  // the server.
  Set.Close();
  Set.Open();
  Set.SetRecNo(1500);
  EXPECT_EQ(Set.FieldByName("label")->AsString(), "after the restart");
}

} // namespace
} // namespace zelmar_test
