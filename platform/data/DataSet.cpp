/*
 * Runs each cursor action as a fixed sequence around one Internal* hook: settle a pending edit
 * where needed, raise the Before events, call the hook, update flags and buffer, notify the data
 * sources, raise the After events. FHasRecord keeps what the cursor hooks report and decides
 * whether LoadBuffer fetches a record or blanks the buffer. Flags and buffer are brought up to
 * date before the matching notice goes out, so that links read the new record. FFields, FBuffer
 * and FChanged run parallel, indexed by TField::Index.
 */
#include "platform/data/DataSet.h"

#include "platform/core/SysUtils.h"
#include "platform/data/DataSource.h"

#include <algorithm>
#include <cstdint>

namespace platform {
namespace {

// The set's name for a message, when it has one.
std::string NamedIn(const TDataSet& Set) { return Set.GetName().empty() ? std::string() : " (" + Set.GetName() + ")"; }

} // namespace

const TClassInfo& TDataSet::ClassInfo() { return ClassInfoOf<TDataSet, TComponent>("TDataSet"); }

TDataSet::TDataSet(TComponent* AOwner) : TComponent(AOwner) {}

// Loops over a copy of the list, so a source that removes itself during the call does not upset
// the iteration.
TDataSet::~TDataSet() {
  // The concrete class has closed the set; its sources only forget it.
  for (TDataSource* Source : std::vector<TDataSource*>(FDataSources)) Source->DataSetDestroyed();
}

// Closing needs the descendant's InternalClose, which can no longer be reached once ~TDataSet
// runs.
void TDataSet::CloseForDestruction() {
  try {
    Close();
  } catch (...) {
    // A handler that throws while the set goes away cannot keep it alive.
  }
}

void TDataSet::CheckActive() const {
  if (!GetActive()) DatabaseError("Cannot perform this operation on a closed data set" + NamedIn(*this));
}

void TDataSet::CheckInactive() const {
  if (GetActive()) DatabaseError("Cannot perform this operation on an open data set" + NamedIn(*this));
}

void TDataSet::CheckCanModify() const {
  if (CanModify()) return;
  // The hook is asked only when the set is open and its own ReadOnly flag is off; otherwise one of
  // those two already explains the refusal.
  const std::string Reason = GetActive() && !FReadOnly ? InternalReadOnlyReason() : std::string();
  DatabaseError("Cannot modify a read-only data set" + NamedIn(*this) + (Reason.empty() ? "" : ": " + Reason));
}

void TDataSet::SetActive(bool Value) {
  // While the component loads, the value is only remembered; Loaded opens the set once its other
  // properties have been read.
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
  // Goes first because Open passes through SetActive, which would merely record the value again if
  // csLoading were still set.
  TComponent::Loaded();
  if (FStreamedActive) Open();
}

void TDataSet::DoOpen() {
  const std::weak_ptr<int> Alive = FAlive;
  Raise(FBeforeOpen, this);
  if (Alive.expired()) return;
  try {
    InternalOpen();
    FHasRecord = InternalFirst();
  } catch (...) {
    // InternalOpen may have added some fields before it failed. They are dropped and the
    // descendant gets a chance to release what it opened; the state is still dsInactive, as
    // SetState comes later.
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
  if (Alive.expired()) return;
  Raise(FAfterOpen, this);
  if (Alive.expired()) return;
  Raise(FAfterScroll, this);
}

void TDataSet::DoClose() {
  const std::weak_ptr<int> Alive = FAlive;
  Raise(FBeforeClose, this);
  if (Alive.expired()) return;
  InternalClose();
  FHasRecord = false;
  FBof = FEof = true;
  FModified = false;
  // Blanked but not shortened: the fields still exist while SetState notifies the links, and their
  // indexes must stay valid until then.
  std::fill(FBuffer.begin(), FBuffer.end(), TDataValue{});
  SetState(dsInactive);
  if (Alive.expired()) return;
  // The links have let go of the fields by now.
  FFields.clear();
  FBuffer.clear();
  FChanged.clear();
  Raise(FAfterClose, this);
}

TField* TDataSet::AddField(const std::string& FieldName, TFieldType DataType) {
  if (FindField(FieldName)) DatabaseError("Duplicate field name '" + FieldName + "'");
  // The index is the count before the push, so the first field gets 0. Both parallel vectors are
  // then rebuilt at the new size, which discards any values they held.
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
  // Keeps one entry per field even if the hook changed the vector's length.
  FBuffer.resize(FFields.size());
}

void TDataSet::SetState(TDataSetState Value) {
  // No notice goes out when the state stays the same, so callers send deDataSetChange separately
  // for changed records.
  if (Value == FState) return;
  FState = Value;
  DataEvent(deUpdateState, 0);
}

// Info depends on the event: the field's address for deFieldChange, the distance moved for
// deDataSetScroll, and 0 for the other events sent here.
void TDataSet::DataEvent(TDataEvent Event, std::intptr_t Info) {
  // A handler may free a source; each is asked only while still attached.
  const std::vector<TDataSource*> Sources = FDataSources;
  const std::weak_ptr<int> Alive = FAlive;
  for (TDataSource* Source : Sources) {
    if (Alive.expired()) return;
    if (std::find(FDataSources.begin(), FDataSources.end(), Source) != FDataSources.end())
      Source->DataEvent(Event, Info);
  }
}

// Nothing is compared, so setting a field to the value it already has still marks it changed and
// the record modified.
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
  const std::weak_ptr<int> Alive = FAlive;
  CheckActive();
  DataEvent(deCheckBrowseMode, 0);
  if (Alive.expired()) return;
  if (!IsEditMode(FState)) return;
  // Must come before the FModified test: links may hand over typed text only now, and deciding
  // earlier would cancel a record that has changes. If Post throws, the exception also stops the
  // move or refresh that called this.
  UpdateRecord();
  if (Alive.expired()) return;
  if (FModified)
    Post();
  else
    Cancel();
}

void TDataSet::First() {
  const std::weak_ptr<int> Alive = FAlive;
  CheckBrowseMode();
  if (Alive.expired()) return;
  Raise(FBeforeScroll, this);
  if (Alive.expired()) return;
  FHasRecord = InternalFirst();
  FBof = true;
  FEof = !FHasRecord;
  LoadBuffer();
  DataEvent(deDataSetChange, 0);
  if (Alive.expired()) return;
  Raise(FAfterScroll, this);
}

void TDataSet::Last() {
  const std::weak_ptr<int> Alive = FAlive;
  CheckBrowseMode();
  if (Alive.expired()) return;
  Raise(FBeforeScroll, this);
  if (Alive.expired()) return;
  FHasRecord = InternalLast();
  FEof = true;
  FBof = !FHasRecord;
  LoadBuffer();
  DataEvent(deDataSetChange, 0);
  if (Alive.expired()) return;
  Raise(FAfterScroll, this);
}

int TDataSet::MoveBy(int Distance) {
  const std::weak_ptr<int> Alive = FAlive;
  CheckBrowseMode();
  if (Alive.expired()) return 0;
  // Tested after CheckBrowseMode, so even MoveBy(0) posts or cancels a pending edit.
  if (Distance == 0 || (Distance > 0 && FEof) || (Distance < 0 && FBof)) return 0;
  Raise(FBeforeScroll, this);
  if (Alive.expired()) return 0;
  // Kept so that a hook that throws leaves the flags as they were before the move.
  const bool Bof = FBof, Eof = FEof;
  FBof = FEof = false;
  int Moved = 0;
  try {
    Moved = FHasRecord ? InternalMoveBy(Distance) : 0;
  } catch (...) {
    // A read that failed (a server gone) moved nothing.
    FBof = Bof;
    FEof = Eof;
    throw;
  }
  // A short move means the end was hit: MoveBy(5) from record 3 of 5 moves 2 and sets FEof.
  // MoveBy(2) lands on the same record with FEof still clear.
  if (Moved != Distance) (Distance > 0 ? FEof : FBof) = true;
  LoadBuffer();
  DataEvent(deDataSetScroll, Moved);
  if (Alive.expired()) return Moved;
  Raise(FAfterScroll, this);
  if (Alive.expired()) return Moved;
  return Moved;
}

int TDataSet::RecNo() const {
  if (!GetActive() || !IsSequenced()) return -1;
  return FHasRecord ? InternalRecNo() : 0;
}

void TDataSet::SetRecNo(int Value) {
  const std::weak_ptr<int> Alive = FAlive;
  CheckActive();
  if (!IsSequenced()) DatabaseError("Data set " + GetName() + " cannot tell record numbers");
  // Comes before the distance is worked out, since posting an edit can change the current record's
  // number.
  CheckBrowseMode();
  if (Alive.expired()) return;
  // Computed in long long because the difference can overflow int, then clamped to what MoveBy
  // takes. From record 4, a Value of 10 asks for a move of 6; a Value past the end stops on the
  // last record with Eof set.
  const long long Distance = static_cast<long long>(Value) - RecNo();
  MoveBy(static_cast<int>(std::clamp<long long>(Distance, INT32_MIN, INT32_MAX)));
}

int TDataSet::RecordCount() const {
  if (!GetActive() || !IsSequenced()) return -1;
  return FHasRecord ? InternalRecordCount() : 0;
}

void TDataSet::Edit() {
  const std::weak_ptr<int> Alive = FAlive;
  if (IsEditMode(FState)) return;
  CheckActive();
  // With no record to change, editing an empty set starts an insert instead, with the insert
  // events.
  if (!FHasRecord) {
    Insert();
    return;
  }
  CheckCanModify();
  Raise(FBeforeEdit, this);
  if (Alive.expired()) return;
  FPostKind = pkEdit;
  FModified = false;
  // The buffer already holds the current record; only the change marks are reset, so that
  // InternalPost sees just the fields set during this edit.
  std::fill(FChanged.begin(), FChanged.end(), false);
  SetState(dsEdit);
  if (Alive.expired()) return;
  DataEvent(deRecordChange, 0);
  if (Alive.expired()) return;
  Raise(FAfterEdit, this);
}

void TDataSet::BeginInsert(TPostKind Kind) {
  const std::weak_ptr<int> Alive = FAlive;
  CheckBrowseMode();
  if (Alive.expired()) return;
  CheckCanModify();
  Raise(FBeforeInsert, this);
  if (Alive.expired()) return;
  Raise(FBeforeScroll, this);
  if (Alive.expired()) return;
  FPostKind = Kind;
  // Cancel puts these back. FHasRecord and the descendant's cursor are left alone, so the old
  // record can simply be loaded again.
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
  if (Alive.expired()) return;
  DataEvent(deDataSetChange, 0);
  if (Alive.expired()) return;
  Raise(FAfterInsert, this);
  if (Alive.expired()) return;
  Raise(FAfterScroll, this);
}

// Reports the first offending field only. A required field that is read-only passes even when
// null.
void TDataSet::CheckRequiredFields() const {
  for (const auto& F : FFields)
    if (F->Required() && !F->ReadOnly() && IsNullValue(FBuffer[F->Index()]))
      DatabaseError("Field '" + F->DisplayLabel() + "' must have a value");
}

void TDataSet::Post() {
  const std::weak_ptr<int> Alive = FAlive;
  if (!IsEditMode(FState)) DatabaseError("Data set " + GetName() + " is not in edit or insert mode");
  // Brings the controls' values into the buffer first, so that BeforePost and the required-field
  // check see them.
  UpdateRecord();
  if (Alive.expired()) return;
  DataEvent(deCheckBrowseMode, 0);
  if (Alive.expired()) return;
  Raise(FBeforePost, this);
  if (Alive.expired()) return;
  // Runs after BeforePost, which lets a handler fill in missing values.
  CheckRequiredFields();
  // Emptied before the hook, which may set a new warning through Warn.
  FLastWarning.clear();
  const int RecNoBefore = IsSequenced() && FHasRecord ? InternalRecNo() : 0;
  // The state, the flags and the buffer are touched only after this returns, so a throw keeps the
  // edit and its typed values.
  const bool HasRecord = InternalPost(FPostKind, FBuffer, FChanged);
  // A new record, or an edited one that moved (its key changed), no longer
  // stands where the flags were set.
  const bool Moved = FState == dsInsert || (IsSequenced() && InternalRecNo() != RecNoBefore);
  FHasRecord = HasRecord;
  FModified = false;
  // An appended record had Eof set while it was being typed; once posted it is an ordinary current
  // record and both flags are false.
  if (Moved) ClearFlags();
  LoadBuffer();
  SetState(dsBrowse);
  if (Alive.expired()) return;
  DataEvent(deDataSetChange, 0);
  if (Alive.expired()) return;
  Raise(FAfterPost, this);
  if (Alive.expired()) return;
  RaiseWarning();
}

void TDataSet::RaiseWarning() {
  if (!FLastWarning.empty() && FOnWarning) FOnWarning(this, FLastWarning);
}

void TDataSet::Cancel() {
  const std::weak_ptr<int> Alive = FAlive;
  if (!IsEditMode(FState)) return;
  DataEvent(deCheckBrowseMode, 0);
  if (Alive.expired()) return;
  Raise(FBeforeCancel, this);
  if (Alive.expired()) return;
  // Only an insert can have altered the flags. Append on the first record turns Bof true, Eof
  // false into false, true; this restores the first pair.
  if (FState == dsInsert) {
    FBof = FSavedBof;
    FEof = FSavedEof;
  }
  FModified = false;
  // Reads the stored record over the typed values, or blanks the buffer when the set is empty.
  LoadBuffer();
  SetState(dsBrowse);
  if (Alive.expired()) return;
  DataEvent(deDataSetChange, 0);
  if (Alive.expired()) return;
  Raise(FAfterCancel, this);
}

void TDataSet::Delete() {
  const std::weak_ptr<int> Alive = FAlive;
  CheckActive();
  // The new record has not been stored yet, so dropping it is enough; the Cancel events are
  // raised, not the Delete ones.
  if (FState == dsInsert) {
    Cancel();
    return;
  }
  if (!FHasRecord) DatabaseError("Cannot perform this operation on an empty data set");
  CheckCanModify();
  DataEvent(deCheckBrowseMode, 0);
  if (Alive.expired()) return;
  Raise(FBeforeDelete, this);
  if (Alive.expired()) return;
  Raise(FBeforeScroll, this);
  if (Alive.expired()) return;
  FLastWarning.clear();
  FHasRecord = InternalDelete();
  FModified = false;
  // Deleting the last of three records leaves the second current with both flags clear; deleting
  // the only record sets both.
  ClearFlags();
  LoadBuffer();
  SetState(dsBrowse);
  if (Alive.expired()) return;
  DataEvent(deDataSetChange, 0);
  if (Alive.expired()) return;
  Raise(FAfterDelete, this);
  if (Alive.expired()) return;
  Raise(FAfterScroll, this);
  if (Alive.expired()) return;
  RaiseWarning();
}

// Raises no event of its own, though settling a pending edit first can raise those of Post or
// Cancel. Nothing touches the set after the final notice, so no further FAlive check is needed.
void TDataSet::Refresh() {
  const std::weak_ptr<int> Alive = FAlive;
  CheckBrowseMode();
  if (Alive.expired()) return;
  FHasRecord = InternalRefresh();
  ClearFlags();
  LoadBuffer();
  DataEvent(deDataSetChange, 0);
}

} // namespace platform
