/*
 * Takes the calculator from its arguments to an exit status. After parsing, a request for help is
 * answered at once; otherwise a single TSession performs the requests in order, or the lines of
 * the input when there are no requests. Sharing that session is what lets a later expression use
 * variables set by an earlier one, and it also gathers the failures for the status.
 */
#include "apps/zcalc/Program.h"

#include "apps/zcalc/Arguments.h"
#include "apps/zcalc/LineReader.h"
#include "apps/zcalc/Session.h"

namespace zcalc {

// The pieces form one string literal, so the returned view stays valid for the whole run. The
// examples must agree with the operator table above them: %% binds tighter than +, so 200 + 10 %%
// 50 is 200 + 10 * 50 / 100 = 205, and 6 ^ 3 is binary 110 with 011, which gives 101 or 5.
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
         "still evaluated, and the exit status is then 1 instead of 0.\n"
         "\n"
         "Expressions (the whole language: docs/calc-language.md)\n"
         "  Operators, loosest first; those on one line bind equally, left to right:\n"
         "    ;                      a list: the answer is the last one's\n"
         "    |  ^  &                bitwise or, EXCLUSIVE OR, and (of 32-bit whole parts)\n"
         "    <  <=  ==  <>  !=  >=  >   comparisons: 1 if true, else 0\n"
         "    +  -                   add, subtract\n"
         "    *  /  %  %%            multiply, divide, remainder of the whole parts,\n"
         "                           percent: a %% b is a * b / 100\n"
         "    ~  !  +  -             prefix: bitwise not, !x is 1 if x is not 0, signs\n"
         "    **                     power: one per operand, no sign after it: 2**(-1)\n"
         "  Numbers: 12  1.5  2e3  1.5e-2; hexadecimal 0x1F $1F 1Fh; binary 0b101 101b\n"
         "  Angles: 30`15`20 is 30 degrees 15 minutes 20 seconds, read as radians\n"
         "  Names: pi; sin cos tan atan ln exp, in radians; variables: x = 2\n"
         "  Examples:\n"
         "    1 + 2 * 3              -> 7\n"
         "    2**10                  -> 1024\n"
         "    -2**2                  -> -4\n"
         "    6 ^ 3                  -> 5\n"
         "    7 % 3                  -> 1\n"
         "    200 + 10 %% 50         -> 205\n"
         "    0x1F + 101b            -> 36\n"
         "    sin(30`)               -> 0.5\n"
         "    x = 3; x * x           -> 9\n";
}

int RunProgram(std::span<const std::string_view> Args, const TConsole& Console) {
  const TCommandLine CommandLine = ParseArguments(Args);
  if (CommandLine.Help) {
    Console.Out << UsageText();
    return 0;
  }
  TSession Session(Console.Out, Console.Err);
  if (CommandLine.Requests.empty()) {
    // A null prompt keeps ReadLines quiet, so that piped input does not mix "> " into the results,
    // which share Console.Out.
    ReadLines(Session, Console.In, Console.Interactive ? &Console.Out : nullptr);
  } else {
    // A --dms or --rad without its operand is a request as well, so it reaches the session only
    // after the expressions before it have been evaluated.
    for (const TRequest& Request : CommandLine.Requests) Session.Perform(Request);
  }
  return Session.Failed() ? 1 : 0;
}

} // namespace zcalc
