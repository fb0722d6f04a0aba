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
#include <limits>

namespace calc {

[[noreturn]] void RaiseOverflow();
[[noreturn]] void RaiseInvalidOp();
[[noreturn]] void RaiseZeroDivide();

// Raises EOverflow unless X rounds to a finite double.
[[gnu::cold]] void CheckFinite(long double X);

// Rounds an extended result to the 64-bit float stored in a result slot.
// The test is made on the extended value, before the rounding: testing the
// double would send the result through memory twice on its way to the slot.
// Beyond the largest double the rounding itself decides.
inline double Checked(long double X) {
  if (!(std::fabs(X) <= static_cast<long double>(std::numeric_limits<double>::max()))) CheckFinite(X);
  return static_cast<double>(X);
}

// The same, stored straight into Slot: the x87 writes the double itself
// rather than handing it to a register first.
inline void StoreChecked(long double X, double& Slot) {
  if (!(std::fabs(X) <= static_cast<long double>(std::numeric_limits<double>::max()))) CheckFinite(X);
#if defined(__x86_64__) || defined(__i386__)
  asm("fstpl %0" : "=m"(Slot) : "t"(X) : "st");
#else
  Slot = static_cast<double>(X);
#endif
}

// Int: truncation toward zero to a 32-bit signed integer. Anything that
// does not truncate into the range is an invalid operation.
inline int32_t Int32Of(double X) {
  if (!(X > -2147483649.0 && X < 2147483648.0)) RaiseInvalidOp();
  return static_cast<int32_t>(X);
}

// 0/0 is an invalid operation, any other division by zero a fault of its own.
inline void CheckDivisor(double A, double B) {
  if (B == 0) {
    if (A == 0) RaiseInvalidOp();
    RaiseZeroDivide();
  }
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
