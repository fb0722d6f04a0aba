#pragma once
// muparser: SetExpr then Eval on every call, the variables bound by
// address once.

#include "bench/Evaluator.h"

#include <muParser.h>

#include <string>
#include <vector>

namespace bench {

class TMuParserEvaluator : public TEvaluator {
public:
  TMuParserEvaluator();
  std::string_view Name() const override { return "muparser"; }
  double OneShot(size_t Case) override;

private:
  mu::Parser FParser;
  double FVars[6];
  // SetExpr takes a std::string; made once so that no copy is timed.
  std::vector<std::string> FTexts;
};

} // namespace bench
