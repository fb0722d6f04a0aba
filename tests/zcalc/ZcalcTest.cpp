// zcalc as its users run it: the built program in a child process, with
// its arguments, its standard input, its two outputs and its exit status.

#include "tests/zcalc/Subprocess.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using zcalc_test::RunOnTerminal;
using zcalc_test::RunProcess;
using zcalc_test::TRunResult;

// Without Input the child reads an empty file, so it meets the end of input at once and never
// touches the test runner's own standard input.
TRunResult Zcalc(const std::vector<std::string>& Args, const std::string& Input = "") {
  return RunProcess(ZCALC_PATH, Args, Input);
}

struct TCase {
  const char* Name;
  std::vector<std::string> Args;
  std::string Input;
  std::string Out;
  std::string Err;
  int Status;
};

// GoogleTest uses this to print the parameter of a failing case; without it the message would show
// the raw bytes of the struct.
std::ostream& operator<<(std::ostream& Stream, const TCase& Case) { return Stream << Case.Name; }

class ZcalcRun : public testing::TestWithParam<TCase> {};

TEST_P(ZcalcRun, PrintsAnswersErrorsAndStatus) {
  const TCase& Case = GetParam();
  const TRunResult Result = Zcalc(Case.Args, Case.Input);
  // A child killed by a signal leaves Status at -1, so this check tells a crash from a wrong exit
  // status.
  EXPECT_EQ(Result.Signal, 0);
  EXPECT_EQ(Result.Out, Case.Out);
  EXPECT_EQ(Result.Err, Case.Err);
  EXPECT_EQ(Result.Status, Case.Status);
}

// Must stay above the table: objects in one file are initialised in order, and the table copies
// this string when it is built.
const std::string SyntaxError = "zcalc: Syntax error.\n";

std::string UnknownName(const std::string& Name) { return "zcalc: Unknown function or variable \"" + Name + "\".\n"; }

// A failing expression does not stop the run: {"1/0", "3"} still prints 3, but the status ends as
// 1. Answers and errors are compared as separate streams, so their relative order is not tested.
const TCase Arguments[] = {
    {"Sum", {"1+2"}, "", "3\n", "", 0},
    {"Pi", {"pi"}, "", "3.141592653589793\n", "", 0},
    {"ShortestRoundTrip",
     {"0.1+0.2", "1e21", "1/3", "2**10"},
     "",
     "0.30000000000000004\n1e+21\n0.3333333333333333\n1024\n",
     "",
     0},
    {"VariablesPersist", {"x = 2", "y = x * 3", "x + y"}, "", "2\n6\n8\n", "", 0},
    {"LeadingMinusIsExpression", {"-7 % 3"}, "", "-1\n", "", 0},
    {"DoubleMinusIsExpression", {"--5"}, "", "5\n", "", 0},
    {"UnknownOptionIsExpression", {"--foo"}, "", "", UnknownName("foo"), 1},
    {"DashDashEndsOptions", {"--", "--dms", "--help"}, "", "", UnknownName("dms") + UnknownName("help"), 1},
    {"Dms", {"--dms", "pi/4"}, "", "45`\n", "", 0},
    {"DmsSharesVariables", {"a = pi", "--dms", "a/2"}, "", "3.141592653589793\n90`\n", "", 0},
    {"Rad", {"--rad", "45`"}, "", "0.7853981633974483\n", "", 0},
    {"RadTakesNextArgumentVerbatim", {"--rad", "--help"}, "", "", "zcalc: Invalid degree --help\n", 1},
    {"RadBadText", {"--rad", "abc", "1"}, "", "1\n", "zcalc: Invalid degree abc\n", 1},
    {"MissingOperand", {"1", "--dms"}, "", "1\n", "zcalc: option --dms needs an argument\n", 1},
    {"GoesOnAfterSyntaxError", {"1+", "2"}, "", "2\n", SyntaxError, 1},
    {"ZeroDivide", {"1/0", "3"}, "", "3\n", "zcalc: Floating point division by zero\n", 1},
    {"Overflow", {"1e308*10"}, "", "", "zcalc: Floating point overflow\n", 1},
    {"DmsOfError", {"--dms", "1/0"}, "", "", "zcalc: Floating point division by zero\n", 1},
    {"EmptyArgument", {""}, "", "", SyntaxError, 1},
    {"StdinLines", {}, "1+2\n\n \t \nx = 4\nx*x\nbad(\n7", "3\n4\n16\n7\n", SyntaxError, 1},
    {"StdinCrLf", {}, "1+1\r\n\r\n2*3\r\n", "2\n6\n", "", 0},
    {"StdinEmpty", {}, "", "", "", 0},
    {"DashDashAloneReadsStdin", {"--"}, "5\n", "5\n", "", 0},
    {"StdinIgnoredWithArguments", {"1"}, "2\n", "1\n", "", 0},
};

// The row's name becomes part of the test's name, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Table, ZcalcRun, testing::ValuesIn(Arguments),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST(Zcalc, HelpPrintsUsageAndEvaluatesNothing) {
  // In the second list --help stands between two expressions: neither the 3 of the first nor the
  // division error of the last may appear.
  for (const auto& Args : {std::vector<std::string>{"--help"}, {"1+2", "--help", "1/0"}}) {
    const TRunResult Result = Zcalc(Args);
    // rfind with position 0 can only match at the very start, so this tests a prefix.
    EXPECT_EQ(Result.Out.rfind("Usage: zcalc", 0), 0u) << Result.Out;
    EXPECT_EQ(Result.Out.find("\n3\n"), std::string::npos);
    EXPECT_EQ(Result.Err, "");
    EXPECT_EQ(Result.Status, 0);
  }
}

// A hundred thousand "(" or "-" must end in an error, not in a stack overflow.
TEST(Zcalc, DeepNestingIsAnErrorNotACrash) {
  // The length stays below the 128 KiB that Linux allows for a single argument.
  for (const std::string& Text : {std::string(100000, '(') + "1", std::string(100000, '-') + "1"}) {
    // The second expression shows that the program still evaluates after the rejected one.
    const TRunResult Result = Zcalc({Text, "2"});
    EXPECT_EQ(Result.Signal, 0);
    EXPECT_EQ(Result.Out, "2\n");
    // Only the prefix is compared, which leaves the wording of the message open.
    EXPECT_EQ(Result.Err.rfind("zcalc: ", 0), 0u);
    EXPECT_EQ(Result.Status, 1);
  }
}

TEST(Zcalc, PromptsOnlyOnTerminal) {
  TRunResult Result;
  // The second line fails and its message goes to the error stream, so in the output its prompt is
  // followed directly by the next one: "> > 5".
  if (!RunOnTerminal(ZCALC_PATH, {}, "1+2\nbad(\nx = 5\n", Result)) GTEST_SKIP() << "no pseudo-terminal";
  // One prompt per line read, one for the end of the input, then a newline.
  EXPECT_EQ(Result.Out, "> 3\n> > 5\n> \n");
  EXPECT_EQ(Result.Err, SyntaxError);
  EXPECT_EQ(Result.Status, 1);

  // The same kind of input from a file must give the bare answer, without prompts or a closing
  // newline.
  const TRunResult Piped = Zcalc({}, "1+2\n");
  EXPECT_EQ(Piped.Out, "3\n");
}

} // namespace
