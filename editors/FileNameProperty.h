#pragma once
// TFileNameProperty: the editor of a component's string property named
// "FileName". Besides typing, its dialog button opens a file-open dialog
// on the current name; a confirmed choice goes to every selected object.

#include "platform/design/PropEdits.h"

namespace Sed {

class TFileNameProperty : public platform::TStringProperty {
public:
  using platform::TStringProperty::TStringProperty;

  void Edit() override;
  platform::TPropertyAttributes GetAttributes() const override;
};

} // namespace Sed
