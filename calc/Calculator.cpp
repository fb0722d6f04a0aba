/*
 * Evaluates an expression against a calculator's own variables. GetResult starts an evaluation
 * that carries this object, and the names in the text come back through CalculatorProc to the
 * virtual Callback, which reads or writes FVars. An assignment is therefore visible to names
 * evaluated later in the same text.
 */
#include "calc/Calculator.h"

#include "calc/Evaluation.h"
#include "calc/Evaluator.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/SysConst.h"

namespace calc {

TCalculator::~TCalculator() { ClearVars(); }

const platform::TClassInfo& TCalculator::ClassInfo() {
  return platform::ClassInfoOf<TCalculator, platform::TPersistent>("TCalculator");
}

void TCalculator::SetExpression(std::string Value) {
  FExpression = std::make_shared<const std::string>(std::move(Value));
}

double TCalculator::GetResult() const {
  double Value = 0;
  // Run gets bare pointers into this string, so the local handle must last until it returns.
  const std::shared_ptr<const std::string> Text = FExpression;
  // The evaluation asks Callback, which may store variables.
  TEvaluation Evaluation(CalculatorProc, const_cast<TCalculator*>(this));
  if (Text)
    Evaluation.Run(Text->data(), Text->data() + Text->size(), Value);
  else
    Evaluation.Run(nullptr, nullptr, Value);
  return Value;
}

void TCalculator::SetVar(std::string_view Name, double Value) {
  const int Index = FVars.IndexOf(Name);
  // A known name keeps its position: storing a, b, then a again leaves a at 0.
  if (Index >= 0)
    FVars.SetValueAt(Index, Value);
  else
    FVars.Add(Name, Value);
}

double TCalculator::GetVar(std::string_view Name) const {
  const int Index = FVars.IndexOf(Name);
  if (Index < 0) RaiseUnknownName(Name);
  return FVars.ValueAt(Index);
}

std::string TCalculator::NameOf(uint16_t Index) const {
  // Index is unsigned, so one test is enough: with three variables, 2 passes and 3 raises.
  if (Index >= FVars.Count())
    throw platform::EListError(platform::Format(platform::SListIndexError.Load(), {static_cast<int>(Index)}));
  return std::string(FVars.NameAt(Index));
}

void TCalculator::ClearVars() { FVars.Clear(); }

bool TCalculator::Callback(TCalcCBType CBType, std::string_view Name, double& Value) {
  if (DefCalcProc(CBType, Name, Value)) return true;
  switch (CBType) {
  // GetVar raises for a missing name, so a read never ends in false.
  case ctGetValue: Value = GetVar(Name); return true;
  case ctSetValue: SetVar(Name, Value); return true;
  default: return false;
  }
}

bool CalculatorProc(TCalcCBType CBType, std::string_view Name, double& Value) {
  const TEvaluation* Evaluation = TEvaluation::Current();
  if (!Evaluation || !Evaluation->CurCalculator) return false;
  return Evaluation->CurCalculator->Callback(CBType, Name, Value);
}

} // namespace calc
