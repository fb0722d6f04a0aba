#include "calc/Arith.h"

namespace calc {

// Out of line: the throwing paths stay out of the evaluator's hot code.
void RaiseOverflow() { throw platform::EOverflow(); }
void RaiseInvalidOp() { throw platform::EInvalidOp(); }
void RaiseZeroDivide() { throw platform::EZeroDivide(); }

} // namespace calc
