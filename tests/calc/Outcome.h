#pragma once
// What an evaluation came to, as one comparable value, so that tables of
// cases can name a value or a fault with its message side by side.

#include "calc/Evaluator.h"
#include "platform/core/Exceptions.h"

#include <functional>
#include <ostream>
#include <string>

namespace calc::test {

enum class TFault { None, Calculate, ZeroDivide, InvalidOp, Overflow, Convert, List, Other };

struct TOutcome {
  TFault Fault = TFault::None;
  double Value = 0;
  std::string Message;
};

// Runs Fn, which yields a value, and classifies what it raised.
inline TOutcome Capture(const std::function<double()>& Fn) {
  TOutcome R;
  try {
    R.Value = Fn();
  } catch (const ECalculate& E) {
    R = {TFault::Calculate, 0, E.Message()};
  } catch (const platform::EZeroDivide& E) {
    R = {TFault::ZeroDivide, 0, E.Message()};
  } catch (const platform::EInvalidOp& E) {
    R = {TFault::InvalidOp, 0, E.Message()};
  } catch (const platform::EOverflow& E) {
    R = {TFault::Overflow, 0, E.Message()};
  } catch (const platform::EConvertError& E) {
    R = {TFault::Convert, 0, E.Message()};
  } catch (const platform::EListError& E) {
    R = {TFault::List, 0, E.Message()};
  } catch (const std::exception& E) {
    R = {TFault::Other, 0, E.what()};
  }
  return R;
}

inline TOutcome Evaluate(const std::string& Text, TCalcProc Proc = nullptr) {
  return Capture([&] {
    double V = 0;
    Calculate(Text, V, Proc);
    return V;
  });
}

inline const char* FaultName(TFault F) {
  switch (F) {
  case TFault::None: return "value";
  case TFault::Calculate: return "ECalculate";
  case TFault::ZeroDivide: return "EZeroDivide";
  case TFault::InvalidOp: return "EInvalidOp";
  case TFault::Overflow: return "EOverflow";
  case TFault::Convert: return "EConvertError";
  case TFault::List: return "EListError";
  default: return "other exception";
  }
}

inline std::ostream& operator<<(std::ostream& S, const TOutcome& O) {
  S << FaultName(O.Fault);
  if (O.Fault == TFault::None) return S << " " << O.Value;
  return S << " \"" << O.Message << "\"";
}

} // namespace calc::test
