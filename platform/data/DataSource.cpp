/*
 * Carries the notices of a data set to the links, and after them to the source's own events. A
 * notice enters at TDataSource::DataEvent, NotifyLinks hands it to the links, and
 * TDataLink::DataEvent turns it into a virtual call. State goes its own way: a change of set, of
 * Enabled or of the set's state ends in SetState, and the links then read the source's state to
 * work out Active and Editing. Source and link hold plain pointers to each other, so attaching and
 * detaching must update both sides. Handlers may free links or the source in the middle of a
 * notice, so members are touched only after a check.
 */
#include "platform/data/DataSource.h"

#include "platform/core/ScopedValue.h"
#include "platform/data/DataSet.h"

#include <algorithm>

namespace platform {

namespace {

template <class T>
bool Contains(const std::vector<T*>& List, const T* Item) {
  // Compares addresses only and never follows Item, so it may be asked about a link that has been
  // freed.
  return std::find(List.begin(), List.end(), Item) != List.end();
}

} // namespace

const TClassInfo& TDataSource::ClassInfo() { return ClassInfoOf<TDataSource, TComponent>("TDataSource"); }

TDataSource::TDataSource(TComponent* AOwner) : TComponent(AOwner) {}

// Destroying comes first so that SetState stops before the user's events. The links still hear the
// source turn inactive, and are then detached from a copy of the list, because each
// SetDataSource(nullptr) erases its link from FDataLinks.
TDataSource::~TDataSource() {
  Destroying();
  SetDataSet(nullptr);
  // The links keep nothing of a source that is gone.
  for (TDataLink* Link : std::vector<TDataLink*>(FDataLinks)) Link->SetDataSource(nullptr);
}

void TDataSource::SetDataSet(TDataSet* Value) {
  if (Value == FDataSet) return;
  if (FDataSet) {
    auto& Sources = FDataSet->FDataSources;
    Sources.erase(std::remove(Sources.begin(), Sources.end(), this), Sources.end());
    FDataSet->RemoveFreeNotification(this);
  }
  FDataSet = Value;
  if (FDataSet) {
    FDataSet->FDataSources.push_back(this);
    FDataSet->FreeNotification(this);
  }
  // Comes last because it can run handlers, which must find the pointer, the set's list and the
  // free notification already in agreement.
  UpdateState();
}

void TDataSource::DataSetDestroyed() {
  FDataSet = nullptr;
  UpdateState();
}

void TDataSource::Notification(TComponent* AComponent, TOperation Operation) {
  TComponent::Notification(AComponent, Operation);
  // Reached through the FreeNotification that SetDataSet asked for; it clears the pointer before
  // the state is worked out again.
  if (Operation == opRemove && AComponent == FDataSet) DataSetDestroyed();
}

void TDataSource::SetEnabled(bool Value) {
  if (Value == FEnabled) return;
  FEnabled = Value;
  UpdateState();
}

void TDataSource::Edit() {
  // FState is dsBrowse only while the source is enabled and has a set, so FDataSet needs no null
  // check here.
  if (FAutoEdit && FState == dsBrowse) FDataSet->Edit();
}

void TDataSource::UpdateState() { SetState(FEnabled && FDataSet ? FDataSet->State() : dsInactive); }

void TDataSource::SetState(TDataSetState Value) {
  if (Value == FState) return;
  const TDataSetState Prior = FState;
  // Stored before the links are told, since they answer deUpdateState by reading State().
  FState = Value;
  const std::weak_ptr<int> Alive = FAlive;
  NotifyLinks(deUpdateState, 0);
  if (Alive.expired() || ComponentState().Contains(csDestroying)) return;
  if (FOnStateChange) FOnStateChange(this);
  if (Alive.expired()) return;
  // Leaving the inactive state brings new data into view, so going from dsInactive to dsBrowse
  // raises OnStateChange and then OnDataChange with no field.
  if (Prior == dsInactive && FOnDataChange) FOnDataChange(this, nullptr);
}

void TDataSource::DataEvent(TDataEvent Event, std::intptr_t Info) {
  // Must come before the inactive test below, or an inactive source would never learn that its set
  // has opened.
  if (Event == deUpdateState) {
    UpdateState();
    return;
  }
  if (FState == dsInactive) return;
  const std::weak_ptr<int> Alive = FAlive;
  NotifyLinks(Event, Info);
  if (Alive.expired()) return;
  switch (Event) {
  case deFieldChange:
    if (FOnDataChange) FOnDataChange(this, reinterpret_cast<TField*>(Info));
    break;
  case deRecordChange:
  case deDataSetChange:
  case deDataSetScroll:
  case deLayoutChange:
    if (FOnDataChange) FOnDataChange(this, nullptr);
    break;
  case deUpdateRecord:
    if (FOnUpdateData) FOnUpdateData(this);
    break;
  // Other notices, such as deCheckBrowseMode and deFocusControl, concern the links alone and raise
  // no event.
  default: break;
  }
}

void TDataSource::NotifyLinks(TDataEvent Event, std::intptr_t Info) {
  // A link's handler may free other links (a control goes away).
  const std::vector<TDataLink*> Links = FDataLinks;
  const std::weak_ptr<int> Alive = FAlive;
  for (TDataLink* Link : Links) {
    if (Alive.expired()) return;
    // The copy keeps the loop valid while handlers change FDataLinks, and this test skips links
    // removed since. A link added meanwhile waits for the next notice. The Alive test has to come
    // first, as FDataLinks dies with the source.
    if (Contains(FDataLinks, Link)) Link->DataEvent(Event, Info);
  }
}

void TDataSource::AddLink(TDataLink* Link) { FDataLinks.push_back(Link); }

void TDataSource::RemoveLink(TDataLink* Link) {
  FDataLinks.erase(std::remove(FDataLinks.begin(), FDataLinks.end(), Link), FDataLinks.end());
}

// Only leaves the list. UpdateState would be no use here, since virtual calls no longer reach the
// derived class.
TDataLink::~TDataLink() {
  if (FDataSource) FDataSource->RemoveLink(this);
}

TDataSet* TDataLink::DataSet() const { return FDataSource ? FDataSource->GetDataSet() : nullptr; }

void TDataLink::SetDataSource(TDataSource* Value) {
  if (Value == FDataSource) return;
  if (FDataSource) FDataSource->RemoveLink(this);
  FDataSource = Value;
  if (FDataSource) FDataSource->AddLink(this);
  UpdateState();
}

void TDataLink::SetReadOnly(bool Value) {
  if (Value == FReadOnly) return;
  FReadOnly = Value;
  UpdateState();
}

bool TDataLink::Edit() {
  if (!FReadOnly && FDataSource) FDataSource->Edit();
  // FEditing is not set here but by UpdateState, when the state notice reaches this link. A link
  // that is already editing therefore returns true although the source had nothing to do.
  return FEditing;
}

void TDataLink::UpdateRecord() {
  // While FUpdating is true, DataEvent drops field and record changes. A deDataSetChange still
  // gets through, and by default ends in RecordChanged(nullptr).
  TScopedValue Busy(FUpdating, true);
  UpdateData();
}

void TDataLink::UpdateState() {
  // An inactive source is never in an edit mode, so Editing implies Active once both lines have
  // run. When a set closes during an edit, ActiveChanged still sees Editing as true.
  SetActive(FDataSource && FDataSource->State() != dsInactive);
  SetEditing(FDataSource && IsEditMode(FDataSource->State()) && !FReadOnly);
}

void TDataLink::SetActive(bool Value) {
  if (Value == FActive) return;
  // The flag changes before the virtual call, so an override that asks Active() gets the new
  // answer.
  FActive = Value;
  ActiveChanged();
}

void TDataLink::SetEditing(bool Value) {
  if (Value == FEditing) return;
  FEditing = Value;
  EditingChanged();
}

void TDataLink::DataEvent(TDataEvent Event, std::intptr_t Info) {
  switch (Event) {
  case deFieldChange:
  case deRecordChange:
    if (!FUpdating) RecordChanged(reinterpret_cast<TField*>(Info));
    break;
  case deDataSetChange: DataSetChanged(); break;
  case deDataSetScroll: DataSetScrolled(static_cast<int>(Info)); break;
  case deLayoutChange: LayoutChanged(); break;
  case deUpdateRecord: UpdateRecord(); break;
  case deUpdateState: UpdateState(); break;
  case deCheckBrowseMode: CheckBrowseMode(); break;
  // Info is the address of the caller's field pointer, not the field itself, which lets a link
  // clear it for the links after it.
  case deFocusControl: FocusControl(reinterpret_cast<TField**>(Info)); break;
  }
}

} // namespace platform
