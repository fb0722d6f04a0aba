// Fuzz target of the calculator and of zcalc. Every input is taken as an
// expression (by StrCalculate, Calculate, a TCalculator whose callback
// adds names and re-enters the evaluator), as angle text, and as zcalc's
// arguments and standard input.
//
// An error of the input is a platform::Exception and expected. A finding
// is anything else: another exception escaping, a crash, a sanitizer
// report, a hang, or one of the checks below failing (a result that is
// not finite, the two entry points disagreeing, zcalc exiting with a
// status other than 0 or 1).

#include "apps/zcalc/Program.h"
#include "calc/Calc.h"
#include "platform/core/Exceptions.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

[[noreturn]] void Finding(const char* What) {
  std::fprintf(stderr, "calc_fuzz: %s\n", What);
  std::abort();
}

// Arithmetic faults raise; a value that comes out is always finite.
void CheckFinite(double Value) {
  if (!std::isfinite(Value)) Finding("an evaluation returned a value that is not finite");
}

// The outcome of one evaluation: its value, or the message it raised.
struct TOutcome {
  bool Ok = false;
  double Value = 0;
  std::string Message;
  bool operator==(const TOutcome&) const = default;
};

template <typename F>
TOutcome Outcome(F&& Evaluate) {
  TOutcome Result;
  try {
    Evaluate(Result.Value);
    Result.Ok = true;
    CheckFinite(Result.Value);
  } catch (const platform::Exception& E) {
    Result.Value = 0; // a partial value is not part of the contract
    Result.Message = E.Message();
  }
  return Result;
}

// A plain callback: a and b are read and written, everything else is the
// built-ins'.
double Slots[2];

bool FuzzProc(calc::TCalcCBType Type, std::string_view Name, double& Value) {
  if (Type != calc::ctFunction && (Name == "a" || Name == "b")) {
    double& Slot = Slots[Name == "b"];
    if (Type == calc::ctGetValue)
      Value = Slot;
    else
      Slot = Value;
    return true;
  }
  return calc::DefCalcProc(Type, Name, Value);
}

// A descendant with a function of its own and three that re-enter the
// calculator from inside the callback: "inner" evaluates another text,
// "swap" replaces the expression being evaluated, and "again" reads this
// calculator's Result (once deep, or an expression holding it would
// recurse without end).
class TFuzzCalculator : public calc::TCalculator {
public:
  bool Callback(calc::TCalcCBType Type, std::string_view Name, double& Value) override {
    if (Type != calc::ctFunction) return TCalculator::Callback(Type, Name, Value);
    if (Name == "sqr") {
      Value = Value * Value;
      if (!std::isfinite(Value)) throw platform::EOverflow();
    } else if (Name == "inner") {
      double Inner = 0;
      calc::Calculate("b = 2; 3*b + pi", Inner, FuzzProc);
      Value += Inner;
    } else if (Name == "swap") {
      SetExpression("x = x + 1; sqr(x)");
    } else if (Name == "again" && FDepth == 0) {
      ++FDepth;
      const double Again = GetResult(); // on an error FDepth stays: no second try
      --FDepth;
      Value = Again;
    } else {
      return TCalculator::Callback(Type, Name, Value);
    }
    return true;
  }

private:
  int FDepth = 0;
};

void EvaluateDefault(const std::string& Text) {
  const TOutcome ByPointer = Outcome([&](double& V) { calc::StrCalculate(Text.c_str(), V); });
  const TOutcome ByView = Outcome([&](double& V) { calc::Calculate(Text, V); });
  if (!(ByPointer == ByView)) Finding("StrCalculate and Calculate disagree");
  if (ByPointer.Ok) {
    try {
      calc::DegreeToStr(ByPointer.Value);
    } catch (const platform::Exception&) {
      // beyond the 32-bit range of degrees: a documented error
    }
  }
}

void EvaluateWithCallback(const std::string& Text) {
  Slots[0] = 1.5;
  Slots[1] = -2;
  Outcome([&](double& V) { calc::Calculate(Text, V, FuzzProc); });
}

void EvaluateOnCalculator(const std::string& Text) {
  TFuzzCalculator Calculator;
  Calculator.SetVar("x", 2);
  Calculator.SetVar("X", 3); // stored, but out of an expression's reach
  Calculator.SetExpression(Text);
  Outcome([&](double& V) { V = Calculator.GetResult(); });
  // Every variable the expression stored must be listed and readable.
  for (uint16_t I = 0; I < 40000; ++I) {
    std::string Name;
    try {
      Name = Calculator.NameOf(I);
    } catch (const platform::EListError&) {
      break;
    }
    CheckFinite(Calculator.GetVar(Name));
  }
  Calculator.ClearVars();
}

void ConvertAngle(const std::string& Text) {
  try {
    const long double Angle = calc::StrToDegree(Text);
    if (!std::isfinite(Angle)) Finding("StrToDegree returned a value that is not finite");
    calc::DegreeToStr(Angle);
  } catch (const platform::Exception&) {}
}

void RunZcalc(std::span<const std::string_view> Args, const std::string& Input) {
  std::istringstream In(Input);
  std::ostringstream Out, Err;
  const int Status = zcalc::RunProgram(Args, {In, Out, Err, false});
  if (Status != 0 && Status != 1) Finding("zcalc returned a status other than 0 or 1");
  if (Status == 1 && Err.str().empty()) Finding("zcalc failed without a message");
}

// zcalc twice: the input's lines as its arguments, and as its stdin.
void DriveZcalc(const std::string& Text) {
  std::vector<std::string_view> Args;
  std::string_view Rest = Text;
  while (!Rest.empty()) {
    const size_t End = std::min(Rest.find('\n'), Rest.size());
    Args.push_back(Rest.substr(0, End));
    Rest.remove_prefix(std::min(End + 1, Rest.size()));
  }
  RunZcalc(Args, "");
  RunZcalc({}, Text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  const std::string Text(reinterpret_cast<const char*>(Data), Size);
  EvaluateDefault(Text);
  EvaluateWithCallback(Text);
  EvaluateOnCalculator(Text);
  ConvertAngle(Text);
  DriveZcalc(Text);
  return 0;
}
