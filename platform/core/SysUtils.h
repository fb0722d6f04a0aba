#pragma once
// String and number conversions. All of them are independent of the
// process's locale: "." is the decimal separator, letters are ASCII.

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

std::string IntToStr(std::int64_t Value);

// Integer text: leading blanks, an optional sign, then decimal digits or
// hexadecimal digits after "$", "0x" or "0X". Nothing may follow the digits.
// Decimal text must lie in the target's range. Hexadecimal text may use the
// target's full width and is read as its two's complement ("$FFFFFFFF" is
// -1 for StrToInt), the sign then negating it.
// StrToInt and StrToInt64 raise EConvertError "'<S>' is not a valid integer
// value"; the Try forms return false and leave Value alone.
std::int32_t StrToInt(std::string_view S);
std::int64_t StrToInt64(std::string_view S);
std::int32_t StrToIntDef(std::string_view S, std::int32_t Default);
bool TryStrToInt(std::string_view S, std::int32_t& Value);
bool TryStrToInt64(std::string_view S, std::int64_t& Value);

// The shortest text that reads back to the same double. Fixed notation
// while the value is at least 0.00001 and has at most 15 whole digits,
// else scientific with "E", a sign and no padding: "1.5", "0.1", "1E+20",
// "1.25E-7". Negative zero gives "0"; infinities and NaN "INF", "-INF",
// "NAN".
std::string FloatToStr(double Value);

// Float text: surrounding blanks, an optional sign, digits with an optional
// "." and an optional exponent ("e" or "E", optional sign, digits); or INF,
// -INF, NAN (any case), so FloatToStr's output reads back. The value is the
// double nearest to the text. Too large a value is an error; too small a
// value becomes zero. StrToFloat raises EConvertError "'<S>' is not a valid
// floating point value".
double StrToFloat(std::string_view S);
bool TryStrToFloat(std::string_view S, double& Value);
double StrToFloatDef(std::string_view S, double Default);

// Comparisons return <0, 0 or >0. CompareText ignores ASCII letter case;
// CompareStr compares bytes.
int CompareText(std::string_view S1, std::string_view S2);
bool SameText(std::string_view S1, std::string_view S2);
int CompareStr(std::string_view S1, std::string_view S2);

std::string UpperCase(std::string_view S);
std::string LowerCase(std::string_view S);

// Remove control characters and blanks (every byte <= ' ').
std::string Trim(std::string_view S);
std::string TrimLeft(std::string_view S);
std::string TrimRight(std::string_view S);

// A * B / C with a 64-bit intermediate, rounded half away from zero.
// C == 0, or a result outside the 32-bit range, gives -1.
int MulDiv(int A, int B, int C);

// Upper-case hexadecimal with at least Digits digits; a negative value shows
// its two's complement in the width of the overload chosen.
std::string IntToHex(std::int32_t Value, int Digits);
std::string IntToHex(std::int64_t Value, int Digits);

// S in single quotes, each single quote inside doubled.
std::string QuotedStr(std::string_view S);

// "-1" / "0", or "True" / "False" with UseBoolStrs.
std::string BoolToStr(bool B, bool UseBoolStrs = false);

// The platform's line break: what text files and the clipboard carry.
inline constexpr std::string_view sLineBreak = "\n";
// Text with every line break (CR, LF or CRLF) made Break.
std::string AdjustLineBreaks(std::string_view Text, std::string_view Break = sLineBreak);

} // namespace platform
