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
