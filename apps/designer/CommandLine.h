#pragma once
// The command line of zelmar-designer:
//
//   zelmar-designer                 the forms in windows on $DISPLAY
//   zelmar-designer --render DIR    every form drawn headless into DIR as
//                                   PNG files (and the floating list and
//                                   the Example menu open), then exit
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
  bool Headless = false;
  bool Help = false;
  std::string Error; // not empty: the line was wrong, and this says how
};

TOptions ParseCommandLine(const std::vector<std::string_view>& Args);
const char* UsageText();

} // namespace designer
