#pragma once
// The whole of zcalc behind main, so that tests and the fuzzer can run it
// on streams of their own.

#include <istream>
#include <ostream>
#include <span>
#include <string_view>

namespace zcalc {

struct TConsole {
  std::istream& In;
  std::ostream& Out;
  std::ostream& Err;
  bool Interactive; // In is a terminal: prompt for each line
};

// Runs zcalc on the arguments after the program name and returns its exit
// status: 0 when every input succeeded, 1 when any failed.
int RunProgram(std::span<const std::string_view> Args, const TConsole& Console);

// The text printed for --help.
std::string_view UsageText();

} // namespace zcalc
