/*
 * Wraps the native COMBOBOX, whose window holds the items, the text and the selection. When the
 * window is destroyed, as SetStyle and SetSorted cause by recreating it, DestroyWnd copies the
 * contents into FSaved and the next CreateWnd puts them back. The style, sorting and length limit
 * are fields, applied to each new window. Dispatch turns the window's notifications into Change,
 * DropDown and the form's focused control.
 */
#include "platform/controls/stdctrls/CustomComboBox.h"

#include "platform/controls/Form.h"
#include "platform/controls/stdctrls/ControlColors.h"
#include "platform/window/Dispatch.h"
#include "platform/window/Messages.h"
#include "platform/window/Styles.h"
#include "platform/window/WindowData.h"
#include "platform/window/native/ComboBoxConsts.h"

namespace platform {
namespace {

// Widens with the sign, so that -1, no selection, arrives as -1 in 64 bits too.
WPARAM AsWParam(int Index) { return static_cast<WPARAM>(static_cast<std::intptr_t>(Index)); }

} // namespace

const TClassInfo& TCustomComboBox::ClassInfo() { return ClassInfoOf<TCustomComboBox, TWinControl>("TCustomComboBox"); }
const TClassInfo& TComboBox::ClassInfo() { return ClassInfoOf<TComboBox, TCustomComboBox>("TComboBox"); }

TCustomComboBox::TCustomComboBox(TComponent* AOwner)
    : TWinControl(AOwner), FItems(std::make_unique<TComboBoxStrings>(this)) {
  SetControlStyle({csSetCaption, csDoubleClicks});
  SetBounds(0, 0, 145, 21);
  SetTabStop(true);
  SetColor(clWindow);
  SetParentColor(false);
}

TCustomComboBox::~TCustomComboBox() = default;

void TCustomComboBox::CreateParams(TCreateParams& Params) {
  TWinControl::CreateParams(Params);
  CreateSubClass(Params, "COMBOBOX");
  // Indexed by FStyle, so the entries must keep the order of TComboBoxStyle.
  static constexpr DWORD Kinds[] = {CBS_DROPDOWN, CBS_SIMPLE, CBS_DROPDOWNLIST, CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED,
                                    CBS_DROPDOWNLIST | CBS_OWNERDRAWVARIABLE};
  // CBS_HASSTRINGS matters for the two owner-drawn kinds: without it the window would keep only a
  // data value per item and no text.
  Params.Style |= CBS_HASSTRINGS | Kinds[FStyle];
  if (FSorted) Params.Style |= CBS_SORT;
}

void TCustomComboBox::CreateWnd() {
  TWinControl::CreateWnd();
  HWND Wnd = Handle();
  if (FMaxLength > 0) SendMessage(Wnd, CB_LIMITTEXT, static_cast<WPARAM>(FMaxLength), 0);
  if (!FSaved) return;
  // Taking the copy out of FSaved makes sure it is restored only once.
  std::unique_ptr<TSaved> Saved = std::move(FSaved);
  for (std::size_t I = 0; I < Saved->Strings.size(); ++I) {
    // A sorted box answers with the place it chose, which need not be I: after "b", adding "a"
    // with I = 1 answers 0. The object therefore goes to At, and is skipped when At is a negative
    // error code.
    const LRESULT At = SendMessage(Wnd, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Saved->Strings[I].c_str()));
    if (At >= 0) SendMessage(Wnd, CB_SETITEMDATA, static_cast<WPARAM>(At), reinterpret_cast<LPARAM>(Saved->Objects[I]));
  }
  SendMessage(Wnd, CB_SETCURSEL, AsWParam(Saved->ItemIndex), 0);
  // A typed text that is no item survives too.
  if (FStyle == csDropDown || FStyle == csSimple) SetWindowText(Wnd, Saved->Text);
}

void TCustomComboBox::DestroyWnd() {
  // All of this must be read before the inherited DestroyWnd, as the contents go with the window.
  const int Count = FItems->Count();
  const std::string Text = GetText();
  if (Count > 0 || !Text.empty()) {
    auto Saved = std::make_unique<TSaved>();
    Saved->Text = Text;
    for (int I = 0; I < Count; ++I) {
      Saved->Strings.push_back(FItems->Strings(I));
      Saved->Objects.push_back(FItems->Objects(I));
    }
    Saved->ItemIndex = GetItemIndex();
    FSaved = std::move(Saved);
  }
  TWinControl::DestroyWnd();
}

