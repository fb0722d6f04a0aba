// The behaviour every data set shares, run on the in-memory set, the
// SQLite set and the PostgreSQL set alike: browsing and its flags, every edit path, failed
// posts, misuse, and the exact notices and events of each action in order.
#include "DataTestSupport.h"
#include "PgTestSupport.h"

#include <cmath>
#include <limits>

#include <functional>

namespace zelmar_test {
namespace {

// Runs each test body once per data set kind, against a sample set of five records named alpha to
// epsilon. The fixture chains three objects: the set feeds a data source, the source feeds a
// logging link, and the link appends each notice it gets to Log as text. Tests act on the set,
// then compare its state, or the log emptied by Take(), with fixed expectations. Some tests also
// hook the set's own events into the same log, so the order between events and link notices can be
// checked. Steps in a test build on one another, so moving or removing one changes what the later
// ones must expect.
class DataSetBehaviour : public ::testing::TestWithParam<TSetKind> {
protected:
  // Only PostgreSQL needs a database object of its own; for the other kinds Db stays null. The set
  // is left closed, so a test can look at the closed state or hook its events before calling Open.
  void SetUp() override {
    if (GetParam() == TSetKind::Postgres) {
      Db = std::make_unique<TPgDatabase>();
      Set = MakePgSampleSet(*Db);
    } else
      Set = MakeSampleSet(GetParam(), Dir);
    Source = std::make_unique<TDataSource>(nullptr);
    Source->SetDataSet(Set.get());
    Link = std::make_unique<TLogLink>(Log);
    Link->SetDataSource(Source.get());
  }
  // Takes the chain down from the user to the used: link, source, set, then the database the set
  // was made from. Leaving this to the destructor would destroy Log first, as it is the last
  // member, while the link built on it still exists.
  void TearDown() override {
    Link.reset();
    Source.reset();
    Set.reset();
    Db.reset();
  }
  std::string Name() const { return Set->FieldByName("Name")->AsString(); }
  // Swapping with an empty log hands over the entries and clears Log in one step, so the next
  // Take() holds only what happened since this one. It is also called with the result dropped, to
  // forget the notices of preparations.
  TLog Take() {
    TLog Result;
    Result.swap(Log);
    return Result;
  }
  // Closing first makes the set fetch its records afresh, so what is read afterwards was really
  // stored and is not just left over from editing.
  void Reopen() {
    Set->Close();
    Set->Open();
  }

