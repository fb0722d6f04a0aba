#include "bench/FParserEvaluator.h"

#include "bench/BenchCases.h"

#include <numbers>
#include <stdexcept>
#include <string>

namespace bench {

TFParserEvaluator::TFParserEvaluator() {
  // fparser has no pi of its own.
  FParser.AddConstant("pi", std::numbers::pi);
}

double TFParserEvaluator::OneShot(size_t Case) {
  static const double Vars[] = {VarX, VarY, VarZ};
  // The cases are literals, so their views end in a zero byte.
  if (FParser.Parse(BenchCases[Case].FParser.data(), FVarNames) >= 0)
    throw std::runtime_error(std::string("fparser: ") + FParser.ErrorMsg());
  return FParser.Eval(Vars);
}

} // namespace bench
