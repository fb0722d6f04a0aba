// zcalc: the expression calculator on the command line (see --help).

#include "apps/zcalc/Program.h"

#include <unistd.h>

#include <exception>
#include <iostream>
#include <string_view>
#include <vector>

int main(int argc, char** argv) {
  const std::vector<std::string_view> Args(argv + (argc > 0 ? 1 : 0), argv + argc);
  try {
    int Status = zcalc::RunProgram(Args, {std::cin, std::cout, std::cerr, isatty(STDIN_FILENO) == 1});
    // A full disk or a closed stdout loses the answers; say so.
    if (!std::cout.flush()) {
      std::cerr << "zcalc: cannot write the answers\n";
      Status = 1;
    }
    return Status;
  } catch (const std::exception& E) {
    // Not an error of the input but of the program (out of memory, say):
    // still a message and a failing status rather than an abort.
    std::cerr << "zcalc: " << E.what() << '\n';
    return 1;
  }
}
