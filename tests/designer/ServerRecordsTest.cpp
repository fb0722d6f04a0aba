// The example form's records on a PostgreSQL server (--database): the
// sample table made there once, the navigator browsing and writing it, and
// a server that refuses the login leaving the form working, the reason in
// the navigator's hint without the password.
#include "../data/PgTestSupport.h"
#include "DesignerTestSupport.h"

#include "apps/designer/ServerSample.h"

namespace designer_test {
namespace {

using zelmar_test::TPgDatabase;

class ServerRecordsTest : public DesignerTest {
protected:
  void SetUp() override {
    SetRecordsDatabase(Db.ConnInfo());
    DesignerTest::SetUp();
  }
  void TearDown() override {
    DesignerTest::TearDown();
    SetRecordsDatabase("");
  }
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
  EXPECT_EQ(Records->RecNo(), 1500);
  Records->Edit();
  Records->FieldByName("Name")->SetAsString("mine");
  Records->Post();
  EXPECT_EQ(Db.Query(R"(SELECT "Name" FROM records WHERE "ID" = 1500)"), "mine");
  // A second start finds the table and keeps what was written.
  MakeServerSample(Db.ConnInfo());
  EXPECT_EQ(Db.Query(R"(SELECT "Name" FROM records WHERE "ID" = 1500)"), "mine");
  EXPECT_EQ(Db.Query("SELECT count(*) FROM records"), std::to_string(SampleRows));
}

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
  EXPECT_EQ(Hint.find(Wrong), std::string::npos) << Hint;
  EXPECT_EQ(Hint.find(zelmar_test::SharedPgServer().Password()), std::string::npos) << Hint;
  delete Main;
  ResetWindowSystem();
  Application->Initialize();
  SetRecordsDatabase("");
}

} // namespace
} // namespace designer_test
