#include "editors/FileNameProperty.h"

#include "platform/controls/Application.h"
#include "platform/controls/dialogs/OpenDialog.h"

#include <memory>

namespace Sed {

using namespace platform;

TPropertyAttributes TFileNameProperty::GetAttributes() const {
  TPropertyAttributes Result = TStringProperty::GetAttributes();
  Result.Include(paDialog);
  return Result;
}

// The current folder stays where it was (ofNoChangeDir): the program's
// relative paths must not move because a file was chosen.
void TFileNameProperty::Edit() {
  std::unique_ptr<TOpenDialog> Dialog(new TOpenDialog(Application));
  Dialog->SetFileName(GetStrValue());
  Dialog->SetOptions({ofHideReadOnly, ofNoChangeDir});
  Dialog->SetFilter("All Files (*.*)|*.*|Executable (*.exe)|*.exe|Text Files (*.txt)|*.txt");
  Dialog->SetFilterIndex(1);
  // SetStrValue reports the change to the designer.
  if (Dialog->Execute()) SetStrValue(Dialog->GetFileName());
}

} // namespace Sed
