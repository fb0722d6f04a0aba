// The grammar, from the loosest binding to the tightest:
//
//   ExprList    BitExpr { ";" BitExpr } end of text
//   BitExpr     CompareExpr { ("|" | "^" | "&") CompareExpr }
//   CompareExpr AddExpr { ("<" | "<=" | "==" | "<>" | "!=" | ">=" | ">") AddExpr }
//   AddExpr     MulExpr { ("+" | "-") MulExpr }
//   MulExpr     UnaryExpr { ("*" | "/" | "%" | "%%") UnaryExpr }
//   UnaryExpr   ("~" | "!" | "+" | "-") UnaryExpr | PowerExpr
//   PowerExpr   Factor [ "**" Factor ]
//   Factor      number | "(" BitExpr ")" | name "(" BitExpr ")"
//               | name "=" BitExpr | name
//
// Each routine evaluates as it parses, into the result slot its caller
// hands in; there is no tree. Every nesting level (a parenthesis, a
// function argument, an assignment's right side, a prefix operator)
// counts against a fixed depth, so no text can exhaust the stack.

#include "calc/Evaluation.h"

#include "calc/Arith.h"
#include "calc/Constants.h"
#include "calc/Evaluator.h"

#include <cmath>

namespace calc {
namespace {

// Far beyond any expression written by hand, and well within the stack of
// a thread even with the frames AddressSanitizer enlarges.
constexpr int MaxDepth = 4000;
// An evaluation started from a callback pays for the frames between the
// two (the callback's own, the entry points').
constexpr int NestedEvaluationDepth = 16;

thread_local TEvaluation* CurrentEvaluation = nullptr;

bool InRange(TToken T, TToken First, TToken Last) { return T >= First && T <= Last; }

[[noreturn]] [[gnu::cold]] void RaiseListSyntaxError() {
  RegisterCalcStrings();
  throw ECalculate(SSyntaxError.Load());
}

// A token that cannot begin an operand. The text is fixed, not the
// table's, as it always has been.
[[noreturn]] [[gnu::cold]] void RaiseOperandSyntaxError() { throw ECalculate("Syntax error."); }

[[noreturn]] [[gnu::cold]] void RaiseTooDeep() { throw ECalculate("Expression nested too deeply."); }

[[noreturn]] [[gnu::cold]] void RaiseNotFinite(double V) {
  if (std::isnan(V)) RaiseInvalidOp();
  RaiseOverflow();
}

// A callback may hand back anything; what enters an operation is finite.
void CheckCallbackValue(double V) {
  if (!std::isfinite(V)) RaiseNotFinite(V);
}

double Compare(TToken Op, double A, double B) {
  switch (Op) {
  case tkLT: return A < B;
  case tkLE: return A <= B;
  case tkEQ: return A == B;
  case tkNE: return A != B;
  case tkGE: return A >= B;
  default: return A > B;
  }
}

// The two below store their result straight into the slot it goes to.
void Add(TToken Op, double A, double B, double& Slot) {
  const long double Left = A;
  StoreChecked(Op == tkADD ? Left + B : Left - B, Slot);
}

void Multiply(TToken Op, double A, double B, double& Slot) {
  switch (Op) {
  case tkMUL: return StoreChecked(static_cast<long double>(A) * B, Slot);
  case tkDIV: CheckDivisor(A, B); return StoreChecked(static_cast<long double>(A) / B, Slot);
  case tkMOD: Slot = Remainder(A, B); return;
  default: return StoreChecked((static_cast<long double>(A) * B) * Hundredth, Slot);
  }
}

double BitOp(TToken Op, double A, double B) {
  const int32_t X = Int32Of(A);
  const int32_t Y = Int32Of(B);
  switch (Op) {
  case tkOR: return X | Y;
  case tkXOR: return X ^ Y;
  default: return X & Y;
  }
}

double Prefix(TToken Op, double A) {
  switch (Op) {
  case tkINV: return ~Int32Of(A);
  case tkNOT: return A != 0; // a test for non-zero: "!5" is 1
  case tkSUB: return -A;
  default: return A;
  }
}

} // namespace

TEvaluation::TEvaluation(TCalcProc Proc, TCalculator* Calculator)
    : CurCalcProc(Proc ? Proc : DefCalcProc),
      // An evaluation started from a calculator's callback without one of
      // its own still reaches that calculator through CalculatorProc.
      CurCalculator(Calculator || !CurrentEvaluation ? Calculator : CurrentEvaluation->CurCalculator),
      FOuter(CurrentEvaluation), FDepth(FOuter ? FOuter->FDepth + NestedEvaluationDepth : 0) {
  CurrentEvaluation = this;
}

TEvaluation::~TEvaluation() { CurrentEvaluation = FOuter; }

TEvaluation* TEvaluation::Current() { return CurrentEvaluation; }

void TEvaluation::Run(const char* First, const char* End, double& Value) {
  if (FDepth > MaxDepth) RaiseTooDeep();
  FScanner.Start(First, End);
  ExprList(Value);
}

// The depth is not restored when an exception leaves a level: the whole
// evaluation ends with it.
void TEvaluation::Enter() {
  if (++FDepth > MaxDepth) RaiseTooDeep();
}

void TEvaluation::ExpectRightBrace() {
  if (Token() != tkRBRACE) RaiseListSyntaxError();
  FScanner.NextToken();
}

// The earlier expressions of a list count for their assignments and calls;
// the value is the last one's.
void TEvaluation::ExprList(double& Result) {
  BitExpr(Result);
  while (Token() == tkSEMICOLON) {
    FScanner.NextToken();
    BitExpr(Result);
  }
  if (Token() != tkEOF) RaiseListSyntaxError();
}

// The binary levels below take each operand through one call site, the
// first one straight into Result and the others into Right. With the
// lower levels inlined, that keeps BitExpr's code and frame growing with
// the number of levels rather than doubling at each.

void TEvaluation::BitExpr(double& Result) {
  Enter();
  double Right;
  double* Slot = &Result;
  TToken Op = tkEOF;
  for (;;) {
    CompareExpr(*Slot);
    if (Op != tkEOF) Result = BitOp(Op, Result, Right);
    if (!InRange(Token(), tkOR, tkAND)) break;
    Op = Token();
    FScanner.NextToken();
    Slot = &Right;
  }
  --FDepth;
}

void TEvaluation::CompareExpr(double& Result) {
  double Right;
  double* Slot = &Result;
  TToken Op = tkEOF;
  for (;;) {
    AddExpr(*Slot);
    if (Op != tkEOF) Result = Compare(Op, Result, Right);
    if (!InRange(Token(), tkLT, tkGT)) return;
    Op = Token();
    FScanner.NextToken();
    Slot = &Right;
  }
}

void TEvaluation::AddExpr(double& Result) {
  double Right;
  double* Slot = &Result;
  TToken Op = tkEOF;
  for (;;) {
    MulExpr(*Slot);
    if (Op != tkEOF) Add(Op, Result, Right, Result);
    if (!InRange(Token(), tkADD, tkSUB)) return;
    Op = Token();
    FScanner.NextToken();
    Slot = &Right;
  }
}

void TEvaluation::MulExpr(double& Result) {
  double Right;
  double* Slot = &Result;
  TToken Op = tkEOF;
  for (;;) {
    UnaryExpr(*Slot);
    if (Op != tkEOF) Multiply(Op, Result, Right, Result);
    if (!InRange(Token(), tkMUL, tkPER)) return;
    Op = Token();
    FScanner.NextToken();
    Slot = &Right;
  }
}

void TEvaluation::UnaryExpr(double& Result) {
  const TToken T = Token();
  if (InRange(T, tkINV, tkNOT) || InRange(T, tkADD, tkSUB)) return PrefixExpr(Result);
  PowerExpr(Result);
}

// The operator applies after its operand, innermost first: "-~0" is 1.
void TEvaluation::PrefixExpr(double& Result) {
  Enter();
  const TToken Op = Token();
  FScanner.NextToken();
  UnaryExpr(Result);
  Result = Prefix(Op, Result);
  --FDepth;
}

// The right operand is a Factor: it takes no sign, and a second "**"
// is left to the caller, which finds no use for it.
void TEvaluation::PowerExpr(double& Result) {
  Factor(Result);
  if (Token() != tkPOW) return;
  FScanner.NextToken();
  double Right;
  Factor(Right);
  Result = power(Result, Right);
}

void TEvaluation::Factor(double& Result) {
  switch (Token()) {
  case tkNUMBER:
    Result = FScanner.TokenValue;
    FScanner.NextToken();
    return;
  case tkLBRACE:
    FScanner.NextToken();
    BitExpr(Result);
    ExpectRightBrace();
    return;
  case tkIDENT: return NameFactor(Result);
  default: RaiseOperandSyntaxError();
  }
}

// A name with capitals is lowered into this frame: a function's argument
// may hold other names before the callback sees this one. The frame sits
// between two BitExpr frames when the name takes an argument or a value,
// so then it counts against the depth as well.
void TEvaluation::NameFactor(double& Result) {
  char Lowered[MaxNameLen];
  const std::string_view View = FScanner.LowerName(Lowered);
  FScanner.NextToken();
  TCalcCBType Request = ctGetValue;
  if (Token() == tkLBRACE) {
    Enter();
    FScanner.NextToken();
    BitExpr(Result);
    ExpectRightBrace();
    --FDepth;
    Request = ctFunction;
  } else if (Token() == tkASSIGN) {
    Enter();
    FScanner.NextToken();
    BitExpr(Result);
    --FDepth;
    Request = ctSetValue;
  }
  if (!CurCalcProc(Request, View, Result)) RaiseUnknownName(View);
  CheckCallbackValue(Result);
}

} // namespace calc
