// The built-ins in extended precision. On x86 each is a short series in
// long double after an argument reduction of its own, most of them around
// a point of a lookup table (ExtendedLookup.h); the error stays within a
// unit or two in the last place of long double, so the double it is
// rounded to is almost always the correctly rounded one.
//
//   sin, cos, tan  x = k pi/2 + r, |r| <= pi/4; Taylor terms in r
//   exp            x = (128 m + j) ln 2 / 128 + r, |r| <= ln 2 / 256;
//                  e^x = 2^m 2^(j/128) e^r, e^r by Taylor
//   ln             x = 2^e m, m in [1, 2); c near 1 + j/128 with an 11-bit
//                  1/c; ln x = e ln 2 + ln c + ln(1 + (m/c - 1))
//   atan           |x| <= 1: the Taylor terms at the nearest c = j/64;
//                  beyond, pi/2 - atan c - atan((1 - x c) / (x + c)) with
//                  c = j/64 nearest 1/x
//
// The x87 is slow at this: an add or a multiply takes 6 cycles before the
// next may use it (SSE: 3), a long double load is split into several steps,
// and every value between the x87 and SSE goes through memory. So the
// leading terms, which need the 64-bit mantissa, are on the x87; the small
// ones, whose rounding to a double falls far below the result's last
// place, are computed in doubles on SSE at the same time; and constants
// that a double holds well enough are doubles. The transcendental x87
// instructions are slower still (see X87.h).

#include "calc/ExtendedMath.h"

#include <cmath>

#if defined(__x86_64__) || defined(__i386__)

#include "calc/ExtendedLookup.h"
#include "calc/ExtendedTables.h"
#include "calc/X87.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <numbers>

