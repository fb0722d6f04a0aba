#pragma once
// TComponentProperty: the editor of every property that refers to a
// component (a DataSource, a FocusControl, a PopupMenu). Unlike the
// framework's editor of the same purpose it opens like a nested object:
// the referenced component's own properties are its sub-properties, and
// its dialog button selects the referenced component in the designer.
//
// The value is the designer's name of the component; the value list the
// designer's components of the property's class. A typed name must find
// such a component, an empty one clears the reference. Offered for one
// selected object only.

#include "platform/design/PropEdits.h"

namespace Sed {

class TComponentProperty : public platform::TPropertyEditor {
public:
  using platform::TPropertyEditor::TPropertyEditor;

  void Edit() override;
  platform::TPropertyAttributes GetAttributes() const override;
  // Every property of the referenced component but its events; nothing
  // when the property refers to none. An error while listing ends the
  // list quietly: the reference then shows what was listed so far.
  void GetProperties(const platform::TGetPropEditProc& Proc) const override;
  std::string GetValue() const override;
  void GetValues(const platform::TGetStrProc& Proc) const override;
  // EPropertyError (SInvalidPropertyValue) for a name that finds no
  // component of the property's class; nothing changes then.
  void SetValue(const std::string& Value) override;

private:
  // The referenced component of the first object, or nullptr.
  platform::TComponent* Referenced() const;
  platform::TFormDesigner& RequireDesigner() const;
};

} // namespace Sed
