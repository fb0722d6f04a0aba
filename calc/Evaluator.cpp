#include "calc/Evaluator.h"

#include "calc/Evaluation.h"

#include <cstring>
#include <iterator>

namespace calc {

const platform::TResString SSyntaxError{65520};
const platform::TResString SFunctionError{65521};
const platform::TResString SInvalidDegree{65522};

namespace {

constexpr platform::TStringTableEntry CalcStrings[] = {
    {65520, "Syntax error."},
    {65521, "Unknown function or variable"},
    {65522, "Invalid degree %s"},
};

bool RegisterOnce() {
  platform::RegisterStringTable(CalcStrings);
  return true;
}

// This object file holds the constants above, so any program that names
// one of them links it, and with it this registration at start-up.
const bool Registered = (RegisterCalcStrings(), true);

} // namespace

void RegisterCalcStrings() {
  static const bool Done = RegisterOnce();
  (void)Done;
}

bool StrCalculate(const char* Text, double& Value, TCalcProc Proc) {
  if (!Text) Text = "";
  return Calculate(std::string_view(Text, std::strlen(Text)), Value, Proc);
}

bool Calculate(std::string_view Text, double& Value, TCalcProc Proc) {
  TEvaluation Evaluation(Proc, nullptr);
  Evaluation.Run(Text.data(), Text.data() + Text.size(), Value);
  return true;
}

void RaiseUnknownName(std::string_view Name) {
  RegisterCalcStrings();
  std::string Message = SFunctionError.Load();
  Message += " \"";
  Message += Name;
  Message += "\".";
  throw ECalculate(std::move(Message));
}

} // namespace calc
