#pragma once
// TStringsProperty: the editor of every string-list property (Items,
// Lines, ...). The value shows as "(TStrings)"; Edit opens the string-list
// editor's window (TStrEditDlg) on the first object's lines and, unless
// the window's Cancel command ended it, gives every object's list the
// edited text.

#include "platform/core/Strings.h"
#include "platform/design/PropEdits.h"

namespace Sed {

class TStringsProperty : public platform::TPropertyEditor {
public:
  using platform::TPropertyEditor::TPropertyEditor;

  void Edit() override;
  platform::TPropertyAttributes GetAttributes() const override;
  std::string GetValue() const override;

private:
  // The list of object Index (nullptr when it holds none).
  platform::TStrings* ListAt(int Index) const;
  // Gives every object's list Text; when one refuses, the lists already
  // set get their old text back and the error goes on.
  void SetAllTexts(const std::string& Text);
};

} // namespace Sed
