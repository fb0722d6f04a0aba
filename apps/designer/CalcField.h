#pragma once
// The expression field of the example form: what is typed into its edit
// is evaluated through a TCalculator on every change, and the answer (or
// the message of the error) is shown in a label on a line of its own under
// it, with the whole text as its hint too. Variables assigned in the text
// persist in the calculator, as in a TCalculator's program. The edit and
// the label come from the form file; the form's handler of the edit's
// OnChange calls Changed.

#include "calc/Calculator.h"
#include "platform/controls/stdctrls/CustomEdit.h"
#include "platform/controls/stdctrls/Label.h"

#include <string>

namespace designer {

// The text shown for Expression: "= value", the error's message, or
// nothing for an empty text. Never raises.
std::string EvaluateForDisplay(calc::TCalculator& Calculator, const std::string& Expression);

class TCalcField {
public:
  TCalcField() = default;
  TCalcField(const TCalcField&) = delete;
  TCalcField& operator=(const TCalcField&) = delete;

  // The edit read and the label written; nullptr: not yet attached.
  void Attach(platform::TEdit* Edit, platform::TLabel* Result);
  platform::TEdit* Edit() const { return FEdit; }
  platform::TLabel* Result() const { return FResult; }
  // Evaluates the edit's text into the label.
  void Changed();

private:
  calc::TCalculator FCalculator;
  platform::TEdit* FEdit = nullptr;
  platform::TLabel* FResult = nullptr;
};

} // namespace designer