  // Declared before Set so that the directory is destroyed after it.
  TTempDir Dir;
  std::unique_ptr<TPgDatabase> Db;
  std::unique_ptr<TDataSet> Set;
  std::unique_ptr<TDataSource> Source;
  std::unique_ptr<TLogLink> Link;
  TLog Log;
};

TEST_P(DataSetBehaviour, BrowsingKeepsTheFlagsAsTheClassicLibrary) {
  // One move and the position it must leave. The steps run in sequence on one open set, so each
  // starts where the one before it stopped.
  struct TStep {
    const char* Action;
    std::function<int(TDataSet&)> Do;
    // The signed distance really moved, which can be shorter than the one asked for: MoveBy(10)
    // from record 4 of 5 gives 1, and MoveBy(-100) from record 5 gives -4.
    int Moved;
    int RecNo;
    // Standing on the first record is not enough for Bof. Prior from record 2 lands on record 1
    // with Bof still false; only the next Prior, which cannot move and returns 0, sets it. Eof
    // works the same way at the other end, while First and Last set their flag at once.
    bool Bof;
    bool Eof;
    const char* Name;
  };
  const std::vector<TStep> Steps = {
      {"Next", [](TDataSet& S) { return S.MoveBy(1); }, 1, 2, false, false, "beta"},
      {"Prior onto the first", [](TDataSet& S) { return S.MoveBy(-1); }, -1, 1, false, false, "alpha"},
      {"Prior at the first", [](TDataSet& S) { return S.MoveBy(-1); }, 0, 1, true, false, "alpha"},
      {"Prior again", [](TDataSet& S) { return S.MoveBy(-1); }, 0, 1, true, false, "alpha"},
      {"MoveBy(3)", [](TDataSet& S) { return S.MoveBy(3); }, 3, 4, false, false, "delta"},
      {"MoveBy(10) stops at the end", [](TDataSet& S) { return S.MoveBy(10); }, 1, 5, false, true, "epsilon"},
      {"Next at the end", [](TDataSet& S) { return S.MoveBy(1); }, 0, 5, false, true, "epsilon"},
      {"MoveBy(-2)", [](TDataSet& S) { return S.MoveBy(-2); }, -2, 3, false, false, "gamma"},
      {"MoveBy(0)", [](TDataSet& S) { return S.MoveBy(0); }, 0, 3, false, false, "gamma"},
      {"First",
       [](TDataSet& S) {
         // First, like Last and SetRecNo below, has its result left out of the check: the 0
         // returned here only matches the Moved column.
         S.First();
         return 0;
       },
       0, 1, true, false, "alpha"},
      {"Last",
       [](TDataSet& S) {
         S.Last();
         return 0;
       },
       0, 5, false, true, "epsilon"},
      {"MoveBy(-100) stops at the start", [](TDataSet& S) { return S.MoveBy(-100); }, -4, 1, true, false, "alpha"},
      {"RecNo := 4",
       [](TDataSet& S) {
         // Going to a record by number clears both flags; the step before left Bof set.
         S.SetRecNo(4);
         return 0;
       },
       0, 4, false, false, "delta"},
  };
  Set->Open();
  // Opening stands on the first record with Bof already true, unlike arriving there by Prior.
  EXPECT_TRUE(Set->Bof());
  EXPECT_FALSE(Set->Eof());
  EXPECT_EQ(Set->RecNo(), 1);
  EXPECT_EQ(Set->RecordCount(), 5);
  EXPECT_TRUE(Set->IsSequenced());
  for (const TStep& Step : Steps) {
    SCOPED_TRACE(Step.Action);
    // The action runs inside this check, so it has to stay ahead of the checks on the position it
    // leaves.
    EXPECT_EQ(Step.Do(*Set), Step.Moved);
    EXPECT_EQ(Set->RecNo(), Step.RecNo);
    EXPECT_EQ(Set->Bof(), Step.Bof);
    EXPECT_EQ(Set->Eof(), Step.Eof);
    EXPECT_EQ(Name(), Step.Name);
  }
  // The last step went to record 4, so the typed reads below are those of delta, with ID 4 and
  // Amount 4.5.
  EXPECT_EQ(Set->FieldByName("ID")->AsInteger(), 4);
  EXPECT_DOUBLE_EQ(Set->FieldByName("amount")->AsFloat(), 4.5) << "names ignore letter case";
  EXPECT_EQ(Set->FieldByName("Amount")->AsString(), "4.5");
  EXPECT_EQ(Set->FieldByName("ID")->DataType(), ftInteger);
  EXPECT_EQ(Set->FieldByName("Name")->DataType(), ftString);
  EXPECT_EQ(Set->FieldByName("Amount")->DataType(), ftFloat);
}

TEST_P(DataSetBehaviour, EachActionSendsItsNoticesAndEventsInOrder) {
  // Hooked up before Open, so that the opening events are caught too. From here on Log mixes the
  // set's Before and After events with the notices the link receives.
  LogEvents(*Set, Log);
  struct TStep {
    const char* Action;
    std::function<void(TDataSet&)> Do;
    // The whole log of the step, compared entry by entry: one notice too many fails as surely as
    // one missing or out of place.
    TLog Expected;
  };
  // A relative move tells the links how far it went, and that is the real distance: MoveBy(-5)
  // from record 2 reports -1. First and Last send DataSetChanged instead. A move that cannot go
  // anywhere still sends CheckBrowseMode, but no scroll events.
  const TLog Moved = {"CheckBrowseMode", "BeforeScroll", "DataSetScrolled(1)", "AfterScroll"};
  const TLog Jumped = {"CheckBrowseMode", "BeforeScroll", "DataSetChanged", "AfterScroll"};
  const std::vector<TStep> Steps = {
      {"Open", [](TDataSet& S) { S.Open(); }, {"BeforeOpen", "ActiveChanged", "AfterOpen", "AfterScroll"}},
      {"Next", [](TDataSet& S) { S.Next(); }, Moved},
      {"MoveBy(-5)",
       [](TDataSet& S) { S.MoveBy(-5); },
       {"CheckBrowseMode", "BeforeScroll", "DataSetScrolled(-1)", "AfterScroll"}},
      {"Prior at the start does nothing", [](TDataSet& S) { S.Prior(); }, {"CheckBrowseMode"}},
      {"Last", [](TDataSet& S) { S.Last(); }, Jumped},
      {"Next at the end does nothing", [](TDataSet& S) { S.Next(); }, {"CheckBrowseMode"}},
      {"First", [](TDataSet& S) { S.First(); }, Jumped},
      {"Edit", [](TDataSet& S) { S.Edit(); }, {"BeforeEdit", "EditingChanged", "RecordChanged(nil)", "AfterEdit"}},
      {"Edit again does nothing", [](TDataSet& S) { S.Edit(); }, {}},
      {"set a field", [](TDataSet& S) { S.FieldByName("Name")->SetAsString("ALPHA"); }, {"RecordChanged(Name)"}},
      {"Post",
       [](TDataSet& S) { S.Post(); },
       {"UpdateData", "CheckBrowseMode", "BeforePost", "EditingChanged", "DataSetChanged", "AfterPost"}},
      {"Edit", [](TDataSet& S) { S.Edit(); }, {"BeforeEdit", "EditingChanged", "RecordChanged(nil)", "AfterEdit"}},
      {"Cancel",
       [](TDataSet& S) { S.Cancel(); },
       {"CheckBrowseMode", "BeforeCancel", "EditingChanged", "DataSetChanged", "AfterCancel"}},
      {"Append",
       [](TDataSet& S) { S.Append(); },
       {"CheckBrowseMode", "BeforeInsert", "BeforeScroll", "EditingChanged", "DataSetChanged", "AfterInsert",
        "AfterScroll"}},
      {"fill and move on: the move posts",
       [](TDataSet& S) {
         // Prior starts with its own CheckBrowseMode and UpdateData, finds the unsaved record and
         // posts it. Post then sends its full list, beginning with UpdateData and CheckBrowseMode
         // again, which is why both appear twice. The scroll events come only after AfterPost, so
         // a post that raises would stop the move before it.
         S.FieldByName("ID")->SetAsInteger(6);
         S.FieldByName("Name")->SetAsString("zeta");
         S.Prior();
       },
       {"RecordChanged(ID)", "RecordChanged(Name)", "CheckBrowseMode", "UpdateData", "UpdateData", "CheckBrowseMode",
        "BeforePost", "EditingChanged", "DataSetChanged", "AfterPost", "BeforeScroll", "DataSetScrolled(-1)",
        "AfterScroll"}},
      {"Insert",
       [](TDataSet& S) { S.Insert(); },
       {"CheckBrowseMode", "BeforeInsert", "BeforeScroll", "EditingChanged", "DataSetChanged", "AfterInsert",
        "AfterScroll"}},
      {"Delete while inserting cancels",
       [](TDataSet& S) { S.Delete(); },
       {"CheckBrowseMode", "BeforeCancel", "EditingChanged", "DataSetChanged", "AfterCancel"}},
      {"Delete",
       [](TDataSet& S) { S.Delete(); },
       {"CheckBrowseMode", "BeforeDelete", "BeforeScroll", "DataSetChanged", "AfterDelete", "AfterScroll"}},
      {"Refresh", [](TDataSet& S) { S.Refresh(); }, {"CheckBrowseMode", "DataSetChanged"}},
      {"a new display label", [](TDataSet& S) { S.FieldByName("Name")->SetDisplayLabel("Title"); }, {"LayoutChanged"}},
      {"FocusControl", [](TDataSet& S) { S.FieldByName("Name")->FocusControl(); }, {"FocusControl(Name)"}},
      {"Edit then Close",
       [](TDataSet& S) {
         // Closing during an edit drops it: neither the cancel nor the post events appear, and the
         // links hear EditingChanged only after ActiveChanged.
         S.Edit();
         S.Close();
       },
       {"BeforeEdit", "EditingChanged", "RecordChanged(nil)", "AfterEdit", "BeforeClose", "ActiveChanged",
        "EditingChanged", "AfterClose"}},
      {"Close again does nothing", [](TDataSet& S) { S.Close(); }, {}},
  };
  for (const TStep& Step : Steps) {
    SCOPED_TRACE(Step.Action);
    Step.Do(*Set);
    // Taking the log here also empties it for the next step, so no step sees the notices of
    // another.
    EXPECT_EQ(Take(), Step.Expected);
  }
}

TEST_P(DataSetBehaviour, TheSourceTurnsItsLinksOnAndOff) {
  Set->Open();
  // Drops the notices of opening. LogEvents is not called in this test, so the log holds link
  // notices only and Edit shows up without BeforeEdit.
  Take();
  EXPECT_TRUE(Link->Active());
  Source->SetEnabled(false);
  // To its links, a disabled source looks like a closed set, though the set itself stays open and
  // can still move.
  EXPECT_EQ(Take(), TLog{"ActiveChanged"});
  EXPECT_FALSE(Link->Active());
  Set->Next();
  EXPECT_EQ(Take(), TLog{}) << "a disabled source passes nothing on";
  Source->SetEnabled(true);
  Set->Edit();
  // Covers two actions: ActiveChanged comes from enabling the source, the other two from Edit.
  EXPECT_EQ(Take(), (TLog{"ActiveChanged", "EditingChanged", "RecordChanged(nil)"}));
  EXPECT_TRUE(Link->Editing());
  Link->SetReadOnly(true);
  EXPECT_EQ(Take(), TLog{"EditingChanged"}) << "a read-only link is never editing";
  EXPECT_FALSE(Link->Editing());
  Set->Cancel();
  Link->SetReadOnly(false);
  Take();
  std::vector<std::string> Changes;
  // From here the source's own handlers are watched instead of the link's log.
  Source->SetOnStateChange(TNotifyEvent([&](TObject*) { Changes.push_back("state"); }));
  Source->SetOnDataChange(
      TDataChangeEvent([&](TObject*, TField* F) { Changes.push_back(F ? F->FieldName() : "nil"); }));
  Source->SetAutoEdit(false);
  EXPECT_FALSE(Link->Edit()) << "without AutoEdit the link does not start editing";
  Source->SetAutoEdit(true);
  // With AutoEdit on, the link itself puts the set into edit mode, which is what lets the field be
  // set on the next line.
  EXPECT_TRUE(Link->Edit());
  Set->FieldByName("Amount")->SetAsFloat(9);
  // Starting the edit gives the state change and then a data change with no field; setting Amount
  // gives one that names it. The refused Edit with AutoEdit off left no entry.
  EXPECT_EQ(Changes, (std::vector<std::string>{"state", "nil", "Amount"}));
  // Detaching happens while Changes still exists: the handlers refer to that local, and the source
  // itself lives on until TearDown.
  Source->SetDataSet(nullptr);
  EXPECT_FALSE(Link->Active());
  EXPECT_EQ(Source->State(), dsInactive);
}

TEST_P(DataSetBehaviour, EveryEditPathWritesWhatItShould) {
  Set->Open();
  // Edit and post: the change is stored.
  Set->MoveBy(1);
  Set->Edit();
  EXPECT_EQ(Set->State(), dsEdit);
  Set->FieldByName("Name")->SetAsString("BETA");
  Set->FieldByName("Amount")->Clear();
  EXPECT_TRUE(Set->Modified());
  Set->Post();
  EXPECT_EQ(Set->State(), dsBrowse);
  EXPECT_EQ(Name(), "BETA");
  EXPECT_TRUE(Set->FieldByName("Amount")->IsNull());
  // Edit and cancel: the stored values come back.
  Set->Edit();
  Set->FieldByName("Name")->SetAsString("lost");
  Set->Cancel();
  EXPECT_EQ(Name(), "BETA");
  // Neither posting nor cancelling moved the cursor from the second record.
  EXPECT_EQ(Set->RecNo(), 2);
  // Insert at the first record: the new one is current, then first.
  Set->First();
  Set->Insert();
  EXPECT_EQ(Set->State(), dsInsert);
  EXPECT_TRUE(Set->FieldByName("Name")->IsNull()) << "a new record starts empty";
  Set->FieldByName("ID")->SetAsInteger(0);
  Set->FieldByName("Name")->SetAsString("zero");
  Set->Post();
  EXPECT_EQ(Name(), "zero");
  EXPECT_EQ(Set->RecNo(), 1);
  EXPECT_EQ(Set->RecordCount(), 6);
  // Append: the new record goes last; cancelled first, then posted.
  Set->MoveBy(2);
  Set->Append();
  // An appended record counts as the end of the set at once, so Eof is true before anything is
  // typed or posted.
  EXPECT_TRUE(Set->Eof());
  EXPECT_FALSE(Set->Bof());
  Set->Cancel();
  // Cancel returns to the record that was current before Append, here the third, not to the last
  // one.
  EXPECT_EQ(Set->RecNo(), 3);
  EXPECT_FALSE(Set->Eof()) << "cancelling an append puts the flags back";
  Set->Append();
  // Text is converted to the field's own type when it is set, so ID and Amount can be filled from
  // strings.
  Set->FieldByName("ID")->SetAsString("9");
  Set->FieldByName("Name")->SetAsString("omega");
  Set->FieldByName("Amount")->SetAsString("9.25");
  Set->Post();
  EXPECT_EQ(Set->RecNo(), 7);
  EXPECT_EQ(Set->RecordCount(), 7);
  EXPECT_DOUBLE_EQ(Set->FieldByName("Amount")->AsFloat(), 9.25);
  // Delete in the middle stands on the next record, at the end on the new last.
  Set->SetRecNo(3);
  EXPECT_EQ(Name(), "BETA");
  Set->Delete();
  // The order was zero, alpha, BETA, gamma, delta, epsilon, omega. With BETA gone from place 3,
  // gamma moves up into it and the record number stays 3.
  EXPECT_EQ(Name(), "gamma");
  EXPECT_EQ(Set->RecNo(), 3);
  Set->Last();
  Set->Delete();
  EXPECT_EQ(Name(), "epsilon");
  EXPECT_EQ(Set->RecNo(), 5);
  EXPECT_EQ(Set->RecordCount(), 5);
  // What was posted is there after the set is opened again.
  Reopen();
  std::vector<std::string> Names;
  // Eof turns true only when Next fails to move from the last record, so the loop body still runs
  // for that one. Testing Eof before the first read also covers an empty set.
  for (; !Set->Eof(); Set->Next()) Names.push_back(Name());
  EXPECT_EQ(Names, (std::vector<std::string>{"zero", "alpha", "gamma", "delta", "epsilon"}));
  // Deleting every record leaves an empty set; Edit on it inserts.
  Set->First();
  while (!Set->IsEmpty()) Set->Delete();
  // An empty set is at both ends at once and has record number 0. Moving in it is harmless and
  // returns 0, but Delete raises.
  EXPECT_TRUE(Set->Bof());
  EXPECT_TRUE(Set->Eof());
  EXPECT_EQ(Set->RecNo(), 0);
  EXPECT_EQ(Set->RecordCount(), 0);
  EXPECT_EQ(Set->MoveBy(1), 0);
  EXPECT_THROW(Set->Delete(), EDatabaseError);
  Set->Edit();
  EXPECT_EQ(Set->State(), dsInsert);
  Set->Cancel();
  EXPECT_TRUE(Set->IsEmpty());
}

TEST_P(DataSetBehaviour, AFailedPostKeepsTheEditAndTheTypedValues) {
  Set->Open();
  Set->Append();
  Set->FieldByName("ID")->SetAsInteger(7);
  Set->FieldByName("Amount")->SetAsFloat(7.5);
  // Name is required (NOT NULL in the table).
  EXPECT_THROW(Set->Post(), EDatabaseError);
  // The failed post must leave the set in insert mode with the typed values, so that only the
  // missing Name has to be filled in before posting again.
  EXPECT_EQ(Set->State(), dsInsert);
  EXPECT_EQ(Set->FieldByName("ID")->AsInteger(), 7);
  EXPECT_DOUBLE_EQ(Set->FieldByName("Amount")->AsFloat(), 7.5);
  Set->FieldByName("Name")->SetAsString("eta");
  Set->Post();
  EXPECT_EQ(Set->State(), dsBrowse);
  EXPECT_EQ(Name(), "eta");
  EXPECT_EQ(Set->RecordCount(), 6);
  // An edit that fails the same way keeps the edit, and nothing stored changes.
  Set->First();
  Set->Edit();
  Set->FieldByName("Name")->Clear();
  Set->FieldByName("Amount")->SetAsFloat(100);
  EXPECT_THROW(Set->Post(), EDatabaseError);
  EXPECT_EQ(Set->State(), dsEdit);
  EXPECT_DOUBLE_EQ(Set->FieldByName("Amount")->AsFloat(), 100);
  Set->Cancel();
  EXPECT_EQ(Name(), "alpha");
  // The 100 typed above never reached the stored record: Cancel brings back 1.5.
  EXPECT_DOUBLE_EQ(Set->FieldByName("Amount")->AsFloat(), 1.5);
}

TEST_P(DataSetBehaviour, MisuseRaisesClearErrors) {
  // Gives the text of the database error that Fn raises, or a marker when it raises none, so both
  // outcomes can be compared as strings. An exception of another type passes through and fails the
  // test.
  auto Message = [](const std::function<void()>& Fn) {
    try {
      Fn();
    } catch (const EDatabaseError& E) {
      return E.Message();
    }
    return std::string("(no error)");
  };
  EXPECT_EQ(Message([&] { Set->Next(); }), "Cannot perform this operation on a closed data set (Items)");
  Set->Open();
  EXPECT_EQ(Message([&] { Set->Post(); }), "Data set Items is not in edit or insert mode");
  EXPECT_EQ(Message([&] { Set->FieldByName("Nope"); }), "Field 'Nope' not found in Items");
  // FindField answers an unknown name with null, where FieldByName raises.
  EXPECT_EQ(Set->FindField("Nope"), nullptr);
  EXPECT_EQ(Message([&] { Set->FieldByName("Name")->SetAsString("x"); }),
            "Cannot change field 'Name': data set Items is not in edit or insert mode");
  // Edit mode has to come first, or the lines below would get the error about the mode rather than
  // the one about the value. Bad text is refused as it is set, without waiting for Post.
  Set->Edit();
  EXPECT_EQ(Message([&] { Set->FieldByName("ID")->SetAsString("twelve"); }),
            "'twelve' is not a valid integer value for field 'ID'");
  EXPECT_EQ(Message([&] { Set->FieldByName("Amount")->SetAsString("1,5x"); }),
            "'1,5x' is not a valid float value for field 'Amount'");
  Set->Cancel();
  Set->SetReadOnly(true);
  EXPECT_FALSE(Set->CanModify());
  EXPECT_EQ(Message([&] { Set->Edit(); }), "Cannot modify a read-only data set (Items)");
  EXPECT_EQ(Message([&] { Set->Append(); }), "Cannot modify a read-only data set (Items)");
  EXPECT_EQ(Message([&] { Set->Delete(); }), "Cannot modify a read-only data set (Items)");
  // Each refused call must fail before it changes the state or the records.
  EXPECT_EQ(Set->State(), dsBrowse);
  EXPECT_EQ(Set->RecordCount(), 5);
}

// SQLite keeps NaN as NULL and the typed value would be lost: no float
// field takes NaN or an infinity, as text or as a number.
TEST_P(DataSetBehaviour, FloatFieldsRefuseNaNAndInfinities) {
  Set->Open();
  Set->Edit();
  TField* Amount = Set->FieldByName("Amount");
  // A known good value, which every refused one below must leave in place.
  Amount->SetAsFloat(2.5);
  const double Inf = std::numeric_limits<double>::infinity();
  struct TCase {
    std::function<void()> Set;
    const char* Message;
  };
  // The message quotes text without its outer blanks but in the letter case typed, so " nan "
  // gives 'nan'. Values set as numbers are quoted in capitals, as 'NAN', 'INF' and '-INF'.
  const TCase Cases[] = {
      {[&] { Amount->SetAsString("NAN"); }, "'NAN' is not a valid float value for field 'Amount'"},
      {[&] { Amount->SetAsString(" nan "); }, "'nan' is not a valid float value for field 'Amount'"},
      {[&] { Amount->SetAsString("INF"); }, "'INF' is not a valid float value for field 'Amount'"},
      {[&] { Amount->SetAsString("-inf"); }, "'-inf' is not a valid float value for field 'Amount'"},
      {[&] { Amount->SetAsFloat(std::nan("")); }, "'NAN' is not a valid float value for field 'Amount'"},
      {[&] { Amount->SetAsFloat(Inf); }, "'INF' is not a valid float value for field 'Amount'"},
      {[&] { Amount->SetAsFloat(-Inf); }, "'-INF' is not a valid float value for field 'Amount'"},
  };
  for (const TCase& C : Cases) {
    SCOPED_TRACE(C.Message);
    // Set anew for each case, so a value wrongly accepted shows as the marker and not as the
    // message of the case before.
    std::string Error = "(no error)";
    try {
      C.Set();
    } catch (const EDatabaseError& E) {
      Error = E.Message();
    }
    EXPECT_EQ(Error, C.Message);
    EXPECT_DOUBLE_EQ(Amount->AsFloat(), 2.5) << "the value before stays";
  }
  Set->Post();
  EXPECT_DOUBLE_EQ(Set->FieldByName("Amount")->AsFloat(), 2.5);
}

// Locate finds the first record in the set's order; text compares as
// asked, other fields by value; a miss leaves the cursor where it was.
TEST_P(DataSetBehaviour, LocateFindsTheFirstMatchAsAsked) {
  Set->Open();
  const struct {
    int ID;
    const char* Name;
    TDataValue Amount;
  } Extra[] = {{6, "Alphabet", 7.5}, {7, "ALPHA", 1.5}, {8, "zeta", TDataValue{}}};
  // The five sample records have IDs 1 to 5, so these land at places 6 to 8 and ID equals record
  // number throughout. The checks below rely on that when they compare both with the one expected
  // ID.
  for (const auto& R : Extra) {
    Set->Append();
    Set->FieldByName("ID")->SetAsInteger(R.ID);
    Set->FieldByName("Name")->SetAsString(R.Name);
    // A null amount is simply left unset, as reading a double out of a null value would throw.
    // That makes record 8 the only one with no amount.
    if (!IsNullValue(R.Amount)) Set->FieldByName("Amount")->SetAsFloat(std::get<double>(R.Amount));
    Set->Post();
  }
  const TLocateOptions None, Case{loCaseInsensitive}, Part{loPartialKey}, Both{loCaseInsensitive, loPartialKey};
  struct TCase {
    const char* What;
    const char* Fields;
    std::vector<TDataValue> Values;
    TLocateOptions Options;
    int ID; // 0: not found
  };
  // The added names are near misses on purpose. "alpha" without letter case fits records 1 and 7,
  // so 1 must win; "ALPHAB" as a partial key fits "Alphabet" only when case is ignored; and Amount
  // 1.5 is in records 1 and 7, so the two-field key must use the name as well to reach 7.
  const std::vector<TCase> Cases = {
      {"exact text", "Name", {std::string("gamma")}, None, 3},
      {"letter case counts", "name", {std::string("GAMMA")}, None, 0},
      {"letter case ignored", "Name", {std::string("GAMMA")}, Case, 3},
      {"the first of two that match", "Name", {std::string("alpha")}, Case, 1},
      {"only whole values without partial", "Name", {std::string("alp")}, None, 0},
      {"partial: the first that starts so", "Name", {std::string("alp")}, Part, 1},
      {"partial minds letter case", "Name", {std::string("ALPHAB")}, Part, 0},
      {"partial, letter case ignored", "Name", {std::string("ALPHAB")}, Both, 6},
      {"a key longer than the text", "Name", {std::string("deltas")}, Both, 0},
      {"two fields", "Name; Amount", {std::string("ALPHA"), 1.5}, None, 7},
      {"a null matches a null only", "Amount", {TDataValue{}}, None, 8},
      {"values are converted", "Amount", {std::string("4.5")}, None, 4},
      {"options leave numbers whole", "ID", {std::int64_t{5}}, Both, 5},
      {"no such value", "Name", {std::string("omega")}, Both, 0},
  };
  for (const TCase& C : Cases) {
    SCOPED_TRACE(C.What);
    // Each search starts from record 2. Finding record 1 proves that the search begins at the top
    // and not at the cursor, and a miss must leave the set on 2.
    Set->SetRecNo(2);
    const bool Found = Set->Locate(C.Fields, C.Values, C.Options);
    EXPECT_EQ(Found, C.ID != 0);
    EXPECT_EQ(Set->FieldByName("ID")->AsInteger(), C.ID != 0 ? C.ID : 2);
    EXPECT_EQ(Set->RecNo(), C.ID != 0 ? C.ID : 2) << "the record number follows";
    // Unlike First and Last, a found record at either end does not set its flag: the hits on
    // record 1 and on record 8 both leave Bof and Eof false.
    EXPECT_FALSE(Set->Bof());
    EXPECT_FALSE(Set->Eof());
  }
  // The last case was a miss, so the set still stands on record 2 and Next must reach 3.
  Set->Next();
  EXPECT_EQ(Set->FieldByName("ID")->AsInteger(), 3) << "the walk goes on from where it stands";
}

TEST_P(DataSetBehaviour, LocateMovesAsFirstDoesAndOnlyWhenFound) {
  Set->Open();
  Set->Last();
  LogEvents(*Set, Log);
  Take();
  EXPECT_TRUE(Set->Locate("Name", {std::string("beta")}, {}));
  EXPECT_EQ(Take(), (TLog{"CheckBrowseMode", "BeforeScroll", "DataSetChanged", "AfterScroll"}));
  EXPECT_FALSE(Set->Locate("Name", {std::string("omega")}, {}));
  // BeforeScroll is sent before the outcome is known, so a miss sends it with no AfterScroll to
  // follow. A handler cannot count on the two coming in pairs.
  EXPECT_EQ(Take(), (TLog{"CheckBrowseMode", "BeforeScroll"}));
  EXPECT_EQ(Name(), "beta");
  Set->Edit();
  Set->FieldByName("Name")->SetAsString("BETA");
  Log.clear();
  EXPECT_TRUE(Set->Locate("Name", {std::string("delta")}, {})) << "a pending edit is posted first";
  EXPECT_EQ(Set->State(), dsBrowse);
  // Letter case counts here, so finding "BETA" shows that the edit was stored by the earlier
  // Locate and not dropped.
  EXPECT_TRUE(Set->Locate("Name", {std::string("BETA")}, {}));
  EXPECT_EQ(Set->RecNo(), 2);
}

TEST_P(DataSetBehaviour, LookupReadsTheFirstMatchWithoutMoving) {
  Set->Open();
  Set->SetRecNo(2);
  LogEvents(*Set, Log);
  Take();
  // The values come back in the order of the names asked for, each in its field's own type: a
  // 64-bit integer for ID and a double for Amount. A lookup that finds nothing returns an empty
  // vector.
  EXPECT_EQ(Set->Lookup("Name", {std::string("delta")}, "ID;Amount"), (std::vector<TDataValue>{std::int64_t{4}, 4.5}));
  EXPECT_EQ(Set->Lookup("ID", {std::string("5")}, "Name"), (std::vector<TDataValue>{std::string("epsilon")}));
  EXPECT_TRUE(Set->Lookup("Name", {std::string("DELTA")}, "ID").empty()) << "letter case counts";
  EXPECT_TRUE(Set->Lookup("Name", {std::string("del")}, "ID").empty()) << "whole values only";
  // One CheckBrowseMode for each of the four calls, found or not, and nothing that would make a
  // linked control redraw.
  EXPECT_EQ(Take(), (TLog{"CheckBrowseMode", "CheckBrowseMode", "CheckBrowseMode", "CheckBrowseMode"})) << "no scroll";
  EXPECT_EQ(Set->RecNo(), 2);
  EXPECT_EQ(Name(), "beta");
  // Moving on checks that the search left no trace in the set's real position either: from beta
  // the next record must be gamma.
  Set->Next();
  EXPECT_EQ(Name(), "gamma");
}

TEST_P(DataSetBehaviour, LocateAndLookupRefuseWhatTheyCannotSearch) {
  auto Raises = [](const std::function<void()>& Do) {
    try {
      Do();
    } catch (const EDatabaseError& E) {
      return E.Message();
    }
    return std::string("(no error)");
  };
  // Where only the marker is ruled out, any database error will do; the exact text is fixed just
  // for the two messages spelled out below.
  EXPECT_NE(Raises([&] { Set->Locate("Name", {std::string("beta")}, {}); }), "(no error)") << "inactive";
  Set->Open();
  Set->SetRecNo(3);
  EXPECT_NE(Raises([&] { Set->Locate("Nope", {std::string("beta")}, {}); }), "(no error)");
  // The number of values must match the number of fields named: two names with one value raise
  // instead of searching on the first field alone.
  EXPECT_EQ(Raises([&] { Set->Locate("ID;Name", {std::int64_t{1}}, {}); }), "2 key fields but 1 values");
  EXPECT_EQ(Raises([&] { Set->Lookup("ID", {std::int64_t{1}}, ""); }), "No field names given");
  // A key that cannot be turned into the field's type raises; it does not count as a search that
  // found nothing.
  EXPECT_NE(Raises([&] { Set->Locate("ID", {std::string("x")}, {}); }), "(no error)") << "not a number";
  EXPECT_EQ(Set->RecNo(), 3);
}

// The kind's name becomes part of each test's name, so a failure shows which set it came from.
// GoogleTest needs these names to be unique and made of letters, digits and underscores, which a
// new kind's name must respect.
INSTANTIATE_TEST_SUITE_P(EverySet, DataSetBehaviour,
                         ::testing::Values(TSetKind::Memory, TSetKind::SQLite, TSetKind::Postgres),
                         [](const auto& Info) { return std::string(KindName(Info.param)); });

} // namespace
} // namespace zelmar_test
