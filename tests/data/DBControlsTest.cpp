// The data-aware controls on a form, driven by simulated keys and mouse
// clicks over real SQLite files and the in-memory set; and data sources,
// sets and edits through form files, referring to each other by name.
#include "../controls/ControlTestSupport.h"
#include "DataTestSupport.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/PropInfo.h"
#include "platform/core/Reader.h"
#include "platform/core/Writer.h"
#include "platform/data/PgDataSet.h"
#include "platform/data/controls/DBEdit.h"
#include "platform/data/controls/DBText.h"
#include "platform/window/Beep.h"
#include "platform/window/MessageLoop.h"

namespace zelmar_test {
namespace {

// Each test gets a form with a SQLite set over two records, a source and one edit per column, with
// the set already open on Ann. Input goes through simulated messages, so focus changes and key
// handling take the same way as for a user. Errors raised during message handling land in Errors,
// and tests compare that list with the messages they expect.
class DBControlsTest : public TControlTest {
protected:
  void SetUp() override {
    TControlTest::SetUp();
    MakeForm();
    // The table is made before the set opens the file. The UNIQUE name is what a later test
    // violates to get a refused post.
    ExecSql(Path, "CREATE TABLE people (id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE, age INTEGER);"
                  "INSERT INTO people VALUES (1, 'Ann', 31), (2, 'Bob', 42);");
    // The form owns the set, the source and the edits; the fixture's pointers only refer to them
    // and are not deleted at the end.
    Set = new TSQLiteDataSet(Form);
    Set->SetDatabaseName(Path);
    Set->SetTableName("people");
    Source = new TDataSource(Form);
    Source->SetDataSet(Set);
    Name = MakeEdit("name", Rect(10, 10, 200, 31));
    Age = MakeEdit("age", Rect(10, 40, 200, 61));
    Application->SetOnException(
        TExceptionEvent([this](TObject*, const Exception& E) { Errors.push_back(E.Message()); }));
    // The edits are connected before the set opens, so they have to fill themselves when the
    // source tells them of the change.
    Set->Open();
    Pump();
  }
  TDBEdit* MakeEdit(const std::string& Field, const TRect& R) {
    auto* E = new TDBEdit(Form);
    E->SetBoundsRect(R);
    E->SetParent(Form);
    E->SetDataSource(Source);
    E->SetDataField(Field);
    return E;
  }
  // Sends characters only, without key presses, to whichever control has the focus; the caller has
  // to set the focus first.
  void Type(const std::string& Text) {
    for (char C : Text) InputChar(static_cast<unsigned char>(C));
    Pump();
  }
  void Press(UINT K) {
    InputKey(K, true);
    InputKey(K, false);
    Pump();
  }
  // Types into the focused edit as a person does: a press, then its character.
  void Stroke(UINT K, char C) {
    InputKey(K, true);
    InputChar(static_cast<unsigned char>(C));
    InputKey(K, false);
    Pump();
  }
  // The click gives the edit the focus, and the selection makes the next typed character replace
  // the whole text.
  void SelectAllIn(TDBEdit* E) {
    Click(At(E, 5, 5));
    E->SelectAll();
  }

