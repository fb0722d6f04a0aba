/*
 * Runs one colour choice from start to finish and reports whether it was confirmed. An answer from
 * the dialog host is used if there is one; otherwise the modal form is shown and its outcome
 * logged. FColor changes only on confirmation.
 */
#include "platform/controls/dialogs/ColorDialog.h"

#include "platform/controls/dialogs/ColorDialogForm.h"

namespace platform {

const TClassInfo& TColorDialog::ClassInfo() { return ClassInfoOf<TColorDialog, TCommonDialog>("TColorDialog"); }

bool TColorDialog::Execute() {
  auto Alive = AliveToken();
  DoShow();
  // The show handler may destroy the dialog, and nothing below may touch its members then.
  if (Alive.expired()) return false;
  TDialogCall Call;
  Call.Kind = dkColor;
  Call.Title = "Color";
  Call.Color = FColor;
  bool Confirmed = false;
  if (const std::optional<TDialogAnswer> Answer = AskDialogHost(Call)) {
    Confirmed = Answer->Confirmed;
    if (Confirmed) FColor = Answer->Color;
  } else {
    TColorDialogForm Form(FColor);
    Confirmed = RunModal(Form);
    if (Confirmed) FColor = Form.Chosen();
    LogDialogAnswer(Call, Confirmed ? TDialogAnswer::WithColor(FColor) : TDialogAnswer::Cancel());
  }
  DoClose();
  return Confirmed;
}

} // namespace platform
