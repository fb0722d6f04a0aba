/*
 * Fills the TTypeInfo records that TypeInfoOf<T>() hands out. The Make functions return a record
 * by value, and the Get() functions for built-in types keep theirs in a function-local static, so
 * it is built on the first call and keeps one address. Enumeration, set and event templates in the
 * header go through the same Make functions. Records point to element types, signatures and
 * identifier tables without owning them, so those must live as long as the record.
 */
#include "platform/core/TypeInfoOf.h"

#include "platform/core/Exceptions.h"
#include "platform/core/Strings.h"

#include <cxxabi.h>

#include <cstdlib>
#include <limits>
#include <memory>

namespace platform {
namespace TypeInfoDetail {

TTypeInfo MakeOrdinal(TTypeKind Kind, const char* Name, TOrdType OrdType, std::int64_t Min, std::int64_t Max) {
  TTypeInfo Info;
  Info.Kind = Kind;
  Info.Name = Name;
  Info.OrdType = OrdType;
  Info.MinValue = Min;
  Info.MaxValue = Max;
  return Info;
}

TTypeInfo MakeEnumeration(const char* Name, std::span<const char* const> Values) {
  // 256 names have ordinals 0 to 255 and still fit a byte; a 257th needs a word. A name's position
  // is its ordinal, so Values must be in ordinal order without gaps.
  TTypeInfo Info = MakeOrdinal(tkEnumeration, Name, Values.size() <= 256 ? otUByte : otUWord, 0,
                               static_cast<std::int64_t>(Values.size()) - 1);
  Info.EnumNames.assign(Values.begin(), Values.end());
  return Info;
}

TTypeInfo MakeSet(std::string Name, const TTypeInfo& Element, TOrdType OrdType, std::int64_t Mask) {
  TTypeInfo Info;
  Info.Kind = tkSet;
  Info.Name = std::move(Name);
  Info.OrdType = OrdType;
  Info.MinValue = 0;
  // For a set this is the mask of raw bits, not a highest ordinal; a mask with all 64 bits set
  // reads as -1.
  Info.MaxValue = Mask;
  Info.CompType = &Element;
  return Info;
}

namespace {

// The signature as a reader would write it, "void (platform::TObject*)".
std::string Demangled(const std::type_info& Type) {
  int Status = 0;
  // __cxa_demangle allocates the text with malloc, hence std::free as the deleter. On failure the
  // mangled name is used.
  std::unique_ptr<char, void (*)(void*)> Text(abi::__cxa_demangle(Type.name(), nullptr, nullptr, &Status), std::free);
  return Status == 0 && Text ? std::string(Text.get()) : std::string(Type.name());
}

template <class T>
TTypeInfo Integer(const char* Name) {
  return MakeOrdinal(tkInteger, Name, OrdTypeOf<T>(), std::numeric_limits<T>::min(),
                     static_cast<std::int64_t>(std::numeric_limits<T>::max()));
}

TTypeInfo Float(const char* Name, TFloatType FloatType) {
  TTypeInfo Info;
  Info.Kind = tkFloat;
  Info.Name = Name;
  Info.FloatType = FloatType;
  return Info;
}

} // namespace

TTypeInfo MakeMethod(const char* Name, const std::type_info& Signature) {
  TTypeInfo Info;
  Info.Kind = tkMethod;
  Info.MethodParams = Demangled(Signature);
  Info.Name = Name;
  // Compare signatures with type_info's ==, not by address.
  Info.MethodSignature = &Signature;
  return Info;
}

void CheckOwnClassInfo(const TClassInfo& Info, const std::type_info& CppType) {
  // An inherited ClassInfo() carries the ancestor's C++ type, so the two differ. The throw leaves
  // the caller's static uninitialised, and the next Get() checks again.
  if (Info.CppType() != CppType)
    throw Exception(Demangled(CppType) + " declares no ClassInfo() of its own (it has " + Info.Name() + "'s)");
}

} // namespace TypeInfoDetail

using namespace TypeInfoDetail;

TTypeInfo IntegerTypeInfo(const char* Name, TOrdType OrdType, std::int64_t Min, std::int64_t Max,
                          std::span<const TIdentMapEntry> Idents) {
  TTypeInfo Info = MakeOrdinal(tkInteger, Name, OrdType, Min, Max);
  // Only the span is stored, so the table must have static lifetime, as a local static array does.
  Info.Idents = Idents;
  return Info;
}

const TTypeInfo& TypeInfoTraits<bool>::Get() {
  static const char* const Names[] = {"False", "True"};
  static const TTypeInfo Info = MakeEnumeration("Boolean", Names);
  return Info;
}

const TTypeInfo& TypeInfoTraits<char>::Get() {
  // The range is written out because plain char may be signed, where numeric_limits would give
  // -128 to 127.
  static const TTypeInfo Info = MakeOrdinal(tkChar, "Char", otUByte, 0, 255);
  return Info;
}

const TTypeInfo& TypeInfoTraits<signed char>::Get() {
  static const TTypeInfo Info = Integer<signed char>("ShortInt");
  return Info;
}

const TTypeInfo& TypeInfoTraits<unsigned char>::Get() {
  static const TTypeInfo Info = Integer<unsigned char>("Byte");
  return Info;
}

const TTypeInfo& TypeInfoTraits<short>::Get() {
  static const TTypeInfo Info = Integer<short>("SmallInt");
  return Info;
}

const TTypeInfo& TypeInfoTraits<unsigned short>::Get() {
  static const TTypeInfo Info = Integer<unsigned short>("Word");
  return Info;
}

const TTypeInfo& TypeInfoTraits<int>::Get() {
  static const TTypeInfo Info = Integer<int>("Integer");
  return Info;
}

const TTypeInfo& TypeInfoTraits<unsigned>::Get() {
  static const TTypeInfo Info = Integer<unsigned>("Cardinal");
  return Info;
}

const TTypeInfo& TypeInfoTraits<long>::Get() {
  static const TTypeInfo Info = Integer<long>("Int64");
  return Info;
}

const TTypeInfo& TypeInfoTraits<long long>::Get() {
  static const TTypeInfo Info = Integer<long long>("Int64");
  return Info;
}

const TTypeInfo& TypeInfoTraits<float>::Get() {
  static const TTypeInfo Info = Float("Single", ftSingle);
  return Info;
}

const TTypeInfo& TypeInfoTraits<double>::Get() {
  static const TTypeInfo Info = Float("Double", ftDouble);
  return Info;
}

const TTypeInfo& TypeInfoTraits<long double>::Get() {
  static const TTypeInfo Info = Float("Extended", ftExtended);
  return Info;
}

const TTypeInfo& TypeInfoTraits<TDateTime>::Get() {
  // Apart from its name, this record equals the one for double.
  static const TTypeInfo Info = Float("TDateTime", ftDouble);
  return Info;
}

const TTypeInfo& TypeInfoTraits<std::string>::Get() {
  static const TTypeInfo Info = [] {
    TTypeInfo I;
    I.Kind = tkLString;
    I.Name = "string";
    return I;
  }();
  return Info;
}

// The header only forward-declares TStrings, so the generic class pointer template, which needs a
// complete type, cannot serve it.
const TTypeInfo& TypeInfoTraits<TStrings*>::Get() { return TStrings::ClassInfo().TypeInfo(); }

} // namespace platform
