/*
 * Sets up and takes down what a navigator test works on: an open data set, a data source over it
 * and a navigator on a form, linked in that order. Build has to run before the helpers, which use
 * its set and navigator unchecked. Tests then move the set directly or type into the navigator's
 * editor, and read the current ID to see where they stand.
 */
#include "NavigatorTestSupport.h"

#include "platform/window/VirtualKeys.h"

namespace zelmar_test {

void TNavigatorTest::TearDown() {
  // Taken down in reverse: the form with the navigator it owns, then the source, then the set, so
  // that none outlives what it refers to.
  delete Form;
  Form = nullptr;
  Source.reset();
  Set.reset();
  TControlTest::TearDown();
}

void TNavigatorTest::Build(TNavSet Kind, int Records) {
  if (Kind == TNavSet::SQLite) {
    // A file of its own for each set the test builds.
    const std::string Path = Dir.File(Built++ == 0 ? "nav.db" : "nav" + std::to_string(Built) + ".db");
    // The recursive query yields 1 before its limit is tested, so the last WHERE is what keeps the
    // table empty for 0 records.
    ExecSql(Path, "CREATE TABLE items (ID INTEGER PRIMARY KEY, Name TEXT);"
                  "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c WHERE x < " +
                      std::to_string(Records) + ") INSERT INTO items SELECT x, 'n' || x FROM c WHERE " +
                      std::to_string(Records) + " > 0;");
    auto S = std::make_unique<TSQLiteDataSet>(nullptr);
    S->SetDatabaseName(Path);
    S->SetTableName("items");
    Set = std::move(S);
  } else {
    auto S = std::make_unique<TMemDataSet>(nullptr);
    S->AddFieldDef("ID", ftInteger);
    S->AddFieldDef("Name", ftString);
    S->Open();
    for (int I = 1; I <= Records; ++I) {
      S->Append();
      S->FieldByName("ID")->SetAsInteger(I);
      S->FieldByName("Name")->SetAsString("n" + std::to_string(I));
      S->Post();
    }
    S->Close();
    S->SetSequenced(false);
    Set = std::move(S);
  }
  Set->SetName("Items");
  Set->Open();
  Source = std::make_unique<TDataSource>(nullptr);
  Source->SetDataSet(Set.get());
  MakeForm();
  Nav = new TDBJump(Form);
  Nav->SetName("Jump");
  Nav->SetLeft(10);
  Nav->SetTop(10);
  Nav->SetParent(Form);
  Nav->SetDataSource(Source.get());
  Pump();
}

void TNavigatorTest::GoTo(int N) {
  Set->First();
  Set->MoveBy(N - 1);
}

int TNavigatorTest::CurrentId() const { return Set->FieldByName("ID")->AsInteger(); }

void TNavigatorTest::Enter(const std::string& Text) {
  Nav->Editor()->SetFocus();
  Nav->Editor()->SetText(Text);
  Key(VK_RETURN);
}

} // namespace zelmar_test
