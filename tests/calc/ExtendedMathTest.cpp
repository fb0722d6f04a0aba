// The extended-precision built-ins against the C library's long double
// functions: within a few units in the last place of long double over
// wide sets of random and special arguments, and the doubles they round to
// the same in all but a tiny fraction.

#include "calc/ExtendedMath.h"

#include "calc/Evaluator.h"
#include "calc/Functions.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <limits>
#include <numbers>
#include <random>
#include <vector>

namespace calc {
namespace {

using TFunction = std::function<long double(double)>;

// How far A lies from B, in units of the last place of long double at B.
long double UlpsBetween(long double A, long double B) {
  if (A == B) return 0;
  const int Exponent = std::max(std::ilogb(B), LDBL_MIN_EXP - 2);
  return std::fabs(A - B) / std::ldexp(1.0L, Exponent - (LDBL_MANT_DIG - 1));
}

bool SameDouble(long double A, long double B) {
  return std::bit_cast<uint64_t>(static_cast<double>(A)) == std::bit_cast<uint64_t>(static_cast<double>(B));
}

// Deterministic arguments: mt19937_64 is the same sequence everywhere.
class TArguments {
public:
  std::vector<double> Values;

  // Uniform in [Low, High].
  void Uniform(int Count, double Low, double High) {
    for (int I = 0; I < Count; ++I) Values.push_back(Low + (High - Low) * Unit());
  }

  // Magnitudes spread evenly over the binary exponents [MinExp, MaxExp),
  // subnormals included; both signs unless Positive.
  void Spread(int Count, int MinExp, int MaxExp, bool Positive = false) {
    for (int I = 0; I < Count; ++I) {
      const int E = MinExp + static_cast<int>(FRandom() % static_cast<uint64_t>(MaxExp - MinExp));
      const double M = std::ldexp(1 + Unit(), E);
      Values.push_back(Positive || FRandom() % 2 ? M : -M);
    }
  }

  // The doubles nearest Center and Steps neighbours on either side.
  void Around(double Center, int Steps) {
    double Down = Center, Up = Center;
    Values.push_back(Center);
    for (int I = 0; I < Steps; ++I) {
      Down = std::nextafter(Down, -HUGE_VAL);
      Up = std::nextafter(Up, HUGE_VAL);
      Values.push_back(Down);
      Values.push_back(Up);
    }
  }

  void Add(std::initializer_list<double> Some) { Values.insert(Values.end(), Some); }

