/*
 * Turns property calls into messages to an EDIT window, and the window's notifications back into
 * events. Settings go into a field first and on to the window only when there is one; CreateParams
 * and CreateWnd apply the same fields to a new window. The selection calls keep no copy and ask
 * the window each time. DestroyWnd reads the modified flag and CreateWnd puts it back, so it
 * survives a recreation.
 */
#include "platform/controls/stdctrls/CustomEdit.h"

#include "platform/controls/stdctrls/ControlColors.h"
#include "platform/window/Dispatch.h"
#include "platform/window/Messages.h"
#include "platform/window/Styles.h"
#include "platform/window/native/EditConsts.h"

namespace platform {

const TClassInfo& TCustomEdit::ClassInfo() { return ClassInfoOf<TCustomEdit, TWinControl>("TCustomEdit"); }
const TClassInfo& TEdit::ClassInfo() { return ClassInfoOf<TEdit, TCustomEdit>("TEdit"); }

// The colour, ParentColor and TabStop set here agree with the defaults listed in Published<TEdit>;
// change them together.
TCustomEdit::TCustomEdit(TComponent* AOwner) : TWinControl(AOwner) {
  SetControlStyle({csSetCaption, csDoubleClicks});
  SetBounds(0, 0, 121, 21);
  SetTabStop(true);
  SetColor(clWindow);
  SetParentColor(false);
}

void TCustomEdit::CreateParams(TCreateParams& Params) {
  TWinControl::CreateParams(Params);
  CreateSubClass(Params, "EDIT");
  // Without this style the edit takes no more characters once the text fills its width.
  Params.Style |= ES_AUTOHSCROLL;
  if (FReadOnly) Params.Style |= ES_READONLY;
  if (!FHideSelection) Params.Style |= ES_NOHIDESEL;
  if (GetCtl3D())
    Params.ExStyle |= WS_EX_CLIENTEDGE;
  else
    Params.Style |= WS_BORDER;
}

void TCustomEdit::CreateWnd() {
  TWinControl::CreateWnd();
  // The edit reads a limit of 0 as its own maximum, which is how MaxLength 0 comes to mean no
  // limit.
  SendMessage(Handle(), EM_LIMITTEXT, static_cast<WPARAM>(FMaxLength), 0);
  SendMessage(Handle(), EM_SETMODIFY, FSavedModified ? 1 : 0, 0);
}

void TCustomEdit::DestroyWnd() {
  // Has to come before the base call: once the window is gone, GetModified answers from this copy.
  FSavedModified = GetModified();
  TWinControl::DestroyWnd();
}

void TCustomEdit::SetReadOnly(bool Value) {
  if (Value == FReadOnly) return;
  FReadOnly = Value;
  if (HandleAllocated()) SendMessage(Handle(), EM_SETREADONLY, Value ? 1 : 0, 0);
}

void TCustomEdit::SetMaxLength(int Value) {
  if (Value == FMaxLength) return;
  // A value of -5 is kept as 0, so the cast to WPARAM gets no negative number.
  FMaxLength = Value < 0 ? 0 : Value;
  if (HandleAllocated()) SendMessage(Handle(), EM_LIMITTEXT, static_cast<WPARAM>(FMaxLength), 0);
}

void TCustomEdit::SetHideSelection(bool Value) {
  if (Value == FHideSelection) return;
  FHideSelection = Value;
  // ES_NOHIDESEL is a creation style with no message to change it later, unlike ReadOnly with
  // EM_SETREADONLY.
  if (HandleAllocated()) RecreateWnd();
}

bool TCustomEdit::GetModified() {
  return HandleAllocated() ? SendMessage(Handle(), EM_GETMODIFY, 0, 0) != 0 : FSavedModified;
}

void TCustomEdit::SetModified(bool Value) {
  FSavedModified = Value;
  if (HandleAllocated()) SendMessage(Handle(), EM_SETMODIFY, Value ? 1 : 0, 0);
}

int TCustomEdit::GetSelStart() {
  DWORD Start = 0;
  SendMessage(Handle(), EM_GETSEL, reinterpret_cast<WPARAM>(&Start), 0);
  return static_cast<int>(Start);
}

// Equal start and end leave an empty selection, which is just the caret.
void TCustomEdit::SetSelStart(int Value) { SendMessage(Handle(), EM_SETSEL, static_cast<WPARAM>(Value), Value); }

int TCustomEdit::GetSelLength() {
  DWORD Start = 0, End = 0;
  SendMessage(Handle(), EM_GETSEL, reinterpret_cast<WPARAM>(&Start), reinterpret_cast<LPARAM>(&End));
  return static_cast<int>(End - Start);
}

void TCustomEdit::SetSelLength(int Value) {
  const int Start = GetSelStart();
  SendMessage(Handle(), EM_SETSEL, static_cast<WPARAM>(Start), Start + Value);
}

std::string TCustomEdit::GetSelText() {
  const int Start = GetSelStart();
  return GetText().substr(static_cast<std::size_t>(Start), static_cast<std::size_t>(GetSelLength()));
}

void TCustomEdit::SetSelText(const std::string& Value) {
  // The 0 keeps the replacement out of the edit's undo buffer.
  SendMessage(Handle(), EM_REPLACESEL, 0, reinterpret_cast<LPARAM>(Value.c_str()));
}

void TCustomEdit::SelectAll() { SendMessage(Handle(), EM_SETSEL, 0, -1); }
void TCustomEdit::Clear() { SetText(""); }
void TCustomEdit::ClearSelection() { SendMessage(Handle(), WM_CLEAR, 0, 0); }
void TCustomEdit::CopyToClipboard() { SendMessage(Handle(), WM_COPY, 0, 0); }
void TCustomEdit::CutToClipboard() { SendMessage(Handle(), WM_CUT, 0, 0); }
void TCustomEdit::PasteFromClipboard() { SendMessage(Handle(), WM_PASTE, 0, 0); }
void TCustomEdit::Undo() { SendMessage(Handle(), WM_UNDO, 0, 0); }
bool TCustomEdit::CanUndo() { return SendMessage(Handle(), EM_CANUNDO, 0, 0) != 0; }

void TCustomEdit::Dispatch(TMessage& M) {
  // Notifications other than EN_CHANGE end here too, without reaching TWinControl.
  if (M.Msg == CN_COMMAND) {
    if (HIWORD(M.WParam) == EN_CHANGE) Change();
    return;
  }
  if (M.Msg == CN_CTLCOLOREDIT) {
    M.Result = AnswerControlColors(*this, FColorBrush, M.WParam);
    return;
  }
  // The border is chosen when the window is made.
  if (M.Msg == CM_CTL3DCHANGED) RecreateWnd();
  TWinControl::Dispatch(M);
}

void TCustomEdit::Change() {
  if (FOnChange) FOnChange(this);
}

} // namespace platform
