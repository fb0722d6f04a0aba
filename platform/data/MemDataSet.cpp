/*
 * Keeps the records in one vector and the cursor as an index into it, -1 when there is no current
 * record. The navigation methods move that index; posting and deleting change the vector and leave
 * the index on the record to show next. A record holds its values in the order of the field
 * definitions, so changing the definitions drops the records.
 */
#include "platform/data/MemDataSet.h"

#include <algorithm>

namespace platform {

const TClassInfo& TMemDataSet::ClassInfo() { return ClassInfoOf<TMemDataSet, TDataSet>("TMemDataSet"); }

TMemDataSet::TMemDataSet(TComponent* AOwner) : TDataSet(AOwner) {}

TMemDataSet::~TMemDataSet() { CloseForDestruction(); }

void TMemDataSet::AddFieldDef(const std::string& FieldName, TFieldType DataType, bool Required) {
  CheckInactive();
  FFieldDefs.push_back({FieldName, DataType, Required});
  FRecords.clear();
}

void TMemDataSet::ClearFieldDefs() {
  CheckInactive();
  FFieldDefs.clear();
  FRecords.clear();
}

void TMemDataSet::EmptyDataSet() {
  // Comes while the records still exist: posting an edit writes to FRecords[FCurrent], which would
  // be out of bounds afterwards.
  if (GetActive()) CheckBrowseMode();
  FRecords.clear();
  FCurrent = -1;
  if (GetActive()) Refresh();
}

void TMemDataSet::SetSequenced(bool Value) {
  if (Value == FSequenced) return;
  FSequenced = Value;
  if (GetActive()) DataEvent(deDataSetChange, 0);
}

void TMemDataSet::InternalOpen() {
  if (FFieldDefs.empty()) DatabaseError("Data set " + GetName() + " has no fields");
  for (const TFieldDef& Def : FFieldDefs) AddField(Def.Name, Def.DataType)->SetRequired(Def.Required);
  FCurrent = -1;
}

void TMemDataSet::InternalClose() { FCurrent = -1; }

bool TMemDataSet::InternalFirst() {
  FCurrent = FRecords.empty() ? -1 : 0;
  return FCurrent >= 0;
}

bool TMemDataSet::InternalLast() {
  FCurrent = static_cast<int>(FRecords.size()) - 1;
  return FCurrent >= 0;
}

int TMemDataSet::InternalMoveBy(int Distance) {
  // Needs at least one record, since clamp requires an upper bound not below the lower one. From
  // index 2 of 5 records, a distance of 10 stops at index 4 and returns 2.
  const long long Target = std::clamp<long long>(static_cast<long long>(FCurrent) + Distance, 0,
                                                 static_cast<long long>(FRecords.size()) - 1);
  const int Moved = static_cast<int>(Target - FCurrent);
  FCurrent = static_cast<int>(Target);
  return Moved;
}

void TMemDataSet::InternalGetRecord(std::vector<TDataValue>& Values) { Values = FRecords[FCurrent]; }

bool TMemDataSet::InternalPost(TPostKind Kind, const std::vector<TDataValue>& Values, const std::vector<bool>&) {
  switch (Kind) {
  case pkEdit: FRecords[FCurrent] = Values; break;
  case pkInsert:
    // In an empty set the index is -1 and the record goes in at 0; otherwise it goes in before the
    // current one.
    FCurrent = std::max(FCurrent, 0);
    FRecords.insert(FRecords.begin() + FCurrent, Values);
    break;
  case pkAppend:
    FRecords.push_back(Values);
    FCurrent = static_cast<int>(FRecords.size()) - 1;
    break;
  }
  return true;
}

bool TMemDataSet::InternalDelete() {
  FRecords.erase(FRecords.begin() + FCurrent);
  // The record after the deleted one has slid into its index. Deleting the last one steps back, to
  // -1 when none remain.
  FCurrent = std::min(FCurrent, static_cast<int>(FRecords.size()) - 1);
  return FCurrent >= 0;
}

bool TMemDataSet::InternalRefresh() {
  FCurrent = std::min(std::max(FCurrent, 0), static_cast<int>(FRecords.size()) - 1);
  return FCurrent >= 0;
}

} // namespace platform
