#pragma once
// The expression field of the example form: what is typed into it is
// evaluated through a TCalculator on every change, and the answer (or the
// message of the error) is shown in a label on a line of its own under it,
// as wide as the field's parent, with the whole text as its hint too.
// Variables assigned in the text persist in the calculator, as in a
// TCalculator's program.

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
  // Creates the edit and the label on Parent, owned by Owner.
  TCalcField(platform::TComponent* Owner, platform::TWinControl* Parent);
  // The edit outlives this object (its owner frees it later): unhook it.
  ~TCalcField();
  TCalcField(const TCalcField&) = delete;
  TCalcField& operator=(const TCalcField&) = delete;

  platform::TEdit* Edit() const { return FEdit; }
  platform::TLabel* Result() const { return FResult; }
  // The edit and under it the result, each across the parent (alTop),
  // below what is already aligned there.
  void Stack();

private:
  void Changed();

  calc::TCalculator FCalculator;
  platform::TEdit* FEdit;
  platform::TLabel* FResult;
};

} // namespace designer
