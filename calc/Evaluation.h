#pragma once
// One evaluation of an expression: the scanner, the callback and the
// calculator being evaluated, and the grammar routines that parse and
// compute in the same pass. Each evaluation is an object on the stack of
// its caller, so evaluations on other threads, or started from inside a
// callback, have state of their own.

#include "calc/Functions.h"
#include "calc/Lexer.h"

namespace calc {

class TCalculator;

class TEvaluation {
public:
  // Proc resolves the names (DefCalcProc when empty); Calculator is the
  // object CalculatorProc reaches while this evaluation runs, if any.
  TEvaluation(TCalcProc Proc, TCalculator* Calculator);
  ~TEvaluation();
  TEvaluation(const TEvaluation&) = delete;
  TEvaluation& operator=(const TEvaluation&) = delete;

  // Evaluates the text [First, End) (or up to its first zero byte) into
  // Value, the result slot of the whole list.
  void Run(const char* First, const char* End, double& Value);

  // The innermost evaluation running on this thread, or nullptr.
  static TEvaluation* Current();

  const TCalcProc CurCalcProc;
  TCalculator* const CurCalculator;

private:
  TScanner FScanner;
  TEvaluation* const FOuter; // the evaluation whose callback started this one
  int FDepth;                // nesting reached, counted across nested evaluations

  // One real frame per nesting level: BitExpr carries the levels down to
  // Factor inlined; the routines that recurse on their own are apart.
  void ExprList(double& Result);
  [[gnu::noinline]] void BitExpr(double& Result);
  [[gnu::always_inline]] inline void CompareExpr(double& Result);
  [[gnu::always_inline]] inline void AddExpr(double& Result);
  [[gnu::always_inline]] inline void MulExpr(double& Result);
  [[gnu::always_inline]] inline void UnaryExpr(double& Result);
  [[gnu::noinline]] void PrefixExpr(double& Result);
  [[gnu::always_inline]] inline void PowerExpr(double& Result);
  [[gnu::always_inline]] inline void Factor(double& Result);
  [[gnu::noinline]] void NameFactor(double& Result);

  inline void Enter();
  void ExpectRightBrace();
  TToken Token() const { return FScanner.CurToken; }
};

} // namespace calc
