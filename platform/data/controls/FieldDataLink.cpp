/*
 * Keeps FField in step with the field name and the state of the data set, and passes the link's
 * notices on to the control's handlers. FModified decides whether UpdateData has anything to
 * deliver; looking the field up or showing the record again clears it.
 */
#include "platform/data/controls/FieldDataLink.h"

#include "platform/data/DataSet.h"

namespace platform {

void TFieldDataLink::SetFieldName(const std::string& Value) {
  if (Value == FFieldName) return;
  FFieldName = Value;
  UpdateField();
}

void TFieldDataLink::UpdateField() {
  TDataSet* Set = DataSet();
  FField = Active() && Set && !FFieldName.empty() ? Set->FindField(FFieldName) : nullptr;
  FModified = false;
  if (OnDataChange) OnDataChange(FControl);
}

bool TFieldDataLink::CanModify() const {
  return !ReadOnly() && FField && !FField->ReadOnly() && DataSet() && DataSet()->CanModify();
}

bool TFieldDataLink::EditField() { return CanModify() && Edit(); }

void TFieldDataLink::Reset() { RecordChanged(nullptr); }

void TFieldDataLink::ActiveChanged() {
  UpdateField();
  if (OnActiveChange) OnActiveChange(FControl);
}

void TFieldDataLink::LayoutChanged() { UpdateField(); }

void TFieldDataLink::EditingChanged() {
  if (OnEditingChange) OnEditingChange(FControl);
}

void TFieldDataLink::RecordChanged(TField* Field) {
  // A null Field stands for the whole record, which is how Reset forces a refresh; a notice about
  // another field is ignored.
  if (Field && Field != FField) return;
  FModified = false;
  if (OnDataChange) OnDataChange(FControl);
}

void TFieldDataLink::UpdateData() {
  if (!FModified) return;
  if (FField && OnUpdateData) OnUpdateData(FControl);
  // Cleared after the handler, so if the handler throws, the text still counts as modified and can
  // be delivered again.
  FModified = false;
}

void TFieldDataLink::FocusControl(TField** Field) {
  if (!Field || !*Field || *Field != FField) return;
  *Field = nullptr;
  if (OnFocus) OnFocus(FControl);
}

} // namespace platform
