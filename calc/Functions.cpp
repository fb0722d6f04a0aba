#include "calc/Functions.h"

#include "calc/Arith.h"
#include "calc/ExtendedMath.h"

#include <cmath>
#include <cstring>
#include <numbers>

namespace calc {
namespace {

long double Ln(double X) {
  if (X < 0) RaiseInvalidOp();
  if (X == 0) RaiseZeroDivide(); // the pole of the logarithm
  return ExtLn(X);
}

// Name's length is already known to be N - 1.
template <size_t N>
bool Is(std::string_view Name, const char (&Text)[N]) {
  return std::memcmp(Name.data(), Text, N - 1) == 0;
}

// Computes function Name of X in extended precision; false for a name it
// does not know. Names are told apart by length first, and each compare
// after that is one load of a few bytes, so an unknown name costs little.
bool Evaluate(std::string_view Name, double X, long double& R) {
  switch (Name.size()) {
  case 2:
    if (!Is(Name, "ln")) return false;
    R = Ln(X);
    return true;
  case 3:
    if (Is(Name, "sin"))
      R = ExtSin(X);
    else if (Is(Name, "cos"))
      R = ExtCos(X);
    else if (Is(Name, "tan"))
      R = ExtTan(X);
    else if (Is(Name, "exp"))
      R = ExtExp(X);
    else
      return false;
    return true;
  case 4:
    if (!Is(Name, "atan")) return false;
    R = ExtAtan(X);
    return true;
  default: return false;
  }
}

bool IsWhole(double Y) { return std::trunc(Y) == Y; }

// Whole numbers of 2^53 and beyond are all even.
bool IsOdd(double Y) { return std::fabs(Y) < 9007199254740992.0 && std::fmod(Y, 2.0) != 0; }

} // namespace

bool DefCalcProc(TCalcCBType CBType, std::string_view Name, double& Value) {
  switch (CBType) {
  case ctGetValue:
    if (Name != "pi") return false;
    Value = std::numbers::pi;
    return true;
  case ctFunction: {
    long double R;
    if (!Evaluate(Name, Value, R)) return false;
    StoreChecked(R, Value);
    return true;
  }
  default: return false;
  }
}

double power(double X, double Y) {
  if (X == 0) {
    if (Y < 0) RaiseZeroDivide();
    return Y == 0 ? 1 : 0;
  }
  if (X > 0) return Checked(std::exp(std::log(static_cast<long double>(X)) * Y));
  // A negative base has a real power only for a whole exponent: take it
  // of the magnitude, then give it the sign.
  if (!IsWhole(Y)) RaiseInvalidOp();
  const double Magnitude = Checked(std::exp(std::log(-static_cast<long double>(X)) * Y));
  return IsOdd(Y) ? -Magnitude : Magnitude;
}

long double fmod(long double X, long double Y) {
  if (Y == 0) {
    if (X == 0) RaiseInvalidOp();
    RaiseZeroDivide();
  }
  const long double Q = X / Y;
  if (!std::isfinite(Q)) RaiseOverflow();
  return X - std::trunc(Q) * Y;
}

} // namespace calc
