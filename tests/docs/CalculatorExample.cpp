// The calculator in a program: TCalculator with its variables, Calculate
// for one text, a descendant that knows a name of its own, and the errors.
#include "calc/Calc.h"

#include <gtest/gtest.h>

#include <numbers>
#include <string_view>

namespace {

// Knows "vat" besides the built-ins and the variables.
class TTaxCalculator : public calc::TCalculator {
public:
  bool Callback(calc::TCalcCBType CBType, std::string_view Name, double& Value) override {
    if (CBType == calc::ctGetValue && Name == "vat") {
      Value = 20;
      return true;
    }
    return TCalculator::Callback(CBType, Name, Value);
  }
};

TEST(CalculatorGuide, ExpressionsVariablesAndNamesOfYourOwn) {
  calc::TCalculator Calc;
  // Reading Result evaluates the expression; its assignments stay.
  Calc.SetExpression("r = 2; pi * r ** 2");
  EXPECT_DOUBLE_EQ(Calc.GetResult(), std::numbers::pi * 4);
  EXPECT_EQ(Calc.GetVar("r"), 2);
  Calc.SetVar("r", 3);
  Calc.SetExpression("r * 10");
  EXPECT_EQ(Calc.GetResult(), 30);

  // One text with the built-in names only.
  double Value = 0;
  calc::Calculate("sin(pi / 2) + 0x10", Value);
  EXPECT_EQ(Value, 17);

  // Syntax and unknown names are ECalculate; arithmetic faults are the
  // platform's EMathError family.
  EXPECT_THROW(calc::Calculate("1 +", Value), calc::ECalculate);
  EXPECT_THROW(calc::Calculate("nothing", Value), calc::ECalculate);
  EXPECT_THROW(calc::Calculate("1 / 0", Value), platform::EZeroDivide);

  TTaxCalculator Tax;
  Tax.SetExpression("100 + 100 %% vat");
  EXPECT_EQ(Tax.GetResult(), 120);

  // Angles: radians in, angle text out, and back.
  EXPECT_EQ(calc::DegreeToStr(std::numbers::pi / 4), "45`");
  EXPECT_NEAR(static_cast<double>(calc::StrToDegree("90`30")), std::numbers::pi / 2 + std::numbers::pi / 360, 1e-15);
}

} // namespace
