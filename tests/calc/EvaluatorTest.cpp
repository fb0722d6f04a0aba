/*
 * Runs whole expression texts through the evaluator and compares the value, the kind of fault and
 * the message that come out. Most tests are tables of TCase rows that Check passes to Evaluate,
 * which hands back a TOutcome for a value and a fault alike, so a failing expression is a row like
 * the others. Tests that look at the output variable or the thrown type call Calculate or
 * StrCalculate directly. The callback tests share the static log and variables of TRecorder, so
 * each of them constructs a TRecorder before its first evaluation.
 */
#include "calc/Evaluator.h"

#include "Outcome.h"
#include "platform/core/ResourceStrings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace calc {
namespace {

using test::Evaluate;
using test::TFault;
using test::TOutcome;

const std::string SyntaxError = "Syntax error.";
const std::string TooDeep = "Expression nested too deeply.";

// Pass the name in lower case, whatever the case in the expression: "Foo(1)" is reported as "foo".
std::string Unknown(const std::string& Name) { return "Unknown function or variable \"" + Name + "\"."; }

struct TCase {
  const char* Text;
  TOutcome Expected;
};

TOutcome V(double X) { return {TFault::None, X, ""}; }
// An empty Message means that the text does not matter, since Check then compares the kind of
// fault alone. The 0 is a filler that is not compared either.
TOutcome Fails(TFault F, std::string Message = "") { return {F, 0, std::move(Message)}; }

// Without Proc the default callback answers, so PI and sin resolve but variables do not.
void Check(const TCase& C, TCalcProc Proc = nullptr) {
  const TOutcome Got = Evaluate(C.Text, Proc);
  EXPECT_EQ(Got.Fault, C.Expected.Fault) << '"' << C.Text << "\" gave " << Got;
  // Once the kinds differ, comparing values or messages would just add noise to the failure
  // already reported.
  if (Got.Fault != C.Expected.Fault) return;
  if (Got.Fault == TFault::None) {
    // Exact comparison, so 0.1+0.2 has to give 0.30000000000000004 and not 0.3. The sign of a zero
    // goes unnoticed, because -0.0 equals 0.
    EXPECT_EQ(Got.Value, C.Expected.Value) << '"' << C.Text << '"';
  } else if (!C.Expected.Message.empty()) {
    EXPECT_EQ(Got.Message, C.Expected.Message) << '"' << C.Text << '"';
  }
}

TEST(Evaluator, Operators) {
  // Some rows pin grouping: -2**2 is -(2**2) = -4, and 2<3<1 becomes 1<1, which is 0. Others pin
  // operand conversion: 7.9%2.1 cuts both sides to whole numbers, 7%2 = 1, where a real remainder
  // would be 1.6. The %% operator takes a percentage, 50*20/100 = 10. The bitwise rows at the edge
  // of the 32-bit range show that the fraction is cut before the range counts: 2147483647.9 still
  // fits.
  const TCase Cases[] = {
      {"1;2;3", V(3)},
      {"2+3*4", V(14)},
      {"(2+3)*4", V(20)},
      {"10-4-3", V(3)},
      {"64/4/2", V(8)},
      {"1+2|4", V(7)},
      {"6&3", V(2)},
      {"6^3", V(5)},
      {"1|2^1&3", V(2)}, // one level, left to right: ((1|2)^1)&3
      {"~0", V(-1)},
      {"-~0", V(1)},
      {"7%3", V(1)},
      {"-7%3", V(-1)},
      {"7.9%2.1", V(1)},
      {"50%%20", V(10)},
      {"3>=3", V(1)},
      {"3>3", V(0)},
      {"2<3<1", V(0)},
      {"2<=2", V(1)},
      {"2==2", V(1)},
      {"2==3", V(0)},
      {"2<>3", V(1)},
      {"2!=2", V(0)},
      {"1+1==2", V(1)}, // comparison binds looser than +
      {"!5", V(1)},
      {"!0", V(0)},
      {"+-+3", V(-3)},
      {"-2**2", V(-4)},
      {"2**(-1)", V(0.5)},
      {"2**10", V(1024)},
      {"0.1+0.2", V(0.30000000000000004)},
      {"2147483647.9|0", V(2147483647)},
      {"(0-2147483648.5)&(0-1)", V(-2147483648.0)},
      {"(0-2147483648)%(0-1)", V(0)}, // the remainder that traps on x86
      {"1e-300*1e-300", V(0)},        // underflow passes silently
      {"PI", V(std::numbers::pi)},
      {"sin(pi/2)", V(1)},
      {"  cos ( 0 ) ", V(1)},
  };
  for (const auto& C : Cases) Check(C);
}

// The power rules: zero and negative bases give the real results.
TEST(Evaluator, PowerRules) {
  // Negative bases stand in brackets because a leading minus applies after the power, and negative
  // exponents because ** accepts no sign right after it. A negative base needs a whole exponent:
  // (0-2)**3 is -8, while (0-2)**0.5 has no real result. Too large a result is a fault, but
  // 10**(0-400) quietly becomes 0.
  const TCase Cases[] = {
      {"0**5", V(0)},
      {"0**2", V(0)},
      {"0**0", V(1)},
      {"0**(0-1)", Fails(TFault::ZeroDivide)},
      {"(0-2)**2", V(4)},
      {"(0-2)**3", V(-8)},
      {"(-2)**(-1)", V(-0.5)},
      {"(0-2)**0.5", Fails(TFault::InvalidOp)},
      {"2**0.5", V(std::sqrt(2.0))},
      {"10**400", Fails(TFault::Overflow)},
      {"10**(0-400)", V(0)},
  };
  for (const auto& C : Cases) Check(C);
}

TEST(Evaluator, SyntaxErrors) {
  // Among the rules held here: a semicolon must be followed by another expression and cannot stand
  // inside brackets, ** does not chain, and an assignment needs a name on its left. 1F fails
  // because hexadecimal digits need a prefix or the h suffix.
  const TCase Cases[] = {
      {"", Fails(TFault::Calculate, SyntaxError)},        {"   ", Fails(TFault::Calculate, SyntaxError)},
      {"1;", Fails(TFault::Calculate, SyntaxError)},      {"(1+2", Fails(TFault::Calculate, SyntaxError)},
      {"1 2", Fails(TFault::Calculate, SyntaxError)},     {"1)", Fails(TFault::Calculate, SyntaxError)},
      {"2**3**2", Fails(TFault::Calculate, SyntaxError)}, {"2**-1", Fails(TFault::Calculate, SyntaxError)},
      {"1 = 2", Fails(TFault::Calculate, SyntaxError)},   {"(1;2)", Fails(TFault::Calculate, SyntaxError)},
      {"sin(1", Fails(TFault::Calculate, SyntaxError)},   {"1 + #", Fails(TFault::Calculate, SyntaxError)},
      {"1F", Fails(TFault::Calculate, SyntaxError)},      {"x = = 1", Fails(TFault::Calculate, SyntaxError)},
  };
  for (const auto& C : Cases) Check(C);
}

TEST(Evaluator, UnknownNamesWithDefaultCallback) {
  // The default callback stores nothing, so even the assignment x = 1 ends as an unknown name.
  const TCase Cases[] = {
      {"x", Fails(TFault::Calculate, Unknown("x"))},
      {"Foo(1)", Fails(TFault::Calculate, Unknown("foo"))},
      {"x = 1", Fails(TFault::Calculate, Unknown("x"))},
      {"ABCdef + 1", Fails(TFault::Calculate, Unknown("abcdef"))},
  };
  for (const auto& C : Cases) Check(C);
}

TEST(Evaluator, ArithmeticFaultsRaisePlatformErrors) {
  // The bitwise operators and % work on signed 32-bit operands, so 2147483648, one above the
  // largest, is already an invalid operation. 1e400 contains no operator at all: the overflow
  // arises while the number is read.
  const TCase Cases[] = {
      {"1/0", Fails(TFault::ZeroDivide)},         {"0/0", Fails(TFault::InvalidOp)},
      {"5%0", Fails(TFault::ZeroDivide)},         {"5%0.5", Fails(TFault::ZeroDivide)}, // Int(0.5) is 0
      {"ln(0)", Fails(TFault::ZeroDivide)},       {"ln(0-1)", Fails(TFault::InvalidOp)},
      {"1e308*10", Fails(TFault::Overflow)},      {"1e308+1e308", Fails(TFault::Overflow)},
      {"0-1e308-1e308", Fails(TFault::Overflow)}, {"1e308/1e-10", Fails(TFault::Overflow)},
      {"1e308%%1e10", Fails(TFault::Overflow)},   {"exp(1000)", Fails(TFault::Overflow)},
      {"1e10|1", Fails(TFault::InvalidOp)},       {"1^(0-3e9)", Fails(TFault::InvalidOp)},
      {"~1e10", Fails(TFault::InvalidOp)},        {"3000000000%2", Fails(TFault::InvalidOp)},
      {"2147483648&1", Fails(TFault::InvalidOp)}, {"1e400", Fails(TFault::Overflow)},
  };
  for (const auto& C : Cases) Check(C);
}

TEST(Evaluator, MessagesComeFromTheStringTable) {
  // The identifiers are pinned along with the texts. Renumbering the table breaks this test even
  // if the wording stays the same.
  EXPECT_EQ(SSyntaxError.Load(), "Syntax error.");
  EXPECT_EQ(SFunctionError.Load(), "Unknown function or variable");
  EXPECT_EQ(SInvalidDegree.Load(), "Invalid degree %s");
  EXPECT_EQ(platform::LoadStr(65521), "Unknown function or variable");
  EXPECT_EQ(SSyntaxError.Ident, 65520);
}

TEST(Evaluator, EntryPointsAndTextEnds) {
  double Value = 0;
  EXPECT_TRUE(StrCalculate("1+2", Value));
  EXPECT_EQ(Value, 3);
  EXPECT_THROW(StrCalculate(nullptr, Value), ECalculate);
  // The explicit length of 10 keeps the bytes behind the zero in the string; built from the
  // literal alone it would end at 1+2. The evaluator must stop at the zero and not trip over the
  // junk.
  const std::string WithZero("1+2\0+ junk", 10);
  EXPECT_TRUE(Calculate(WithZero, Value));
  EXPECT_EQ(Value, 3);
  // A view need not be zero-terminated: its end is the text's end.
  const std::string Longer = "12345";
  EXPECT_TRUE(Calculate(std::string_view(Longer).substr(0, 3), Value));
  EXPECT_EQ(Value, 123);
}

TEST(Evaluator, FailureLeavesPartialValue) {
  double Value = 0;
  // The third expression has read its 3 when the bracket stops it, and that 3 is already in Value.
  // Callers therefore cannot count on their variable being unchanged after an exception.
  EXPECT_THROW(Calculate("1; 2; 3 + )", Value), ECalculate);
  EXPECT_EQ(Value, 3);
}

// A recording callback: variables in a small table, functions double their
// argument, and every request is logged in order.
struct TRecorder {
  // Static because the callback is a plain function with no parameter for an object. The contents
  // outlive each recorder, hence the clearing in the constructor.
  static inline std::vector<std::string> Log;
  static inline std::vector<std::pair<std::string, double>> Vars;

