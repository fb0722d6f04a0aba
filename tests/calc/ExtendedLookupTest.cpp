// The lookup tables of the extended-precision built-ins: the properties
// their exact steps rest on, each entry against the C library's long double
// functions, and sweeps across every boundary between two table points,
// where a wrong entry or a wrong choice of point would show first.

#include "calc/ExtendedLookup.h"
#include "calc/ExtendedMath.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <numbers>
#include <vector>

namespace calc {
namespace {

// How far A lies from B, in units of the last place of long double at B.
long double UlpsBetween(long double A, long double B) {
  if (A == B) return 0;
  const int Exponent = std::max(std::ilogb(B), LDBL_MIN_EXP - 2);
  return std::fabs(A - B) / std::ldexp(1.0L, Exponent - (LDBL_MANT_DIG - 1));
}

// The number of significant bits of X.
int SignificantBits(long double X) {
  int Bits = 0;
  long double M = std::fabs(std::frexp(X, &Bits));
  Bits = 0;
  while (M != 0) {
    M = M * 2;
    M -= std::trunc(M);
    ++Bits;
  }
  return Bits;
}

TEST(ExtendedLookup, LnTableHoldsItsExactSteps) {
  for (int J = 0; J <= 128; ++J) {
    const TLnEntry& E = LnTable[J];
    // A double's mantissa (53 bits) times InvC must fit 64 bits.
    EXPECT_LE(SignificantBits(E.InvC), 11) << J;
    // The point is near 1 + j/128, so the rest left to the series is small.
    EXPECT_LE(std::fabs(E.InvC * (1 + J / 128.0L) - 1), 0x1p-11L) << J;
    // LogHi a multiple of 2^-53, so that e ln 2 + LogHi is exact.
    EXPECT_EQ(std::fmod(E.LogHi, 0x1p-53), 0) << J;
    EXPECT_LE(UlpsBetween(static_cast<long double>(E.LogHi) + E.LogLo, -std::log(static_cast<long double>(E.InvC))), 1)
        << J;
  }
}

TEST(ExtendedLookup, ExpAndAtanTablesAgreeWithLibm) {
  for (int J = 0; J < 128; ++J) {
    EXPECT_LE(UlpsBetween(ExpTable[J].Hi, std::exp2(J / 128.0L)), 1) << J;
    EXPECT_LE(std::fabs(ExpTable[J].Rel), 0x1p-64L) << J;
  }
  const long double HalfPi = std::atan(1.0L) * 2;
  for (int J = 0; J <= 64; ++J) {
    const long double Atan = std::atan(J / 64.0L);
    EXPECT_LE(UlpsBetween(AtanTable[J].Hi, Atan), 1) << J;
    EXPECT_LE(UlpsBetween(AtanTable[J].CoHi, HalfPi - Atan), 1) << J;
  }
  EXPECT_EQ(Ln2By128Hi * 128, 0xB17217F7D1C00000p-64L);
  EXPECT_LE(SignificantBits(Ln2Hi), 48);
  EXPECT_LE(UlpsBetween(static_cast<long double>(Ln2Hi) + Ln2Lo, std::log(2.0L)), 1);
  // The last row is ln 2 in the same two parts, so that for x just below 1
  // e ln 2 and ln c cancel exactly.
  EXPECT_EQ(LnTable[128].LogHi, Ln2Hi);
  EXPECT_EQ(LnTable[128].LogLo, Ln2Lo);
  EXPECT_LE(SignificantBits(Ln2By128Hi), 42);
  EXPECT_LE(UlpsBetween(static_cast<long double>(Ln2By128Hi) + Ln2By128Lo, std::log(2.0L) / 128), 1);
}

// Center and Steps double neighbours on either side, into Values.
void Around(std::vector<double>& Values, double Center, int Steps) {
  double Down = Center, Up = Center;
  Values.push_back(Center);
  for (int I = 0; I < Steps; ++I) {
    Down = std::nextafter(Down, -HUGE_VAL);
    Up = std::nextafter(Up, HUGE_VAL);
    Values.push_back(Down);
    Values.push_back(Up);
  }
}

std::vector<double> ExpBoundaries() {
  std::vector<double> V;
  const long double Step = std::log(2.0L) / 128;
  for (const int M : {-16000, -1100, -1022, -1021, -20, -1, 0, 1, 7, 1021, 1022, 1023, 16000})
    for (int J = 0; J < 128; ++J) Around(V, static_cast<double>((128.0L * M + J + 0.5L) * Step), 3);
  return V;
}

std::vector<double> LnBoundaries() {
  std::vector<double> V;
  for (const int E : {-1074, -1060, -1022, -30, -1, 0, 1, 60, 1023})
    for (int J = 0; J <= 128; ++J) Around(V, std::ldexp(1 + (J + 0.5) / 128, E), 3);
  Around(V, 1, 300);
  return V;
}

std::vector<double> AtanBoundaries() {
  std::vector<double> V;
  for (int J = 0; J < 64; ++J) {
    const double Point = (J + 0.5) / 64;
    Around(V, Point, 3);
    Around(V, -Point, 3);
    Around(V, 1 / Point, 3);
  }
  Around(V, 1, 50);
  Around(V, 4096, 50); // where |x| + c stops being exact and c must be 0
  return V;
}

std::vector<double> TrigBoundaries() {
  std::vector<double> V;
  // Both sides of pi/4, where the reduction starts.
  Around(V, std::numbers::pi / 4, 100);
  Around(V, -std::numbers::pi / 4, 100);
  return V;
}

struct TSweep {
  const char* Name;
  long double (*Ours)(double);
  long double (*Reference)(long double);
  std::vector<double> (*Arguments)();
  long double MaxUlps; // what the series and tables were sized for
};

TEST(ExtendedLookup, EveryTableBoundaryWithinItsUlps) {
  const TSweep Sweeps[] = {
      {"exp", ExtExp, [](long double X) { return std::exp(X); }, ExpBoundaries, 1},
      {"ln", ExtLn, [](long double X) { return std::log(X); }, LnBoundaries, 1},
      {"atan", ExtAtan, [](long double X) { return std::atan(X); }, AtanBoundaries, 1},
      {"sin", ExtSin, [](long double X) { return std::sin(X); }, TrigBoundaries, 2},
      {"cos", ExtCos, [](long double X) { return std::cos(X); }, TrigBoundaries, 2},
  };
  for (const auto& S : Sweeps) {
    const std::vector<double> Arguments = S.Arguments();
    long double Worst = 0;
    double WorstAt = 0;
    for (const double X : Arguments) {
      const long double Ulps = UlpsBetween(S.Ours(X), S.Reference(X));
      if (Ulps > Worst) {
        Worst = Ulps;
        WorstAt = X;
      }
    }
    std::printf("%-4s %zu arguments at table boundaries: at most %.2Lf ulp (at %.17g)\n", S.Name, Arguments.size(),
                Worst, WorstAt);
    EXPECT_LE(Worst, S.MaxUlps) << S.Name << " at " << WorstAt;
  }
}

} // namespace
} // namespace calc
