#include "platform/data/DataSet.h"

#include "platform/core/SysUtils.h"
#include "platform/data/DataSource.h"

#include <algorithm>
#include <cstdint>

namespace platform {

const TClassInfo& TDataSet::ClassInfo() { return ClassInfoOf<TDataSet, TComponent>("TDataSet"); }

TDataSet::TDataSet(TComponent* AOwner) : TComponent(AOwner) {}

TDataSet::~TDataSet() {
  // The concrete class has closed the set; its sources only forget it.
  for (TDataSource* Source : std::vector<TDataSource*>(FDataSources)) Source->DataSetDestroyed();
}

void TDataSet::CloseForDestruction() {
  try {
    Close();
  } catch (...) {
    // A handler that throws while the set goes away cannot keep it alive.
  }
}

void TDataSet::CheckActive() const {
  if (!GetActive())
    DatabaseError("Cannot perform this operation on a closed data set" +
                  (GetName().empty() ? std::string() : " (" + GetName() + ")"));
}

void TDataSet::CheckInactive() const {
  if (GetActive())
    DatabaseError("Cannot perform this operation on an open data set" +
                  (GetName().empty() ? std::string() : " (" + GetName() + ")"));
}

void TDataSet::CheckCanModify() const {
  if (!CanModify())
    DatabaseError("Cannot modify a read-only data set" + (GetName().empty() ? std::string() : " (" + GetName() + ")"));
}

void TDataSet::SetActive(bool Value) {
  if (ComponentState().Contains(csLoading)) {
    FStreamedActive = Value;
    return;
  }
  if (Value == GetActive()) return;
  if (Value)
    DoOpen();
  else
    DoClose();
}

void TDataSet::Loaded() {
  TComponent::Loaded();
  if (FStreamedActive) Open();
}

void TDataSet::DoOpen() {
  Raise(FBeforeOpen, this);
  try {
    InternalOpen();
    FHasRecord = InternalFirst();
  } catch (...) {
    FFields.clear();
    try {
      InternalClose();
    } catch (...) {
      // The open failure is the one to report.
    }
    throw;
  }
  FBof = true;
  FEof = !FHasRecord;
  FModified = false;
  LoadBuffer();
  SetState(dsBrowse);
  Raise(FAfterOpen, this);
  Raise(FAfterScroll, this);
}

void TDataSet::DoClose() {
  Raise(FBeforeClose, this);
  InternalClose();
  FHasRecord = false;
  FBof = FEof = true;
  FModified = false;
  std::fill(FBuffer.begin(), FBuffer.end(), TDataValue{});
  SetState(dsInactive);
  // The links have let go of the fields by now.
  FFields.clear();
  FBuffer.clear();
  FChanged.clear();
  Raise(FAfterClose, this);
}

TField* TDataSet::AddField(const std::string& FieldName, TFieldType DataType) {
  if (FindField(FieldName)) DatabaseError("Duplicate field name '" + FieldName + "'");
  FFields.push_back(std::make_unique<TField>(this, FieldName, DataType, static_cast<int>(FFields.size())));
  FBuffer.assign(FFields.size(), TDataValue{});
  FChanged.assign(FFields.size(), false);
  return FFields.back().get();
}

TField* TDataSet::Fields(int Index) const {
  if (Index < 0 || Index >= FieldCount()) DatabaseError("Field index out of range: " + IntToStr(Index));
  return FFields[Index].get();
}

TField* TDataSet::FindField(std::string_view FieldName) const {
  for (const auto& F : FFields)
    if (SameText(F->FieldName(), FieldName)) return F.get();
  return nullptr;
}

TField* TDataSet::FieldByName(std::string_view FieldName) const {
  TField* F = FindField(FieldName);
  if (!F)
    DatabaseError("Field '" + std::string(FieldName) + "' not found" +
                  (GetName().empty() ? std::string() : " in " + GetName()));
  return F;
}

void TDataSet::LoadBuffer() {
  FChanged.assign(FFields.size(), false);
  if (FHasRecord)
    InternalGetRecord(FBuffer);
  else
    FBuffer.assign(FFields.size(), TDataValue{});
  FBuffer.resize(FFields.size());
}

void TDataSet::SetState(TDataSetState Value) {
  if (Value == FState) return;
  FState = Value;
  DataEvent(deUpdateState, 0);
}

void TDataSet::DataEvent(TDataEvent Event, std::intptr_t Info) {
  // A handler may free a source; each is asked only while still attached.
  const std::vector<TDataSource*> Sources = FDataSources;
  for (TDataSource* Source : Sources)
    if (std::find(FDataSources.begin(), FDataSources.end(), Source) != FDataSources.end())
      Source->DataEvent(Event, Info);
}

void TDataSet::SetFieldValue(TField& Field, TDataValue Value) {
  FBuffer[Field.Index()] = std::move(Value);
  FChanged[Field.Index()] = true;
  FModified = true;
  DataEvent(deFieldChange, reinterpret_cast<std::intptr_t>(&Field));
}

void TDataSet::UpdateRecord() {
  if (!IsEditMode(FState)) DatabaseError("Data set " + GetName() + " is not in edit or insert mode");
  DataEvent(deUpdateRecord, 0);
}

void TDataSet::CheckBrowseMode() {
  CheckActive();
  DataEvent(deCheckBrowseMode, 0);
  if (!IsEditMode(FState)) return;
  UpdateRecord();
  if (FModified)
    Post();
  else
    Cancel();
}

void TDataSet::First() {
  CheckBrowseMode();
  Raise(FBeforeScroll, this);
  FHasRecord = InternalFirst();
  FBof = true;
  FEof = !FHasRecord;
  LoadBuffer();
  DataEvent(deDataSetChange, 0);
  Raise(FAfterScroll, this);
}

void TDataSet::Last() {
  CheckBrowseMode();
  Raise(FBeforeScroll, this);
  FHasRecord = InternalLast();
  FEof = true;
  FBof = !FHasRecord;
  LoadBuffer();
  DataEvent(deDataSetChange, 0);
  Raise(FAfterScroll, this);
}

int TDataSet::MoveBy(int Distance) {
  CheckBrowseMode();
  if (Distance == 0 || (Distance > 0 && FEof) || (Distance < 0 && FBof)) return 0;
  Raise(FBeforeScroll, this);
  FBof = FEof = false;
  const int Moved = FHasRecord ? InternalMoveBy(Distance) : 0;
  if (Moved != Distance) (Distance > 0 ? FEof : FBof) = true;
  LoadBuffer();
  DataEvent(deDataSetScroll, Moved);
  Raise(FAfterScroll, this);
  return Moved;
}

int TDataSet::RecNo() const {
  if (!GetActive() || !IsSequenced()) return -1;
  return FHasRecord ? InternalRecNo() : 0;
}

void TDataSet::SetRecNo(int Value) {
  CheckActive();
  if (!IsSequenced()) DatabaseError("Data set " + GetName() + " cannot tell record numbers");
  CheckBrowseMode();
  const long long Distance = static_cast<long long>(Value) - RecNo();
  MoveBy(static_cast<int>(std::clamp<long long>(Distance, INT32_MIN, INT32_MAX)));
}

int TDataSet::RecordCount() const {
  if (!GetActive() || !IsSequenced()) return -1;
  return FHasRecord ? InternalRecordCount() : 0;
}

void TDataSet::Edit() {
  if (IsEditMode(FState)) return;
  CheckActive();
  if (!FHasRecord) {
    Insert();
    return;
  }
  CheckCanModify();
  Raise(FBeforeEdit, this);
  FPostKind = pkEdit;
  FModified = false;
  std::fill(FChanged.begin(), FChanged.end(), false);
  SetState(dsEdit);
  DataEvent(deRecordChange, 0);
  Raise(FAfterEdit, this);
}

void TDataSet::BeginInsert(TPostKind Kind) {
  CheckBrowseMode();
  CheckCanModify();
  Raise(FBeforeInsert, this);
  Raise(FBeforeScroll, this);
  FPostKind = Kind;
  FSavedBof = FBof;
  FSavedEof = FEof;
  if (Kind == pkAppend) {
    FBof = false;
    FEof = true;
  }
  FModified = false;
  FBuffer.assign(FFields.size(), TDataValue{});
  FChanged.assign(FFields.size(), false);
  SetState(dsInsert);
  DataEvent(deDataSetChange, 0);
  Raise(FAfterInsert, this);
  Raise(FAfterScroll, this);
}

void TDataSet::CheckRequiredFields() const {
  for (const auto& F : FFields)
    if (F->Required() && !F->ReadOnly() && IsNullValue(FBuffer[F->Index()]))
      DatabaseError("Field '" + F->DisplayLabel() + "' must have a value");
}

void TDataSet::Post() {
  if (!IsEditMode(FState)) DatabaseError("Data set " + GetName() + " is not in edit or insert mode");
  UpdateRecord();
  DataEvent(deCheckBrowseMode, 0);
  Raise(FBeforePost, this);
  CheckRequiredFields();
  const int RecNoBefore = IsSequenced() && FHasRecord ? InternalRecNo() : 0;
  InternalPost(FPostKind, FBuffer, FChanged);
  // A new record, or an edited one that moved (its key changed), no longer
  // stands where the flags were set.
  const bool Moved = FState == dsInsert || (IsSequenced() && InternalRecNo() != RecNoBefore);
  FHasRecord = true;
  FModified = false;
  if (Moved) FBof = FEof = false;
  LoadBuffer();
  SetState(dsBrowse);
  DataEvent(deDataSetChange, 0);
  Raise(FAfterPost, this);
}

void TDataSet::Cancel() {
  if (!IsEditMode(FState)) return;
  DataEvent(deCheckBrowseMode, 0);
  Raise(FBeforeCancel, this);
  if (FState == dsInsert) {
    FBof = FSavedBof;
    FEof = FSavedEof;
  }
  FModified = false;
  LoadBuffer();
  SetState(dsBrowse);
  DataEvent(deDataSetChange, 0);
  Raise(FAfterCancel, this);
}

void TDataSet::Delete() {
  CheckActive();
  if (FState == dsInsert) {
    Cancel();
    return;
  }
  if (!FHasRecord) DatabaseError("Cannot perform this operation on an empty data set");
  CheckCanModify();
  DataEvent(deCheckBrowseMode, 0);
  Raise(FBeforeDelete, this);
  Raise(FBeforeScroll, this);
  FHasRecord = InternalDelete();
  FModified = false;
  ClearFlags();
  LoadBuffer();
  SetState(dsBrowse);
  DataEvent(deDataSetChange, 0);
  Raise(FAfterDelete, this);
  Raise(FAfterScroll, this);
}

void TDataSet::Refresh() {
  CheckBrowseMode();
  FHasRecord = InternalRefresh();
  ClearFlags();
  LoadBuffer();
  DataEvent(deDataSetChange, 0);
}

} // namespace platform
