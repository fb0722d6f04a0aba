#pragma once
// TDataSource and TDataLink: the two steps between a data set and the
// controls that show it. A data set tells each of its sources; a source
// tells each of its links, and keeps a state of its own (the set's, or
// inactive while the source is disabled). A link turns the notices into
// virtual calls that controls and the navigator override:
//
//   deUpdateState  ActiveChanged when the source turns active or inactive,
//                  then EditingChanged when editing starts or ends
//   deDataSetChange DataSetChanged       deDataSetScroll DataSetScrolled(D)
//   deLayoutChange  LayoutChanged        deRecordChange  RecordChanged(nil)
//   deFieldChange   RecordChanged(field) deUpdateRecord  UpdateData
//   deCheckBrowseMode CheckBrowseMode    deFocusControl  FocusControl
//
// Only an active source passes notices on. A link that is writing the
// record (UpdateData) hears no RecordChanged of its own writes. The
// defaults chain as in the classic library: DataSetScrolled and
// LayoutChanged call DataSetChanged, which calls RecordChanged(nil).

#include "platform/core/Component.h"
#include "platform/core/Delegate.h"
#include "platform/data/DataSet.h"
#include "platform/data/DataTypes.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

class TDataSet;
class TDataLink;
class TField;

using TDataChangeEvent = TEvent<"TDataChangeEvent", void(TObject*, TField*)>;

class TDataSource : public TComponent {
public:
  static const TClassInfo& ClassInfo();
  const TClassInfo& ClassType() const override { return ClassInfo(); }

  explicit TDataSource(TComponent* AOwner);
  ~TDataSource() override;

  TDataSet* GetDataSet() const { return FDataSet; }
  void SetDataSet(TDataSet* Value);
  bool GetEnabled() const { return FEnabled; }
  void SetEnabled(bool Value);
  bool GetAutoEdit() const { return FAutoEdit; }
  void SetAutoEdit(bool Value) { FAutoEdit = Value; }
  TDataSetState State() const { return FState; }

  // Puts the set into edit state when AutoEdit allows and it is browsing.
  void Edit();

  const TNotifyEvent& GetOnStateChange() const { return FOnStateChange; }
  void SetOnStateChange(const TNotifyEvent& Value) { FOnStateChange = Value; }
  const TDataChangeEvent& GetOnDataChange() const { return FOnDataChange; }
  void SetOnDataChange(const TDataChangeEvent& Value) { FOnDataChange = Value; }
  const TNotifyEvent& GetOnUpdateData() const { return FOnUpdateData; }
  void SetOnUpdateData(const TNotifyEvent& Value) { FOnUpdateData = Value; }

protected:
  void Notification(TComponent* AComponent, TOperation Operation) override;

private:
  friend class TDataSet;
  friend class TDataLink;

  void DataEvent(TDataEvent Event, std::intptr_t Info);
  void NotifyLinks(TDataEvent Event, std::intptr_t Info);
  void UpdateState();
  void SetState(TDataSetState Value);
  void AddLink(TDataLink* Link);
  void RemoveLink(TDataLink* Link);
  // The set goes away: forget it without notices to it.
  void DataSetDestroyed();

  TDataSet* FDataSet = nullptr;
  bool FEnabled = true;
  bool FAutoEdit = true;
  TDataSetState FState = dsInactive;
  std::vector<TDataLink*> FDataLinks;
  // Expires with the source, which a link's handler may free.
  std::shared_ptr<int> FAlive = std::make_shared<int>(0);
  TNotifyEvent FOnStateChange;
  TDataChangeEvent FOnDataChange;
  TNotifyEvent FOnUpdateData;
};

class TDataLink {
public:
  TDataLink() = default;
  TDataLink(const TDataLink&) = delete;
  TDataLink& operator=(const TDataLink&) = delete;
  virtual ~TDataLink();

  TDataSource* DataSource() const { return FDataSource; }
  void SetDataSource(TDataSource* Value);
  TDataSet* DataSet() const;
  bool Active() const { return FActive; }
  bool Editing() const { return FEditing; }
  // A read-only link never edits: Edit refuses and Editing stays False.
  bool ReadOnly() const { return FReadOnly; }
  void SetReadOnly(bool Value);

  // Asks the source to edit (AutoEdit permitting); the result is Editing.
  bool Edit();
  // Calls UpdateData, with this link's RecordChanged notices held back.
  void UpdateRecord();

protected:
  virtual void ActiveChanged() {}
  virtual void CheckBrowseMode() {}
  virtual void DataSetChanged() { RecordChanged(nullptr); }
  virtual void DataSetScrolled(int Distance) {
    (void)Distance;
    DataSetChanged();
  }
  virtual void EditingChanged() {}
  // A link whose control edits *Field focuses it and sets *Field to nullptr,
  // so that no other link does.
  virtual void FocusControl(TField** Field) { (void)Field; }
  virtual void LayoutChanged() { DataSetChanged(); }
  virtual void RecordChanged(TField* Field) { (void)Field; }
  virtual void UpdateData() {}

private:
  friend class TDataSource;

  void DataEvent(TDataEvent Event, std::intptr_t Info);
  void UpdateState();
  void SetActive(bool Value);
  void SetEditing(bool Value);

  TDataSource* FDataSource = nullptr;
  bool FActive = false;
  bool FEditing = false;
  bool FReadOnly = false;
  bool FUpdating = false;
};

template <>
struct Published<TDataSource> {
  using T = TDataSource;
  static constexpr auto Props = std::tuple{Prop<&T::GetAutoEdit, &T::SetAutoEdit>("AutoEdit", true),
                                           Prop<&T::GetDataSet, &T::SetDataSet>("DataSet"),
                                           Prop<&T::GetEnabled, &T::SetEnabled>("Enabled", true),
                                           Prop<&T::GetOnStateChange, &T::SetOnStateChange>("OnStateChange"),
                                           Prop<&T::GetOnDataChange, &T::SetOnDataChange>("OnDataChange"),
                                           Prop<&T::GetOnUpdateData, &T::SetOnUpdateData>("OnUpdateData")};
};

} // namespace platform
