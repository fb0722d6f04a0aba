#pragma once
// One evaluator under measurement: text in, value out, the text parsed
// anew on every call.

#include <string_view>

namespace bench {

class TEvaluator {
public:
  virtual ~TEvaluator() = default;
  virtual std::string_view Name() const = 0;
  // Parses and evaluates expression Case of BenchCases.
  virtual double OneShot(size_t Case) = 0;
};

} // namespace bench
