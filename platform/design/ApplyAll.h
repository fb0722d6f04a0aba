#pragma once
// One change made to every selected object, all or nothing: when a change
// raises, every object up to the failing one gets its old value back and
// the error goes on. Errors while undoing are dropped: the first error is
// the one to report. Property editors use it for a value set on a
// multi-selection, so a refused value leaves no object half-changed.

#include <cstddef>

namespace platform {

// Apply(I) for each I below Count; on an exception Undo(I) for each I up
// to the one that raised, then the exception again.
template <class TApply, class TUndo>
void ApplyAllOrUndo(std::size_t Count, TApply Apply, TUndo Undo) {
  std::size_t Done = 0;
  try {
    for (; Done < Count; ++Done) Apply(Done);
  } catch (...) {
    for (std::size_t I = 0; I <= Done && I < Count; ++I) {
      try {
        Undo(I);
      } catch (...) {}
    }
    throw;
  }
}

} // namespace platform
