#include "calc/NumberText.h"

#include "calc/Arith.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <system_error>

namespace calc {
namespace {

constexpr int MaxExactPow10 = 22; // 10^22 is the largest power of ten a double holds exactly
constexpr uint64_t MaxExactInt = uint64_t{1} << 53;
constexpr int MaxSignificant = 19; // digits that always fit in a uint64_t

bool IsDigit(char C) { return C >= '0' && C <= '9'; }

// The leading significant digits of a decimal text as an integer W and a
// power of ten: the text's value is W * 10^Exp10, exactly when !Truncated.
struct TDecimalParts {
  uint64_t W = 0;
  int Digits = 0;
  long Exp10 = 0; // wide: every digit past the 19th may move it
  bool Truncated = false;

  void Add(int D, bool InFraction) {
    if (W == 0 && D == 0) {
      if (InFraction) --Exp10; // a leading zero only moves the point
      return;
    }
    if (Digits < MaxSignificant) {
      W = W * 10 + static_cast<uint64_t>(D);
      ++Digits;
      if (InFraction) --Exp10;
    } else {
      if (!InFraction) ++Exp10;
      if (D != 0) Truncated = true;
    }
  }
};

// The exponent is clamped far beyond the range of a double, so a long run
// of exponent digits cannot overflow the integer.
int ReadExponent(const char*& P, const char* End) {
  bool Negative = false;
  if (P < End && (*P == '+' || *P == '-')) Negative = *P++ == '-';
  int N = 0;
  for (; P < End && IsDigit(*P); ++P)
    if (N < 100000) N = N * 10 + (*P - '0');
  return Negative ? -N : N;
}

TDecimalParts Split(const char* First, const char* End) {
  TDecimalParts Parts;
  const char* P = First;
  for (; P < End && IsDigit(*P); ++P) Parts.Add(*P - '0', false);
  if (P < End && *P == '.')
    for (++P; P < End && IsDigit(*P); ++P) Parts.Add(*P - '0', true);
  if (P < End && (*P == 'e' || *P == 'E')) {
    ++P;
    Parts.Exp10 += ReadExponent(P, End);
  }
  return Parts;
}

} // namespace

bool FastDecimal(uint64_t W, int Exp10, double& Value) {
  if (W > MaxExactInt) return false;
  if (Exp10 < 0) {
    if (Exp10 < -MaxExactPow10) return false;
    Value = static_cast<double>(W) / ExactPow10[-Exp10];
    return true;
  }
  // A large exponent may still be exact when W has room for the excess
  // powers of ten, as in 12e25 = 12000 * 10^22.
  for (; Exp10 > MaxExactPow10; --Exp10) {
    W *= 10;
    if (W > MaxExactInt) return false;
  }
  Value = static_cast<double>(W) * ExactPow10[Exp10];
  return true;
}

namespace {

double SlowPath(const char* First, const char* End, const TDecimalParts& Parts) {
  double Value = 0;
  const auto [Ptr, Ec] = std::from_chars(First, End, Value, std::chars_format::general);
  (void)Ptr;
  if (Ec == std::errc::result_out_of_range) {
    // Out of range either way; the magnitude of the leading digit says which.
    if (Parts.Exp10 + Parts.Digits > 0) RaiseOverflow();
    return 0;
  }
  if (std::isinf(Value)) RaiseOverflow();
  return Value;
}

int DigitValue(char C) {
  if (C <= '9') return C - '0';
  return (C | 0x20) - 'a' + 10;
}

} // namespace

double DecimalToDouble(const char* First, const char* End) {
  const TDecimalParts Parts = Split(First, End);
  if (Parts.W == 0) return 0;
  double Value;
  if (!Parts.Truncated && Parts.Exp10 >= -MaxExactPow10 && Parts.Exp10 <= 2 * MaxExactPow10 &&
      FastDecimal(Parts.W, static_cast<int>(Parts.Exp10), Value))
    return Value;
  return SlowPath(First, End, Parts);
}

double RadixToDouble(const char* First, const char* End, int Base) {
  const int Bits = Base == 16 ? 4 : 1;
  const uint64_t Room = uint64_t{1} << (64 - Bits); // W below this takes one more digit
  const char* P = First;
  while (P < End && *P == '0') ++P;
  uint64_t W = 0;
  for (; P < End && W < Room; ++P) W = (W << Bits) | static_cast<uint64_t>(DigitValue(*P));
  if (P == End) return static_cast<double>(W); // the conversion rounds correctly
  // W now holds at least 61 significant bits. The digits left over only
  // scale it and decide, through a sticky bit far below the rounding
  // position, which way a tie goes.
  long Extra = 0;
  bool Sticky = false;
  for (; P < End; ++P) {
    Extra += Bits;
    Sticky |= *P != '0';
    if (Extra > 2048) break; // certainly beyond any double
  }
  if (Extra > 2048) RaiseOverflow();
  const double Value = std::ldexp(static_cast<double>(W | (Sticky ? 1 : 0)), static_cast<int>(Extra));
  if (std::isinf(Value)) RaiseOverflow();
  return Value;
}

} // namespace calc
