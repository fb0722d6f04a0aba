#pragma once
// One run of zcalc: a calculator whose variables persist from one input
// to the next, and the two streams its answers and errors go to.

#include "apps/zcalc/Arguments.h"
#include "calc/Calculator.h"

#include <ostream>
#include <string_view>

namespace zcalc {

class TSession {
public:
  TSession(std::ostream& Out, std::ostream& Err) : FOut(Out), FErr(Err) {}

  // Carries out one request: prints its answer on Out, or the message of
  // the error it raised on Err. Errors of the calculator (every
  // platform::Exception) are reported and remembered; anything else is
  // a fault and propagates.
  void Perform(const TRequest& Request);

  // Whether any request so far has failed.
  bool Failed() const { return FFailed; }

private:
  void Answer(const TRequest& Request);
  double Evaluate(std::string_view Expression);
  void Fail(std::string_view Message);

  calc::TCalculator FCalculator;
  std::ostream& FOut;
  std::ostream& FErr;
  bool FFailed = false;
};

} // namespace zcalc
