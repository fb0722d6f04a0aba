#include "apps/designer/CalcField.h"

#include "platform/core/Exceptions.h"
#include "platform/core/SysUtils.h"

#include <exception>

namespace designer {

using namespace platform;

std::string EvaluateForDisplay(calc::TCalculator& Calculator, const std::string& Expression) {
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
  FResult->SetShowHint(true);
  FResult->SetParent(Parent);
  FEdit->SetOnChange([this](TObject*) { Changed(); });
}

TCalcField::~TCalcField() { FEdit->SetOnChange({}); }

void TCalcField::Stack() {
  // Started below everything else, in this order: an aligned control keeps
  // its place along the edge.
  FEdit->SetBounds(0, 10000, 100, 21);
  FEdit->SetAlign(alTop);
  FResult->SetBounds(0, 20000, 100, 18);
  FResult->SetAlign(alTop);
}

void TCalcField::Changed() {
  const std::string Text = EvaluateForDisplay(FCalculator, FEdit->GetText());
  FResult->SetCaption(Text);
  // A text wider than the window can show is read whole in the hint.
  FResult->SetHint(Text);
}

} // namespace designer
