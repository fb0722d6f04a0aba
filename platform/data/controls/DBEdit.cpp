#include "platform/data/controls/DBEdit.h"

#include "platform/controls/Application.h"
#include "platform/data/DataSet.h"
#include "platform/window/Beep.h"
#include "platform/window/Messages.h"
#include "platform/window/VirtualKeys.h"

namespace platform {

const TClassInfo& TDBEdit::ClassInfo() { return ClassInfoOf<TDBEdit, TCustomEdit>("TDBEdit"); }

TDBEdit::TDBEdit(TComponent* AOwner) : TCustomEdit(AOwner) {
  FDataLink.SetControl(this);
  FDataLink.OnDataChange = TNotifyEvent(this, &TDBEdit::DataChange);
  FDataLink.OnEditingChange = TNotifyEvent(this, &TDBEdit::EditingChange);
  FDataLink.OnUpdateData = TNotifyEvent(this, &TDBEdit::UpdateData);
  FDataLink.OnFocus = TNotifyEvent(this, &TDBEdit::FocusRequest);
  // Not editing: the native edit takes no typing until the set edits.
  TCustomEdit::SetReadOnly(true);
}

TDBEdit::~TDBEdit() {
  FDataLink.OnDataChange = nullptr;
  FDataLink.OnEditingChange = nullptr;
  FDataLink.SetDataSource(nullptr);
}

void TDBEdit::SetDataSource(TDataSource* Value) {
  if (TDataSource* Old = FDataLink.DataSource()) Old->RemoveFreeNotification(this);
  FDataLink.SetDataSource(Value);
  if (Value) Value->FreeNotification(this);
}

void TDBEdit::Notification(TComponent* AComponent, TOperation Operation) {
  TCustomEdit::Notification(AComponent, Operation);
  if (Operation == opRemove && AComponent == FDataLink.DataSource()) FDataLink.SetDataSource(nullptr);
}

// Sets the link's switch, which CanModify checks; the native flag is left to EditingChange.
void TDBEdit::SetReadOnly(bool Value) { FDataLink.SetReadOnly(Value); }

void TDBEdit::DataChange(TObject*) {
  // A Change raised by SetText while FShowing is set does not mark the link modified, so showing a
  // record does not count as typing.
  FShowing = true;
  TField* F = FDataLink.Field();
  SetText(F ? F->AsString() : std::string());
  SetModified(false);
  FShowing = false;
}

void TDBEdit::EditingChange(TObject*) { TCustomEdit::SetReadOnly(!FDataLink.Editing()); }

void TDBEdit::UpdateData(TObject*) {
  if (TField* F = FDataLink.Field()) F->SetAsString(GetText());
}

void TDBEdit::FocusRequest(TObject*) {
  if (CanFocus()) SetFocus();
}

void TDBEdit::Change() {
  if (!FShowing) FDataLink.Modified();
  TCustomEdit::Change();
}

void TDBEdit::PostRecord() {
  TDataSet* Set = FDataLink.DataSet();
  // Leaving the control without having edited ends here and posts nothing.
  if (!Set || !FDataLink.Editing()) return;
  FDataLink.UpdateRecord();
  // The state is read again after UpdateRecord, so Post runs only if the set is still in an edit
  // mode.
  if (IsEditMode(Set->State())) Set->Post();
}

void TDBEdit::GuardedPost() {
  // A refused post is shown to the user; the set keeps the edit and the
  // typed text, so it can be fixed and posted again.
  try {
    PostRecord();
  } catch (const Exception& E) {
    SelectAll();
    Application->HandleException(E);
  }
}

void TDBEdit::KeyDown(WORD& Key, TShiftState Shift) {
  TCustomEdit::KeyDown(Key, Shift);
  // Delete and Shift+Insert change the text without first arriving as a character in KeyPress, so
  // they need their own check here.
  const bool Changes = Key == VK_DELETE || (Key == VK_INSERT && Shift.Contains(ssShift));
  if (Changes && !FDataLink.EditField()) {
    MessageBeep(0);
    Key = 0;
  }
}

void TDBEdit::KeyPress(char& Key) {
  TCustomEdit::KeyPress(Key);
  const auto Code = static_cast<unsigned char>(Key);
  if (Code >= 32 || Key == '\b' || Key == 0x16 || Key == 0x18) { // text, Backspace, Ctrl+V, Ctrl+X
    if (!FDataLink.EditField()) {
      MessageBeep(0);
      Key = 0;
    }
  } else if (Key == '\r') {
    Key = 0;
    GuardedPost();
  } else if (Key == 0x1B) {
    // Only this field goes back; the record's other changes stay for the
    // navigator's Cancel or Post.
    Key = 0;
    FDataLink.Reset();
    SelectAll();
  }
}

bool TDBEdit::WriteField() {
  // Leaving writes the field only: the record stays in edit, so Cancel
  // can still undo the whole of it.
  try {
    FDataLink.UpdateRecord();
    return true;
  } catch (const Exception& E) {
    auto Alive = AliveToken();
    SelectAll();
    if (CanFocus()) SetFocus();
    if (!Alive.expired()) Application->HandleException(E);
    return false;
  }
}

void TDBEdit::Dispatch(TMessage& Message) {
  if (Message.Msg == CM_EXIT && !WriteField()) return;
  TCustomEdit::Dispatch(Message);
}

} // namespace platform
