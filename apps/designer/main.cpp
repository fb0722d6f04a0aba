// zelmar-designer: the Zelmar components live in a form (see --help).

#include "apps/designer/Program.h"

#include <iostream>
#include <string_view>
#include <vector>

int main(int argc, char** argv) {
  const std::vector<std::string_view> Args(argv + (argc > 0 ? 1 : 0), argv + argc);
  return designer::RunProgram(Args, std::cout, std::cerr);
}
