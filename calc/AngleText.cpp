// Angle text: DegreeToStr and StrToDegree.

#include "calc/Functions.h"

#include "calc/Arith.h"
#include "calc/Constants.h"
#include "calc/Evaluator.h"
#include "platform/core/Format.h"

#include <cmath>

namespace calc {
namespace {

constexpr char DegreeMark = '`';
// Added before each truncation so that 29.9999999999 keeps its unit.
constexpr long double Nudge = 5e-10L;

// The range test is negated so that NaN raises as well; the fraction is dropped toward zero, so
// -2147483648.5 still passes.
int32_t Trunc32(long double X) {
  if (!(X > -2147483649.0L && X < 2147483648.0L)) RaiseInvalidOp();
  return static_cast<int32_t>(X);
}

bool IsDigit(char C) { return C >= '0' && C <= '9'; }

// A whole number of any length, in extended precision.
long double ReadWhole(std::string_view S, size_t& I) {
  long double V = 0;
  for (; I < S.size() && IsDigit(S[I]); ++I) V = V * 10 + (S[I] - '0');
  return V;
}

} // namespace

std::string DegreeToStr(long double A) {
  std::string Result;
  if (std::fabs(A) < 1e-20L) A = 0;
  if (A < 0) {
    Result += '-';
    A = -A;
  }
  const long double G = (A * 180) * InvPi;
  const int32_t D = Trunc32(G + Nudge);
  // The nudge can lift D above G: for 29.9999999999, D is 30 and N about -6e-9, which truncates to
  // 0 minutes.
  const long double N = (G - D) * 60;
  const int32_t M = Trunc32(N + Nudge);
  const long double T = (N - M) * 60;
  const int32_t S = Trunc32(T + Nudge);
  Result += std::to_string(D);
  Result += DegreeMark;
  if (M != 0) Result += std::to_string(M);
  // Zero minutes are left out but the mark before the seconds stays, so 30 degrees 15 seconds
  // gives 30``15, while plain 30 degrees gives 30`.
  if (S != 0) {
    Result += DegreeMark;
    Result += std::to_string(S);
  }
  return Result;
}

long double StrToDegree(std::string_view S) {
  size_t I = 0;
  const bool Negative = I < S.size() && S[I] == '-';
  if (I < S.size() && (S[I] == '+' || S[I] == '-')) ++I;
  if (I >= S.size() || !IsDigit(S[I])) {
    RegisterCalcStrings();
    throw platform::EConvertError(platform::Format(SInvalidDegree.Load(), {std::string(S)}));
  }
  long double Angle = ReadWhole(S, I);
  if (I < S.size() && S[I] == DegreeMark) {
    ++I;
    Angle = (Angle * Pi) * Inv180;
    Angle += ((ReadWhole(S, I) * Pi) * Inv180) * Inv60;
    if (I < S.size() && S[I] == DegreeMark) {
      ++I;
      Angle += (((ReadWhole(S, I) * Pi) * Inv180) * Inv60) * Inv60;
    }
  }
  // Without a degree mark the number is radians already.
  Angle = fmod(Angle, TwoPi);
  // The sign goes on last and so covers minutes and seconds: -1`30 is minus 1.5 degrees, returned
  // in radians.
  return Negative ? -Angle : Angle;
}

} // namespace calc
