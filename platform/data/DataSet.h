#pragma once
// TDataSet: a cursor over records, with the classic state machine
// (inactive, browse, edit, insert) and the notices that data sources pass
// on to their links. Descendants supply the records through the Internal*
// hooks; this class keeps the state, the beginning/end flags, the current
// record's buffer and the order of events and notices.
//
// Actions, their events and the notices every link receives, in order
// ([CheckBrowseMode] is sent first by every move, Insert and Refresh):
//
//   Open      BeforeOpen, [ActiveChanged], AfterOpen, AfterScroll
//   Close     BeforeClose, [ActiveChanged, EditingChanged if editing], AfterClose
//   First     BeforeScroll, [DataSetChanged], AfterScroll         (Bof set)
//   Last      BeforeScroll, [DataSetChanged], AfterScroll         (Eof set)
//   MoveBy(D) BeforeScroll, [DataSetScrolled(moved)], AfterScroll
//             Bof and Eof clear; the one in the direction of D is set when
//             fewer than |D| records were left. Nothing more happens when D
//             is 0 or points past a flag that is already set.
//   Edit      BeforeEdit, [EditingChanged, RecordChanged(nil)], AfterEdit
//   Insert    BeforeInsert, BeforeScroll, [EditingChanged, DataSetChanged],
//             AfterInsert, AfterScroll; Append also sets Eof and clears Bof
//   field set [RecordChanged(field)]
//   Post      [UpdateData, CheckBrowseMode], BeforePost, [EditingChanged,
//             DataSetChanged], AfterPost
//   Cancel    [CheckBrowseMode], BeforeCancel, [EditingChanged,
//             DataSetChanged], AfterCancel
//   Delete    [CheckBrowseMode], BeforeDelete, BeforeScroll, [EditingChanged
//             if editing, DataSetChanged], AfterDelete, AfterScroll
//   Refresh   [DataSetChanged]
//
// A handler may free the set: each action checks after every handler.
// Moving or refreshing while editing first posts a modified record (and
// cancels an unmodified one). A failed post raises and leaves the set in
// its editing state with the typed values, so the user can fix them.
// A post or delete that succeeded with something to tell (the written row
// could not be read back) sets LastWarning and raises OnWarning last, once
// the state is settled. Closing while editing drops the edit. The flags survive an Edit and its
// Post or Cancel (the cursor stays); after an insert is posted, an edit
// posted that moved the record, a delete or a refresh, both are clear
// unless the set is empty.

#include "platform/core/Component.h"
#include "platform/core/Delegate.h"
#include "platform/core/Set.h"
#include "platform/data/DataTypes.h"
#include "platform/data/Field.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace platform {

class TDataSet;
class TDataSource;

using TDataSetNotifyEvent = TEvent<"TDataSetNotifyEvent", void(TDataSet*)>;
using TDataSetWarningEvent = TEvent<"TDataSetWarningEvent", void(TDataSet*, const std::string&)>;

enum TPostKind : std::uint8_t { pkEdit, pkInsert, pkAppend };

// How Locate compares text fields: ignoring ASCII letter case, and by the
// start of the field's text. Other fields always compare whole values.
enum TLocateOption : std::uint8_t { loCaseInsensitive, loPartialKey };
using TLocateOptions = TSet<TLocateOption, 2>;

class TDataSet : public TComponent {
public:
  static const TClassInfo& ClassInfo();
  const TClassInfo& ClassType() const override { return ClassInfo(); }

  explicit TDataSet(TComponent* AOwner);
  ~TDataSet() override;

  bool GetActive() const { return FState != dsInactive; }
  void SetActive(bool Value);
  void Open() { SetActive(true); }
  void Close() { SetActive(false); }
  TDataSetState State() const { return FState; }

  void First();
  void Prior() { MoveBy(-1); }
  void Next() { MoveBy(1); }
  void Last();
  // Moves up to Distance records and returns how many it moved.
  int MoveBy(int Distance);
  bool Bof() const { return FBof; }
  bool Eof() const { return FEof; }
  bool IsEmpty() const { return !FHasRecord; }

