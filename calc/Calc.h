#pragma once
// Unit calc: the expression calculator.
//
// An expression text of numbers, names, operators, function calls and
// assignments is evaluated in one pass into a 64-bit float. Names resolve
// through a callback (TCalcProc); DefCalcProc knows pi and six functions.
// TCalculator wraps an expression and a store of variables.
//
// Every evaluation keeps its own state (scanner, callback, calculator), so
// a callback may evaluate another expression and threads may evaluate at
// once.

#include "calc/Calculator.h"
#include "calc/Evaluator.h"
#include "calc/Functions.h"
#include "calc/Lexer.h"
