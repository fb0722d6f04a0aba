#include "apps/designer/CommandLine.h"

namespace designer {

const char* UsageText() {
  return "usage: zelmar-designer [--render DIR | --headless] [--state FILE] [--database URI] [--help]\n"
         "  (no option)    show the main form in a window on $DISPLAY\n"
         "  --render DIR   draw every form headless into DIR as PNG files and exit\n"
         "  --state FILE   write the state of the forms to FILE as JSON on each SIGUSR1\n"
         "  --headless     run the forms without a display, until SIGTERM\n"
         "  --database URI the example form's records on a PostgreSQL server\n"
         "                 (postgresql://user@host/db, or a libpq connection string)\n"
         "  --help         show this text\n";
}

TOptions ParseCommandLine(const std::vector<std::string_view>& Args) {
  TOptions O;
  for (std::size_t I = 0; I < Args.size(); ++I) {
    const std::string_view A = Args[I];
    if (A == "--help" || A == "-h") {
      O.Help = true;
      continue;
    }
    if (A == "--headless") {
      O.Headless = true;
      continue;
    }
    std::string* Target = A == "--render"     ? &O.RenderDir
                          : A == "--state"    ? &O.StateFile
                          : A == "--database" ? &O.Database
                                              : nullptr;
    if (!Target) {
      O.Error = "unknown argument \"" + std::string(A) + "\"";
      return O;
    }
    if (I + 1 >= Args.size() || Args[I + 1].empty()) {
      O.Error = std::string(A) + " needs a value";
      return O;
    }
    if (!Target->empty()) {
      O.Error = std::string(A) + " given twice";
      return O;
    }
    *Target = Args[++I];
  }
  if (O.Headless && !O.RenderDir.empty()) O.Error = "--headless and --render exclude each other";
  return O;
}

} // namespace designer
