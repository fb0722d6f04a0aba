#pragma once
// zcalc's command line: which argument is an option and which is an
// expression. Only four options exist, so that expressions beginning with
// "-" ("-7 % 3", "--5") need no quoting beyond the shell's.

#include <span>
#include <string_view>
#include <vector>

namespace zcalc {

// One thing to do, in the order the arguments give.
struct TRequest {
  enum class TKind {
    Evaluate,      // Text is an expression; print its value
    Angle,         // --dms: Text is an expression; print its value as angle text
    Radians,       // --rad: Text is angle text; print it in radians
    MissingOperand // --dms or --rad was the last argument; Text names it
  };
  TKind Kind;
  std::string_view Text;
};

struct TCommandLine {
  bool Help = false; // --help was given: print the usage and do nothing else
  std::vector<TRequest> Requests;
};

// Reads the arguments after the program name. The views point into Args.
// "--dms" and "--rad" take the next argument whatever it is; after "--"
// every argument is an expression.
TCommandLine ParseArguments(std::span<const std::string_view> Args);

} // namespace zcalc
