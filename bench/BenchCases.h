#pragma once
// The expressions calc_bench measures, one per shape of input, each
// written in the syntax of every evaluator so that all three compute the
// same value. Names x, y, z are variables bound by each evaluator's own
// means (a callback, a variable list, bound addresses); a, b, c are the
// targets of the assignment list.

#include <array>
#include <string_view>

namespace bench {

struct TBenchCase {
  std::string_view Name;
  std::string_view Calc;     // calc: ** power, == equality, ; lists, = assigns
  std::string_view FParser;  // fparser: = equality, log is ln, := assigns
  std::string_view MuParser; // muparser: , lists, = assigns
};

inline constexpr double VarX = 1.5, VarY = 2.5, VarZ = 3.5;

inline constexpr std::array<TBenchCase, 7> BenchCases{{
    {"short", "1+2*3", "1+2*3", "1+2*3"},
    {"arith60", "(1.5+2.25)*(3.75-0.5)/(2+(4.5*1.25)-(7/8))+((9-3.5)*2.125)-10",
     "(1.5+2.25)*(3.75-0.5)/(2+(4.5*1.25)-(7/8))+((9-3.5)*2.125)-10",
     "(1.5+2.25)*(3.75-0.5)/(2+(4.5*1.25)-(7/8))+((9-3.5)*2.125)-10"},
    {"functions", "sin(pi/6)+cos(0.25)*exp(0.1)-atan(0.75)+ln(2.5)", "sin(pi/6)+cos(0.25)*exp(0.1)-atan(0.75)+log(2.5)",
     "sin(pi/6)+cos(0.25)*exp(0.1)-atan(0.75)+ln(2.5)"},
    {"variables", "x*y+z*(x-y)/z+x*x-y*z", "x*y+z*(x-y)/z+x*x-y*z", "x*y+z*(x-y)/z+x*x-y*z"},
    {"comparisons", "(1<2)+(3>=4)+(5==5)+(6!=7)+(2<=2)+(9>8)", "(1<2)+(3>=4)+(5=5)+(6!=7)+(2<=2)+(9>8)",
     "(1<2)+(3>=4)+(5==5)+(6!=7)+(2<=2)+(9>8)"},
    {"nested20", "((((((((((((((((((((1+1)+1)+1)+1)+1)+1)+1)+1)+1)+1)+1)+1)+1)+1)+1)+1)+1)+1)+1)+1)",
     "((((((((((((((((((((1+1)+1)+1)+1)+1)+1)+1)+1)+1)+1)+1)+1)+1)+1)+1)+1)+1)+1)+1)+1)",
     "((((((((((((((((((((1+1)+1)+1)+1)+1)+1)+1)+1)+1)+1)+1)+1)+1)+1)+1)+1)+1)+1)+1)+1)"},
    {"assignments", "a = 2; b = a*3; c = a+b; c*c-b", "a := 2; b := a*3; c := a+b; c*c-b",
     "a = 2, b = a*3, c = a+b, c*c-b"},
}};

} // namespace bench
