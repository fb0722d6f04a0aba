#pragma once
// Constants of the extended-precision functions (ExtendedMath.cpp). The
// hexadecimal ones are exact bit patterns, each the nearest to its value
// unless it says otherwise; the series terms are computed by the compiler,
// which rounds each division correctly.
//
// A long double constant costs an 80-bit load, which the x87 splits into
// several steps; a double one is a plain load, or no load at all when an
// operation takes it from memory. So every constant that a double holds
// exactly, or whose rounding to a double falls far below the result's last
// place, is a double.

#include <array>
#include <cstddef>

namespace calc {

// pi/2 in four parts, each the leading bits of what the ones before leave:
// three of 42 bits (so that k times each is exact for |k| < 2^22), then the
// rest to a double's precision, which k times leaves below 2^-160.
inline constexpr double PiOver2A = 0xC90FDAA221400000p-63;
inline constexpr double PiOver2B = 0xA308D31319800000p-105;
inline constexpr double PiOver2C = 0xA2E0370734400000p-149;
inline constexpr double PiOver2D = 0xA4093822299F3000p-193;
// 2/pi, to pick k; any whole number near x 2/pi will do.
inline constexpr double TwoOverPi = 0.63661977236758134;
// pi/2 as a nearest value.
inline constexpr long double PiOver2Hi = 0xC90FDAA22168C235p-63L;

// Beyond these e^x is out of the range of long double altogether: above it
// overflows, below it is 0.
inline constexpr double ExpHigh = 11357;
inline constexpr double ExpLow = -11400;

namespace series {

constexpr long double Factorial(int N) {
  long double F = 1; // exact: 20! still fits the 64-bit mantissa
  for (int I = 2; I <= N; ++I) F *= I;
  return F;
}

// Terms Term(0), Term(1), ... computed in long double and stored as T.
template <typename T, size_t N, typename F>
constexpr std::array<T, N> Terms(F Term, int First = 0) {
  std::array<T, N> Result{};
  for (size_t K = 0; K < N; ++K) Result[K] = static_cast<T>(Term(First + static_cast<int>(K)));
  return Result;
}

} // namespace series

// sin r = r + r^3 (S0 + S1 r^2 + ...): the terms up to r^19. The first one
// left out is below 2^-72 of the result for |r| <= pi/4. From S2 on a term
// adds less than 2^-14 of the result, so a double holds it well enough.
inline constexpr auto SinLead = [](int K) { return (K % 2 ? 1 : -1) / series::Factorial(2 * K + 3); };
inline constexpr auto SinHead = series::Terms<long double, 2>(SinLead);
inline constexpr auto SinTail = series::Terms<double, 7>(SinLead, 2);

// cos r = 1 - r^2/2 + r^4 (C0 + C1 r^2 + ...): up to r^18, the first one
// left out below 2^-67. From C2 on a term adds less than 2^-17.
inline constexpr auto CosLead = [](int K) { return (K % 2 ? -1 : 1) / series::Factorial(2 * K + 4); };
inline constexpr auto CosHead = series::Terms<long double, 2>(CosLead);
inline constexpr auto CosTail = series::Terms<double, 6>(CosLead, 2);

// e^r = 1 + r + r^2 (1/2 + r (E0 + E1 r + ...)): up to r^6, the first one
// left out below 2^-72 for |r| <= ln 2 / 256. r^3/6 is already below 2^-27
// of the result, so doubles hold the terms and SSE can compute them.
// The terms after 1/2, for SSE.
inline constexpr auto ExpTail = series::Terms<double, 4>([](int K) { return 1 / series::Factorial(K + 2); }, 1);

// ln(1 + r) = r - r^2/2 + r^3 (L0 + L1 r + ...): up to r^9, the first one
// left out below 2^-73 of the result for |r| <= 2^-8 + 2^-11; r^3/3 is
// below 2^-16 of it, so doubles hold the terms and SSE can compute them.
inline constexpr auto Log1pTail = series::Terms<double, 7>([](int K) { return (K % 2 ? -1.0L : 1.0L) / (K + 3); });

// atan t = t + t^3 (A0 + A1 t^2 + ...): up to t^9, the first one left out
// below 2^-73 of the result for |t| <= 1/128; t^3/3 is below 2^-15 of it.
inline constexpr auto Atan64Terms =
    series::Terms<double, 4>([](int K) { return (K % 2 ? 1.0L : -1.0L) / (2 * K + 3); });

} // namespace calc