int TCustomComboBox::GetItemIndex() { return static_cast<int>(SendMessage(Handle(), CB_GETCURSEL, 0, 0)); }

void TCustomComboBox::SetItemIndex(int Value) {
  // CB_SETCURSEL sends no CBN_SELCHANGE, so a selection made from code does not call Change.
  if (GetItemIndex() != Value) SendMessage(Handle(), CB_SETCURSEL, AsWParam(Value), 0);
}

void TCustomComboBox::SetStyle(TComboBoxStyle Value) {
  if (Value == FStyle) return;
  FStyle = Value;
  // Without a window the new style simply waits for CreateParams.
  if (HandleAllocated()) RecreateWnd();
}

void TCustomComboBox::SetSorted(bool Value) {
  if (Value == FSorted) return;
  FSorted = Value;
  if (HandleAllocated()) RecreateWnd();
}

// CB_GETEDITSEL answers the start in the low word, the end in the high one.
int TCustomComboBox::GetSelStart() { return LOWORD(static_cast<DWORD>(SendMessage(Handle(), CB_GETEDITSEL, 0, 0))); }

// A selection from 2 to 5 arrives as 0x00050002, giving 5 - 2 = 3.
int TCustomComboBox::GetSelLength() {
  const auto Sel = static_cast<DWORD>(SendMessage(Handle(), CB_GETEDITSEL, 0, 0));
  return HIWORD(Sel) - LOWORD(Sel);
}

// Start and end are the same, so this also clears the selection; set the start first, then the
// length.
void TCustomComboBox::SetSelStart(int Value) {
  SendMessage(Handle(), CB_SETEDITSEL, 0, MAKELPARAM(static_cast<WORD>(Value), static_cast<WORD>(Value)));
}

// Keeps the start and moves the end: with the start at 2, a Value of 3 selects from 2 to 5.
void TCustomComboBox::SetSelLength(int Value) {
  const int Start = GetSelStart();
  SendMessage(Handle(), CB_SETEDITSEL, 0, MAKELPARAM(static_cast<WORD>(Start), static_cast<WORD>(Start + Value)));
}

// A negative value counts as 0. That is sent as well, since CB_LIMITTEXT with 0 lifts an earlier
// limit.
void TCustomComboBox::SetMaxLength(int Value) {
  if (Value < 0) Value = 0;
  FMaxLength = Value;
  if (HandleAllocated()) SendMessage(Handle(), CB_LIMITTEXT, static_cast<WPARAM>(Value), 0);
}

bool TCustomComboBox::GetDroppedDown() { return SendMessage(Handle(), CB_GETDROPPEDSTATE, 0, 0) != 0; }

void TCustomComboBox::SetDroppedDown(bool Value) { SendMessage(Handle(), CB_SHOWDROPDOWN, Value ? 1 : 0, 0); }

void TCustomComboBox::Dispatch(TMessage& M) {
  switch (M.Msg) {
  // Its own field asks the parent (reflected back here); its edit and its
  // list ask the combo box itself. All take the control's Color and Font.
  case CN_CTLCOLORLISTBOX:
  case WM_CTLCOLOREDIT:
  case WM_CTLCOLORLISTBOX: M.Result = AnswerControlColors(*this, FColorBrush, M.WParam); return;
  default: break;
  }
  if (M.Msg != CN_COMMAND) {
    TWinControl::Dispatch(M);
    return;
  }
  // The high word holds the notification code. Picking an item and typing both lead to Change;
  // codes not listed are dropped here.
  switch (HIWORD(M.WParam)) {
  case CBN_SELCHANGE:
  case CBN_EDITCHANGE: Change(); break;
  case CBN_DROPDOWN: DropDown(); break;
  case CBN_SETFOCUS:
    // The edit field took the focus itself (a click into it).
    if (TCustomForm* Form = GetParentForm(this)) Form->SetFocusedControl(this);
    break;
  default: break;
  }
}

void TCustomComboBox::Change() {
  if (FOnChange) FOnChange(this);
}

void TCustomComboBox::DropDown() {
  if (FOnDropDown) FOnDropDown(this);
}

} // namespace platform
