/*
 * Tests a calculator object that evaluates expression text and keeps the variables assigned in it.
 * Most cases set an expression and read the result through ResultOf, which uses Capture to turn an
 * exception into a TOutcome with a fault and a message. Names met during evaluation go through the
 * virtual Callback, which two subclasses override to add functions and to start further
 * evaluations from inside a running one. Variables belong to the calculator and outlive the
 * expression, so the order of evaluations within a test matters.
 */
#include "calc/Calculator.h"

#include "Outcome.h"
#include "calc/Evaluator.h"
#include "platform/core/PropAccess.h"

#include <gtest/gtest.h>

#include <numbers>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

namespace calc {
namespace {

using test::Capture;
using test::TFault;
using test::TOutcome;

// The property tests reach a calculator through GetPropList, SetStrProp and the like, and hold it
// to being a TPersistent.
static_assert(std::is_base_of_v<platform::TPersistent, TCalculator>);

std::string Unknown(const std::string& Name) { return "Unknown function or variable \"" + Name + "\"."; }

// Replaces the calculator's expression and evaluates it once. Assignments in it take effect, so
// variables it creates are there for later calls on the same object.
TOutcome ResultOf(TCalculator& C, std::string Expression) {
  C.SetExpression(std::move(Expression));
  return Capture([&] { return C.GetResult(); });
}

void ExpectUnknown(const TOutcome& Got, const std::string& Name) {
  EXPECT_EQ(Got.Fault, TFault::Calculate) << Got;
  EXPECT_EQ(Got.Message, Unknown(Name));
}

TEST(Calculator, AssignmentsCreateVariablesInOrder) {
  TCalculator C;
  C.SetExpression("x = 2; y = x * 3; x + y");
  EXPECT_EQ(C.GetExpression(), "x = 2; y = x * 3; x + y");
  EXPECT_EQ(C.GetResult(), 8);
  EXPECT_EQ(C.GetVar("x"), 2);
  EXPECT_EQ(C.GetVar("y"), 6);
  EXPECT_EQ(C.NameOf(0), "x");
  EXPECT_EQ(C.NameOf(1), "y");
  // Every read evaluates anew.
  C.SetExpression("x = x + 1");
  // The value of this first read is dropped, but the read itself raises x from 2 to 3; the next
  // one gives 4.
  C.GetResult();
  EXPECT_EQ(C.GetResult(), 4);
}

// Through the generic property access, as an inspector or a form file
// sees a calculator published by a component.
TEST(Calculator, PublishedProperties) {
  using namespace platform;
  TCalculator C;
  EXPECT_EQ(C.ClassName(), "TCalculator");
  EXPECT_TRUE(C.InheritsFrom<TPersistent>());
  std::vector<std::string> Names;
  for (const TPropInfo* P : GetPropList(&C)) Names.push_back(P->Name());
  EXPECT_EQ(Names, (std::vector<std::string>{"Expression", "Result"}));

  SetStrProp(&C, "Expression", "x = 2; x * 21");
  EXPECT_EQ(C.GetExpression(), "x = 2; x * 21");
  // The property is found although its name is given in lower case.
  EXPECT_EQ(GetStrProp(&C, "expression"), "x = 2; x * 21");
  EXPECT_EQ(GetFloatProp(&C, "Result"), 42);
  EXPECT_EQ(C.GetVar("x"), 2); // the read ran the assignment
  EXPECT_THROW(SetFloatProp(&C, "Result", 1), EConvertError);
  // Setting a broken expression raises nothing; the error comes when the result is read.
  SetStrProp(&C, "Expression", "1 +");
  EXPECT_THROW(GetFloatProp(&C, "Result"), ECalculate);
}

TEST(Calculator, SetVarReplacesOrAppends) {
  TCalculator C;
  C.SetVar("a", 1);
  C.SetVar("b", 2);
  // Setting a again changes the value in place, so a stays at index 0 and no third entry appears.
  C.SetVar("a", 5);
  EXPECT_EQ(C.NameOf(0), "a");
  EXPECT_EQ(C.NameOf(1), "b");
  EXPECT_EQ(C.GetVar("a"), 5);
  EXPECT_EQ(C.GetVar("b"), 2);
  EXPECT_THROW(C.NameOf(2), platform::EListError);
}

TEST(Calculator, NamesAreExactCaseIncluded) {
  TCalculator C;
  C.SetVar("A", 1);
  C.SetVar("ab", 2);
  EXPECT_EQ(C.GetVar("A"), 1);
  ExpectUnknown(Capture([&] { return C.GetVar("a"); }), "a");
  ExpectUnknown(Capture([&] { return C.GetVar("AB"); }), "AB");
  ExpectUnknown(ResultOf(C, "A"), "a"); // expressions pass names in lower case
  // AB is looked up as ab, which exists with the value 2. The variable stored as capital A cannot
  // be reached from an expression in this way.
  EXPECT_EQ(ResultOf(C, "AB + 1").Value, 3);
}

TEST(Calculator, BuiltinsComeFirst) {
  TCalculator C;
  // The assignment does create a variable pi, but reading the name finds the built-in constant
  // first. GetVar looks at the variables alone and gives 3.
  EXPECT_EQ(ResultOf(C, "pi = 3; pi").Value, std::numbers::pi);
  EXPECT_EQ(C.GetVar("pi"), 3);
  EXPECT_EQ(ResultOf(C, "sin(0)").Value, 0);
  ExpectUnknown(ResultOf(C, "foo(1)"), "foo");
}

TEST(Calculator, UnknownNamesAndEmptyExpression) {
  TCalculator C;
  ExpectUnknown(Capture([&] { return C.GetVar("zz"); }), "zz");
  const TOutcome Empty = ResultOf(C, "");
  EXPECT_EQ(Empty.Fault, TFault::Calculate);
  EXPECT_EQ(Empty.Message, "Syntax error.");
  EXPECT_EQ(ResultOf(C, "1/0").Fault, TFault::ZeroDivide);
}

TEST(Calculator, ClearVars) {
  TCalculator C;
  ResultOf(C, "x = 1; y = 2");
  C.ClearVars();
  // Capture works with a numeric result, so the size of the name stands in for the name; the call
  // is expected to raise before that matters.
  const TOutcome Got = Capture([&] { return static_cast<double>(C.NameOf(0).size()); });
  EXPECT_EQ(Got.Fault, TFault::List);
  EXPECT_EQ(Got.Message, "List index out of bounds (0)");
  ExpectUnknown(ResultOf(C, "x"), "x");
  C.SetVar("y", 7);
  EXPECT_EQ(C.NameOf(0), "y");
}

TEST(Calculator, ManyVariablesKeepOrderAndValues) {
  TCalculator C;
  const int N = 3000;
  for (int I = 0; I < N; ++I) C.SetVar("v" + std::to_string(I), I * 0.5);
  // Every seventh variable is overwritten with its negative index, which mixes replacements into a
  // long list: v7 becomes -7 while v8 stays 4. Neither 10 nor 2999 is a multiple of 7, so the sum
  // below uses the first values.
  for (int I = 0; I < N; I += 7) C.SetVar("v" + std::to_string(I), -I);
  for (int I = 0; I < N; ++I) {
    ASSERT_EQ(C.NameOf(static_cast<uint16_t>(I)), "v" + std::to_string(I));
    ASSERT_EQ(C.GetVar("v" + std::to_string(I)), I % 7 == 0 ? -I : I * 0.5);
  }
  EXPECT_THROW(C.NameOf(N), platform::EListError);
  EXPECT_EQ(ResultOf(C, "v10 + v2999").Value, 5 + 1499.5);
}

TEST(Calculator, AtMost32767Variables) {
  TCalculator C;
  // Fills the calculator to its limit, with 32766 as the last index. SetVar takes digits as a
  // name, though an expression would read them as a number.
  for (int I = 0; I < 32767; ++I) C.SetVar(std::to_string(I), I);
  const TOutcome Full = Capture([&] {
    C.SetVar("one more", 1);
    return 0.0;
  });
  EXPECT_EQ(Full.Fault, TFault::Calculate);
  EXPECT_EQ(Full.Message, "Too many variables: a calculator holds at most 32767.");
  // Nothing is lost, and the stored ones still change.
  EXPECT_EQ(C.NameOf(32766), "32766");
  EXPECT_THROW(C.NameOf(32767), platform::EListError);
  ExpectUnknown(Capture([&] { return C.GetVar("one more"); }), "one more");
  // Replacing needs no new entry, so it works even when the calculator is full.
  C.SetVar("123", -1);
  EXPECT_EQ(C.GetVar("123"), -1);
  EXPECT_EQ(C.GetVar("32766"), 32766);
}

// A descendant that adds a function and otherwise defers to its base.
class TSquareCalculator : public TCalculator {
public:
  // The argument arrives in Value and the result goes back in it; returning true says the name was
  // handled. Passing the rest to the base keeps pi, variables and assignments working.
  bool Callback(TCalcCBType CBType, std::string_view Name, double& Value) override {
    if (CBType == ctFunction && Name == "sqr") {
      Value *= Value;
      return true;
    }
    return TCalculator::Callback(CBType, Name, Value);
  }
};

TEST(Calculator, DescendantCallback) {
  TSquareCalculator C;
  EXPECT_EQ(ResultOf(C, "sqr(3) + pi").Value, 9 + std::numbers::pi);
  EXPECT_EQ(ResultOf(C, "k = sqr(4); k").Value, 16);
  EXPECT_EQ(C.GetVar("k"), 16);
  ExpectUnknown(ResultOf(C, "cube(2)"), "cube");
}

// Its function f evaluates another expression, on another calculator and
// on itself, from inside the outer evaluation.
class TNestingCalculator : public TCalculator {
public:
  bool Callback(TCalcCBType CBType, std::string_view Name, double& Value) override {
    if (CBType == ctFunction && Name == "f") {
      TCalculator Inner;
      Inner.SetVar("x", Value);
      Inner.SetExpression("x * x + 1");
      Value = Inner.GetResult();
      return true;
    }
    if (CBType == ctFunction && Name == "self") {
      // This replaces the text the outer evaluation is scanning.
      SetVar("arg", Value);
      SetExpression("arg * 10 + depth");
      Value = GetResult();
      return true;
    }
    if (CBType == ctFunction && Name == "plain") {
      // A plain evaluation through CalculatorProc still reaches this object.
      double Inner = 0;
      Calculate("depth + 100", Inner, CalculatorProc);
      Value += Inner;
      return true;
    }
    return TCalculator::Callback(CBType, Name, Value);
  }
};

TEST(Calculator, CallbackMayEvaluateAnotherExpression) {
  TNestingCalculator C;
  C.SetVar("depth", 0.25);
  // f(x) is x * x + 1, so f(3) is 10 and f(f(1)) is f(2), 5: in all 1 + 20 + 5 = 26.
  EXPECT_EQ(ResultOf(C, "1 + f(3) * 2 + f(f(1))").Value, 1 + 10 * 2 + 5);
  // self(x) is x * 10 + 0.25. self(3) gives 30.25, self(1) gives 10.25 and self of that 102.75,
  // which is doubled by y. The outer evaluation has to finish correctly although its expression
  // was replaced meanwhile.
  EXPECT_EQ(ResultOf(C, "y = 2; self(y + 1) + self(self(1)) * y").Value, 30.25 + (10.25 * 10 + 0.25) * 2);
  EXPECT_EQ(C.GetVar("y"), 2);
  // The text set by the last inner call stays; the outer expression is not put back.
  EXPECT_EQ(C.GetExpression(), "arg * 10 + depth");
  EXPECT_EQ(ResultOf(C, "plain(1) + depth").Value, 101.5);
}

TEST(Calculator, CalculatorProcOutsideEvaluationKnowsNothing) {
  double Value = 1;
  EXPECT_FALSE(CalculatorProc(ctGetValue, "pi", Value));
  EXPECT_EQ(Value, 1);
  // A plain evaluation has no calculator to reach.
  const TOutcome Got = test::Evaluate("pi", CalculatorProc);
  EXPECT_EQ(Got.Fault, TFault::Calculate);
}

// Two threads evaluate at once; each must see only its own results.
TEST(Calculator, ThreadsEvaluateIndependently) {
  const auto Work = [](double Offset, int& Failures) {
    TCalculator C;
    C.SetVar("base", Offset);
    for (int I = 0; I < 20000; ++I) {
      C.SetVar("i", I);
      // t is base + 2i, so the result is i again. The bases of the two threads differ widely, so a
      // value leaking from one to the other would give a wrong result.
      C.SetExpression("t = base + i * 2; (t - base) / 2 + sin(0)");
      if (C.GetResult() != I || C.GetVar("t") != Offset + I * 2) ++Failures;
    }
  };
  // Each thread counts in its own variable, and both are read after the joins, so the counters
  // need no lock.
  int FailuresA = 0, FailuresB = 0;
  std::thread A(Work, 1e6, std::ref(FailuresA));
  std::thread B(Work, -3e6, std::ref(FailuresB));
  A.join();
  B.join();
  EXPECT_EQ(FailuresA, 0);
  EXPECT_EQ(FailuresB, 0);
}

TEST(Calculator, DeepNestingOnAThread) {
  TOutcome Deep, Fine;
  std::thread T([&] {
    TCalculator C;
    // The brackets are never closed, yet the depth limit is what gets reported. The 3000 pairs
    // below must still pass on the stack of a second thread.
    Deep = ResultOf(C, std::string(100000, '(') + "1");
    Fine = ResultOf(C, std::string(3000, '(') + "1" + std::string(3000, ')'));
  });
  T.join();
  EXPECT_EQ(Deep.Fault, TFault::Calculate);
  EXPECT_EQ(Deep.Message, "Expression nested too deeply.");
  EXPECT_EQ(Fine.Fault, TFault::None) << Fine;
  EXPECT_EQ(Fine.Value, 1);
}

} // namespace
} // namespace calc