namespace calc {
namespace {

// c[0] + c[1] x + c[2] x^2 + ... by Estrin's scheme: the pairs of each
// round are independent, so the chain of dependent operations is about
// log2 N multiply-adds long rather than N. Unrolled, the pairs stay on the
// register stack; as a loop they went through memory.
//
// In long double it runs on the x87; in double on SSE, at half the latency
// per step, for terms whose rounding to a double falls far below the
// result's last place.
template <typename A, typename T, size_t N>
[[gnu::always_inline]] inline A Estrin(A X, const std::array<T, N>& C) {
  if constexpr (N == 1) {
    return C[0];
  } else {
    std::array<A, (N + 1) / 2> Pairs;
#pragma GCC unroll 16
    for (size_t I = 0; I + 1 < N; I += 2) Pairs[I / 2] = C[I] + X * C[I + 1];
    if constexpr (N % 2 == 1) Pairs[N / 2] = C[N - 1];
    return Estrin(X * X, Pairs);
  }
}

// The same with the first two terms in long double and the rest in double.
template <size_t N>
[[gnu::always_inline]] inline long double Estrin(long double X, const std::array<long double, 2>& Head,
                                                 const std::array<double, N>& Tail) {
  std::array<long double, 1 + (N + 1) / 2> Pairs;
  Pairs[0] = Head[0] + X * Head[1];
#pragma GCC unroll 16
  for (size_t I = 0; I + 1 < N; I += 2) Pairs[1 + I / 2] = Tail[I] + X * Tail[I + 1];
  if constexpr (N % 2 == 1) Pairs[Pairs.size() - 1] = Tail[N - 1];
  return Estrin(static_cast<long double>(X * X), Pairs);
}

// The kernels and the reduction are inlined: a long double argument would
// pass through memory, 80 bits at a time, on every call.

// |R| <= pi/4 (and a hair more), R not zero (a -0 would lose its sign).
[[gnu::always_inline]] inline long double SinKernel(long double R) {
  const long double Z = R * R;
  return R + (R * Z) * Estrin(Z, SinHead, SinTail);
}

[[gnu::always_inline]] inline long double CosKernel(long double R) {
  const long double Z = R * R;
  return (1 - Z * 0.5L) + (Z * Z) * Estrin(Z, CosHead, CosTail);
}

// For |X| <= pi/4, where r is the double itself: the terms that add less
// than 2^-14 of the result (sine) or 2^-17 (cosine) go on SSE from the
// double's square, in parallel with the leading ones on the x87.
[[gnu::always_inline]] inline long double SinSmall(double X) {
  const double ZD = X * X;
  const double Tail = (ZD * ZD) * Estrin(ZD, SinTail);
  const long double R = X;
  const long double Z = R * R;
  const long double P = (SinHead[0] + Z * SinHead[1]) + Tail;
  return R + (R * Z) * P;
}

[[gnu::always_inline]] inline long double CosSmall(double X) {
  const double ZD = X * X;
  const double ZD2 = ZD * ZD;
  const double Tail = (ZD2 * ZD2) * Estrin(ZD, CosTail);
  const long double R = X;
  const long double Z = R * R;
  return ((1 - Z * 0.5L) + (Z * Z) * (CosHead[0] + Z * CosHead[1])) + Tail;
}

struct TReduced {
  long double R;
  unsigned Quadrant; // k mod 4
};

// x = k pi/2 + r. The first three parts of pi/2 have 42 bits, so k times
// each is exact for |k| < 2^22 and each subtraction cancels exactly while
// r is small; the fourth holds the next 53 bits. Together they carry pi/2
// to about 2^-180, far below any r a double within the bound can leave.
// The double nearest pi/4 lies below it, so the first test is the same on
// the double.
[[gnu::always_inline]] inline TReduced Reduce(double Arg) {
  const long double X = Arg;
  if (std::fabs(Arg) <= std::numbers::pi / 4) return {X, 0};
  // Adding and taking away 1.5 * 2^52 rounds to a whole number; in a
  // double that is quicker than on the register stack. r is computed from
  // the k taken, and is at most a hair beyond pi/4.
  const double KD = (Arg * TwoOverPi + 0x1.8p52) - 0x1.8p52;
  const int64_t N = static_cast<int64_t>(KD);
  const long double K = KD;
  long double R = X - K * PiOver2A;
  R -= K * PiOver2B;
  R -= K * PiOver2C;
  R -= K * PiOver2D;
  return {R, static_cast<unsigned>(N) & 3};
}

// Beyond this k would need more than 22 bits; libm reduces instead.
bool Reducible(double X) { return std::fabs(X) <= 0x1p22; }

} // namespace

// sin(k pi/2 + r) runs through sin r, cos r, -sin r, -cos r.
long double ExtSin(double Arg) {
  if (Arg == 0) return Arg; // keeps the sign of -0
  if (std::fabs(Arg) <= std::numbers::pi / 4) return SinSmall(Arg);
  if (!Reducible(Arg)) return std::sin(static_cast<long double>(Arg));
  const auto [R, Q] = Reduce(Arg);
  const long double V = Q & 1 ? CosKernel(R) : SinKernel(R);
  return Q & 2 ? -V : V;
}

// cos(k pi/2 + r) runs through cos r, -sin r, -cos r, sin r.
long double ExtCos(double Arg) {
  if (std::fabs(Arg) <= std::numbers::pi / 4) return CosSmall(Arg);
  if (!Reducible(Arg)) return std::cos(static_cast<long double>(Arg));
  const auto [R, Q] = Reduce(Arg);
  const long double V = Q & 1 ? SinKernel(R) : CosKernel(R);
  return Q == 1 || Q == 2 ? -V : V;
}

// tan(k pi/2 + r) is sin r / cos r for an even k, -cos r / sin r for an
// odd one.
long double ExtTan(double Arg) {
  if (Arg == 0) return Arg; // keeps the sign of -0
  if (!Reducible(Arg)) return std::sin(static_cast<long double>(Arg)) / std::cos(static_cast<long double>(Arg));
  const auto [R, Q] = Reduce(Arg);
  const long double S = SinKernel(R);
  const long double C = CosKernel(R);
  return Q & 1 ? -C / S : S / C;
}

long double ExtExp(double Arg) {
  const long double X = Arg;
  if (std::isnan(Arg)) return X;
  if (X > ExpHigh) return HUGE_VALL;
  if (X < ExpLow) return 0;
  // x = (128 m + j) ln 2 / 128 + r, |r| <= ln 2 / 256; e^x = 2^m 2^(j/128) e^r.
  // k by adding and taking away 1.5 * 2^52 in a double: quicker than on
  // the register stack. Any whole number near x 128 / ln 2 will do; r is
  // computed from the k taken.
  const double KD = (Arg * Log2EBy128 + 0x1.8p52) - 0x1.8p52;
  const int64_t N = static_cast<int64_t>(KD);
  const long double K = KD;
  const long double R = (X - K * Ln2By128Hi) - K * Ln2By128Lo;
  // r again in a double, for r^2 (1/2 + r/6 + ...), below 2^-17 of the
  // result: SSE computes it whole, in parallel, with the table's own error
  // added in.
  const double RD = (Arg - KD * Ln2By128Short) - KD * Ln2By128Rest;
  const TExpEntry& T = ExpTable[N & 127];
  // e^r 2^(j/128) = Hi (1 + Q).
  const double RD2 = RD * RD;
  const double Small = ((RD2 * 0.5 + T.Rel) + (RD2 * RD) * (ExpTail[0] + RD * ExpTail[1])) +
                       (RD2 * (RD2 * RD)) * (ExpTail[2] + RD * ExpTail[3]);
  const long double Q = R + Small;
  const int64_t M = N >> 7; // floor
  if (M <= -1022 || M >= 1023) return x87::Scale(T.Hi + T.Hi * Q, static_cast<long double>(M));
  // 2^m as a double built from its bits: cheaper than fscale.
  const long double S = T.Hi * std::bit_cast<double>(static_cast<uint64_t>(M + 1023) << 52);
  return S + S * Q;
}

// X > 0. x = 2^e m, m in [1, 2); c = 1 + j/128 the nearest table point, held
// as 1/c in 11 bits so that m/c - 1 is exact; ln x = e ln 2 + ln c +
// ln(1 + r). The first two add exactly; the rounding falls on the small rest.
long double ExtLn(double Arg) {
  uint64_t Bits = std::bit_cast<uint64_t>(Arg);
  int E = static_cast<int>(Bits >> 52) - 1023;
  if (E == 1024) return std::log(static_cast<long double>(Arg)); // infinity, NaN
  if (E == -1023) {                                              // subnormal
    Bits = std::bit_cast<uint64_t>(Arg * 0x1p64);
    E = static_cast<int>(Bits >> 52) - 1023 - 64;
  }
  const uint64_t Fraction = Bits & 0xFFFFFFFFFFFFFull;
  const unsigned J = static_cast<unsigned>((Fraction + (1ull << 44)) >> 45); // 0 to 128
  const double Mantissa = std::bit_cast<double>(Fraction | 0x3FF0000000000000ull);
  const TLnEntry& T = LnTable[J];
  const long double R = static_cast<long double>(Mantissa) * T.InvC - 1;
  // r again in a double, for r^3 (1/3 - r/4 + ...), below 2^-16 of the
  // result, which SSE computes whole in parallel: the mantissa's first 42
  // bits times 1/c are exact in a double, and so are the other 11 times it.
  const double Head = std::bit_cast<double>(std::bit_cast<uint64_t>(Mantissa) & ~0x7FFull);
  const double RD = (Head * T.InvC - 1) + (Mantissa - Head) * T.InvC;
  const double Rest = (RD * (RD * RD)) * Estrin(RD, Log1pTail);
  const long double EL = E;
  // ln(1 + r) = r - r^2/2 + Rest; the small parts meet r before Rest,
  // which is the last to be ready. (Taking r^2/2 from them on its own
  // would add a rounding of the size of r, which shows where ln x is about
  // r.)
  const long double Small = (EL * Ln2Lo + T.LogLo) + R;
  return (EL * Ln2Hi + T.LogHi) + (Small + ((R * R) * -0.5L + Rest));
}

// c = j/64 the table point nearest |x| (or 1/|x| beyond 1), then atan |x| =
// atan c + atan t with t = (|x| - c) / (1 + |x| c), or pi/2 - atan c -
// atan t with t = (1 - |x| c) / (|x| + c): either way one division, and
// every product and sum before it exact.
long double ExtAtan(double Arg) {
  if (std::isnan(Arg) || Arg == 0) return Arg; // NaN stays, -0 keeps its sign
  const double A = std::fabs(Arg);
  if (std::isinf(A)) return Arg < 0 ? -PiOver2Hi : PiOver2Hi;
  const bool Inverted = A > 1;
  // Adding and taking away 1.5 * 2^52 rounds to a whole number; a double
  // is close enough for the choice of c.
  const double Scaled = Inverted ? 64 / A : A * 64;
  const double Whole = (Scaled + 0x1.8p52) - 0x1.8p52;
  const auto J = static_cast<int64_t>(Whole); // a signed conversion is one instruction
  if (!Inverted) {
    // No division: the Taylor terms of atan at c, d = |x| - c exact in a
    // double; the terms from d^3 on (below 2^-14 of the result) on SSE.
    const double D = A - Whole * 0.015625;
    const TAtanSeries& S = AtanSeries[J];
    const double Tail = (D * (D * D)) * Estrin(D, std::to_array(S.Rest));
    const long double DL = D;
    const TAtanEntry& Entry = AtanTable[J];
    const long double V = Entry.Hi + ((Entry.Lo + DL * (S.D1 + DL * S.D2)) + Tail);
    return Arg < 0 ? -V : V;
  }
  const long double C = Whole * 0.015625;
  const long double X = A;
  const long double T = Inverted ? (1 - X * C) / (X + C) : (X - C) / (1 + X * C);
  const long double T2 = T * T;
  const TAtanEntry& Entry = AtanTable[J];
  const long double Series = (T * T2) * Estrin(T2, Atan64Terms);
  const long double V = Inverted ? Entry.CoHi + ((Entry.CoLo - T) - Series) : Entry.Hi + ((Entry.Lo + T) + Series);
  return Arg < 0 ? -V : V;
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
