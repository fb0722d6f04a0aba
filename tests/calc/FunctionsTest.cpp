/*
 * Calls the default callback, the power and remainder functions and the two angle conversions
 * directly, with no expression text in between. Where a fault is possible the call mostly runs
 * inside Capture, which yields a TOutcome, so the kind of fault can be compared like a value. The
 * last test chains the conversions, radians to text and back, and allows for what the text cannot
 * hold.
 */
#include "calc/Functions.h"

#include "Outcome.h"
#include "calc/Constants.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace calc {
namespace {

using test::Capture;
using test::TFault;
using test::TOutcome;

// DefCalcProc exchanges doubles through its Value parameter, so its rows need pi rounded to
// double.
constexpr double Pi64 = std::numbers::pi;

// Degrees, minutes and seconds to radians: Angle(10, 0, 30) is 10 + 30/3600 degrees. The parts are
// simply added, so a negative angle would need the sign on each of them.
long double Angle(long double D, long double M = 0, long double S = 0) { return (D + M / 60 + S / 3600) * Pi / 180; }

struct TProcCase {
  TCalcCBType Type;
  const char* Name;
  double In;
  // The expected return value. When it is false, Out equals In, because a refused request must
  // leave the value alone.
  bool Known;
  double Out; // the value afterwards
};

TEST(DefCalcProc, NamesAndRequests) {
  // Names match in lower case only: "PI" and "Sin" are refused here, although the evaluator
  // accepts PI because it folds names first. The type of request counts too: pi is no function,
  // sin is no variable, and pi cannot be set.
  const TProcCase Cases[] = {
      {ctGetValue, "pi", 0, true, Pi64},
      {ctGetValue, "PI", 5, false, 5},
      {ctGetValue, "e", 5, false, 5},
      {ctSetValue, "pi", 5, false, 5},
      {ctSetValue, "x", 5, false, 5},
      {ctFunction, "sin", 0, true, 0},
      {ctFunction, "sin", Pi64 / 2, true, 1},
      {ctFunction, "cos", 0, true, 1},
      {ctFunction, "exp", 0, true, 1},
      {ctFunction, "exp", 1, true, std::numbers::e},
      {ctFunction, "exp", -1e5, true, 0},
      {ctFunction, "ln", 1, true, 0},
      {ctFunction, "ln", std::numbers::e, true, 1},
      {ctFunction, "atan", 1, true, Pi64 / 4},
      {ctFunction, "Sin", 1, false, 1},
      {ctFunction, "sqrt", 4, false, 4},
      {ctFunction, "pi", 4, false, 4},
      {ctFunction, "", 4, false, 4},
      {ctGetValue, "sin", 4, false, 4},
  };
  for (const auto& C : Cases) {
    double Value = C.In;
    EXPECT_EQ(DefCalcProc(C.Type, C.Name, Value), C.Known) << C.Name;
    EXPECT_EQ(Value, C.Out) << C.Name << "(" << C.In << ")";
  }
  // The double nearest pi/4 is not exactly pi/4, so the tangent gets a tolerance instead of a row
  // in the table.
  double Value = Pi64 / 4;
  EXPECT_TRUE(DefCalcProc(ctFunction, "tan", Value));
  EXPECT_NEAR(Value, 1, 1e-15);
}

TEST(DefCalcProc, FaultsOfFunctions) {
  // X is the lambda's own copy and serves as both argument and result, since DefCalcProc
  // overwrites it.
  const auto Apply = [](const char* Name, double X) {
    return Capture([&] {
      DefCalcProc(ctFunction, Name, X);
      return X;
    });
  };
  EXPECT_EQ(Apply("ln", 0).Fault, TFault::ZeroDivide);
  EXPECT_EQ(Apply("ln", -1).Fault, TFault::InvalidOp);
  // The two exponents lie on either side of the limit: e^709 is about 8.2e307 and still fits a
  // double, whose largest value is about 1.8e308.
  EXPECT_EQ(Apply("exp", 1e5).Fault, TFault::Overflow);
  EXPECT_EQ(Apply("exp", 709).Fault, TFault::None);
}

struct TPowerCase {
  double X, Y;
  TOutcome Expected;
};

TEST(Power, Rules) {
  // A negative base is accepted with whole exponents only. -8 to the power 1.0/3 is therefore
  // invalid, even though -8 has the real cube root -2. Results too large raise an overflow for
  // either sign, while 2 to the power -2000 becomes 0.
  const TPowerCase Cases[] = {
      {0, 0, {TFault::None, 1, ""}},         {0, 5, {TFault::None, 0, ""}},
      {0, 0.5, {TFault::None, 0, ""}},       {0, -1, {TFault::ZeroDivide, 0, ""}},
      {-2, 2, {TFault::None, 4, ""}},        {-2, 3, {TFault::None, -8, ""}},
      {-2, -1, {TFault::None, -0.5, ""}},    {-1, 1e300, {TFault::None, 1, ""}}, // so large a whole number is even
      {-2, 0.5, {TFault::InvalidOp, 0, ""}}, {-8, 1.0 / 3, {TFault::InvalidOp, 0, ""}},
      {1, 1e308, {TFault::None, 1, ""}},     {2, -2000, {TFault::None, 0, ""}},
      {10, 400, {TFault::Overflow, 0, ""}},  {-10, 401, {TFault::Overflow, 0, ""}},
  };
  for (const auto& C : Cases) {
    const TOutcome Got = Capture([&] { return power(C.X, C.Y); });
    EXPECT_EQ(Got.Fault, C.Expected.Fault) << C.X << "**" << C.Y << " gave " << Got;
    if (Got.Fault == TFault::None) {
      EXPECT_EQ(Got.Value, C.Expected.Value) << C.X << "**" << C.Y;
    }
  }
  EXPECT_NEAR(power(2, 10), 1024, 1e-12);
  EXPECT_NEAR(power(2, 0.5), std::sqrt(2.0), 1e-15);
  EXPECT_NEAR(power(-3, 3), -27, 1e-12);
}

// The result takes the sign of the dividend and ignores that of the divisor: -7 by 2 leaves -1,
// but 7 by -2 leaves 1. A zero divisor raises a fault instead of returning NaN as the C library
// does. In the last check the quotient would be 1e8000, beyond even long double, and that counts
// as an overflow however small the remainder.
TEST(Fmod, SignOfDividend) {
  EXPECT_NEAR(static_cast<double>(fmod(7, TwoPi)), 0.7168146928204138, 1e-15);
  EXPECT_NEAR(static_cast<double>(fmod(-7, TwoPi)), -0.7168146928204138, 1e-15);
  EXPECT_EQ(fmod(7, 2), 1);
  EXPECT_EQ(fmod(-7, 2), -1);
  EXPECT_EQ(fmod(7, -2), 1);
  EXPECT_EQ(fmod(6, 3), 0);
  EXPECT_EQ(Capture([] { return static_cast<double>(fmod(1, 0)); }).Fault, TFault::ZeroDivide);
  EXPECT_EQ(Capture([] { return static_cast<double>(fmod(0, 0)); }).Fault, TFault::InvalidOp);
  EXPECT_EQ(Capture([] { return static_cast<double>(fmod(1e4000L, 1e-4000L)); }).Fault, TFault::Overflow);
}

struct TToTextCase {
  long double A;
  const char* Text;
};

TEST(DegreeToStr, Texts) {
  // Trailing parts that are zero are left out, but a zero between others keeps its mark, as in
  // 10``30. Seconds are cut, not rounded: 7 radians are 401 degrees, 4 minutes and 13.64 seconds.
  // The minus sign survives even when all the parts are zero.
  const TToTextCase Cases[] = {
      {0, "0`"},
      {Pi, "180`"},
      {-Pi / 2, "-90`"},
      {1e-21L, "0`"},
      {Angle(10.5L), "10`30"},
      {Angle(10, 0, 30), "10``30"},
      {Angle(1, 2, 3), "1`2`3"},
      {Angle(29, 59, 59), "29`59`59"},
      {-1e-15L, "-0`"},
      {7, "401`4`13"}, // not reduced to one turn
  };
  for (const auto& C : Cases) EXPECT_EQ(DegreeToStr(C.A), C.Text) << static_cast<double>(C.A);
}

TEST(DegreeToStr, DegreesBeyondIntegerRangeFail) {
  // 1e20 radians are about 5.7e21 degrees, more than even a 64-bit integer can hold.
  EXPECT_THROW(DegreeToStr(1e20L), platform::EInvalidOp);
  EXPECT_THROW(DegreeToStr(-1e20L), platform::EInvalidOp);
  EXPECT_THROW(DegreeToStr(HUGE_VALL), platform::EInvalidOp);
}

struct TFromTextCase {
  const char* Text;
  long double Expected;
};

TEST(StrToDegree, Angles) {
  // A number without a degree mark is taken as radians, and whole turns are removed in both forms:
  // 7 becomes 7 - 2 pi, about 0.717. Negative angles stay negative. Minutes may exceed 59, so 0`90
  // is 1.5 degrees, and text after the last usable part is ignored.
  const TFromTextCase Cases[] = {
      {"180`", Pi},
      {"-90`", -Pi / 2},
      {"+45`", Pi / 4},
      {"370`", Angle(10)},
      {"360`", TwoPi}, // a hair below 2 pi, so no turn is taken away
      {"10``30", Angle(10, 0, 30)},
      {"1`2`3", Angle(1, 2, 3)},
      {"1`2`3 and more", Angle(1, 2, 3)},
      {"0`90", Angle(1.5L)},
      {"7", 7 - TwoPi},
      {"12abc", 12 - TwoPi},
      {"-3", -3},
  };
  for (const auto& C : Cases)
    EXPECT_NEAR(static_cast<double>(StrToDegree(C.Text)), static_cast<double>(C.Expected), 1e-15) << C.Text;
  EXPECT_GT(StrToDegree("360`"), 6);
}

TEST(StrToDegree, BadTextRaisesConvertError) {
  // The message repeats the text unchanged, leading blank included. A blank in front or a sign
  // without digits makes the text invalid.
  const std::pair<const char*, const char*> Cases[] = {
      {"abc", "Invalid degree abc"},
      {"", "Invalid degree "},
      {" 1`", "Invalid degree  1`"},
      {"-", "Invalid degree -"},
      {"+`", "Invalid degree +`"},
      // User text is an argument of the message, never its format.
      {"%s%n%d", "Invalid degree %s%n%d"},
  };
  for (const auto& [Text, Message] : Cases) {
    const std::string_view S = Text; // clang 14 lets no lambda capture a structured binding
    const TOutcome Got = Capture([&] { return static_cast<double>(StrToDegree(S)); });
    EXPECT_EQ(Got.Fault, TFault::Convert) << Text;
    EXPECT_EQ(Got.Message, Message) << Text;
  }
}

TEST(AngleText, RoundTripToTheSecond) {
  // The text drops fractions of a second, so one second is the most that the way there and back
  // may lose.
  const long double OneSecond = Angle(0, 0, 1);
  for (const long double X : {0.5L, 1.0L, 2.0L, 3.0L, 6.0L, 7.0L, 10.0L, 100.0L, -1.0L, -7.0L}) {
    const long double Back = StrToDegree(DegreeToStr(X));
    // StrToDegree takes off whole turns, so the original has to be reduced before the comparison.
    // For 7 both sides are about 0.7168; for -7 both are negative.
    const long double Reduced = fmod(X, TwoPi);
    EXPECT_LE(std::fabs(Back - Reduced), OneSecond) << static_cast<double>(X) << " " << DegreeToStr(X);
  }
}

} // namespace
} // namespace calc
