#include "apps/designer/CalcField.h"

#include "platform/core/Exceptions.h"
#include "platform/core/SysUtils.h"

#include <exception>

namespace designer {

using namespace platform;

std::string EvaluateForDisplay(calc::TCalculator& Calculator, const std::string& Expression) {
  // Blank text returns before SetExpression, so the calculator keeps the expression it had.
  if (Trim(Expression).empty()) return {};
  try {
    Calculator.SetExpression(Expression);
    return "= " + FloatToStr(Calculator.GetResult());
  } catch (const Exception& E) {
    return E.Message();
  } catch (const std::exception& E) {
    // Not the calculator's own failure (out of memory, say): still shown,
    // never let out of a keystroke.
    return E.what();
  }
}

void TCalcField::Attach(TEdit* Edit, TLabel* Result) {
  FEdit = Edit;
  FResult = Result;
}

void TCalcField::Changed() {
  if (!FEdit || !FResult) return;
  const std::string Text = EvaluateForDisplay(FCalculator, FEdit->GetText());
  FResult->SetCaption(Text);
  // A text wider than the window can show is read whole in the hint.
  FResult->SetHint(Text);
}

} // namespace designer
