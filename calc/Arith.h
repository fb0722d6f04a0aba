#pragma once
// Checked arithmetic shared by the evaluator and the built-in functions.
// Values entering an operation are always finite, so a result that is not
// finite can only come from overflow; the cases that are not overflow
// (division by zero, 0/0, operands out of the integer range) are caught
// before the operation. Checking the stored double is cheaper than
// enabling floating-point traps and keeps the process's FP state alone.

#include "platform/core/Exceptions.h"

#include <cmath>
#include <cstdint>

namespace calc {

[[noreturn]] void RaiseOverflow();
[[noreturn]] void RaiseInvalidOp();
[[noreturn]] void RaiseZeroDivide();

// Rounds an extended result to the 64-bit float stored in a result slot.
inline double Checked(long double X) {
  const double R = static_cast<double>(X);
  if (!std::isfinite(R)) RaiseOverflow();
  return R;
}

// Int: truncation toward zero to a 32-bit signed integer. Anything that
// does not truncate into the range is an invalid operation.
inline int32_t Int32Of(double X) {
  if (!(X > -2147483649.0 && X < 2147483648.0)) RaiseInvalidOp();
  return static_cast<int32_t>(X);
}

inline double Divide(double A, double B) {
  if (B == 0) {
    if (A == 0) RaiseInvalidOp();
    RaiseZeroDivide();
  }
  return Checked(static_cast<long double>(A) / B);
}

// The remainder of Int(A) by Int(B), with the sign of Int(A).
inline double Remainder(double A, double B) {
  const int32_t X = Int32Of(A);
  const int32_t Y = Int32Of(B);
  if (Y == 0) RaiseZeroDivide();
  // INT32_MIN % -1 traps on x86 although its remainder is plainly 0.
  if (Y == -1) return 0;
  return X % Y;
}

} // namespace calc
