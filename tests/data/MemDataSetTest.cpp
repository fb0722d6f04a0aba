// What only the in-memory set does: the Sequenced switch, records kept
// over Close, field definitions only while closed.
#include "DataTestSupport.h"

namespace zelmar_test {
namespace {

TEST(MemDataSet, UnsequencedItCannotTellNumbersButMovesTheSame) {
  TTempDir Dir;
  auto Set = MakeSampleSet(TSetKind::Memory, Dir);
  auto* Mem = static_cast<TMemDataSet*>(Set.get());
  Mem->SetSequenced(false);
  Mem->Open();
  EXPECT_FALSE(Mem->IsSequenced());
  EXPECT_EQ(Mem->RecNo(), -1);
  EXPECT_EQ(Mem->RecordCount(), -1);
  EXPECT_EQ(Mem->MoveBy(3), 3);
  EXPECT_EQ(Mem->FieldByName("Name")->AsString(), "delta");
  EXPECT_EQ(Mem->MoveBy(5), 1);
  EXPECT_TRUE(Mem->Eof());
  EXPECT_THROW(Mem->SetRecNo(2), EDatabaseError);
  // The switch while open tells the links the set changed.
  TDataSource Source(nullptr);
  Source.SetDataSet(Mem);
  TLog Log;
  TLogLink Link(Log);
  Link.SetDataSource(&Source);
  Log.clear();
  Mem->SetSequenced(true);
  EXPECT_EQ(Log, TLog{"DataSetChanged"});
  EXPECT_EQ(Mem->RecNo(), 5);
  EXPECT_EQ(Mem->RecordCount(), 5);
}

TEST(MemDataSet, RecordsOutliveCloseAndDefinitionsWaitForIt) {
  TMemDataSet Set(nullptr);
  EXPECT_THROW(Set.Open(), EDatabaseError) << "no fields";
  Set.AddFieldDef("When", ftDateTime);
  Set.AddFieldDef("Done", ftBoolean);
  Set.Open();
  EXPECT_THROW(Set.AddFieldDef("Late", ftString), EDatabaseError);
  Set.Append();
  Set.FieldByName("When")->SetAsString("2026-12-24 10:30:00");
  Set.FieldByName("Done")->SetAsString("true");
  Set.Post();
  Set.Close();
  Set.Open();
  EXPECT_EQ(Set.RecordCount(), 1);
  EXPECT_EQ(Set.FieldByName("When")->AsString(), "2026-12-24 10:30:00");
  EXPECT_TRUE(Set.FieldByName("Done")->AsBoolean());
  Set.EmptyDataSet();
  EXPECT_TRUE(Set.IsEmpty());
  Set.Close();
  Set.ClearFieldDefs();
  Set.AddFieldDef("Other", ftString);
  Set.Open();
  EXPECT_TRUE(Set.IsEmpty()) << "new definitions start an empty set";
}

} // namespace
} // namespace zelmar_test

namespace zelmar_test {
namespace {

// A link that frees another link (a control going away) from its notice.
class TFreeingLink : public TLogLink {
public:
  TFreeingLink(TLog& Log, std::unique_ptr<TDataLink>& Victim) : TLogLink(Log), FVictim(Victim) {}

protected:
  void DataSetChanged() override {
    TLogLink::DataSetChanged();
    FVictim.reset();
  }

private:
  std::unique_ptr<TDataLink>& FVictim;
};

TEST(DataLifetime, LinksSourcesAndSetsMayGoInAnyOrder) {
  TTempDir Dir;
  TLog Log;
  auto Set = MakeSampleSet(TSetKind::Memory, Dir);
  auto Source = std::make_unique<TDataSource>(nullptr);
  Source->SetDataSet(Set.get());
  std::unique_ptr<TDataLink> Second;
  TFreeingLink First(Log, Second);
  First.SetDataSource(Source.get());
  Second = std::make_unique<TLogLink>(Log);
  Second->SetDataSource(Source.get());
  Set->Open();
  Log.clear();
  Set->Last();
  EXPECT_EQ(Second, nullptr);
  EXPECT_EQ(Log, (TLog{"CheckBrowseMode", "CheckBrowseMode", "DataSetChanged"}))
      << "the freed link hears nothing after it went";
  // The set goes first: the source turns inactive and forgets it.
  Log.clear();
  Set.reset();
  EXPECT_EQ(Source->GetDataSet(), nullptr);
  EXPECT_FALSE(First.Active());
  EXPECT_EQ(Log, TLog{"ActiveChanged"});
  // The source goes while its link lives on.
  Source.reset();
  EXPECT_EQ(First.DataSource(), nullptr);
}

} // namespace
} // namespace zelmar_test

