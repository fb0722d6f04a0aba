#pragma once
// The public face of the evaluator: StrCalculate and Calculate, the
// calculator's exception class and its texts.

#include "calc/Functions.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ResourceStrings.h"

#include <string_view>

namespace calc {

// Syntax errors, unknown names and expressions nested too deeply.
// Arithmetic faults are the platform's EMathError family instead.
class ECalculate : public platform::Exception {
public:
  using Exception::Exception;
};

extern const platform::TResString SSyntaxError;   // 65520 "Syntax error."
extern const platform::TResString SFunctionError; // 65521 "Unknown function or variable"
extern const platform::TResString SInvalidDegree; // 65522 "Invalid degree %s"

// Puts the three texts into the platform's string table. It runs at
// start-up; the calculator calls it again before it loads a text, so a
// text is there even when it is needed before start-up has finished.
void RegisterCalcStrings();

// Evaluates the zero-terminated Text into Value, resolving names through
// Proc (DefCalcProc when empty). Always returns true: every failure is an
// exception, and Value then holds whatever had been computed.
bool StrCalculate(const char* Text, double& Value, TCalcProc Proc = nullptr);

// The same for the characters of Text up to its first zero byte.
bool Calculate(std::string_view Text, double& Value, TCalcProc Proc = nullptr);

// Raises ECalculate with the unknown-name message for Name.
[[noreturn]] void RaiseUnknownName(std::string_view Name);

} // namespace calc
