#pragma once
// TSaveDialog: choosing a name to save under. It is TOpenDialog (see
// OpenDialog.h for the options) with the title "Save As", a "Save" button,
// and ofOverwritePrompt asking before an existing file is taken.

#include "platform/controls/dialogs/OpenDialog.h"

namespace platform {

class TSaveDialog : public TOpenDialog {
public:
  static const TClassInfo& ClassInfo();
  const TClassInfo& ClassType() const override { return ClassInfo(); }

  explicit TSaveDialog(TComponent* AOwner) : TOpenDialog(AOwner, dkSave) {}
};

} // namespace platform