  // The current record's number and the number of records, both from 1;
  // 0 on an empty set, -1 when the set cannot tell (not sequenced).
  int RecNo() const;
  void SetRecNo(int Value);
  int RecordCount() const;
  virtual bool IsSequenced() const { return true; }

  // Stands on the first record, in the set's order, whose KeyFields (names
  // separated by ';') hold KeyValues (one each, converted to the field's
  // type; a null matches a null field only). False, with the cursor where
  // it was, when none does. Moves as First does: BeforeScroll, and only
  // when found [DataSetChanged], AfterScroll.
  bool Locate(std::string_view KeyFields, const std::vector<TDataValue>& KeyValues, TLocateOptions Options);
  // The ResultFields (';'-separated) of the first record whose KeyFields
  // hold exactly KeyValues, one value each, without moving; empty when no
  // record matches.
  std::vector<TDataValue> Lookup(std::string_view KeyFields, const std::vector<TDataValue>& KeyValues,
                                 std::string_view ResultFields);

  bool GetReadOnly() const { return FReadOnly; }
  void SetReadOnly(bool Value) { FReadOnly = Value; }
  // Active, not ReadOnly, and the records can be written.
  bool CanModify() const { return GetActive() && !FReadOnly && InternalCanModify(); }
  bool Modified() const { return FModified; }

  void Insert() { BeginInsert(pkInsert); }
  void Append() { BeginInsert(pkAppend); }
  void Edit();
  void Post();
  void Cancel();
  void Delete();
  void Refresh();
  // Asks the links to put their controls' values into the fields.
  void UpdateRecord();
  // Posts a modified record, cancels an unmodified one.
  void CheckBrowseMode();

  int FieldCount() const { return static_cast<int>(FFields.size()); }
  TField* Fields(int Index) const;
  // The field of that name (letter case ignored); FieldByName raises
  // EDatabaseError where FindField returns nullptr.
  TField* FindField(std::string_view FieldName) const;
  TField* FieldByName(std::string_view FieldName) const;

  // The Before*/After* events of each action.
  const TDataSetNotifyEvent& GetBeforeOpen() const { return FBeforeOpen; }
  void SetBeforeOpen(const TDataSetNotifyEvent& Value) { FBeforeOpen = Value; }
  const TDataSetNotifyEvent& GetAfterOpen() const { return FAfterOpen; }
  void SetAfterOpen(const TDataSetNotifyEvent& Value) { FAfterOpen = Value; }
  const TDataSetNotifyEvent& GetBeforeClose() const { return FBeforeClose; }
  void SetBeforeClose(const TDataSetNotifyEvent& Value) { FBeforeClose = Value; }
  const TDataSetNotifyEvent& GetAfterClose() const { return FAfterClose; }
  void SetAfterClose(const TDataSetNotifyEvent& Value) { FAfterClose = Value; }
  const TDataSetNotifyEvent& GetBeforeInsert() const { return FBeforeInsert; }
  void SetBeforeInsert(const TDataSetNotifyEvent& Value) { FBeforeInsert = Value; }
  const TDataSetNotifyEvent& GetAfterInsert() const { return FAfterInsert; }
  void SetAfterInsert(const TDataSetNotifyEvent& Value) { FAfterInsert = Value; }
  const TDataSetNotifyEvent& GetBeforeEdit() const { return FBeforeEdit; }
  void SetBeforeEdit(const TDataSetNotifyEvent& Value) { FBeforeEdit = Value; }
  const TDataSetNotifyEvent& GetAfterEdit() const { return FAfterEdit; }
  void SetAfterEdit(const TDataSetNotifyEvent& Value) { FAfterEdit = Value; }
  const TDataSetNotifyEvent& GetBeforePost() const { return FBeforePost; }
  void SetBeforePost(const TDataSetNotifyEvent& Value) { FBeforePost = Value; }
  const TDataSetNotifyEvent& GetAfterPost() const { return FAfterPost; }
  void SetAfterPost(const TDataSetNotifyEvent& Value) { FAfterPost = Value; }
  const TDataSetNotifyEvent& GetBeforeCancel() const { return FBeforeCancel; }
  void SetBeforeCancel(const TDataSetNotifyEvent& Value) { FBeforeCancel = Value; }
  const TDataSetNotifyEvent& GetAfterCancel() const { return FAfterCancel; }
  void SetAfterCancel(const TDataSetNotifyEvent& Value) { FAfterCancel = Value; }
  const TDataSetNotifyEvent& GetBeforeDelete() const { return FBeforeDelete; }
  void SetBeforeDelete(const TDataSetNotifyEvent& Value) { FBeforeDelete = Value; }
  const TDataSetNotifyEvent& GetAfterDelete() const { return FAfterDelete; }
  void SetAfterDelete(const TDataSetNotifyEvent& Value) { FAfterDelete = Value; }
  const TDataSetNotifyEvent& GetBeforeScroll() const { return FBeforeScroll; }
  void SetBeforeScroll(const TDataSetNotifyEvent& Value) { FBeforeScroll = Value; }
  const TDataSetNotifyEvent& GetAfterScroll() const { return FAfterScroll; }
  void SetAfterScroll(const TDataSetNotifyEvent& Value) { FAfterScroll = Value; }

