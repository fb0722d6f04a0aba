/*
 * Translates enumeration, set and named integer values to text and back, using the tables held in
 * a TTypeInfo. Sets build on enumerations: SetToString and StringToSet go through the bits or the
 * listed names one by one and hand them to GetEnumName or GetEnumValue with the set's CompType.
 * Name and value lookups are linear scans in which the first match wins. No state is kept between
 * calls.
 */
#include "platform/core/TypeInfo.h"

#include "platform/core/Exceptions.h"
#include "platform/core/SysUtils.h"

namespace platform {

bool IsOrdinalKind(TTypeKind Kind) {
  return Kind == tkInteger || Kind == tkChar || Kind == tkEnumeration || Kind == tkSet || Kind == tkWChar;
}

bool IsStringKind(TTypeKind Kind) { return Kind == tkString || Kind == tkLString || Kind == tkWString; }

std::string GetEnumName(const TTypeInfo& Info, std::int64_t Value) {
  // A negative value is ruled out before the cast to size_t, which would turn it into a huge
  // index.
  if (Value >= 0 && Value < static_cast<std::int64_t>(Info.EnumNames.size()))
    return Info.EnumNames[static_cast<std::size_t>(Value)];
  return IntToStr(Value);
}

int GetEnumValue(const TTypeInfo& Info, std::string_view Name) {
  for (std::size_t I = 0; I < Info.EnumNames.size(); ++I)
    if (SameText(Info.EnumNames[I], Name)) return static_cast<int>(I);
  return -1;
}

std::string SetToString(const TTypeInfo& SetType, std::int64_t Value, bool Brackets) {
  std::string Result;
  const auto Bits = static_cast<std::uint64_t>(Value);
  for (int I = 0; I < 64; ++I) {
    // Value 5 has bits 0 and 2 set, so the names of ordinals 0 and 2 are listed.
    if (!(Bits & (std::uint64_t(1) << I))) continue;
    if (!Result.empty()) Result += ',';
    Result += SetType.CompType ? GetEnumName(*SetType.CompType, I) : IntToStr(I);
  }
  return Brackets ? "[" + Result + "]" : Result;
}

namespace {

std::string_view TrimBlanks(std::string_view S) {
  while (!S.empty() && static_cast<unsigned char>(S.front()) <= ' ') S.remove_prefix(1);
  while (!S.empty() && static_cast<unsigned char>(S.back()) <= ' ') S.remove_suffix(1);
  return S;
}

} // namespace

std::int64_t StringToSet(const TTypeInfo& SetType, std::string_view Text) {
  std::string_view S = TrimBlanks(Text);
  if (!S.empty() && S.front() == '[') {
    // A lone "[" fails here as well, its last character being that same "[", so size() - 2 below
    // cannot wrap around.
    if (S.back() != ']') throw EConvertError("Invalid set value: " + std::string(Text));
    S = TrimBlanks(S.substr(1, S.size() - 2));
  }
  std::uint64_t Bits = 0;
  if (S.empty()) return 0;
  for (;;) {
    const std::size_t Comma = S.find(',');
    const std::string_view Name = TrimBlanks(S.substr(0, Comma));
    const int Ordinal = SetType.CompType ? GetEnumValue(*SetType.CompType, Name) : -1;
    const std::uint64_t Bit = Ordinal >= 0 && Ordinal < 64 ? std::uint64_t(1) << Ordinal : 0;
    // MaxValue is the mask of permitted bits: with a mask of 3, ordinal 2 gives bit 4 and is
    // refused. An unknown name leaves Bit at 0 and ends here too.
    if (!Bit || (Bit & ~static_cast<std::uint64_t>(SetType.MaxValue)))
      throw EConvertError("Invalid set element \"" + std::string(Name) + "\" of " + SetType.Name);
    Bits |= Bit;
    if (Comma == std::string_view::npos) return static_cast<std::int64_t>(Bits);
    S.remove_prefix(Comma + 1);
  }
}

const char* IntToIdent(const TTypeInfo& Info, std::int64_t Value) {
  for (const TIdentMapEntry& Entry : Info.Idents)
    if (Entry.Value == Value) return Entry.Name;
  return nullptr;
}

bool IdentToInt(const TTypeInfo& Info, std::string_view Name, std::int64_t& Value) {
  for (const TIdentMapEntry& Entry : Info.Idents) {
    if (SameText(Entry.Name, Name)) {
      // Value is written on a match alone, so the caller's earlier content survives a miss.
      Value = Entry.Value;
      return true;
    }
  }
  return false;
}

} // namespace platform
