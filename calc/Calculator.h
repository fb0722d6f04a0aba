#pragma once
// TCalculator: an expression and a store of variables. Reading Result
// evaluates the expression; its names resolve first to the built-ins of
// DefCalcProc, then to the calculator's variables, and its assignments
// create or change them. Descendants add names by overriding Callback.

#include "calc/CalcVarList.h"
#include "calc/Functions.h"
#include "platform/core/Persistent.h"
#include "platform/core/Published.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace calc {

class TCalculator : public platform::TPersistent {
public:
  TCalculator() = default;
  ~TCalculator() override;

  static const platform::TClassInfo& ClassInfo();
  const platform::TClassInfo& ClassType() const override { return ClassInfo(); }

  // Published: Expression (read and written directly) and Result (read only).
  std::string GetExpression() const { return FExpression ? *FExpression : std::string(); }
  void SetExpression(std::string Value);
  // Evaluates Expression anew, running its assignments each time: a read
  // with effects on the variables, as Result has always been. It is const
  // because properties are read through const objects; a calculator
  // defined const must not read a Result that assigns.
  double GetResult() const;

  // Names are stored and compared exactly, case included, while an
  // expression passes them in lower case: "A" stored here is not reachable
  // from an expression.
  void SetVar(std::string_view Name, double Value);
  // Raises ECalculate with the unknown-name message when Name is not stored.
  double GetVar(std::string_view Name) const;
  // The name at position Index, in the order of first storing; raises
  // platform::EListError past the last one.
  std::string NameOf(uint16_t Index) const;
  void ClearVars();

  // The built-ins first (so "pi" always reads as pi), then the variables;
  // an unknown function is left to the evaluator's error.
  virtual bool Callback(TCalcCBType CBType, std::string_view Name, double& Value);

private:
  // Shared and never changed in place: a callback may set a new Expression
  // while the old one is being scanned, and the running evaluation keeps
  // its text alive. Empty when null.
  std::shared_ptr<const std::string> FExpression;
  TCalcVarList FVars;
};

// The TCalcProc of TCalculator::GetResult: it reaches the Callback of the
// calculator being evaluated on this thread (through the virtual method, so
// a descendant's override answers). Outside such an evaluation it knows
// no name.
bool CalculatorProc(TCalcCBType CBType, std::string_view Name, double& Value);

} // namespace calc

namespace platform {

// Neither property has a default: Expression is written whenever it is not
// empty; Result, read only, is never written.
template <>
struct Published<calc::TCalculator> {
  using T = calc::TCalculator;
  static constexpr auto Props =
      std::tuple{Prop<&T::GetExpression, &T::SetExpression>("Expression"), Prop<&T::GetResult>("Result")};
};

} // namespace platform
