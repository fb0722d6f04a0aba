// The example form's records on a PostgreSQL server (--database): the
// sample table made there once, the navigator browsing and writing it, and
// a server that refuses the login leaving the form working, the reason in
// the navigator's hint without the password.
#include "../data/PgTestSupport.h"
#include "DesignerTestSupport.h"
#include "JsonReader.h"
#include "Process.h"

#include "apps/designer/ServerSample.h"

#include <signal.h>

#include <filesystem>
#include <thread>

namespace designer_test {
namespace {

using zelmar_test::TPgDatabase;

class ServerRecordsTest : public DesignerTest {
protected:
  // The connection is set before the base class sets up, so it is already in force when the
  // example form opens its records.
  void SetUp() override {
    SetRecordsDatabase(Db.ConnInfo());
    DesignerTest::SetUp();
  }
  // The setting is global and outlives the fixture, so it is reset once the base class has cleaned
  // up; otherwise later tests in this process would go to this server.
  void TearDown() override {
    DesignerTest::TearDown();
    SetRecordsDatabase("");
  }
  // As a member it exists before SetUp and is destroyed after TearDown, so the database outlasts
  // the form that is connected to it.
  TPgDatabase Db;
};

TEST_F(ServerRecordsTest, TheNavigatorBrowsesTheSampleMadeOnTheServer) {
  TExampleForm* F = Example();
  auto* Records = dynamic_cast<TPgDataSet*>(F->Records());
  ASSERT_TRUE(Records) << "a server given: the records are a TPgDataSet";
  ASSERT_TRUE(Records->GetActive()) << F->Jump()->GetHint();
  EXPECT_EQ(Db.Query("SELECT count(*) FROM records"), std::to_string(SampleRows));
  EXPECT_EQ(F->Jump()->Editor()->GetText(), "1:" + std::to_string(SampleRows));
  F->Jump()->Editor()->SetText("50%");
  F->Jump()->UpdatePosition();
  EXPECT_EQ(Records->FieldByName("Name")->AsString(), "Record 1500");
  // Record numbers count from 1 and the rows come in the order of their IDs, so the position
  // equals the ID here.
  EXPECT_EQ(Records->RecNo(), 1500);
  // The change is read back below through Db rather than through the data set, which shows that
  // Post wrote it to the server.
  Records->Edit();
  Records->FieldByName("Name")->SetAsString("mine");
  Records->Post();
  // The column names are quoted because PostgreSQL folds unquoted names to lower case and would
  // look for name and id.
  EXPECT_EQ(Db.Query(R"(SELECT "Name" FROM records WHERE "ID" = 1500)"), "mine");
  // A second start finds the table and keeps what was written.
  MakeServerSample(Db.ConnInfo());
  EXPECT_EQ(Db.Query(R"(SELECT "Name" FROM records WHERE "ID" = 1500)"), "mine");
  EXPECT_EQ(Db.Query("SELECT count(*) FROM records"), std::to_string(SampleRows));
}

// Stands outside the fixture because the wrong password must be in the connection text before the
// main form is made; it therefore does the setting up and cleaning up itself.
TEST(ServerRecordsRefused, TheFormWorksAndTheHintSaysWhyWithoutThePassword) {
  TPgDatabase Db;
  const std::string Wrong = "not-the-Password-7";
  SetRecordsDatabase(Db.ConnInfo() + " password=" + Wrong);
  ResetWindowSystem();
  SetVirtualClock(true);
  Application->Initialize();
  auto* Main = new TMainForm(nullptr);
  TExampleForm* F = Main->Example();
  EXPECT_FALSE(F->Records()->GetActive());
  const std::string Hint = F->Jump()->GetHint();
  EXPECT_NE(Hint.find("password authentication failed"), std::string::npos) << Hint;
  // Two passwords must stay out of the hint: the wrong one given here and, below, the server's
  // real one.
  EXPECT_EQ(Hint.find(Wrong), std::string::npos) << Hint;
  EXPECT_EQ(Hint.find(zelmar_test::SharedPgServer().Password()), std::string::npos) << Hint;
  // The form goes while its window system still stands; the reset and the new Initialize then
  // leave a fresh state for the next test.
  delete Main;
  ResetWindowSystem();
  Application->Initialize();
  SetRecordsDatabase("");
}

// The program itself, given --database: its state dump shows the records
// of the server, and with a refused login the reason, never the password.
TJson DumpOf(const std::string& Database, const std::string& Folder) {
  std::filesystem::create_directories(Folder);
  const std::string State = Folder + "/state.json";
  TProcess P;
  P.Start(ZELMAR_DESIGNER_PATH, {"--showcase", "--headless", "--state", State, "--database", Database}, {},
          Folder + "/out", Folder + "/err");
  const auto End = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  // The first dump is written without a signal, so waiting for the file is enough. The loop also
  // ends when the program does, or after 20 seconds.
  while (!std::filesystem::exists(State) && P.Running() && std::chrono::steady_clock::now() < End)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  // Sent whether or not a dump came. If the program outlasts the wait, Status keeps its initial -1
  // and the check fails.
  P.Signal(SIGTERM);
  EXPECT_EQ(P.Wait(std::chrono::seconds(10)).Status, 0) << ReadWholeFile(Folder + "/err");
  // Without a dump the result is an empty TJson, so the callers check what FindNamed returns
  // before they use it.
  return std::filesystem::exists(State) ? ParseJson(ReadWholeFile(State)) : TJson{};
}

TEST(ServerRecordsProgram, TheStateDumpShowsTheServersRecordsAndNoPassword) {
  TPgDatabase Db;
  TTempDir Dir;
  const std::string Password = zelmar_test::SharedPgServer().Password();
  const TJson Up = DumpOf(Db.ConnInfo(), Dir / "up");
  ASSERT_NE(FindNamed(Up, "RecordName"), nullptr);
  EXPECT_EQ((*FindNamed(Up, "RecordName"))["text"].Str(), "Record 1");
  EXPECT_NE((*FindNamed(Up, "RecordsLabel"))["caption"].Str().find("PostgreSQL"), std::string::npos);
  // The whole file is searched, not just the records' controls, so a password in any other member
  // would be found too.
  EXPECT_EQ(ReadWholeFile(Dir / "up/state.json").find(Password), std::string::npos);

  const std::string Wrong = "no-Entry-9";
  const TJson Refused = DumpOf(Db.ConnInfo() + " password=" + Wrong, Dir / "refused");
  ASSERT_NE(FindNamed(Refused, "Jump"), nullptr);
  const std::string Hint = (*FindNamed(Refused, "Jump"))["hint"].Str();
  EXPECT_NE(Hint.find("password authentication failed"), std::string::npos) << Hint;
  // The error stream is searched along with the dump, since a refused login could be reported
  // there as well.
  const std::string Text = ReadWholeFile(Dir / "refused/state.json") + ReadWholeFile(Dir / "refused/err");
  EXPECT_EQ(Text.find(Wrong), std::string::npos) << Text;
  EXPECT_EQ(Text.find(Password), std::string::npos);
}

} // namespace
} // namespace designer_test
