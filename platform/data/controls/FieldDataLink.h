#pragma once
// TFieldDataLink: the link a data-aware control keeps to one field of its
// source's data set. It finds the field by name whenever the set opens or
// its layout changes, and turns the link's notices into the control's
// events: the field's value changed (OnDataChange), editing began or
// ended (OnEditingChange), the set wants the control's value
// (OnUpdateData, only after the control said it was modified).

#include "platform/core/Delegate.h"
#include "platform/data/DataSource.h"

#include <string>

namespace platform {

class TComponent;

class TFieldDataLink : public TDataLink {
public:
  TField* Field() const { return FField; }
  const std::string& FieldName() const { return FFieldName; }
  void SetFieldName(const std::string& Value);
  // The control that focuses when its field is asked to (FocusControl).
  void SetControl(TComponent* Value) { FControl = Value; }
  TComponent* Control() const { return FControl; }

  // Active, with a field that may be written and a set that can be modified.
  bool CanModify() const;
  // Editing state for the control: asks the set to edit when needed.
  bool EditField();
  // The control's text differs from the field now.
  void Modified() { FModified = true; }
  // Shows the field's value again, dropping what was typed.
  void Reset();

  TNotifyEvent OnDataChange;
  TNotifyEvent OnEditingChange;
  TNotifyEvent OnUpdateData;
  TNotifyEvent OnActiveChange;
  TNotifyEvent OnFocus;

protected:
  void ActiveChanged() override;
  void EditingChanged() override;
  void LayoutChanged() override;
  void RecordChanged(TField* Field) override;
  void UpdateData() override;
  void FocusControl(TField** Field) override;

private:
  void UpdateField();

  TField* FField = nullptr;
  std::string FFieldName;
  TComponent* FControl = nullptr;
  bool FModified = false;
};

} // namespace platform
