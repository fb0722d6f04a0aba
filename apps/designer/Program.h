#pragma once
// zelmar-designer as a function, so tests run the same code as the program:
// the command line, its three modes (the designer, a run of a form file,
// the showcase of the example form) and the three ways to run them (in
// windows on a display, headless with pictures, headless waiting for
// signals).

#include <iosfwd>
#include <string_view>
#include <vector>

namespace designer {

// The exit status: 0 done, 1 failed (no display, a file not written),
// 2 a wrong command line.
int RunProgram(const std::vector<std::string_view>& Args, std::ostream& Out, std::ostream& Err);

// Creates the showcase's forms (its main form first) on the application.
void CreateForms();

} // namespace designer
