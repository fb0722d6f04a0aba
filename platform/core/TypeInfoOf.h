#pragma once
// TypeInfoOf<T>(): the type information of a C++ type used as a published
// property. Known out of the box: bool (an enumeration False/True), char,
// the integer types up to 64 bits signed and 32 bits unsigned, float,
// double, long double, TDateTime, std::string, TTypeKind and TTypeKinds,
// and every event type (TEvent, Delegate.h) under its own name.
// Enumerations and sets are described by an EnumInfo specialisation next
// to the enum:
//
//   enum TShape : std::uint8_t { stCircle, stSquare };
//   template <> struct EnumInfo<TShape> {
//     static constexpr const char* Name = "TShape";
//     static constexpr const char* Values[] = {"stCircle", "stSquare"};
//     static constexpr const char* SetName = "TShapes"; // optional: TSet<TShape, 2>
//   };
//
// Class pointers (C* for a class with its own ClassInfo()) and event types
// need nothing more. Another type gets a TypeInfoTraits specialisation with
// a static Get(), such as an integer type with named values:
//
//   enum TColor : std::int32_t { clBlack = 0, clWhite = 0xFFFFFF };
//   template <> struct TypeInfoTraits<TColor> { static const TTypeInfo& Get(); };
//   const TTypeInfo& TypeInfoTraits<TColor>::Get() {     // in the .cpp
//     static const TIdentMapEntry Names[] = {{clBlack, "clBlack"}, {clWhite, "clWhite"}};
//     static const TTypeInfo Info = IntegerTypeInfo("TColor", otSLong, INT32_MIN, INT32_MAX, Names);
//     return Info;
//   }

#include "platform/core/ClassInfo.h"
#include "platform/core/DateTime.h"
#include "platform/core/Delegate.h"
#include "platform/core/Persistent.h"
#include "platform/core/Set.h"
#include "platform/core/TypeInfo.h"

#include <cstdint>
#include <iterator>
#include <span>
#include <string>
#include <type_traits>

namespace platform {

template <class E>
struct EnumInfo {};

template <class V>
struct TypeInfoTraits;

// The type information of an integer type under its own name, with the
// names its values may be written as.
TTypeInfo IntegerTypeInfo(const char* Name, TOrdType OrdType, std::int64_t Min, std::int64_t Max,
                          std::span<const TIdentMapEntry> Idents = {});

template <class V>
const TTypeInfo& TypeInfoOf() {
  return TypeInfoTraits<V>::Get();
}

namespace TypeInfoDetail {

TTypeInfo MakeOrdinal(TTypeKind Kind, const char* Name, TOrdType OrdType, std::int64_t Min, std::int64_t Max);
TTypeInfo MakeEnumeration(const char* Name, std::span<const char* const> Values);
TTypeInfo MakeSet(std::string Name, const TTypeInfo& Element, TOrdType OrdType, std::int64_t Mask);
TTypeInfo MakeMethod(const char* Name, const std::type_info& Signature);
// Raises Exception when C's ClassInfo() is an ancestor's, inherited because
// C declares none: a property of type C* would otherwise pass for another class.
void CheckOwnClassInfo(const TClassInfo& Info, const std::type_info& CppType);

template <class T>
constexpr TOrdType OrdTypeOf() {
  if constexpr (sizeof(T) == 1)
    return std::is_signed_v<T> ? otSByte : otUByte;
  else if constexpr (sizeof(T) == 2)
    return std::is_signed_v<T> ? otSWord : otUWord;
  else if constexpr (sizeof(T) == 4)
    return std::is_signed_v<T> ? otSLong : otULong;
  else
    return otSQWord;
}

template <class E>
concept DescribedEnum = std::is_enum_v<E> && requires {
  EnumInfo<E>::Name;
  EnumInfo<E>::Values;
};

} // namespace TypeInfoDetail

template <>
struct TypeInfoTraits<bool> {
  static const TTypeInfo& Get();
};
template <>
struct TypeInfoTraits<char> {
  static const TTypeInfo& Get();
};
template <>
struct TypeInfoTraits<signed char> {
  static const TTypeInfo& Get();
};
template <>
struct TypeInfoTraits<unsigned char> {
  static const TTypeInfo& Get();
};
template <>
struct TypeInfoTraits<short> {
  static const TTypeInfo& Get();
};
template <>
struct TypeInfoTraits<unsigned short> {
  static const TTypeInfo& Get();
};
template <>
struct TypeInfoTraits<int> {
  static const TTypeInfo& Get();
};
template <>
struct TypeInfoTraits<unsigned> {
  static const TTypeInfo& Get();
};
template <>
struct TypeInfoTraits<long> {
  static const TTypeInfo& Get();
};
template <>
struct TypeInfoTraits<long long> {
  static const TTypeInfo& Get();
};
template <>
struct TypeInfoTraits<float> {
  static const TTypeInfo& Get();
};
template <>
struct TypeInfoTraits<double> {
  static const TTypeInfo& Get();
};
template <>
struct TypeInfoTraits<long double> {
  static const TTypeInfo& Get();
};
template <>
struct TypeInfoTraits<TDateTime> {
  static const TTypeInfo& Get();
};
template <>
struct TypeInfoTraits<std::string> {
  static const TTypeInfo& Get();
};

// String lists are published everywhere (Items, Lines); declared here so
// that this header need not include the string list's.
class TStrings;
template <>
struct TypeInfoTraits<TStrings*> {
  static const TTypeInfo& Get();
};

template <TypeInfoDetail::DescribedEnum E>
struct TypeInfoTraits<E> {
  static const TTypeInfo& Get() {
    static const TTypeInfo Info = TypeInfoDetail::MakeEnumeration(EnumInfo<E>::Name, EnumInfo<E>::Values);
    return Info;
  }
};

template <class E, int Count>
struct TypeInfoTraits<TSet<E, Count>> {
  static_assert(TypeInfoDetail::DescribedEnum<E>, "a published set needs EnumInfo of its elements");
  static_assert(Count <= static_cast<int>(std::size(EnumInfo<E>::Values)), "a set's elements all need names");

