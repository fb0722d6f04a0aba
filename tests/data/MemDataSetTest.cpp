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
