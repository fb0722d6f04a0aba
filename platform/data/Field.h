#pragma once
// TField: one column of a data set's current record. It holds no value of
// its own: it reads and writes the data set's record buffer, converts
// between the field's type and the As* views, and tells the data set of
// every change so that its links see the new value.

#include "platform/core/DateTime.h"
#include "platform/core/Persistent.h"
#include "platform/data/DataTypes.h"

#include <cstdint>
#include <string>

namespace platform {

class TDataSet;

class TField : public TObject {
public:
  TField(TDataSet* DataSet, std::string FieldName, TFieldType DataType, int Index);

  TDataSet* DataSet() const { return FDataSet; }
  const std::string& FieldName() const { return FFieldName; }
  TFieldType DataType() const { return FDataType; }
  // The field's place in the data set's list, from 0.
  int Index() const { return FIndex; }

  // The column title a control shows; the field name until set.
  const std::string& DisplayLabel() const { return FDisplayLabel.empty() ? FFieldName : FDisplayLabel; }
  void SetDisplayLabel(const std::string& Value);
  bool ReadOnly() const { return FReadOnly; }
  void SetReadOnly(bool Value) { FReadOnly = Value; }
  bool Required() const { return FRequired; }
  void SetRequired(bool Value) { FRequired = Value; }
  // Whether the field identifies its record (part of the primary key).
  bool IsKey() const { return FIsKey; }
  void SetIsKey(bool Value) { FIsKey = Value; }

  // The value in the record buffer; null without a current record.
  const TDataValue& Value() const;
  // Stores Value converted to the field's type. EDatabaseError when the set
  // is not editing, the field is read-only or the value does not convert.
  void SetValue(const TDataValue& Value);

  bool IsNull() const { return IsNullValue(Value()); }
  void Clear() { SetValue(TDataValue{}); }

  // Null reads as "" and 0. Text that is no number raises EDatabaseError.
  std::string AsString() const;
  void SetAsString(const std::string& Value);
  std::int32_t AsInteger() const;
  void SetAsInteger(std::int32_t Value) { SetValue(TDataValue{std::int64_t{Value}}); }
  std::int64_t AsLargeInt() const;
  void SetAsLargeInt(std::int64_t Value) { SetValue(TDataValue{Value}); }
  double AsFloat() const;
  void SetAsFloat(double Value) { SetValue(TDataValue{Value}); }
  TDateTime AsDateTime() const;
  void SetAsDateTime(TDateTime Value) { SetValue(TDataValue{static_cast<double>(Value)}); }
  bool AsBoolean() const;
  void SetAsBoolean(bool Value) { SetValue(TDataValue{std::int64_t{Value ? 1 : 0}}); }

  // Asks the links to focus the control that edits this field.
  void FocusControl();

  // V in the field's own storage: whole numbers for integer and Boolean
  // fields, floats for float and date fields, text for the rest. A value
  // that cannot convert raises EDatabaseError naming the field.
  TDataValue Convert(const TDataValue& V) const;

private:
  [[noreturn]] void ConvertError(const std::string& Text, const char* What) const;

  TDataSet* FDataSet;
  std::string FFieldName;
  TFieldType FDataType;
  int FIndex;
  std::string FDisplayLabel;
  bool FReadOnly = false;
  bool FRequired = false;
  bool FIsKey = false;
};

} // namespace platform
