#pragma once
// The command line of zelmar-designer:
//
//   zelmar-designer [FILE]          the designer on $DISPLAY, designing FILE
//                                   (a form file; none: the example form)
//   zelmar-designer --run FILE      the form of FILE running in a window
//                                   of its own; the program ends with it
//   zelmar-designer --showcase      the example form live in the showcase
//                                   window instead of the designer
//   zelmar-designer --render DIR    every window drawn headless into DIR as
//                                   PNG files, then exit
//   zelmar-designer --state FILE    also: on each SIGUSR1, the state of
//                                   the forms written to FILE as JSON
//   zelmar-designer --headless      the forms headless, without a display,
//                                   until SIGTERM (with --state, for tests)
//   zelmar-designer --database URI  with any of the above: the example
//                                   form's records on a PostgreSQL server
//                                   (a libpq URI or connection string)
//                                   instead of the SQLite sample
//   zelmar-designer --help

#include <string>
#include <string_view>
#include <vector>

namespace designer {

struct TOptions {
  std::string RenderDir; // empty: run in windows
  std::string StateFile; // empty: no state dumps
  std::string Database;  // empty: the SQLite sample
  std::string RunFile;   // not empty: run this form file, no designer
  std::string FormFile;  // the form file to design; empty: the example form
  bool Showcase = false;
  bool Headless = false;
  bool Help = false;
  std::string Error; // not empty: the line was wrong, and this says how
};

TOptions ParseCommandLine(const std::vector<std::string_view>& Args);
const char* UsageText();

} // namespace designer
