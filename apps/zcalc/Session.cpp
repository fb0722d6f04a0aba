/*
 * Carries out requests one by one on a shared calculator. Perform is the boundary where a
 * platform::Exception becomes a message and a remembered failure, which lets the caller go on with
 * the next request.
 */
#include "apps/zcalc/Session.h"

#include "apps/zcalc/NumberText.h"
#include "calc/Functions.h"
#include "platform/core/Exceptions.h"

#include <string>

namespace zcalc {

void TSession::Perform(const TRequest& Request) {
  try {
    Answer(Request);
  } catch (const platform::Exception& E) {
    Fail(E.Message());
  }
}

void TSession::Answer(const TRequest& Request) {
  using TKind = TRequest::TKind;
  switch (Request.Kind) {
  // The text is complete before it is inserted, so a failing expression leaves no partial answer
  // on the output.
  case TKind::Evaluate: FOut << ShortestText(Evaluate(Request.Text)) << '\n'; break;
  case TKind::Angle: FOut << calc::DegreeToStr(Evaluate(Request.Text)) << '\n'; break;
  case TKind::Radians: FOut << ShortestText(static_cast<double>(calc::StrToDegree(Request.Text))) << '\n'; break;
  // Reported directly, without an exception, but through the same Fail.
  case TKind::MissingOperand: Fail(std::string("option ") + std::string(Request.Text) + " needs an argument"); break;
  }
}

double TSession::Evaluate(std::string_view Expression) {
  FCalculator.SetExpression(std::string(Expression));
  return FCalculator.GetResult();
}

void TSession::Fail(std::string_view Message) {
  FFailed = true;
  FErr << "zcalc: " << Message << '\n';
}

} // namespace zcalc
