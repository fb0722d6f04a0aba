#include "bench/CalcEvaluator.h"

#include "bench/BenchCases.h"
#include "calc/Evaluator.h"
#include "calc/Functions.h"

namespace bench {

namespace {

// x, y, z then a, b, c. A plain callback has no object, so the slots are
// the file's; the benchmark runs on one thread.
double Slots[6] = {VarX, VarY, VarZ, 0, 0, 0};

double* SlotOf(std::string_view Name) {
  if (Name.size() != 1) return nullptr;
  switch (Name[0]) {
  case 'x': return &Slots[0];
  case 'y': return &Slots[1];
  case 'z': return &Slots[2];
  case 'a': return &Slots[3];
  case 'b': return &Slots[4];
  case 'c': return &Slots[5];
  default: return nullptr;
  }
}

bool BenchProc(calc::TCalcCBType Type, std::string_view Name, double& Value) {
  if (Type != calc::ctFunction) {
    if (double* Slot = SlotOf(Name)) {
      if (Type == calc::ctGetValue)
        Value = *Slot;
      else
        *Slot = Value;
      return true;
    }
  }
  return calc::DefCalcProc(Type, Name, Value);
}

} // namespace

double TCalcEvaluator::OneShot(size_t Case) {
  double Value = 0;
  calc::Calculate(BenchCases[Case].Calc, Value, BenchProc);
  return Value;
}

} // namespace bench
