#pragma once
// The built-in functions in extended precision (long double, 64-bit
// mantissa). On x86 they are series and tables of our own, sized for that
// mantissa (ExtendedMath.cpp); elsewhere they are libm's long double
// routines.
// They take the double an expression hands them (a long double argument
// would pass through memory, 80 bits at a time) and return the extended
// result. They check no domain: ExtLn wants X > 0, and a result out of the
// range of a double is left to the caller's rounding check.

namespace calc {

long double ExtSin(double X);
long double ExtCos(double X);
// sin X / cos X, both extended.
long double ExtTan(double X);
long double ExtExp(double X);
long double ExtLn(double X);
long double ExtAtan(double X);

} // namespace calc
