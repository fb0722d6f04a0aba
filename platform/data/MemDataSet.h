#pragma once
// TMemDataSet: records kept in memory under fields defined in code. The
// records outlive Close (the set is a small table of its own); changing
// the field definitions empties it. Sequenced is a switch: off, the set
// does not tell record numbers or its count (RecNo and RecordCount read
// -1), like a set over a query whose size is unknown, so a navigator must
// count for itself.

#include "platform/data/DataSet.h"

#include <string>
#include <vector>

namespace platform {

class TMemDataSet : public TDataSet {
public:
  static const TClassInfo& ClassInfo();
  const TClassInfo& ClassType() const override { return ClassInfo(); }

  explicit TMemDataSet(TComponent* AOwner);
  ~TMemDataSet() override;

  // Field definitions, only while the set is closed.
  void AddFieldDef(const std::string& FieldName, TFieldType DataType, bool Required = false);
  void ClearFieldDefs();
  // Drops every record (the set may be open: it shows the empty set).
  void EmptyDataSet();

  bool GetSequenced() const { return FSequenced; }
  void SetSequenced(bool Value);
  bool IsSequenced() const override { return FSequenced; }

protected:
  void InternalOpen() override;
  void InternalClose() override;
  bool InternalFirst() override;
  bool InternalLast() override;
  int InternalMoveBy(int Distance) override;
  void InternalGetRecord(std::vector<TDataValue>& Values) override;
  bool InternalPost(TPostKind Kind, const std::vector<TDataValue>& Values, const std::vector<bool>& Changed) override;
  bool InternalDelete() override;
  bool InternalRefresh() override;
  int InternalRecNo() const override { return FCurrent + 1; }
  int InternalRecordCount() const override { return static_cast<int>(FRecords.size()); }

private:
  struct TFieldDef {
    std::string Name;
    TFieldType DataType;
    bool Required;
  };
  using TRecord = std::vector<TDataValue>;

  std::vector<TFieldDef> FFieldDefs;
  std::vector<TRecord> FRecords;
  int FCurrent = -1;
  bool FSequenced = true;
};

template <>
struct Published<TMemDataSet> {
  using T = TMemDataSet;
  static constexpr auto Props = std::tuple_cat(std::tuple{Prop<&T::GetActive, &T::SetActive>("Active", false),
                                                          Prop<&T::GetReadOnly, &T::SetReadOnly>("ReadOnly", false),
                                                          Prop<&T::GetSequenced, &T::SetSequenced>("Sequenced", true)},
                                               DataSetEventProps<T>());
};

} // namespace platform