  // Has to stay before Path, whose initializer uses it: members are initialized in the order of
  // their declaration.
  TTempDir Dir;
  std::string Path = Dir.File("people.db");
  TSQLiteDataSet* Set = nullptr;
  TDataSource* Source = nullptr;
  TDBEdit* Name = nullptr;
  TDBEdit* Age = nullptr;
  std::vector<std::string> Errors;
};

TEST_F(DBControlsTest, TypingEditsTheRecordAndEnterPostsIt) {
  EXPECT_EQ(Name->GetText(), "Ann");
  EXPECT_EQ(Age->GetText(), "31");
  SelectAllIn(Name);
  EXPECT_EQ(Set->State(), dsBrowse) << "focusing alone does not edit";
  // The selected "Ann" is replaced. The first character moves the set from browsing to editing,
  // the rest just extend the text.
  Type("Anna");
  EXPECT_EQ(Set->State(), dsEdit) << "typing started the edit (AutoEdit)";
  EXPECT_EQ(Name->GetText(), "Anna");
  EXPECT_EQ(Set->FieldByName("name")->AsString(), "Ann") << "the field is written on Enter or leaving";
  Press(VK_RETURN);
  EXPECT_EQ(Set->State(), dsBrowse);
  EXPECT_EQ(QuerySql(Path, "SELECT name FROM people WHERE id = 1"), "Anna");
  // The edits follow the set.
  Set->Next();
  EXPECT_EQ(Name->GetText(), "Bob");
  EXPECT_EQ(Age->GetText(), "42");
  // Leaving the edit writes the field; a move to another record posts it.
  SelectAllIn(Age);
  Type("43");
  Click(At(Name, 5, 5));
  EXPECT_TRUE(Name->Focused());
  EXPECT_EQ(Set->State(), dsEdit);
  EXPECT_EQ(Set->FieldByName("age")->AsString(), "43");
  // Moving to another record posts the pending edit first, so the file has 43 without any call to
  // Post.
  Set->Prior();
  EXPECT_EQ(Set->State(), dsBrowse);
  EXPECT_EQ(QuerySql(Path, "SELECT age FROM people WHERE id = 2"), "43");
  EXPECT_TRUE(Errors.empty());
}

// Leaving a field is no post: the record stays in edit, so Cancel undoes
// every field typed, the first one too, and Post takes them all.
// A set keeps its read transaction on a WAL file only while the program
// is busy: once the message loop goes idle, another connection's commit
// is what the next read shows.
TEST_F(DBControlsTest, TheLoopGoingIdleEndsTheReadASetKeeps) {
  // SQLite can switch a file to WAL only while no other connection is using it, so the set lets go
  // of the file first.
  Set->Close();
  ExecSql(Path, "PRAGMA journal_mode=WAL");
  // A minute is far longer than the test runs, so the read cannot end by time and only the idle
  // loop can end it.
  Set->SetReadHold(std::chrono::milliseconds{60000});
  Set->Open();
  Set->Last();
  ASSERT_TRUE(Set->HoldsRead());
  // In WAL mode another connection can commit while a reader keeps its transaction; the reader
  // goes on seeing the state from its start.
  ExecSql(Path, "UPDATE people SET name = 'Ann B.' WHERE id = 1");
  Set->First();
  EXPECT_EQ(Name->GetText(), "Ann") << "the kept read";
  PumpMessages(); // the loop the modal waits use: the pending messages, then idle
  EXPECT_FALSE(Set->HoldsRead());
  // Moving away and back makes the set read the first record again, now in a new transaction that
  // includes the commit.
  Set->Last();
  Set->First();
  EXPECT_EQ(Name->GetText(), "Ann B.");
}

TEST_F(DBControlsTest, LeavingWritesTheFieldAndTheRecordWaitsForPostOrCancel) {
  int NameExits = 0;
  Name->SetOnExit(TNotifyEvent([&](TObject*) { ++NameExits; }));
  SelectAllIn(Name);
  Type("Anna");
  Click(At(Age, 5, 5));
  EXPECT_TRUE(Age->Focused());
  EXPECT_EQ(NameExits, 1);
  EXPECT_EQ(Set->State(), dsEdit) << "leaving did not post";
  EXPECT_EQ(Set->FieldByName("name")->AsString(), "Anna") << "leaving wrote the field";
  // The query reads the file and not the set, so it shows that the change so far exists only in
  // the record being edited.
  EXPECT_EQ(QuerySql(Path, "SELECT name FROM people WHERE id = 1"), "Ann");
  Age->SelectAll();
  Type("32");
  // At this point "Anna" is already in the field while "32" is only text in the focused edit.
  // Cancel has to drop both.
  Set->Cancel();
  EXPECT_EQ(Set->State(), dsBrowse);
  EXPECT_EQ(Name->GetText(), "Ann") << "Cancel undid the first field";
  EXPECT_EQ(Age->GetText(), "31");
  EXPECT_EQ(QuerySql(Path, "SELECT name || '|' || age FROM people WHERE id = 1"), "Ann|31");
  // Post takes the field left and the one still being typed in.
  Click(At(Name, 5, 5));
  Name->SelectAll();
  Type("Anne");
  Click(At(Age, 5, 5));
  Age->SelectAll();
  Type("33");
  // The age edit still has the focus and was never left, so its "33" is not in the field yet. Post
  // has to collect the text of the edits before it stores the record.
  Set->Post();
  EXPECT_EQ(Set->State(), dsBrowse);
  EXPECT_EQ(QuerySql(Path, "SELECT name || '|' || age FROM people WHERE id = 1"), "Anne|33");
  EXPECT_TRUE(Errors.empty());
}

// Text the field refuses is reported where it was typed, and the focus
// stays there until it is fixed or Escape brings the field's value back.
TEST_F(DBControlsTest, RefusedTextKeepsTheFocusAndEscapeRestoresTheField) {
  int AgeExits = 0, NameEnters = 0, NameExits = 0;
  Age->SetOnExit(TNotifyEvent([&](TObject*) { ++AgeExits; }));
  Name->SetOnEnter(TNotifyEvent([&](TObject*) { ++NameEnters; }));
  Name->SetOnExit(TNotifyEvent([&](TObject*) { ++NameExits; }));
  SelectAllIn(Age);
  Type("old");
  Click(At(Name, 5, 5));
  // Comparing the whole list also shows that the refusal is reported once, not again when the
  // focus returns.
  ASSERT_EQ(Errors, std::vector<std::string>{"'old' is not a valid integer value for field 'age'"});
  EXPECT_TRUE(Age->Focused()) << "the focus stays with the refused text";
  // Asks the window system as well, since its focus and the control's own notion of it could
  // differ after the focus is sent back.
  EXPECT_EQ(GetFocus(), Age->Handle());
  EXPECT_EQ(AgeExits, 0);
  // The focus is moved on and taken back, but handlers must not see that: an exit counts only once
  // the text has been accepted.
  EXPECT_EQ(NameEnters + NameExits, 0) << "the focus only passed through the name edit";
  EXPECT_EQ(Age->GetText(), "old");
  EXPECT_EQ(Age->GetSelLength(), 3) << "the refused text is selected for retyping";
  EXPECT_EQ(Set->FieldByName("age")->AsString(), "31");
  Press(VK_ESCAPE);
  EXPECT_EQ(Age->GetText(), "31") << "Escape shows the field's value again";
  EXPECT_EQ(Set->State(), dsEdit) << "Escape undoes the field, not the record";
  Click(At(Name, 40, 5)); // apart from the first click: no double click
  EXPECT_TRUE(Name->Focused());
  // The first successful leaving, hence the first and only exit, although the edit had been asked
  // to give up the focus before.
  EXPECT_EQ(AgeExits, 1);
  EXPECT_EQ(NameEnters, 1);
  EXPECT_EQ(Errors.size(), 1u);
  // A field written and then typed in again goes back to what was written.
  Name->SelectAll();
  Type("Zed");
  Click(At(Age, 5, 5));
  // Leaving the name edit wrote "Zed" into the field. Escape below therefore returns to "Zed", the
  // field's value in the edited record, and not to the "Ann" still in the file.
  Click(At(Name, 5, 5));
  Name->SelectAll();
  Type("Zoe");
  Press(VK_ESCAPE);
  EXPECT_EQ(Name->GetText(), "Zed");
  Press(VK_RETURN);
  EXPECT_EQ(QuerySql(Path, "SELECT name || '|' || age FROM people WHERE id = 1"), "Zed|31");
}

TEST_F(DBControlsTest, EscapeRestoresAndARefusedPostKeepsTheTypedText) {
  SelectAllIn(Name);
  Type("Zed");
  Press(VK_ESCAPE);
  EXPECT_EQ(Name->GetText(), "Ann") << "the stored value shows again";
  // Escape restored the text but left the record in edit, so the edit is ended here before the
  // next part begins.
  Set->Cancel();
  // Bob's name is taken: the post fails, the edit and the typed text stay.
  SelectAllIn(Name);
  Type("Bob");
  Press(VK_RETURN);
  ASSERT_EQ(Errors, std::vector<std::string>{"UNIQUE constraint failed: people.name"});
  EXPECT_EQ(Set->State(), dsEdit);
  EXPECT_EQ(Name->GetText(), "Bob");
  // The refused post leaves the written value in the field as well, so a user can correct the
  // record instead of typing it anew.
  EXPECT_EQ(Set->FieldByName("name")->AsString(), "Bob");
  EXPECT_EQ(QuerySql(Path, "SELECT name FROM people WHERE id = 1"), "Ann");
  // Fixed and posted again.
  Name->SelectAll();
  Type("Bea");
  Press(VK_RETURN);
  EXPECT_EQ(Set->State(), dsBrowse);
  EXPECT_EQ(QuerySql(Path, "SELECT name FROM people WHERE id = 1"), "Bea");
}

TEST_F(DBControlsTest, WithoutAutoEditOrOnAReadOnlySetTypingBeeps) {
  Source->SetAutoEdit(false);
  SelectAllIn(Name);
  // Cleared after the click, so that the one beep counted below belongs to the refused character.
  ClearBeepLog();
  Type("x");
  EXPECT_EQ(Set->State(), dsBrowse);
  EXPECT_EQ(Name->GetText(), "Ann");
  EXPECT_EQ(BeepLog().size(), 1u);
  Source->SetAutoEdit(true);
  Name->SetReadOnly(true);
  // AutoEdit is on again, so only the edit's own ReadOnly can stop this character.
  Type("x");
  EXPECT_EQ(Name->GetText(), "Ann");
  EXPECT_EQ(Set->State(), dsBrowse);
  Name->SetReadOnly(false);
  Set->Edit();
  // The refused characters left the selection as it was, so "y" replaces all of "Ann" and the text
  // is just "y".
  Type("y");
  EXPECT_EQ(Name->GetText(), "y") << "an edit begun elsewhere takes typing";
  Set->Cancel();
  Set->Close();
  EXPECT_EQ(Name->GetText(), "") << "a closed set shows nothing";
}

TEST_F(DBControlsTest, DeleteKeyEditsAndAFieldFocusesItsEdit) {
  Set->Last();
  Click(At(Age, 5, 5));
  // Home puts the caret before Bob's "42", so Delete removes the "4" and leaves "2".
  Press(VK_HOME);
  Press(VK_DELETE);
  EXPECT_EQ(Set->State(), dsEdit) << "Delete changes the text, so it edits";
  EXPECT_EQ(Age->GetText(), "2");
  // The field finds the edit bound to it and moves the focus there. The age edit is left on the
  // way, which writes its "2" into the field as a click elsewhere would.
  Set->FieldByName("name")->FocusControl();
  EXPECT_TRUE(Name->Focused()) << "the field asked for its control";
  EXPECT_EQ(Set->State(), dsEdit) << "leaving the age edit wrote the field only";
  EXPECT_EQ(Set->FieldByName("age")->AsString(), "2");
  Set->Post();
  EXPECT_EQ(QuerySql(Path, "SELECT age FROM people WHERE id = 2"), "2");
}

TEST_F(DBControlsTest, TheTextLabelFollowsTheRecord) {
  auto* Label = new TDBText(Form);
  Label->SetParent(Form);
  Label->SetBounds(10, 80, 100, 17);
  Label->SetDataSource(Source);
  Label->SetDataField("name");
  EXPECT_EQ(Label->FieldText(), "Ann");
  Set->Last();
  EXPECT_EQ(Label->FieldText(), "Bob");
  Set->Edit();
  // Set by code, without any edit control; the label must follow a field change before it is
  // posted.
  Set->FieldByName("name")->SetAsString("Bobby");
  EXPECT_EQ(Label->FieldText(), "Bobby");
  Set->Cancel();
  // Deleted while the label and both edits still refer to it. They have to drop their pointers
  // when told, since the next reads would otherwise use a freed object.
  delete Source;
  // The fixture's own pointer is not updated by the deletion and must not be used after it.
  Source = nullptr;
  EXPECT_EQ(Label->GetDataSource(), nullptr) << "a freed source is forgotten";
  EXPECT_EQ(Name->GetDataSource(), nullptr);
  EXPECT_EQ(Label->FieldText(), "");
}

// The published tables, name by name in stream order with the defaults.
TEST_F(DBControlsTest, EachClassPublishesItsListInOrder) {
  auto Names = [](const TClassInfo& Info) {
    std::vector<std::string> Result;
    for (const TPropInfo* P : Info.Props()) Result.push_back(P->Name());
    return Result;
  };
  // The event names are shared by the three kinds of set and come after the properties of each, so
  // they are listed once and appended to each expected list.
  const std::vector<std::string> Events = {"BeforeOpen",   "AfterOpen",   "BeforeClose",  "AfterClose",
                                           "BeforeInsert", "AfterInsert", "BeforeEdit",   "AfterEdit",
                                           "BeforePost",   "AfterPost",   "BeforeCancel", "AfterCancel",
                                           "BeforeDelete", "AfterDelete", "BeforeScroll", "AfterScroll"};
  std::vector<std::string> Mem = {"Name", "Tag", "Active", "ReadOnly", "Sequenced"};
  Mem.insert(Mem.end(), Events.begin(), Events.end());
  EXPECT_EQ(Names(TMemDataSet::ClassInfo()), Mem);
  std::vector<std::string> Lite = {"Name",         "Tag",      "Active", "BusyTimeout",
                                   "DatabaseName", "ReadOnly", "SQL",    "TableName"};
  Lite.insert(Lite.end(), Events.begin(), Events.end());
  EXPECT_EQ(Names(TSQLiteDataSet::ClassInfo()), Lite);
  std::vector<std::string> Pg = {"Name", "Tag", "Active", "ConnectionString", "ReadOnly", "SQL", "TableName"};
  Pg.insert(Pg.end(), Events.begin(), Events.end());
  EXPECT_EQ(Names(TPgDataSet::ClassInfo()), Pg);
  EXPECT_EQ(Names(TDataSource::ClassInfo()),
            (std::vector<std::string>{"Name", "Tag", "AutoEdit", "DataSet", "Enabled", "OnStateChange", "OnDataChange",
                                      "OnUpdateData"}));
  const auto Edit = Names(TDBEdit::ClassInfo());
  // For the controls only the presence of some names is checked, not the order or the full list.
  for (const char* P : {"DataField", "DataSource", "ReadOnly", "Color", "Font", "TabOrder", "OnChange"})
    EXPECT_NE(std::find(Edit.begin(), Edit.end(), P), Edit.end()) << P;
  const auto Text = Names(TDBText::ClassInfo());
  for (const char* P : {"DataField", "DataSource", "Align", "Font"})
    EXPECT_NE(std::find(Text.begin(), Text.end(), P), Text.end()) << P;
}

TEST_F(DBControlsTest, AFormFileConnectsSetsSourcesAndEditsByName) {
  // The reader makes objects from the class names in the text, so each class used on the form has
  // to be registered before the text is read.
  RegisterClasses({&TForm::ClassInfo(), &TSQLiteDataSet::ClassInfo(), &TMemDataSet::ClassInfo(),
                   &TDataSource::ClassInfo(), &TDBEdit::ClassInfo(), &TDBText::ClassInfo()});
  std::unique_ptr<TForm> Source1(new TForm(nullptr));
  Source1->SetName("Form2");
  auto* S = new TSQLiteDataSet(Source1.get());
  S->SetName("People");
  S->SetDatabaseName(Path);
  S->SetTableName("people");
  S->SetReadOnly(true);
  auto* Mem = new TMemDataSet(Source1.get());
  Mem->SetName("Scratch");
  // Set to a value other than the default, because only such values are written and can be seen to
  // come back.
  Mem->SetSequenced(false);
  auto* Src = new TDataSource(Source1.get());
  Src->SetName("PeopleSource");
  Src->SetDataSet(S);
  Src->SetAutoEdit(false);
  auto* E = new TDBEdit(Source1.get());
  E->SetName("NameEdit");
  E->SetParent(Source1.get());
  E->SetDataSource(Src);
  E->SetDataField("name");
  // Opened before writing so that "Active = True" gets into the text. It also puts "Ann" into the
  // edit, which lets the check below show that displayed data stays out of the file.
  S->Open();
  const std::string Text = WriteComponentToText(Source1.get());
  EXPECT_NE(Text.find("DatabaseName = '" + Path + "'"), std::string::npos) << Text;
  EXPECT_NE(Text.find("Active = True"), std::string::npos) << Text;
  EXPECT_NE(Text.find("DataSet = People"), std::string::npos) << Text;
  EXPECT_NE(Text.find("DataSource = PeopleSource"), std::string::npos) << Text;
  EXPECT_NE(Text.find("AutoEdit = False"), std::string::npos) << Text;
  EXPECT_NE(Text.find("Sequenced = False"), std::string::npos) << Text;
  EXPECT_EQ(Text.find("Enabled = True"), std::string::npos) << "defaults are not written\n" << Text;
  EXPECT_EQ(Text.find("SQL ="), std::string::npos) << Text;
  EXPECT_EQ(Text.find("Ann"), std::string::npos) << "the field's value is not stored\n" << Text;

  std::unique_ptr<TComponent> Read(ReadComponentFromText(Text));
  auto* ReadSet = dynamic_cast<TSQLiteDataSet*>(Read->FindComponent("People"));
  auto* ReadSource = dynamic_cast<TDataSource*>(Read->FindComponent("PeopleSource"));
  auto* ReadEdit = dynamic_cast<TDBEdit*>(Read->FindComponent("NameEdit"));
  // The casts give null for a missing component or a wrong class, so this has to stop the test
  // before the pointers are used.
  ASSERT_TRUE(ReadSet && ReadSource && ReadEdit);
  EXPECT_TRUE(ReadSet->GetActive()) << "opened once the whole form is read";
  EXPECT_TRUE(ReadSet->GetReadOnly());
  // The names must lead to the newly read objects. The first form still exists with components of
  // the same names, so a wrong link would show here.
  EXPECT_EQ(ReadSource->GetDataSet(), ReadSet);
  EXPECT_FALSE(ReadSource->GetAutoEdit());
  EXPECT_EQ(ReadEdit->GetDataSource(), ReadSource);
  // The value comes from the database: the file was opened, the source connected and the edit
  // filled, none of it by the test.
  EXPECT_EQ(ReadEdit->GetText(), "Ann");
  EXPECT_FALSE(dynamic_cast<TMemDataSet*>(Read->FindComponent("Scratch"))->GetSequenced());
  // Writing the read form again gives the same text, which also covers the properties not checked
  // one by one.
  EXPECT_EQ(WriteComponentToText(Read.get()), Text);
}

} // namespace
} // namespace zelmar_test
