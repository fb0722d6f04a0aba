#include "apps/zcalc/LineReader.h"

#include <algorithm>
#include <string>

namespace zcalc {

namespace {

// Blanks as the calculator's scanner counts them: codes 1 to 32. A line
// of them only is no input, not a syntax error.
bool IsBlankLine(const std::string& Line) {
  return std::all_of(Line.begin(), Line.end(), [](char C) {
    const auto Code = static_cast<unsigned char>(C);
    return Code >= 1 && Code <= 32;
  });
}

bool NextLine(std::istream& In, std::ostream* Prompt, std::string& Line) {
  if (Prompt) *Prompt << "> " << std::flush;
  return static_cast<bool>(std::getline(In, Line));
}

} // namespace

void ReadLines(TSession& Session, std::istream& In, std::ostream* Prompt) {
  std::string Line;
  while (NextLine(In, Prompt, Line)) {
    if (!IsBlankLine(Line)) Session.Perform({TRequest::TKind::Evaluate, Line});
  }
  if (Prompt) *Prompt << '\n';
}

} // namespace zcalc
