#pragma once
// The built-in functions in extended precision (long double, 64-bit
// mantissa). On x86 they run on the x87 instructions with an argument
// reduction of their own; elsewhere they are libm's long double routines.
// They check no domain: ExtLn wants X > 0, and a result out of the range
// of a double is left to the caller's rounding check.

namespace calc {

long double ExtSin(long double X);
long double ExtCos(long double X);
// sin X / cos X, both extended.
long double ExtTan(long double X);
long double ExtExp(long double X);
long double ExtLn(long double X);
long double ExtAtan(long double X);

} // namespace calc
