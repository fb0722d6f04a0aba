#pragma once
// Decimal text of floating-point values, shared by Format and FloatToStr.
// Digits come from std::to_chars (correctly rounded, no locale). Format's
// layouts work on the value's first 18 significant digits, about the
// precision of the extended type, and round those half away from zero, so
// 2.5 shows as "3" with no decimals and 1e30 with zeros after its 18th
// digit.

#include <string>

namespace platform {

// The decimal digits of a finite value, without sign or point: the first
// digit stands for 10^Exponent. Zero is "0" with exponent 0.
struct TDecimalDigits {
  std::string Digits;
  int Exponent = 0;
  bool Negative = false;
};

// The first 18 significant digits, trailing zeros kept.
TDecimalDigits ExtendedDigits(long double Value);
// The fewest digits that read back to the same double.
TDecimalDigits ShortestDigits(double Value);
// Keeps the first Keep digits (none when Keep <= 0), rounding half away
// from zero; a carry out of the first digit raises the exponent.
TDecimalDigits RoundDigits(TDecimalDigits D, int Keep);

// "INF", "-INF" or "NAN"; only for values that are not finite.
std::string NonFiniteText(long double Value);

// Fixed notation with Decimals digits after the point (no point for 0),
// "," between groups of three whole digits when Thousands is set.
std::string FixedText(long double Value, int Decimals, bool Thousands);
// "-d.dddE+ddd": Significant digits, the exponent at least MinExpDigits long.
std::string ScientificText(long double Value, int Significant, int MinExpDigits);
// At most Precision significant digits, trailing zeros dropped; fixed
// notation when -5 <= exponent < Precision, else "d.dddE+dd" with an
// unpadded exponent.
std::string GeneralText(long double Value, int Precision);
// The general layout of digits that are already rounded.
std::string GeneralLayout(TDecimalDigits D, int Precision);

} // namespace platform
