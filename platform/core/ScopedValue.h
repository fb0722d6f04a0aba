#pragma once
// A variable set for the length of a scope: the old value comes back when
// the scope ends, normally or by an exception, so a flag such as "updating"
// is never left set by a handler that raised.
//
//   TScopedValue Busy(FUpdating, true);
//   UpdateData(); // may raise

#include <utility>

namespace platform {

template <class T>
class TScopedValue {
public:
  TScopedValue(T& Variable, T Value) : FVariable(Variable), FOld(std::exchange(Variable, std::move(Value))) {}
  ~TScopedValue() { FVariable = std::move(FOld); }
  TScopedValue(const TScopedValue&) = delete;
  TScopedValue& operator=(const TScopedValue&) = delete;

private:
  T& FVariable;
  T FOld;
};

} // namespace platform
