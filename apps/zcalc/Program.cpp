/*
 * Connects the parsed command line to a session and turns the outcome into an exit status.
 * Requests from the arguments and lines from the input both end in TSession::Perform, so errors
 * are handled alike in either mode.
 */
#include "apps/zcalc/Program.h"

#include "apps/zcalc/Arguments.h"
#include "apps/zcalc/LineReader.h"
#include "apps/zcalc/Session.h"

namespace zcalc {

std::string_view UsageText() {
  return "Usage: zcalc [EXPR | --dms EXPR | --rad TEXT | --]...\n"
         "       zcalc --help\n"
         "\n"
         "Evaluates each expression in turn and prints its value on a line of its\n"
         "own, as the shortest decimal text that reads back to the same number.\n"
         "All expressions share one set of variables: zcalc \"x = 2\" \"x * pi\".\n"
         "Without expressions, reads one expression per line from standard input\n"
         "(with a prompt when that is a terminal) and skips empty lines.\n"
         "\n"
         "  --dms EXPR   print the value of EXPR as angle text, such as 30`15`20\n"
         "               (degrees, minutes, seconds; ` is the degree mark)\n"
         "  --rad TEXT   print the angle text TEXT in radians\n"
         "  --           take every later argument as an expression\n"
         "  --help       print this text and evaluate nothing\n"
         "\n"
         "Every other argument is an expression, also one that begins with \"-\".\n"
         "An error prints its message on standard error; the later inputs are\n"
         "still evaluated, and the exit status is then 1 instead of 0.\n";
}

int RunProgram(std::span<const std::string_view> Args, const TConsole& Console) {
  const TCommandLine CommandLine = ParseArguments(Args);
  // Checked before a session exists, so --help anywhere ahead of "--" suppresses the evaluation of
  // all other arguments.
  if (CommandLine.Help) {
    Console.Out << UsageText();
    return 0;
  }
  // One session serves all inputs; a session for each would lose the variables between "x = 2" and
  // "x * pi".
  TSession Session(Console.Out, Console.Err);
  // Also true when "--" is the sole argument, which therefore reads from the input.
  if (CommandLine.Requests.empty()) {
    ReadLines(Session, Console.In, Console.Interactive ? &Console.Out : nullptr);
  } else {
    for (const TRequest& Request : CommandLine.Requests) Session.Perform(Request);
  }
  // Failures are remembered by the session, so one bad input among good ones still gives 1.
  return Session.Failed() ? 1 : 0;
}

} // namespace zcalc
