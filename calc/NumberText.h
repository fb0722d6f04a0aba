#pragma once
// Conversion of number texts the scanner has already delimited and checked
// to the nearest 64-bit float. A value too large for a double raises
// platform::EOverflow; a value too small becomes 0.

#include <cstdint>

namespace calc {

// The powers of ten a double holds exactly.
inline constexpr double ExactPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                        1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The usual short number, inline in the scanner: the digits W (exact)
// with Scale of them after the point. A whole number is W itself; else one
// division of two exact doubles rounds once, and so correctly. Returns
// false when W or Scale is too large for that.
inline bool ShortDecimal(uint64_t W, int Scale, double& Value) {
  if (W > (uint64_t{1} << 53) || Scale > 22) return false;
  Value = Scale == 0 ? static_cast<double>(W) : static_cast<double>(W) / ExactPow10[Scale];
  return true;
}

// Clinger's fast path: when W and 10^|Exp10| are both exact doubles, one
// multiplication or division rounds once, and so correctly. Returns false
// when the text needs the general conversion.
bool FastDecimal(uint64_t W, int Exp10, double& Value);

// Text: decimal digits, optionally "." and digits, optionally "e" or "E",
// an optional sign and digits. The result is the double nearest the exact
// value of the whole text, never the product of per-digit roundings.
double DecimalToDouble(const char* First, const char* End);

// Text: digits of Base (2 or 16), none of them invalid. Exact up to 2^53,
// correctly rounded beyond.
double RadixToDouble(const char* First, const char* End, int Base);

} // namespace calc
