#pragma once
// Run-time type information: what the class library knows about the type of
// a published property. One TTypeInfo exists per described type; it is
// built once (TypeInfoOf<T>() in TypeInfoOf.h) and never changes.

#include "platform/core/Set.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace platform {

class TClassInfo;

// The kinds of property types, in the bit order of TTypeKinds.
enum TTypeKind : std::uint8_t {
  tkUnknown,
  tkInteger,
  tkChar,
  tkEnumeration,
  tkFloat,
  tkString,
  tkSet,
  tkClass,
  tkMethod,
  tkWChar,
  tkLString,
  tkWString,
  tkVariant,
  tkArray,
  tkRecord,
  tkInterface,
};
using TTypeKinds = TSet<TTypeKind, 16>;

// The storage of an ordinal type.
enum TOrdType : std::uint8_t { otSByte, otUByte, otSWord, otUWord, otSLong, otULong, otSQWord };

enum TFloatType : std::uint8_t { ftSingle, ftDouble, ftExtended };

// A named value of an integer type, such as a colour constant: form files
// show the name instead of the number.
struct TIdentMapEntry {
  std::int64_t Value;
  const char* Name;
};

// The description of one type. Which fields mean something depends on Kind:
//   ordinals (tkInteger, tkChar, tkEnumeration, tkWChar): OrdType, MinValue,
//     MaxValue; enumerations also EnumNames (by ordinal), integers Idents;
//   tkSet: CompType, the enumeration of the elements;
//   tkFloat: FloatType;
//   tkClass: ClassData;
//   tkMethod: MethodSignature (to match published methods) and MethodParams,
//     the parameter list as text.
struct TTypeInfo {
  TTypeKind Kind = tkUnknown;
  std::string Name;
  TOrdType OrdType = otSLong;
  std::int64_t MinValue = 0;
  std::int64_t MaxValue = 0;
  std::vector<std::string> EnumNames;
  std::span<const TIdentMapEntry> Idents;
  const TTypeInfo* CompType = nullptr;
  TFloatType FloatType = ftDouble;
  const TClassInfo* ClassData = nullptr;
  const std::type_info* MethodSignature = nullptr;
  std::string MethodParams;
};

// Kinds whose values GetOrdProp/SetOrdProp carry as a 64-bit number
// (a set as its raw bits).
bool IsOrdinalKind(TTypeKind Kind);
bool IsStringKind(TTypeKind Kind);

// The name of an enumeration value; a value without a name gives its
// number as text.
std::string GetEnumName(const TTypeInfo& Info, std::int64_t Value);
// The ordinal named Name (letter case ignored), or -1.
int GetEnumValue(const TTypeInfo& Info, std::string_view Name);

// A set's members as "a,b" ("[a,b]" with Brackets), in ordinal order.
std::string SetToString(const TTypeInfo& SetType, std::int64_t Value, bool Brackets = false);
// The raw bits of "[a, b]" or "a,b" (brackets and blanks optional). An
// unknown element raises EConvertError.
std::int64_t StringToSet(const TTypeInfo& SetType, std::string_view Text);

// The name of an integer type's named value, or nullptr.
const char* IntToIdent(const TTypeInfo& Info, std::int64_t Value);
// The value named Name (letter case ignored); false when there is none.
bool IdentToInt(const TTypeInfo& Info, std::string_view Name, std::int64_t& Value);

} // namespace platform
