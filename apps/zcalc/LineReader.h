#pragma once
// zcalc without arguments: one expression per line of its input.

#include "apps/zcalc/Session.h"

#include <istream>
#include <ostream>

namespace zcalc {

// Evaluates every line of In that holds more than blanks, going on after
// errors. With a Prompt stream (a person at a terminal), asks for each
// line there and ends the last prompt's line at the end of the input.
void ReadLines(TSession& Session, std::istream& In, std::ostream* Prompt);

} // namespace zcalc
