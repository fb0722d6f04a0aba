#pragma once
// The callback contract through which an expression's names resolve, the
// built-in callback, the arithmetic routines and the angle text.

#include <cstdint>
#include <string>
#include <string_view>

namespace calc {

// ctGetValue: write the variable's value into Value.
// ctSetValue: store Value under Name.
// ctFunction: Value holds the argument on the way in, the result on the way out.
enum TCalcCBType : uint8_t { ctGetValue, ctSetValue, ctFunction };

// Returns whether the callback knew Name and did the request; on false the
// evaluator raises its unknown-name error. Names arrive in lower case.
using TCalcProc = bool (*)(TCalcCBType CBType, std::string_view Name, double& Value);

// Knows the constant "pi" and the functions sin, cos, tan, atan, ln and
// exp (radians), compared exactly, case included. Stores nothing.
bool DefCalcProc(TCalcCBType CBType, std::string_view Name, double& Value);

// X raised to Y. 0**Y is 0 for Y > 0 and 1 for Y = 0; 0 to a negative
// power raises EZeroDivide. A negative X needs a whole Y (else EInvalidOp).
double power(double X, double Y);

// X - Int(X / Y) * Y with Int cutting toward zero: the sign is that of X.
long double fmod(long double X, long double Y);

// Radians to angle text: sign, whole degrees, "`", minutes, "`", seconds,
// with zero minutes and seconds left out; seconds are truncated.
std::string DegreeToStr(long double A);

// Angle text (or a plain whole number of radians) to radians reduced to
// one turn. Raises EConvertError "Invalid degree <text>" when the text does
// not begin with digits after an optional sign.
long double StrToDegree(std::string_view S);

} // namespace calc
