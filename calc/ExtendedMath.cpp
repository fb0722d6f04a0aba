// The built-ins in extended precision. On x86 each is a short polynomial
// in long double after an argument reduction of its own; its error stays
// within a few units in the last place of long double, so the double it
// is rounded to is almost always the correctly rounded one. In an
// expression they cost about half as much as libm's long double routines
// or the x87 transcendental instructions (see X87.h).
//
//   sin, cos, tan  x = k pi/2 + r, |r| <= pi/4; Taylor terms in r
//   exp            x = n ln 2 + r, |r| <= ln 2 / 2; e^r by Taylor, then 2^n
//   ln             x = 2^e m, m in [sqrt 1/2, sqrt 2); ln m = 2 atanh(f / (2 + f))
//   atan           |x| > 1 goes through pi/2 - atan(1/x); then the nearest
//                  c = j/16 and atan x = atan c + atan((x - c) / (1 + x c))

#include "calc/ExtendedMath.h"

#include <cmath>

#if defined(__x86_64__) || defined(__i386__)

#include "calc/ExtendedTables.h"
#include "calc/X87.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace calc {
namespace {

// c[0] + c[1] x + c[2] x^2 + ... by Estrin's scheme: the pairs of each
// round are independent, so the chain of dependent operations is about
// log2 N multiply-adds long rather than N. Unrolled, the pairs stay on the
// register stack; as a loop they went through memory.
template <size_t N>
[[gnu::always_inline]] inline long double Estrin(long double X, const std::array<long double, N>& C) {
  if constexpr (N == 1) {
    return C[0];
  } else {
    std::array<long double, (N + 1) / 2> Pairs;
#pragma GCC unroll 16
    for (size_t I = 0; I + 1 < N; I += 2) Pairs[I / 2] = C[I] + X * C[I + 1];
    if constexpr (N % 2 == 1) Pairs[N / 2] = C[N - 1];
    return Estrin(X * X, Pairs);
  }
}

// |R| <= pi/4 (and a hair more).
long double SinKernel(long double R) {
  if (R == 0) return R; // keeps the sign of -0
  const long double Z = R * R;
  return R + (R * Z) * Estrin(Z, SinTerms);
}

long double CosKernel(long double R) {
  const long double Z = R * R;
  return (1 - Z * 0.5L) + (Z * Z) * Estrin(Z, CosTerms);
}

struct TReduced {
  long double R;
  unsigned Quadrant; // k mod 4
};

// x = k pi/2 + r. The first three parts of pi/2 have 42 bits, so k times
// each is exact for |k| < 2^22 and each subtraction cancels exactly while
// r is small; the fourth holds the next 64 bits. Together they carry pi/2
// to about 2^-190, far below any r a double within the bound can leave.
TReduced Reduce(long double X) {
  if (std::fabs(X) <= PiOver4) return {X, 0};
  const int64_t N = x87::RoundToInt(X * TwoOverPi);
  const long double K = static_cast<long double>(N);
  long double R = X - K * PiOver2A;
  R -= K * PiOver2B;
  R -= K * PiOver2C;
  R -= K * PiOver2D;
  return {R, static_cast<unsigned>(N) & 3};
}

// Beyond this k would need more than 22 bits; libm reduces instead.
bool Reducible(long double X) { return std::fabs(X) <= 0x1p22L; }

} // namespace

// sin(k pi/2 + r) runs through sin r, cos r, -sin r, -cos r.
long double ExtSin(double Arg) {
  const long double X = Arg;
  if (!Reducible(X)) return std::sin(X);
  const auto [R, Q] = Reduce(X);
  const long double V = Q & 1 ? CosKernel(R) : SinKernel(R);
  return Q & 2 ? -V : V;
}

// cos(k pi/2 + r) runs through cos r, -sin r, -cos r, sin r.
long double ExtCos(double Arg) {
  const long double X = Arg;
  if (!Reducible(X)) return std::cos(X);
  const auto [R, Q] = Reduce(X);
  const long double V = Q & 1 ? SinKernel(R) : CosKernel(R);
  return Q == 1 || Q == 2 ? -V : V;
}

// tan(k pi/2 + r) is sin r / cos r for an even k, -cos r / sin r for an
// odd one.
long double ExtTan(double Arg) {
  const long double X = Arg;
  if (!Reducible(X)) return std::sin(X) / std::cos(X);
  const auto [R, Q] = Reduce(X);
  const long double S = SinKernel(R);
  const long double C = CosKernel(R);
  return Q & 1 ? -C / S : S / C;
}

long double ExtExp(double Arg) {
  const long double X = Arg;
  if (std::isnan(X)) return X;
  if (X > ExpHigh) return HUGE_VALL;
  if (X < ExpLow) return 0;
  // Adding and taking away 1.5 * 2^63 rounds to a whole number.
  const long double K = (X * Log2E + 0x1.8p63L) - 0x1.8p63L;
  const long double R = (X - K * Ln2Hi) - K * Ln2Lo;
  const long double ExpR = 1 + (R + (R * R) * Estrin(R, ExpTerms));
  return x87::Scale(ExpR, K);
}

// X > 0.
long double ExtLn(double Arg) {
  const long double X = Arg;
  long double M, E;
  x87::Split(X, M, E);
  if (M > Sqrt2) {
    M *= 0.5L;
    E += 1;
  }
  // ln(1 + f) = 2 atanh s = 2s + s R(s^2), and 2s = f - s f, arranged so
  // that the large terms are exact and the rounding falls on small ones.
  const long double F = M - 1;
  const long double S = F / (2 + F);
  const long double W = S * S;
  const long double HalfF2 = 0.5L * F * F;
  const long double Rest = W * Estrin(W, LnTerms);
  return E * Ln2Hi + (F - (HalfF2 - (S * (HalfF2 + Rest) + E * Ln2Lo)));
}

long double ExtAtan(double Arg) {
  const long double X = Arg;
  if (std::isnan(X) || X == 0) return X; // NaN stays, -0 keeps its sign
  const long double A = std::fabs(X);
  const bool Inverted = A > 1;
  const long double U = Inverted ? 1 / A : A;
  const int64_t J = x87::RoundToInt(U * 16);
  const long double C = static_cast<long double>(J) * 0.0625L;
  const long double T = (U - C) / (1 + U * C);
  const long double AtanT = T + (T * (T * T)) * Estrin(T * T, AtanTerms);
  const TAtanEntry& Entry = AtanTable[static_cast<size_t>(J)];
  const long double V =
      Inverted ? (PiOver2Hi - Entry.Hi) + ((PiOver2Lo - Entry.Lo) - AtanT) : Entry.Hi + (Entry.Lo + AtanT);
  return X < 0 ? -V : V;
}

} // namespace calc

#else

namespace calc {

// libm's long double functions, on a long double argument.
long double ExtSin(double X) { return std::sin(static_cast<long double>(X)); }
long double ExtCos(double X) { return std::cos(static_cast<long double>(X)); }

long double ExtTan(double X) { return ExtSin(X) / ExtCos(X); }

long double ExtExp(double X) { return std::exp(static_cast<long double>(X)); }
long double ExtLn(double X) { return std::log(static_cast<long double>(X)); }
long double ExtAtan(double X) { return std::atan(static_cast<long double>(X)); }

} // namespace calc

#endif
