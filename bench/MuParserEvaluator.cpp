/*
 * Binds the variables, defines the constant and copies the expression texts at construction, then
 * hands the chosen text to the parser and evaluates it on each call.
 */
#include "bench/MuParserEvaluator.h"

#include "bench/BenchCases.h"

#include <numbers>

namespace bench {

TMuParserEvaluator::TMuParserEvaluator() : FVars{VarX, VarY, VarZ, 0, 0, 0} {
  const char* Names[] = {"x", "y", "z", "a", "b", "c"};
  // The parser keeps these addresses, so FVars must not move while it is used.
  for (int I = 0; I < 6; ++I) FParser.DefineVar(Names[I], &FVars[I]);
  // The packaged muparser's own _pi is rounded to 12 decimals.
  FParser.DefineConst("pi", std::numbers::pi);
  for (const TBenchCase& Case : BenchCases) FTexts.emplace_back(Case.MuParser);
}

double TMuParserEvaluator::OneShot(size_t Case) {
  FParser.SetExpr(FTexts[Case]);
  return FParser.Eval();
}

} // namespace bench
