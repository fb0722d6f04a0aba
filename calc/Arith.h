#pragma once
// Checked arithmetic shared by the evaluator and the built-in functions.
// Values entering an operation are always finite, so a result that is not
// finite can only come from overflow; the cases that are not overflow
// (division by zero, 0/0, operands out of the integer range) are caught
// before the operation. Checking the stored double is cheaper than
// enabling floating-point traps and keeps the process's FP state alone.

#include "platform/core/Exceptions.h"

#include <bit>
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

// The same, stored straight into Slot: the x87 writes the double itself
// rather than handing it to a register first, and the test reads the
// stored exponent with integer instructions, aside from the value's path.
// A result that overflows leaves Slot as it was.
inline void StoreChecked(long double X, double& Slot) {
  const double Before = Slot;
#if defined(__x86_64__) || defined(__i386__)
  asm("fstpl %0" : "=m"(Slot) : "t"(X) : "st");
#else
  Slot = static_cast<double>(X);
#endif
  constexpr uint64_t ExponentBits = 0x7FF0000000000000ull;
  if ((std::bit_cast<uint64_t>(Slot) & ExponentBits) == ExponentBits) [[unlikely]] {
    Slot = Before;
    RaiseOverflow();
  }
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