  // What the last post or delete had to warn about; empty when nothing.
  const std::string& LastWarning() const { return FLastWarning; }
  const TDataSetWarningEvent& GetOnWarning() const { return FOnWarning; }
  void SetOnWarning(const TDataSetWarningEvent& Value) { FOnWarning = Value; }

  // The values a field reads: the current record, or the one being edited.
  const std::vector<TDataValue>& RecordBuffer() const { return FBuffer; }
  // Called by a field with its converted value.
  void SetFieldValue(TField& Field, TDataValue Value);
  // Sends a notice to every data source of this set (and so their links).
  void DataEvent(TDataEvent Event, std::intptr_t Info);

protected:
  // Makes the fields (AddField) and readies the records; the cursor is
  // placed by InternalFirst afterwards. A throw leaves the set inactive.
  virtual void InternalOpen() = 0;
  virtual void InternalClose() = 0;
  // Place the cursor; the result tells whether a record is current.
  virtual bool InternalFirst() = 0;
  virtual bool InternalLast() = 0;
  // Moves from the current record by up to Distance; returns the move made.
  virtual int InternalMoveBy(int Distance) = 0;
  // The current record's values, one per field, in the fields' types.
  virtual void InternalGetRecord(std::vector<TDataValue>& Values) = 0;
  // Writes the buffer: an edit of the current record, or a new record
  // (Insert: before the current one, where the set has an order of its
  // own). Changed marks the fields set since the edit began. Afterwards the
  // written record is current where the set still shows it; the result
  // tells whether a record is current. A throw leaves everything as it was.
  virtual bool InternalPost(TPostKind Kind, const std::vector<TDataValue>& Values,
                            const std::vector<bool>& Changed) = 0;
  // Deletes the current record and stands on the next one, or the last;
  // the result tells whether a record is current.
  virtual bool InternalDelete() = 0;
  // Reads the records again and stays on the current one where it still
  // exists; the result tells whether a record is current.
  virtual bool InternalRefresh() = 0;
  // For sequenced sets: the current record's number (from 1) and the count.
  virtual int InternalRecNo() const { return -1; }
  virtual int InternalRecordCount() const { return -1; }
  virtual bool InternalCanModify() const { return true; }
  // Why InternalCanModify is false, when the set can tell.
  virtual std::string InternalReadOnlyReason() const { return {}; }

  // A search of Locate or Lookup: the fields, the values converted to
  // their types, and how text compares.
  struct TSearch {
    std::vector<TField*> Fields;
    std::vector<TDataValue> Values;
    TLocateOptions Options;
    // Whether a record's values match.
    bool Matches(const std::vector<TDataValue>& Record) const;
  };
  // Stand on the first match, or leave the cursor and return false; the
  // Lookup form reads Result's values of the first match without moving.
  // Both walk the records here; a set that can ask its database does so.
  virtual bool InternalLocate(const TSearch& Search);
  virtual bool InternalLookup(const TSearch& Search, const std::vector<TField*>& Result,
                              std::vector<TDataValue>& Values);

