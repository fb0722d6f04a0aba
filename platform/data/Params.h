#pragma once
// TParams: the values bound to the named parameters of a data set's SQL
// (":name", "@name" or "$name" in the text; the name here has no prefix).
// Values are always bound, never put into the SQL text, so quotes and SQL
// keywords in them are plain data.

#include "platform/data/DataTypes.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class TParam {
public:
  explicit TParam(std::string Name) : FName(std::move(Name)) {}

  const std::string& Name() const { return FName; }
  const TDataValue& Value() const { return FValue; }
  void SetValue(TDataValue Value) { FValue = std::move(Value); }
  bool IsNull() const { return IsNullValue(FValue); }
  void Clear() { FValue = TDataValue{}; }
  void SetAsString(const std::string& Value) { FValue = Value; }
  void SetAsInteger(std::int64_t Value) { FValue = Value; }
  void SetAsFloat(double Value) { FValue = Value; }

private:
  std::string FName;
  TDataValue FValue;
};

class TParams {
public:
  int Count() const { return static_cast<int>(FItems.size()); }
  TParam& Items(int Index) const { return *FItems.at(Index); }
  // The parameter of that name (letter case ignored), made when missing.
  TParam& ParamByName(std::string_view Name);
  TParam* FindParam(std::string_view Name) const;
  void Clear() { FItems.clear(); }

private:
  std::vector<std::unique_ptr<TParam>> FItems;
};

} // namespace platform
