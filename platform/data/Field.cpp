/*
 * Gives typed access to one column of a data set's current record. The field stores no value of
 * its own: Value reads the set's record buffer, and SetValue passes a converted value to the set.
 * Convert brings any input to the form the field's type is kept in, and Locate's keys go through
 * it as well. The As methods start from whatever type the buffer holds, not from the declared one,
 * and read null as zero, false or empty text. Values that do not fit raise EDatabaseError.
 */
#include "platform/data/Field.h"

#include "platform/core/SysUtils.h"
#include "platform/data/DataSet.h"

#include <cmath>
#include <limits>

namespace platform {

namespace {

// Lives as long as the program, so Value can return a reference to it when the buffer has no
// entry.
const TDataValue NullValue{};

// The fraction is the time of day: 2.5 shows a date and noon, while 2.0, exactly midnight, shows
// only the date.
std::string DateText(double Value) {
  // A date without a time of day shows as a date alone.
  return Value == std::floor(Value) ? DateToStr(Value) : DateTimeToStr(Value);
}

// A date alone or a date and a time, in the one fixed form.
bool ParseDate(const std::string& Text, TDateTime& D) {
  // A single space anywhere selects the date and time form, which is why Convert trims the text
  // first.
  return Text.find(' ') == std::string::npos ? TryStrToDate(Text, D) : TryStrToDateTime(Text, D);
}

} // namespace

void DatabaseError(const std::string& Message) { throw EDatabaseError(Message); }

TField::TField(TDataSet* DataSet, std::string FieldName, TFieldType DataType, int Index)
    : FDataSet(DataSet), FFieldName(std::move(FieldName)), FDataType(DataType), FIndex(Index) {}

void TField::SetDisplayLabel(const std::string& Value) {
  if (Value == FDisplayLabel) return;
  FDisplayLabel = Value;
  FDataSet->DataEvent(deLayoutChange, 0);
}

// The reference points into the set's buffer, so copy the value before doing anything that may
// change the record. An index past the end of the buffer reads as null.
const TDataValue& TField::Value() const {
  const auto& Buffer = FDataSet->RecordBuffer();
  return FIndex < static_cast<int>(Buffer.size()) ? Buffer[FIndex] : NullValue;
}

// State, read-only flag and conversion are all checked before SetFieldValue is called, so a
// refused value leaves the record untouched.
void TField::SetValue(const TDataValue& V) {
  if (!IsEditMode(FDataSet->State()))
    DatabaseError("Cannot change field '" + FFieldName + "': data set " + FDataSet->GetName() +
                  " is not in edit or insert mode");
  if (FReadOnly) DatabaseError("Field '" + FFieldName + "' cannot be modified");
  FDataSet->SetFieldValue(*this, Convert(V));
}

// Does not return, because DatabaseError throws; the conversions below rely on that and have no
// fallback after the call.
void TField::ConvertError(const std::string& Text, const char* What) const {
  DatabaseError("'" + Text + "' is not a valid " + What + " value for field '" + FFieldName + "'");
}

// Null stays null for every type. Otherwise integers and Booleans come out as whole numbers,
// floats and dates as doubles, strings and blobs as text, and ftUnknown passes the value through.
TDataValue TField::Convert(const TDataValue& V) const {
  if (IsNullValue(V)) return V;
  switch (FDataType) {
  case ftInteger:
  case ftBoolean:
    // Booleans are kept as exactly 0 or 1, so -5 becomes 1 and compares equal to any other true
    // value.
    if (auto* I = std::get_if<std::int64_t>(&V)) return FDataType == ftBoolean ? TDataValue{std::int64_t{*I != 0}} : V;
    if (auto* D = std::get_if<double>(&V)) {
      // The limit lies just under 2^63, about 9.22e18, so llround cannot overflow. Halves round
      // away from zero: 2.5 gives 3 and -2.5 gives -3. A Boolean is not rounded, so 0.4 counts as
      // true.
      if (!std::isfinite(*D) || std::fabs(*D) > 9.2e18) ConvertError(FloatToStr(*D), "integer");
      return FDataType == ftBoolean ? TDataValue{std::int64_t{*D != 0}} : TDataValue{std::llround(*D)};
    }
    {
      const std::string Text = Trim(std::get<std::string>(V));
      // Blank text clears the field to null rather than storing 0 or False.
      if (Text.empty()) return TDataValue{};
      if (FDataType == ftBoolean) {
        if (SameText(Text, "True") || Text == "1") return TDataValue{std::int64_t{1}};
        if (SameText(Text, "False") || Text == "0") return TDataValue{std::int64_t{0}};
        // Only True and False in any case, 1 and 0 are accepted; "yes" raises.
        ConvertError(Text, "Boolean");
      }
      std::int64_t I = 0;
      if (!TryStrToInt64(Text, I)) ConvertError(Text, "integer");
      return TDataValue{I};
    }
  case ftFloat:
  case ftDateTime:
    // NaN and the infinities: no field type here holds them (SQLite keeps
    // NaN as NULL), so they are refused rather than lost.
    if (auto* I = std::get_if<std::int64_t>(&V)) return TDataValue{static_cast<double>(*I)};
    if (auto* D = std::get_if<double>(&V)) {
      if (!std::isfinite(*D)) ConvertError(FloatToStr(*D), FDataType == ftDateTime ? "date and time" : "float");
      return V;
    }
    {
      const std::string Text = Trim(std::get<std::string>(V));
      if (Text.empty()) return TDataValue{};
      if (FDataType == ftDateTime) {
        TDateTime D;
        if (ParseDate(Text, D)) return TDataValue{static_cast<double>(D)};
        ConvertError(Text, "date and time");
      }
      double D = 0;
      // The second test refuses text that parses to an infinity or NaN, to match the rule for
      // doubles above.
      if (!TryStrToFloat(Text, D) || !std::isfinite(D)) ConvertError(Text, "float");
      return TDataValue{D};
    }
  case ftUnknown: return V;
  case ftString:
  case ftBlob: break;
  }
  // Text is kept as it is: it is not trimmed, and an empty string stays an empty string instead of
  // turning into null as it does for numbers and dates.
  if (auto* I = std::get_if<std::int64_t>(&V)) return TDataValue{IntToStr(*I)};
  if (auto* D = std::get_if<double>(&V)) return TDataValue{FloatToStr(*D)};
  return V;
}

// Null and an empty string both give "", so a caller who must tell them apart has to look at
// Value.
std::string TField::AsString() const {
  const TDataValue& V = Value();
  if (auto* S = std::get_if<std::string>(&V)) return *S;
  if (auto* I = std::get_if<std::int64_t>(&V)) {
    if (FDataType == ftBoolean) return *I ? "True" : "False";
    return IntToStr(*I);
  }
  if (auto* D = std::get_if<double>(&V)) return FDataType == ftDateTime ? DateText(*D) : FloatToStr(*D);
  return "";
}

void TField::SetAsString(const std::string& Value) { SetValue(TDataValue{Value}); }

std::int64_t TField::AsLargeInt() const {
  const TDataValue& V = Value();
  if (auto* I = std::get_if<std::int64_t>(&V)) return *I;
  if (auto* D = std::get_if<double>(&V)) {
    // The same limit as in Convert, needed again because a float field may hold any finite double.
    if (!std::isfinite(*D) || std::fabs(*D) > 9.2e18) ConvertError(FloatToStr(*D), "integer");
    return std::llround(*D);
  }
  if (auto* S = std::get_if<std::string>(&V)) {
    std::int64_t I = 0;
    if (!TryStrToInt64(Trim(*S), I)) ConvertError(*S, "integer");
    return I;
  }
  return 0;
}

std::int32_t TField::AsInteger() const {
  const std::int64_t I = AsLargeInt();
  // Checked before the cast, so 3000000000 raises an error instead of wrapping to a negative
  // number.
  if (I < std::numeric_limits<std::int32_t>::min() || I > std::numeric_limits<std::int32_t>::max())
    DatabaseError("Value " + IntToStr(I) + " of field '" + FFieldName + "' is out of the integer range");
  return static_cast<std::int32_t>(I);
}

double TField::AsFloat() const {
  const TDataValue& V = Value();
  if (auto* I = std::get_if<std::int64_t>(&V)) return static_cast<double>(*I);
  if (auto* D = std::get_if<double>(&V)) return *D;
  if (auto* S = std::get_if<std::string>(&V)) {
    // Text in a date field is parsed as a date, and the result is its day number with the time as
    // the fraction.
    if (FDataType == ftDateTime) return AsDateTime();
    double D = 0;
    if (!TryStrToFloat(Trim(*S), D)) ConvertError(*S, "float");
    return D;
  }
  return 0;
}

TDateTime TField::AsDateTime() const {
  const TDataValue& V = Value();
  if (auto* S = std::get_if<std::string>(&V)) {
    TDateTime D;
    if (ParseDate(*S, D)) return D;
    ConvertError(*S, "date and time");
  }
  // A whole number is taken as a count of days, which means midnight of that day.
  if (auto* I = std::get_if<std::int64_t>(&V)) return static_cast<double>(*I);
  if (auto* D = std::get_if<double>(&V)) return *D;
  return 0.0;
}

bool TField::AsBoolean() const {
  const TDataValue& V = Value();
  // Unlike Convert, this never raises for text: anything other than "True" in any case or "1"
  // reads as false.
  if (auto* S = std::get_if<std::string>(&V)) return SameText(*S, "True") || *S == "1";
  if (auto* I = std::get_if<std::int64_t>(&V)) return *I != 0;
  if (auto* D = std::get_if<double>(&V)) return *D != 0;
  return false;
}

void TField::FocusControl() {
  // The links get the field by reference; the one that focuses clears it.
  TField* Ref = this;
  // Passes the address of the local Ref, which is valid only until this method returns, so a link
  // must not keep it. Clearing it changes Ref alone, not the field.
  FDataSet->DataEvent(deFocusControl, reinterpret_cast<std::intptr_t>(&Ref));
}

} // namespace platform
