#pragma once
// Runs a program the way a shell would, with its standard input taken
// from a string and its two output streams captured.

#include <string>
#include <vector>

namespace zcalc_test {

struct TRunResult {
  std::string Out;
  std::string Err;
  int Status = -1; // the exit status, when the program exited
  int Signal = 0;  // the signal that ended it, or 0
};

// Runs Path with Args; Input is its standard input.
TRunResult RunProcess(const std::string& Path, const std::vector<std::string>& Args, const std::string& Input);

// The same with a pseudo-terminal as standard input, onto which Input is
// typed. Returns false (and leaves Result alone) when the system offers
// no pseudo-terminals.
bool RunOnTerminal(const std::string& Path, const std::vector<std::string>& Args, const std::string& Input,
                   TRunResult& Result);

} // namespace zcalc_test