  static bool Proc(TCalcCBType Type, std::string_view Name, double& Value) {
    // Indexed by the request type, so the order must follow the values of ctGetValue, ctSetValue
    // and ctFunction.
    const char* Kind[] = {"get ", "set ", "call "};
    Log.push_back(Kind[Type] + std::string(Name));
    if (Type == ctFunction) {
      if (Name == "boom") throw std::runtime_error("boom");
      // The argument is doubled even for "nope"; the false result alone makes the evaluator report
      // an unknown name.
      Value *= 2;
      return Name != "nope";
    }
    for (auto& [N, X] : Vars)
      if (N == Name) {
        if (Type == ctGetValue)
          Value = X;
        else
          X = Value;
        return true;
      }
    if (Type == ctGetValue) return false;
    // First assignment of this name. Later ones overwrite the entry in place, so Vars keeps the
    // order of first assignment.
    Vars.emplace_back(Name, Value);
    return true;
  }

  TRecorder() {
    Log.clear();
    Vars.clear();
  }
};

TEST(Evaluator, CallbackOrderAndAssignments) {
  TRecorder R;
  double Value = 0;
  // The chained assignment runs from right to left, b before a. Then 2*(x = 4) gives 8, G(a)
  // doubles 3 to 6 and F doubles that to 12, 20 in all. Names reach the callback in lower case.
  Calculate("a = B = 3; 2 * (x = 4) + F(G(a))", Value, TRecorder::Proc);
  EXPECT_EQ(Value, 8 + 12);
  const std::vector<std::string> Expected = {"set b", "set a", "set x", "get a", "call g", "call f"};
  EXPECT_EQ(TRecorder::Log, Expected);
  ASSERT_EQ(TRecorder::Vars.size(), 3u);
  EXPECT_EQ(TRecorder::Vars[1], (std::pair<std::string, double>("a", 3)));
  EXPECT_EQ(TRecorder::Vars[2], (std::pair<std::string, double>("x", 4)));
}

TEST(Evaluator, CallbackFailuresAndExceptions) {
  TRecorder R;
  Check({"NoPe(1)", Fails(TFault::Calculate, Unknown("nope"))}, TRecorder::Proc);
  Check({"q", Fails(TFault::Calculate, Unknown("q"))}, TRecorder::Proc);
  // An exception of the callback's own comes out with its message intact and is not turned into a
  // calculator error.
  Check({"boom(1)", Fails(TFault::Other, "boom")}, TRecorder::Proc);
  // What stood before the error has been carried out.
  Check({"k = 5; 1 +", Fails(TFault::Calculate, SyntaxError)}, TRecorder::Proc);
  EXPECT_EQ(TRecorder::Vars.back(), (std::pair<std::string, double>("k", 5)));
}

// Accepts every request and supplies NaN for the name "nan" and infinity for any other, so the
// faults expected below come from the evaluator's handling of the result.
bool BadValueProc(TCalcCBType, std::string_view Name, double& Value) {
  Value = Name == "nan" ? std::nan("") : HUGE_VAL;
  return true;
}

TEST(Evaluator, CallbackValuesMustBeFinite) {
  Check({"nan", Fails(TFault::InvalidOp)}, BadValueProc);
  Check({"inf + 1", Fails(TFault::Overflow)}, BadValueProc);
}

TEST(Evaluator, DeepNestingWorksUpToALimit) {
  // Keep N even: 1000 minus signs or complements cancel out to 7, whereas an odd count would give
  // -7 or -8.
  const int N = 1000;
  // The temporary string lives until the end of this statement, which covers the call. A TCase
  // kept in a variable would be left with a dangling Text.
  Check({(std::string(N, '(') + "7" + std::string(N, ')')).c_str(), V(7)});
  Check({(std::string(N, '-') + "7").c_str(), V(7)});
  Check({(std::string(N, '~') + "7").c_str(), V(7)});
  std::string Calls;
  for (int I = 0; I < N; ++I) Calls += "cos(";
  const TOutcome Got = Evaluate(Calls + "0" + std::string(N, ')'));
  ASSERT_EQ(Got.Fault, TFault::None) << Got;
  EXPECT_NEAR(Got.Value, 0.7390851332151607, 1e-12); // the fixed point of cos
}

TEST(Evaluator, NestingTooDeepRaisesInsteadOfCrashing) {
  // Each text deepens the nesting by another route: brackets, signs, logical not, chained
  // assignments, or signs and brackets mixed. The depth error must come first: before the missing
  // closing brackets are noticed, and before x, unknown to the default callback, is assigned.
  const int N = 100000;
  const std::string Cases[] = {
      std::string(N, '('),
      std::string(N, '(') + "1" + std::string(N, ')'),
      std::string(N, '-') + "1",
      std::string(N, '!') + "1",
      [] {
        std::string S;
        for (int I = 0; I < 50000; ++I) S += "x=";
        return S + "1";
      }(),
      [] {
        std::string S;
        for (int I = 0; I < 50000; ++I) S += "-(";
        return S + "1";
      }(),
  };
  for (const auto& Text : Cases) {
    const TOutcome Got = Evaluate(Text);
    EXPECT_EQ(Got.Fault, TFault::Calculate) << Text.substr(0, 10);
    EXPECT_EQ(Got.Message, TooDeep) << Text.substr(0, 10);
  }
}

} // namespace
} // namespace calc
