// TUniEdit's buttons from the keyboard, so that a user without a mouse
// reaches them too (the speed buttons take no focus of their own):
//
//   F4, Alt+Down, Alt+Up   the drop-down button: opens the list, and
//                          closes it without taking the item while open
//   Ctrl+Enter             the ellipsis button
//   Up, Down               the up and down buttons
//
// A key stands for its button only while that button can be clicked: its
// option is set, the program has neither hidden nor disabled it, and the
// edit is enabled. Otherwise the key goes on as before. None of these keys
// does anything in the native edit of a one-line text (Ctrl+Enter types
// no character); in a text of several lines Up and Down stay the caret's.
#include "uniedit/UniEdit.h"

#include "platform/window/Messages.h"
#include "platform/window/VirtualKeys.h"

namespace UniEdit {

using namespace platform;

namespace {

// The option that shows button i.
constexpr TUniEditOption ButtonOption[] = {uoDropDown, uoElipsis, uoUpDown, uoUpDown};

bool IsPress(const TMessage& M) { return M.Msg == WM_KEYDOWN || M.Msg == WM_SYSKEYDOWN; }
bool IsRelease(const TMessage& M) { return M.Msg == WM_KEYUP || M.Msg == WM_SYSKEYUP; }
// Bit 30 of a press: the key was down already, so the press is a repeat.
bool IsRepeat(const TMessage& M) { return (static_cast<DWORD>(M.LParam) & (1u << 30)) != 0; }

} // namespace

bool TUniEdit::ButtonUsable(int Index) const {
  const TSpeedButton* B = FButtons.at(static_cast<std::size_t>(Index));
  return GetEnabled() && FEditOptions.Contains(ButtonOption[Index]) && B->GetEnabled() && B->GetVisible();
}

int TUniEdit::ButtonForKey(WORD Key, TShiftState Shift) const {
  const bool Alt = Shift.Contains(ssAlt);
  const bool Ctrl = Shift.Contains(ssCtrl);
  const bool Shifted = Shift.Contains(ssShift);
  const bool Arrow = Key == VK_UP || Key == VK_DOWN;
  int Button = -1;
  if (!Ctrl && !Shifted && (Key == VK_F4 ? !Alt : Alt && Arrow))
    Button = 0;
  else if (Key == VK_RETURN && Ctrl && !Alt && !Shifted)
    Button = 1;
  else if (Arrow && !Alt && !Ctrl && !Shifted && (InButtonStyle() || GetLines()->Count() <= 1))
    Button = Key == VK_UP ? 2 : 3;
  return Button >= 0 && ButtonUsable(Button) ? Button : -1;
}

void TUniEdit::ClickButtonForKey(WORD& Key, TShiftState Shift) {
  const int Index = ButtonForKey(Key, Shift);
  if (Index < 0) return;
  const WORD Pressed = Key;
  // Neither the native edit nor the form is to see it.
  Key = 0;
  auto Alive = AliveToken();
  FButtons[static_cast<std::size_t>(Index)]->Click();
  if (!Alive.expired() && Index == 0 && FPickList && FPickList->GetVisible()) FOpenKey = Pressed;
}

bool TUniEdit::OpenListKey(TMessage& Message) {
  if (IsRelease(Message) && FOpenKey != 0 && Message.WParam == FOpenKey) {
    FOpenKey = 0;
    return true;
  }
  if (!IsPress(Message) || ButtonForKey(static_cast<WORD>(Message.WParam), KeyboardStateToShiftState()) != 0)
    return false;
  Message.Result = 0;
  // A held key repeats its press: only the first one closes the list,
  // which would otherwise flicker shut and open.
  if (!IsRepeat(Message)) FButtons[0]->Click();
  return true;
}

} // namespace UniEdit