namespace zelmar_test {
namespace {

// Frees the set at the first notice it hears once armed.
class TFreeSetLink : public TDataLink {
public:
  explicit TFreeSetLink(std::unique_ptr<TDataSet>& Set) : FSet(Set) {}
  bool Armed = false;
  int Heard = 0;

protected:
  void ActiveChanged() override { Hit(); }
  void CheckBrowseMode() override { Hit(); }
  void DataSetChanged() override { Hit(); }
  void DataSetScrolled(int) override { Hit(); }
  void EditingChanged() override { Hit(); }
  void RecordChanged(TField*) override { Hit(); }
  void UpdateData() override { Hit(); }

private:
  void Hit() {
    if (!Armed) return;
    Armed = false;
    ++Heard;
    FSet.reset();
  }
  std::unique_ptr<TDataSet>& FSet;
};

// Each action, with the set freed by the first notice of it, or by its
// last event: nothing touches the set afterwards (the sanitizer build
// tells), and the link and source are left inactive.
TEST(DataLifetime, AHandlerMayFreeTheSetInTheMiddleOfAnyAction) {
  struct TCase {
    const char* Action;
    std::function<void(TDataSet&)> Prepare;
    std::function<void(TDataSet&)> Do;
  };
  auto None = [](TDataSet&) {};
  auto Editing = [](TDataSet& S) {
    S.Edit();
    S.FieldByName("Name")->SetAsString("changed");
  };
  const std::vector<TCase> Cases = {
      {"First", None, [](TDataSet& S) { S.First(); }},
      {"Last", None, [](TDataSet& S) { S.Last(); }},
      {"Next", None, [](TDataSet& S) { S.Next(); }},
      {"Edit", None, [](TDataSet& S) { S.Edit(); }},
      {"Insert", None, [](TDataSet& S) { S.Insert(); }},
      {"Append", None, [](TDataSet& S) { S.Append(); }},
      {"Post", Editing, [](TDataSet& S) { S.Post(); }},
      {"Cancel", Editing, [](TDataSet& S) { S.Cancel(); }},
      {"Next while editing", Editing, [](TDataSet& S) { S.Next(); }},
      {"Delete", None, [](TDataSet& S) { S.Delete(); }},
      {"Refresh", None, [](TDataSet& S) { S.Refresh(); }},
      {"Close", None, [](TDataSet& S) { S.Close(); }},
      {"set a field", [](TDataSet& S) { S.Edit(); }, [](TDataSet& S) { S.FieldByName("Name")->SetAsString("x"); }},
  };
  TTempDir Dir;
  for (const TCase& C : Cases)
    for (bool ByEvent : {false, true}) {
      SCOPED_TRACE(std::string(C.Action) + (ByEvent ? " (by the last event)" : " (by a notice)"));
      std::unique_ptr<TDataSet> Set = MakeSampleSet(TSetKind::Memory, Dir);
      TDataSource Source(nullptr);
      Source.SetDataSet(Set.get());
      TFreeSetLink Link(Set);
      Link.SetDataSource(&Source);
      Set->Open();
      Set->Next();
      C.Prepare(*Set);
      const auto Setters = {&TDataSet::SetAfterScroll, &TDataSet::SetAfterEdit,  &TDataSet::SetAfterPost,
                            &TDataSet::SetAfterCancel, &TDataSet::SetAfterClose, &TDataSet::SetAfterInsert};
      if (ByEvent) {
        auto Free = TDataSetNotifyEvent([&Set](TDataSet*) { Set.reset(); });
        for (auto Setter : Setters) (Set.get()->*Setter)(Free);
      } else {
        Link.Armed = true;
      }
      C.Do(*Set);
      // A set that outlived the action must not free itself while it goes.
      if (Set)
        for (auto Setter : Setters) (Set.get()->*Setter)(nullptr);
      if (!ByEvent || Set == nullptr) {
        EXPECT_EQ(Set, nullptr);
        EXPECT_EQ(Source.GetDataSet(), nullptr);
        EXPECT_FALSE(Link.Active());
      }
    }
}

} // namespace
} // namespace zelmar_test
