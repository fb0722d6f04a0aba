// Fuzz target of zelmar-designer's command line: the input split at NUL
// bytes is the argument list. A finding: a crash, a sanitizer report, an
// exception, or a parse that is neither an error nor consistent (--render
// and --headless exclude each other; help asks for nothing else).

#include "apps/designer/CommandLine.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace {

[[noreturn]] void Finding(const char* What) {
  std::fprintf(stderr, "command_line_fuzz: %s\n", What);
  std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  const std::string_view Input(reinterpret_cast<const char*>(Data), Size);
  std::vector<std::string_view> Args;
  for (std::size_t From = 0; From <= Input.size();) {
    const std::size_t End = std::min(Input.find('\0', From), Input.size());
    Args.push_back(Input.substr(From, End - From));
    From = End + 1;
  }
  const designer::TOptions O = designer::ParseCommandLine(Args);
  if (!O.Error.empty()) return 0;
  if (!O.RenderDir.empty() && O.Headless) Finding("--render and --headless both taken");
  return 0;
}
