/*
 * Shows the value of typed text as it changes. The edit's change event runs Changed, which hands
 * the text and the field's one calculator to EvaluateForDisplay and puts the returned string in
 * the label.
 */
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

TCalcField::TCalcField(TComponent* Owner, TWinControl* Parent) : FEdit(new TEdit(Owner)), FResult(new TLabel(Owner)) {
  FEdit->SetName("Expression");
  FEdit->SetParent(Parent);
  FResult->SetName("ExpressionResult");
  FResult->SetParent(Parent);
  FEdit->SetOnChange([this](TObject*) { Changed(); });
}

TCalcField::~TCalcField() { FEdit->SetOnChange({}); }

void TCalcField::Place(const TRect& R, int Right) {
  FEdit->SetBoundsRect(R);
  // With R from 448 to 572 and Right 652, the label starts at 578 and is 74 wide.
  FResult->SetBounds(R.Right + 6, R.Top, Right - R.Right - 6, R.Height());
}

void TCalcField::Changed() { FResult->SetCaption(EvaluateForDisplay(FCalculator, FEdit->GetText())); }

} // namespace designer
