#pragma once
// Extended-precision constants of the calculator. Each is the long double
// nearest its exact value; the angle conversions multiply by reciprocals
// rather than divide, so their results match the classic ones bit for bit.

namespace calc {

inline constexpr long double Pi = 3.14159265358979323846264338327950288L;
inline constexpr long double TwoPi = 6.28318530717958647692528676655900577L;
inline constexpr long double InvPi = 0.318309886183790671537767526745028724L;
inline constexpr long double Inv180 = 1.0L / 180.0L;
inline constexpr long double Inv60 = 1.0L / 60.0L;
inline constexpr long double Hundredth = 0.01L;

} // namespace calc
