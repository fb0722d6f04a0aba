#pragma once
// Constants of the extended-precision functions (ExtendedMath.cpp). The
// hexadecimal ones are exact bit patterns of long double, each the
// nearest to its value unless it says otherwise; the series terms are
// computed by the compiler, which rounds each division correctly.

#include <array>

namespace calc {

// pi/2 in four parts, each the leading bits of what the ones before leave:
// three of 42 bits (so that k times each is exact for |k| < 2^22), then 64.
inline constexpr long double PiOver2A = 0xC90FDAA221400000p-63L;
inline constexpr long double PiOver2B = 0xA308D31319800000p-105L;
inline constexpr long double PiOver2C = 0xA2E0370734400000p-149L;
inline constexpr long double PiOver2D = 0xA4093822299F31D0p-193L;
inline constexpr long double PiOver4 = 0xC90FDAA22168C235p-64L;
inline constexpr long double TwoOverPi = 0xA2F9836E4E44152Ap-64L;
// pi/2 as a nearest value and what it leaves.
inline constexpr long double PiOver2Hi = 0xC90FDAA22168C235p-63L;
inline constexpr long double PiOver2Lo = -0xECE675D1FC8F8CBBp-129L;

// ln 2 in two parts; the first has 48 bits, so any exponent of long double
// times it is exact.
inline constexpr long double Ln2Hi = 0xB17217F7D1CF0000p-64L;
inline constexpr long double Ln2Lo = 0xF35793C7673007E6p-113L;
inline constexpr long double Log2E = 0xB8AA3B295C17F0BCp-63L;
inline constexpr long double Sqrt2 = 0xB504F333F9DE6484p-63L;
// Beyond these e^x is out of the range of long double altogether: above it
// overflows, below it is 0.
inline constexpr long double ExpHigh = 11357;
inline constexpr long double ExpLow = -11400;

namespace series {

constexpr long double Factorial(int N) {
  long double F = 1; // exact: 20! still fits the 64-bit mantissa
  for (int I = 2; I <= N; ++I) F *= I;
  return F;
}

template <size_t N, typename F>
constexpr std::array<long double, N> Terms(F Term) {
  std::array<long double, N> T{};
  for (size_t K = 0; K < N; ++K) T[K] = Term(static_cast<int>(K));
  return T;
}

} // namespace series

// sin r = r + r^3 (S0 + S1 r^2 + ...): the terms up to r^19. The first one
// left out is below 2^-72 of the result for |r| <= pi/4.
inline constexpr auto SinTerms =
    series::Terms<9>([](int K) { return (K % 2 ? 1 : -1) / series::Factorial(2 * K + 3); });

// cos r = 1 - r^2/2 + r^4 (C0 + C1 r^2 + ...): up to r^18, the first one
// left out below 2^-67.
inline constexpr auto CosTerms =
    series::Terms<8>([](int K) { return (K % 2 ? -1 : 1) / series::Factorial(2 * K + 4); });

// e^r = 1 + r + r^2 (E0 + E1 r + ...): up to r^16, the first one left out
// below 2^-73 for |r| <= ln 2 / 2.
inline constexpr auto ExpTerms = series::Terms<15>([](int K) { return 1 / series::Factorial(K + 2); });

// e^r = 1 + r + r^2 (E0 + E1 r + ...): up to r^6, the first one left out
// below 2^-72 for |r| <= ln 2 / 256.
inline constexpr auto ExpTableTerms = series::Terms<5>([](int K) { return 1 / series::Factorial(K + 2); });

// ln(1 + r) = r + r^2 (-1/2 + r/3 - r^2/4 ...): up to r^9, the first one left
// out below 2^-73 of the result for |r| <= 2^-8 + 2^-11.
inline constexpr auto Log1pTerms = series::Terms<8>([](int K) { return (K % 2 ? 1.0L : -1.0L) / (K + 2); });

// 2 atanh s = 2s + s w (L0 + L1 w + ...), w = s^2: the terms 2/3, 2/5, ...
// up to s^25, the first one left out below 2^-70 for |s| <= 0.1716.
inline constexpr auto LnTerms = series::Terms<12>([](int K) { return 2.0L / (2 * K + 3); });

// atan t = t + t^3 (A0 + A1 t^2 + ...): up to t^13, the first one left out
// below 2^-73 for |t| <= 1/32.
inline constexpr auto AtanTerms = series::Terms<6>([](int K) { return (K % 2 ? 1.0L : -1.0L) / (2 * K + 3); });

// atan t = t + t^3 (A0 + A1 t^2 + ...): up to t^9, the first one left out
// below 2^-73 of the result for |t| <= 1/128.
inline constexpr auto Atan64Terms = series::Terms<4>([](int K) { return (K % 2 ? 1.0L : -1.0L) / (2 * K + 3); });

// atan(j/16) for j = 0 to 16, as the nearest value and what it leaves.
struct TAtanEntry {
  long double Hi, Lo;
};
inline constexpr TAtanEntry AtanTable[17] = {
    {0.0L, 0.0L},
    {0xFFAADDB967EF4E37p-68L, -0xD361B48FC747CABBp-134L},
    {0xFEADD4D5617B6E33p-67L, -0xDDA19D8305DDC422p-133L},
    {0xBDCBDA5E72D81134p-66L, 0xF6169F103938E90Fp-131L},
    {0xFADBAFC96406EB15p-66L, 0xDB8F3DEBEF442FCBp-131L},
    {0x9B13B9B83F5E5E6Ap-65L, -0xE9512D9CB6143360p-131L},
    {0xB7B0CA0F26F78474p-65L, -0xEAB9BDBA460376FAp-130L},
    {0xD327761E611FE5B6p-65L, 0x84F92BD2003CE26Dp-130L},
    {0xED63382B0DDA7B45p-65L, 0xDFC88BD978751A07p-130L},
    {0x832BF4A6D9867E2Ap-64L, 0x96D41396C34A2B82p-129L},
    {0x8F005D5EF7F59F9Bp-64L, 0xB906BC2CCB886E8Fp-129L},
    {0x9A2F80E671BDDA20p-64L, 0x844DF1C4409FE77Ap-129L},
    {0xA4BC7D1934F70924p-64L, 0xCD43F9522BED64F7p-131L},
    {0xAEAC4C38B4D8C080p-64L, 0xA392F179F2903850p-131L},
    {0xB8053E2BC2319E74p-64L, -0xD3496AB7BD6EEF0Bp-130L},
    {0xC0CE85B8AC526641p-64L, -0xEC453A7722DA0BB6p-129L},
    {0xC90FDAA22168C235p-64L, -0xECE675D1FC8F8CBBp-130L},
};

} // namespace calc
