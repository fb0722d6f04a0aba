/*
 * Turns the words of the command line into a TOptions in one pass from left to right. Flags set a
 * bool, a word without a leading dash names the form file, and the other options store the word
 * after them in the slot ValueOf finds. The first bad word ends the pass with Error set and the
 * fields read so far kept. Conflicts runs only once every word has been taken.
 */
#include "apps/designer/CommandLine.h"

namespace designer {

const char* UsageText() {
  return "usage: zelmar-designer [--showcase | --run FILE] [--render DIR | --headless] [--state FILE] "
         "[--database URI] [--help] [FILE]\n"
         "  (no option)    the designer in a window on $DISPLAY, designing FILE\n"
         "                 (a form file, .zfm; without one the example form)\n"
         "  --run FILE     run the form of FILE in a window; the program ends when it closes\n"
         "  --showcase     the example form live in a window, with its Example menu\n"
         "  --render DIR   draw the windows headless into DIR as PNG files and exit\n"
         "  --state FILE   write the state of the forms to FILE as JSON on each SIGUSR1\n"
         "  --headless     run the forms without a display, until SIGTERM\n"
         "  --database URI the example form's records on a PostgreSQL server\n"
         "                 (postgresql://user@host/db, or a libpq connection string)\n"
         "  --help         show this text\n";
}

namespace {

// The option's value slot, or nullptr for an option without a value.
std::string* ValueOf(TOptions& O, std::string_view A) {
  return A == "--render"     ? &O.RenderDir
         : A == "--state"    ? &O.StateFile
         : A == "--database" ? &O.Database
         : A == "--run"      ? &O.RunFile
                             : nullptr;
}

// What is wrong with a line whose words were each taken, or "".
std::string Conflicts(const TOptions& O) {
  if (O.Headless && !O.RenderDir.empty()) return "--headless and --render exclude each other";
  if (O.Showcase && !O.RunFile.empty()) return "--showcase and --run exclude each other";
  if (!O.FormFile.empty() && (O.Showcase || !O.RunFile.empty()))
    return "a form file to design goes without --showcase and --run";
  return {};
}

} // namespace

TOptions ParseCommandLine(const std::vector<std::string_view>& Args) {
  TOptions O;
  for (std::size_t I = 0; I < Args.size(); ++I) {
    const std::string_view A = Args[I];
    if (A == "--help" || A == "-h") {
      O.Help = true;
      // The pass goes on after a help flag, so a bad word later on the line still sets Error
      // beside Help.
      continue;
    }
    if (A == "--headless" || A == "--showcase") {
      (A == "--headless" ? O.Headless : O.Showcase) = true;
      continue;
    }
    // A word that is no option names the form file to design.
    if (!A.empty() && A[0] != '-') {
      if (!O.FormFile.empty()) {
        O.Error = "more than one form file: \"" + O.FormFile + "\" and \"" + std::string(A) + "\"";
        return O;
      }
      O.FormFile = A;
      continue;
    }
    // An empty word or a lone "-" also gets here and is reported as unknown.
    std::string* Target = ValueOf(O, A);
    if (!Target) {
      O.Error = "unknown argument \"" + std::string(A) + "\"";
      return O;
    }
    // An empty value is refused because an empty slot stands for an option not given, which the
    // test for a repeat below and Conflicts both rely on.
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
  O.Error = Conflicts(O);
  return O;
}

} // namespace designer