  uint64_t Bits() { return FRandom(); }

private:
  std::mt19937_64 FRandom{20240611};
  double Unit() { return static_cast<double>(FRandom() >> 11) * 0x1p-53; }
};

// The reduction is exact for |x| up to 2^22; beyond it libm reduces.
constexpr double ReduceBound = 0x1p22;

TArguments TrigArguments() {
  TArguments A;
  A.Uniform(60000, -10, 10);
  A.Uniform(40000, -ReduceBound, ReduceBound);
  A.Spread(40000, -1074, 22);
  // Near multiples of pi/2, where the reduction cancels the most.
  for (int I = 0; I < 10000; ++I) {
    const uint64_t K = I < 3000 ? A.Bits() % 2000 : A.Bits() % 2670176;
    A.Around(static_cast<double>(static_cast<long double>(K) * (std::numbers::pi_v<long double> / 2)), 2);
  }
  A.Add({0.0, -0.0, 1e-300, -1e-300, std::numbers::pi / 6, 0.25, std::numbers::pi, std::numbers::pi / 2,
         std::numbers::pi / 4, ReduceBound, -ReduceBound, std::nextafter(ReduceBound, HUGE_VAL), 1e7, 1e300, -1e300});
  return A;
}

TArguments ExpArguments() {
  TArguments A;
  A.Uniform(60000, -746, 710);
  A.Uniform(20000, -11400, 11357);
  A.Spread(40000, -1074, 0);
  A.Uniform(10000, 709.7, 709.79);
  A.Around(709.782712893384, 200);   // the largest e^x below the overflow of a double
  A.Around(-745.1332191019411, 200); // the smallest that does not round to 0
  A.Add({0.0, 0.1, 1, -1, 1e-300, -1e-300, 1e4, -1e4, 1e300, -1e300, 11356.5, -11355});
  return A;
}

TArguments LnArguments() {
  TArguments A;
  A.Spread(80000, -1074, 1024, true);
  A.Uniform(40000, 0.5, 2);
  A.Around(1, 2000);
  A.Around(std::numbers::sqrt2, 200);
  A.Add({2.5, std::numbers::e, DBL_MAX, DBL_MIN, std::numeric_limits<double>::denorm_min()});
  return A;
}

TArguments AtanArguments() {
  TArguments A;
  A.Spread(80000, -1074, 1024);
  A.Uniform(40000, -10, 10);
  // Where the nearest table point changes, and 1 where x turns over.
  for (int J = 1; J <= 16; ++J) A.Around((J - 0.5) / 16, 50);
  A.Around(1, 200);
  A.Add({0.0, -0.0, 0.75, 1e300, -1e300, 1e-300, HUGE_VAL, -HUGE_VAL});
  return A;
}

struct TAgreement {
  const char* Name;
  TFunction Ours, Reference;
  TArguments (*Arguments)();
  long double MaxUlps; // somewhat above what was measured, to allow for other C libraries
};

TEST(ExtendedMath, AgreesWithLongDoubleLibm) {
  const TAgreement Cases[] = {
      {"sin", ExtSin, [](long double X) { return std::sin(X); }, TrigArguments, 3},
      {"cos", ExtCos, [](long double X) { return std::cos(X); }, TrigArguments, 3},
      {"tan", ExtTan, [](long double X) { return std::sin(X) / std::cos(X); }, TrigArguments, 6},
      {"exp", ExtExp, [](long double X) { return std::exp(X); }, ExpArguments, 2},
      {"ln", ExtLn, [](long double X) { return std::log(X); }, LnArguments, 2},
      {"atan", ExtAtan, [](long double X) { return std::atan(X); }, AtanArguments, 3},
  };
  for (const auto& C : Cases) {
    const std::vector<double> Arguments = C.Arguments().Values;
    long double Worst = 0;
    double WorstAt = 0;
    size_t Differ = 0;
    for (const double X : Arguments) {
      const long double Ours = C.Ours(X), Reference = C.Reference(X);
      const long double Ulps = UlpsBetween(Ours, Reference);
      if (Ulps > Worst) {
        Worst = Ulps;
        WorstAt = X;
      }
      if (!SameDouble(Ours, Reference)) ++Differ;
    }
    std::printf("%-4s %zu arguments: at most %.2Lf ulp (at %.17g), %zu doubles differ\n", C.Name, Arguments.size(),
                Worst, WorstAt, Differ);
    EXPECT_LE(Worst, C.MaxUlps) << C.Name << " at " << WorstAt;
    EXPECT_LE(Differ, Arguments.size() / 1000) << C.Name;
  }
}

TEST(ExtendedMath, SignsOfZeroAndInfinities) {
  EXPECT_TRUE(std::signbit(ExtSin(-0.0)));
  EXPECT_TRUE(std::signbit(ExtTan(-0.0)));
  EXPECT_TRUE(std::signbit(ExtAtan(-0.0)));
  EXPECT_FALSE(std::signbit(ExtSin(0.0)));
  EXPECT_EQ(ExtCos(-0.0), 1);
  EXPECT_EQ(ExtExp(0), 1);
  EXPECT_EQ(ExtLn(1), 0);
  EXPECT_EQ(ExtExp(1e300), HUGE_VALL);
  EXPECT_EQ(ExtExp(-1e300), 0);
  EXPECT_EQ(ExtAtan(HUGE_VAL), std::atan(HUGE_VALL));
  EXPECT_EQ(ExtAtan(-HUGE_VAL), -std::atan(HUGE_VALL));
}

// The double nearest pi is a little below pi, and the sine of it is what
// that gap leaves: a reduction with too short a pi gets the gap wrong.
TEST(ExtendedMath, SineOfPiIsTheGapToPi) {
  double Value = std::numbers::pi;
  ASSERT_TRUE(DefCalcProc(ctFunction, "sin", Value));
  EXPECT_EQ(Value, 1.2246467991473532e-16);
  double Computed = 0;
  Calculate("sin(pi)", Computed);
  EXPECT_EQ(Computed, 1.2246467991473532e-16);
  Calculate("cos(pi/2)", Computed);
  EXPECT_EQ(Computed, 6.123233995736766e-17);
}

} // namespace
} // namespace calc
