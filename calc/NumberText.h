#pragma once
// Conversion of number texts the scanner has already delimited and checked
// to the nearest 64-bit float. A value too large for a double raises
// platform::EOverflow; a value too small becomes 0.

#include <cstdint>

namespace calc {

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
