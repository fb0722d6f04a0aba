#pragma once
// The x87 instruction the extended-precision functions need beyond plain
// arithmetic, for results far out of the range of a double (fscale is
// slow: near the doubles a power of two is built from its bits instead).
// The transcendental instructions (fsin, fyl2x, fpatan, f2xm1) are not
// among them: measured on an AMD EPYC they take 30 to 60 ns each, hardly
// less than libm's long double routines. Only ExtendedMath.cpp includes
// this, on x86.

namespace calc::x87 {

// X * 2^N, N whole.
inline long double Scale(long double X, long double N) {
  long double R;
  asm("fscale" : "=t"(R) : "0"(X), "u"(N));
  return R;
}

} // namespace calc::x87
