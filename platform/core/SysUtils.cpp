#include "platform/core/SysUtils.h"

#include "platform/core/Exceptions.h"
#include "platform/core/FloatText.h"
#include "platform/core/Format.h"
#include "platform/core/SysConst.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <type_traits>

namespace platform {
namespace {

// Space and the control characters below it count as blank. The unsigned cast keeps bytes above
// 127 out, where char is signed.
bool IsBlank(char C) { return static_cast<unsigned char>(C) <= ' '; }
char ToUpper(char C) { return C >= 'a' && C <= 'z' ? static_cast<char>(C - 'a' + 'A') : C; }
char ToLower(char C) { return C >= 'A' && C <= 'Z' ? static_cast<char>(C - 'A' + 'a') : C; }

// Accepts leading blanks, one sign, and "$" or "0x" for hexadecimal; anything after the digits,
// even a blank, makes it fail, as does text without digits. The number is read as an unsigned
// magnitude and the sign applied last.
template <class T>
bool ParseInteger(std::string_view S, T& Value) {
  using U = std::make_unsigned_t<T>;
  std::size_t Pos = 0;
  while (Pos < S.size() && IsBlank(S[Pos])) ++Pos;
  bool Negative = false;
  if (Pos < S.size() && (S[Pos] == '+' || S[Pos] == '-')) Negative = S[Pos++] == '-';
  int Base = 10;
  if (Pos < S.size() && S[Pos] == '$') {
    Base = 16;
    ++Pos;
  } else if (S.size() - Pos >= 2 && S[Pos] == '0' && (S[Pos + 1] == 'x' || S[Pos + 1] == 'X')) {
    Base = 16;
    Pos += 2;
  }
  // from_chars takes no sign for an unsigned type, so "--1" and "$-1" fail.
  U Magnitude = 0;
  const char* Last = S.data() + S.size();
  auto [End, Error] = std::from_chars(S.data() + Pos, Last, Magnitude, Base);
  if (Error != std::errc() || End != Last) return false;
  if (Base == 10) {
    // Negative decimals may go one further than positive ones: for 32 bits 2147483648 passes only
    // with a minus. Hexadecimal skips this test and may use the full width, so "$FFFFFFFF" gives
    // -1 as a 32-bit value.
    const U Limit = static_cast<U>(std::numeric_limits<T>::max()) + (Negative ? 1 : 0);
    if (Magnitude > Limit) return false;
  }
  // Unsigned arithmetic gives the two's complement for hexadecimal text and
  // keeps the most negative decimal value exact.
  Value = static_cast<T>(Negative ? static_cast<U>(0 - Magnitude) : Magnitude);
  return true;
}

[[noreturn]] void RaiseInvalidInteger(std::string_view S) { throw EConvertError(Format(SInvalidInteger.Load(), {S})); }

bool IsDigit(char C) { return C >= '0' && C <= '9'; }

// The decimal exponent of the first significant digit, saturating, for a
// text already checked to be digits, an optional point and exponent.
long long MagnitudeOf(std::string_view Number) {
  // The exponent stops growing once it reaches a thousand million, so a long run of digits cannot
  // overflow it.
  long long Exponent = 0;
  std::size_t E = Number.find_first_of("eE");
  if (E != std::string_view::npos) {
    std::size_t Pos = E + 1;
    bool Negative = Number[Pos] == '-';
    if (Number[Pos] == '-' || Number[Pos] == '+') ++Pos;
    for (; Pos < Number.size(); ++Pos)
      if (Exponent < 1'000'000'000) Exponent = Exponent * 10 + (Number[Pos] - '0');
    if (Negative) Exponent = -Exponent;
  }
  std::string_view Mantissa = Number.substr(0, E);
  std::size_t Point = Mantissa.find('.');
  if (Point == std::string_view::npos) Point = Mantissa.size();
  // With the point at 3, "123.4" has its first significant digit at 0 and gives 2. In "0.001" the
  // point is at 1 and the digit at 4, giving -3. The written exponent is then added, so
  // "0.001e400" comes to 397.
  std::size_t First = Mantissa.find_first_of("123456789");
  long long Position =
      First < Point ? static_cast<long long>(Point - First - 1) : -static_cast<long long>(First - Point);
  return Position + Exponent;
}

// Digits with an optional point, then an optional exponent; at least one
// mantissa digit.
bool IsDecimalNumber(std::string_view S) {
  // Digits counts both sides of the point, so "5." and ".5" pass while "." fails. An exponent mark
  // needs at least one digit after it, so "1e" and "1e+" fail.
  std::size_t Pos = 0, Digits = 0;
  while (Pos < S.size() && IsDigit(S[Pos])) ++Pos, ++Digits;
  if (Pos < S.size() && S[Pos] == '.') ++Pos;
  while (Pos < S.size() && IsDigit(S[Pos])) ++Pos, ++Digits;
  if (Digits == 0) return false;
  if (Pos == S.size()) return true;
  if (S[Pos] != 'e' && S[Pos] != 'E') return false;
  ++Pos;
  if (Pos < S.size() && (S[Pos] == '+' || S[Pos] == '-')) ++Pos;
  std::size_t ExpStart = Pos;
  while (Pos < S.size() && IsDigit(S[Pos])) ++Pos;
  return Pos > ExpStart && Pos == S.size();
}

// Digits is a minimum: shorter text is padded with zeros on the left, longer text is kept whole.
// Sixteen digits are the most a 64-bit value needs, so the buffer suffices.
std::string HexText(std::uint64_t Value, int Digits) {
  char Buffer[20];
  auto Result = std::to_chars(Buffer, Buffer + sizeof(Buffer), Value, 16);
  std::string Text(Buffer, Result.ptr);
  for (char& C : Text) C = ToUpper(C);
  if (Digits > static_cast<int>(Text.size())) Text.insert(0, Digits - Text.size(), '0');
  return Text;
}

} // namespace

std::string IntToStr(std::int64_t Value) {
  char Buffer[24];
  auto Result = std::to_chars(Buffer, Buffer + sizeof(Buffer), Value);
  return std::string(Buffer, Result.ptr);
}

bool TryStrToInt(std::string_view S, std::int32_t& Value) { return ParseInteger(S, Value); }
bool TryStrToInt64(std::string_view S, std::int64_t& Value) { return ParseInteger(S, Value); }

std::int32_t StrToInt(std::string_view S) {
  std::int32_t Value;
  if (!ParseInteger(S, Value)) RaiseInvalidInteger(S);
  return Value;
}

std::int64_t StrToInt64(std::string_view S) {
  std::int64_t Value;
  if (!ParseInteger(S, Value)) RaiseInvalidInteger(S);
  return Value;
}

std::int32_t StrToIntDef(std::string_view S, std::int32_t Default) {
  std::int32_t Value;
  return ParseInteger(S, Value) ? Value : Default;
}

std::string FloatToStr(double Value) {
  // Infinities and NaN have no digits to lay out, so they leave here.
  if (!std::isfinite(Value)) return NonFiniteText(Value);
  return GeneralLayout(ShortestDigits(Value), 15);
}

// Unlike the integer parser, this drops blanks at both ends. NAN is matched before the sign is
// taken off, so a signed NAN is refused, while INF may carry a sign.
bool TryStrToFloat(std::string_view S, double& Value) {
  std::string_view Text = S;
  while (!Text.empty() && IsBlank(Text.front())) Text.remove_prefix(1);
  while (!Text.empty() && IsBlank(Text.back())) Text.remove_suffix(1);
  if (SameText(Text, "NAN")) return Value = std::numeric_limits<double>::quiet_NaN(), true;
  bool Negative = false;
  if (!Text.empty() && (Text[0] == '+' || Text[0] == '-')) {
    Negative = Text[0] == '-';
    Text.remove_prefix(1);
  }
  double Result = 0;
  if (SameText(Text, "INF")) {
    Result = std::numeric_limits<double>::infinity();
  } else {
    // Checked first because from_chars would itself accept words such as "infinity" and a second
    // minus sign.
    if (!IsDecimalNumber(Text)) return false;
    auto [End, Error] = std::from_chars(Text.data(), Text.data() + Text.size(), Result);
    // The same error covers both ends of the range, so the decimal exponent decides: "1e400" gives
    // 400 and fails, "1e-400" gives -400 and becomes zero, which keeps its sign.
    if (Error == std::errc::result_out_of_range) {
      if (MagnitudeOf(Text) >= 0) return false; // too large
      Result = 0;                               // too small: underflows to zero
    } else if (Error != std::errc() || End != Text.data() + Text.size()) {
      return false;
    }
  }
  Value = Negative ? -Result : Result;
  return true;
}

double StrToFloat(std::string_view S) {
  double Value;
  if (!TryStrToFloat(S, Value)) throw EConvertError(Format(SInvalidFloat.Load(), {S}));
  return Value;
}

double StrToFloatDef(std::string_view S, double Default) {
  double Value;
  return TryStrToFloat(S, Value) ? Value : Default;
}

// Letters fold to upper case, the classic order: "_" sorts after letters.
int CompareText(std::string_view S1, std::string_view S2) {
  const std::size_t N = std::min(S1.size(), S2.size());
  for (std::size_t I = 0; I < N; ++I) {
    // Bytes compare as unsigned, so those above 127 sort after ASCII and are not folded. When one
    // text is the beginning of the other, the shorter sorts first. Callers may rely on the sign of
    // the result, not its size.
    int C1 = static_cast<unsigned char>(ToUpper(S1[I]));
    int C2 = static_cast<unsigned char>(ToUpper(S2[I]));
    if (C1 != C2) return C1 - C2;
  }
  return S1.size() < S2.size() ? -1 : S1.size() > S2.size() ? 1 : 0;
}

bool SameText(std::string_view S1, std::string_view S2) { return S1.size() == S2.size() && CompareText(S1, S2) == 0; }

int CompareStr(std::string_view S1, std::string_view S2) {
  int Result = S1.compare(S2);
  return Result < 0 ? -1 : Result > 0 ? 1 : 0;
}

std::string UpperCase(std::string_view S) {
  std::string Result(S);
  for (char& C : Result) C = ToUpper(C);
  return Result;
}

std::string LowerCase(std::string_view S) {
  std::string Result(S);
  for (char& C : Result) C = ToLower(C);
  return Result;
}

std::string TrimLeft(std::string_view S) {
  std::size_t First = 0;
  while (First < S.size() && IsBlank(S[First])) ++First;
  return std::string(S.substr(First));
}

std::string TrimRight(std::string_view S) {
  std::size_t Last = S.size();
  while (Last > 0 && IsBlank(S[Last - 1])) --Last;
  return std::string(S.substr(0, Last));
}

// The second loop stops at First, so a text of blanks alone ends as an empty string.
std::string Trim(std::string_view S) {
  std::size_t First = 0, Last = S.size();
  while (First < Last && IsBlank(S[First])) ++First;
  while (Last > First && IsBlank(S[Last - 1])) --Last;
  return std::string(S.substr(First, Last - First));
}

// Computes A * B / C with a 64-bit product, so the intermediate cannot overflow. 7 * 3 / 2 has
// quotient 10 and remainder 1; twice 1 reaches the divisor 2, so the result is 11, and -11 for A =
// -7. A zero C or a result outside int gives -1, which a caller cannot tell from a true -1.
int MulDiv(int A, int B, int C) {
  if (C == 0) return -1;
  const std::int64_t Product = static_cast<std::int64_t>(A) * B;
  std::int64_t Quotient = Product / C;
  const std::int64_t Remainder = Product % C;
  // Half away from zero: a remainder of at least half the divisor rounds
  // the magnitude up.
  if (2 * (Remainder < 0 ? -Remainder : Remainder) >= (C < 0 ? -static_cast<std::int64_t>(C) : C))
    Quotient += (Product < 0) != (C < 0) ? -1 : 1;
  if (Quotient < std::numeric_limits<int>::min() || Quotient > std::numeric_limits<int>::max()) return -1;
  return static_cast<int>(Quotient);
}

// Going through the unsigned type of the same width stops sign extension: -1 gives eight F digits
// here and sixteen in the 64-bit form.
std::string IntToHex(std::int32_t Value, int Digits) { return HexText(static_cast<std::uint32_t>(Value), Digits); }

std::string IntToHex(std::int64_t Value, int Digits) { return HexText(static_cast<std::uint64_t>(Value), Digits); }

// Inner quotes are doubled, so it's becomes 'it''s'.
std::string QuotedStr(std::string_view S) {
  std::string Result = "'";
  for (char C : S) {
    Result += C;
    if (C == '\'') Result += '\'';
  }
  return Result + "'";
}

std::string BoolToStr(bool B, bool UseBoolStrs) {
  if (UseBoolStrs) return B ? "True" : "False";
  return B ? "-1" : "0";
}

std::string AdjustLineBreaks(std::string_view Text, std::string_view Break) {
  // Line by line, each copied whole: a long text is copied at the speed of
  // memory, not a byte at a time. The next LF is kept until passed, so a
  // text of CRs alone is not searched to its end for each line.
  std::string Out;
  // A longer break than a Linux text's LFs: room for one every sixteen
  // bytes (lines are longer as a rule), so a long text is not moved once
  // more as it grows; room not written to costs no memory.
  const std::size_t Room = Text.size() + (Break.size() > 1 ? Text.size() / 16 : 0);
  Out.reserve(Room);
  const char* const End = Text.data() + Text.size();
  const char* From = Text.data();
  const auto* Lf = static_cast<const char*>(std::memchr(From, '\n', Text.size()));
  while (From < End) {
    if (Lf && Lf < From) Lf = static_cast<const char*>(std::memchr(From, '\n', static_cast<std::size_t>(End - From)));
    const char* Stop = Lf ? Lf : End;
    const auto* Cr = static_cast<const char*>(std::memchr(From, '\r', static_cast<std::size_t>(Stop - From)));
    const char* At = Cr ? Cr : Lf;
    if (!At) break;
    Out.append(From, static_cast<std::size_t>(At - From));
    Out += Break;
    From = At + (*At == '\r' && At + 1 < End && At[1] == '\n' ? 2 : 1);
  }
  Out.append(From, static_cast<std::size_t>(End - From));
  return Out;
}

} // namespace platform
