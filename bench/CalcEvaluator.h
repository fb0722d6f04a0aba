#pragma once
// calc through its one-shot entry point, with a callback that binds x, y,
// z and stores a, b, c, and leaves every other name to DefCalcProc.

#include "bench/Evaluator.h"

namespace bench {

class TCalcEvaluator : public TEvaluator {
public:
  std::string_view Name() const override { return "calc"; }
  double OneShot(size_t Case) override;
};

} // namespace bench