  TField* AddField(const std::string& FieldName, TFieldType DataType);
  // Called during a post or delete that succeeds all the same.
  void Warn(const std::string& Message) { FLastWarning = Message; }
  void CheckActive() const;
  void CheckInactive() const;
  // A concrete set's destructor calls it, while the set can still close.
  void CloseForDestruction();
  void Loaded() override;

private:
  friend class TDataSource;

  void DoOpen();
  void DoClose();
  void BeginInsert(TPostKind Kind);
  void SetState(TDataSetState Value);
  void LoadBuffer();
  void ClearFlags() { FBof = FEof = !FHasRecord; }
  void CheckCanModify() const;
  void CheckRequiredFields() const;
  void RaiseWarning();
  std::vector<TField*> FieldList(std::string_view Names) const;
  TSearch MakeSearch(std::string_view KeyFields, const std::vector<TDataValue>& KeyValues,
                     TLocateOptions Options) const;
  // Walks from the first record to the first match and hands out its
  // values; the cursor is put back after, unless it stays on a match.
  bool WalkToMatch(const TSearch& Search, std::vector<TDataValue>& Found, bool StayOnMatch);
  static void Raise(const TDataSetNotifyEvent& Event, TDataSet* Sender) {
    if (Event) Event(Sender);
  }

  TDataSetState FState = dsInactive;
  bool FBof = true;
  bool FEof = true;
  bool FHasRecord = false;
  bool FModified = false;
  bool FReadOnly = false;
  bool FStreamedActive = false;
  TPostKind FPostKind = pkEdit;
  bool FSavedBof = false;
  bool FSavedEof = false;
  std::vector<std::unique_ptr<TField>> FFields;
  std::vector<TDataValue> FBuffer;
  std::vector<bool> FChanged;
  std::vector<TDataSource*> FDataSources;
  std::string FLastWarning;
  TDataSetWarningEvent FOnWarning;
  // Expires with the set: an action checks it after each handler it
  // calls, since a handler may free the set.
  std::shared_ptr<int> FAlive = std::make_shared<int>(0);

  TDataSetNotifyEvent FBeforeOpen, FAfterOpen, FBeforeClose, FAfterClose, FBeforeInsert, FAfterInsert, FBeforeEdit,
      FAfterEdit, FBeforePost, FAfterPost, FBeforeCancel, FAfterCancel, FBeforeDelete, FAfterDelete, FBeforeScroll,
      FAfterScroll;
};

// The events every data set publishes, in the order the inspector and form
// files list them, after the set's own properties:
//   Published<TMySet>::Props = std::tuple_cat(std::tuple{...}, DataSetEventProps<TMySet>());
template <class T>
constexpr auto DataSetEventProps() {
  return std::tuple{Prop<&T::GetBeforeOpen, &T::SetBeforeOpen>("BeforeOpen"),
                    Prop<&T::GetAfterOpen, &T::SetAfterOpen>("AfterOpen"),
                    Prop<&T::GetBeforeClose, &T::SetBeforeClose>("BeforeClose"),
                    Prop<&T::GetAfterClose, &T::SetAfterClose>("AfterClose"),
                    Prop<&T::GetBeforeInsert, &T::SetBeforeInsert>("BeforeInsert"),
                    Prop<&T::GetAfterInsert, &T::SetAfterInsert>("AfterInsert"),
                    Prop<&T::GetBeforeEdit, &T::SetBeforeEdit>("BeforeEdit"),
                    Prop<&T::GetAfterEdit, &T::SetAfterEdit>("AfterEdit"),
                    Prop<&T::GetBeforePost, &T::SetBeforePost>("BeforePost"),
                    Prop<&T::GetAfterPost, &T::SetAfterPost>("AfterPost"),
                    Prop<&T::GetBeforeCancel, &T::SetBeforeCancel>("BeforeCancel"),
                    Prop<&T::GetAfterCancel, &T::SetAfterCancel>("AfterCancel"),
                    Prop<&T::GetBeforeDelete, &T::SetBeforeDelete>("BeforeDelete"),
                    Prop<&T::GetAfterDelete, &T::SetAfterDelete>("AfterDelete"),
                    Prop<&T::GetBeforeScroll, &T::SetBeforeScroll>("BeforeScroll"),
                    Prop<&T::GetAfterScroll, &T::SetAfterScroll>("AfterScroll")};
}

} // namespace platform
