#pragma once
// fparser: Parse then Eval on every call, x, y, z as its variable list.

#include "bench/Evaluator.h"

#include <fparser.hh>

#include <string>

namespace bench {

class TFParserEvaluator : public TEvaluator {
public:
  TFParserEvaluator();
  std::string_view Name() const override { return "fparser"; }
  double OneShot(size_t Case) override;

private:
  FunctionParser FParser;
  const std::string FVarNames = "x,y,z";
};

} // namespace bench