  static const TTypeInfo& Get() {
    static const TTypeInfo Info =
        TypeInfoDetail::MakeSet(Name(), TypeInfoOf<E>(), TypeInfoDetail::OrdTypeOf<typename TSet<E, Count>::TRaw>(),
                                static_cast<std::int64_t>(TSet<E, Count>::FromRaw(static_cast<TRaw>(~TRaw(0))).Raw()));
    return Info;
  }

private:
  using TRaw = typename TSet<E, Count>::TRaw;

  static std::string Name() {
    if constexpr (requires { EnumInfo<E>::SetName; })
      return EnumInfo<E>::SetName;
    else
      return std::string("set of ") + EnumInfo<E>::Name;
  }
};

template <class C>
requires std::is_base_of_v<TObject, C>
struct TypeInfoTraits<C*> {
  static const TTypeInfo& Get() {
    static const TTypeInfo& Info = Checked();
    return Info;
  }

private:
  static const TTypeInfo& Checked() {
    TypeInfoDetail::CheckOwnClassInfo(C::ClassInfo(), typeid(C));
    return C::ClassInfo().TypeInfo();
  }
};

// An event type is shown under its own name (TEvent's); the signature is
// kept to match published methods against it.
template <TEventName Name, class R, class... Args>
struct TypeInfoTraits<TEvent<Name, R(Args...)>> {
  static const TTypeInfo& Get() {
    static const TTypeInfo Info = TypeInfoDetail::MakeMethod(TEvent<Name, R(Args...)>::TypeName, typeid(R(Args...)));
    return Info;
  }
};

template <>
struct EnumInfo<TTypeKind> {
  static constexpr const char* Name = "TTypeKind";
  static constexpr const char* Values[] = {
      "tkUnknown", "tkInteger", "tkChar",    "tkEnumeration", "tkFloat",   "tkString", "tkSet",    "tkClass",
      "tkMethod",  "tkWChar",   "tkLString", "tkWString",     "tkVariant", "tkArray",  "tkRecord", "tkInterface"};
  static constexpr const char* SetName = "TTypeKinds";
};

} // namespace platform
