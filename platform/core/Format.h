#pragma once
// The platform's Format: classic "%" directives filled from a list of typed
// arguments. The directives are checked against the arguments' types, so a
// format text typed by a user can at worst raise EConvertError; it is never
// handed to printf.
//
//   "%" [index ":"] ["-"] [width] ["." precision] type
//
//   index      0-based position of the argument to take; later directives go
//              on from there. Digits or "*" (taken from the next argument).
//   "-"        left-justify inside the width (default: right).
//   width      minimum field width, padded with blanks. Digits or "*"; a
//              negative "*" width left-justifies.
//   precision  digits or "*" (a negative "*" value counts as absent).
//   type       (letters are case-insensitive)
//     d  signed integer; precision = minimum number of digits.
//     u  unsigned integer. A negative argument shows the two's complement
//        in the width it was passed with: 32 bits for int and smaller,
//        64 bits for long and long long. Precision as for d.
//     x  hexadecimal with upper-case letters, negatives as for u.
//     s  string or char; precision = maximum number of bytes, never cutting
//        a UTF-8 sequence in two.
//     f  fixed "-ddd.ddd"; precision = decimals, default 2.
//     n  as f, with "," between groups of three whole digits.
//     e  scientific "-d.ddd...E+ddd"; precision = significant digits,
//        default 15; the exponent has at least three digits.
//     g  general: the shorter of fixed and scientific with at most
//        precision significant digits (default 15), trailing zeros removed;
//        fixed while the value is at least 0.00001 and has no more whole
//        digits than the precision, else "d.dddE+dd" (exponent unpadded).
//     p  pointer, upper-case hexadecimal with two digits per byte.
//     %  a literal "%" (written "%%").
//
// Width and precision are limited to 4096. The decimal separator is "." and
// the thousand separator ",", whatever the locale. Infinite and NaN values
// show as "INF", "-INF" and "NAN". Negative zero shows without its sign.
// Arguments left over after the last directive are ignored.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace platform {

// One argument of Format. It only lives for the call: a string argument is
// held as a view, which is safe because temporaries built in the call's
// argument list live until Format has returned.
class TVarRec {
public:
  enum TVarType : std::uint8_t {
    vtInteger,  // signed, passed as int or narrower
    vtInt64,    // signed, passed as long or long long
    vtCardinal, // unsigned, passed as unsigned int or narrower
    vtUInt64,   // unsigned, passed as unsigned long or unsigned long long
    vtExtended,
    vtString,
    vtChar,
    vtBoolean,
    vtPointer,
  };

  TVarRec(int V) : FType(vtInteger), FInt(V) {}
  TVarRec(long V) : FType(vtInt64), FInt(V) {}
  TVarRec(long long V) : FType(vtInt64), FInt(V) {}
  TVarRec(unsigned V) : FType(vtCardinal), FUInt(V) {}
  TVarRec(unsigned long V) : FType(vtUInt64), FUInt(V) {}
  TVarRec(unsigned long long V) : FType(vtUInt64), FUInt(V) {}
  TVarRec(double V) : FType(vtExtended), FExtended(V) {}
  TVarRec(long double V) : FType(vtExtended), FExtended(V) {}
  TVarRec(const char* V) : FType(vtString), FString(V ? std::string_view(V) : std::string_view()) {}
  TVarRec(const std::string& V) : FType(vtString), FString(V) {}
  TVarRec(std::string_view V) : FType(vtString), FString(V) {}
  TVarRec(char V) : FType(vtChar), FChar(V) {}
  TVarRec(bool V) : FType(vtBoolean), FBoolean(V) {}
  TVarRec(const void* V) : FType(vtPointer), FPointer(V) {}
  TVarRec(std::nullptr_t) : FType(vtPointer), FPointer(nullptr) {}

  TVarType Type() const { return FType; }
  bool IsInteger() const { return FType <= vtUInt64; }
  bool IsSigned() const { return FType == vtInteger || FType == vtInt64; }
  std::int64_t AsInt64() const { return FInt; }
  std::uint64_t AsUInt64() const { return FUInt; }
  long double AsExtended() const { return FExtended; }
  std::string_view AsString() const { return FString; }
  char AsChar() const { return FChar; }
  bool AsBoolean() const { return FBoolean; }
  const void* AsPointer() const { return FPointer; }

private:
  TVarType FType;
  union {
    std::int64_t FInt;
    std::uint64_t FUInt;
    long double FExtended;
    std::string_view FString;
    char FChar;
    bool FBoolean;
    const void* FPointer;
  };
};

// Fills Fmt's directives from Args. Raises EConvertError with the message
// "Format '<Fmt>' invalid or incompatible with argument" for a malformed
// directive, a missing argument or an argument of the wrong type.
std::string Format(std::string_view Fmt, std::initializer_list<TVarRec> Args);

} // namespace platform
