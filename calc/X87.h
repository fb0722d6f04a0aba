#pragma once
// The few x87 instructions the extended-precision functions need beyond
// plain arithmetic. The transcendental instructions (fsin, fyl2x, fpatan,
// f2xm1) are not among them: measured on an AMD EPYC they take 30 to 60 ns
// each, hardly less than libm's long double routines, and in an expression
// the five built-ins cost about twice as much on them as the polynomials
// of ExtendedMath.cpp. Only ExtendedMath.cpp includes this, on x86.

#include <cstdint>

namespace calc::x87 {

// X * 2^N, N whole.
inline long double Scale(long double X, long double N) {
  long double R;
  asm("fscale" : "=t"(R) : "0"(X), "u"(N));
  return R;
}

// X = Mantissa * 2^Exponent with 1 <= |Mantissa| < 2 (X finite, non-zero).
inline void Split(long double X, long double& Mantissa, long double& Exponent) {
  asm("fxtract" : "=t"(Mantissa), "=u"(Exponent) : "0"(X));
}

// The nearest integer (ties to even under the default rounding), stored
// straight from the stack: cheaper than a cast, which must switch the
// rounding mode to truncate.
inline int64_t RoundToInt(long double X) {
  int64_t N;
  asm("fistpll %0" : "=m"(N) : "t"(X) : "st");
  return N;
}

} // namespace calc::x87
