/*
 * Sorts the arguments into requests in a single pass from left to right, keeping their order. No
 * argument is rejected here: what matches no option becomes an expression, and a missing operand
 * becomes a request that is reported when its turn comes.
 */
#include "apps/zcalc/Arguments.h"

namespace zcalc {

namespace {

using TKind = TRequest::TKind;

// The request an option that takes an operand stands for, if Arg is one.
bool OperandOption(std::string_view Arg, TKind& Kind) {
  if (Arg == "--dms") {
    Kind = TKind::Angle;
    return true;
  }
  if (Arg == "--rad") {
    Kind = TKind::Radians;
    return true;
  }
  return false;
}

} // namespace

TCommandLine ParseArguments(std::span<const std::string_view> Args) {
  TCommandLine Result;
  bool OptionsEnded = false;
  for (size_t I = 0; I < Args.size(); ++I) {
    const std::string_view Arg = Args[I];
    TKind Kind = TKind::Evaluate;
    if (OptionsEnded) {
      Result.Requests.push_back({TKind::Evaluate, Arg});
    } else if (Arg == "--") {
      OptionsEnded = true;
    } else if (Arg == "--help") {
      Result.Help = true;
    } else if (OperandOption(Arg, Kind)) {
      // The operand is taken unseen and skipped by the increment: "--dms" "--rad" gives one Angle
      // request with the text "--rad".
      if (I + 1 < Args.size())
        Result.Requests.push_back({Kind, Args[++I]});
      else
        Result.Requests.push_back({TKind::MissingOperand, Arg});
    } else {
      Result.Requests.push_back({TKind::Evaluate, Arg});
    }
  }
  return Result;
}

} // namespace zcalc
