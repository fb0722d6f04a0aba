/*
 * Builds shift-state sets from a mouse message's flags or, for key messages, from the thread's key
 * state.
 */
#include "platform/controls/ControlTypes.h"

#include "platform/window/KeyState.h"
#include "platform/window/VirtualKeys.h"

namespace platform {

namespace {

// The high bit marks a held key, making the result negative; a toggled but released key gives 1,
// so false.
bool Down(int VirtualKey) { return GetKeyState(VirtualKey) < 0; }

} // namespace

TShiftState MouseKeysToShiftState(WPARAM Keys) {
  TShiftState Shift;
  if (Keys & MK_SHIFT) Shift.Include(ssShift);
  if (Keys & MK_CONTROL) Shift.Include(ssCtrl);
  if (Keys & MK_LBUTTON) Shift.Include(ssLeft);
  if (Keys & MK_RBUTTON) Shift.Include(ssRight);
  if (Keys & MK_MBUTTON) Shift.Include(ssMiddle);
  // Mouse messages carry no Alt flag; the key state of the moment has it.
  if (Down(VK_MENU)) Shift.Include(ssAlt);
  // ssDouble is left out, as the flags don't show a double click.
  return Shift;
}

// GetKeyState follows the messages this thread has read, so call this while handling the key
// message.
TShiftState KeyboardStateToShiftState() {
  TShiftState Shift;
  if (Down(VK_SHIFT)) Shift.Include(ssShift);
  if (Down(VK_CONTROL)) Shift.Include(ssCtrl);
  if (Down(VK_MENU)) Shift.Include(ssAlt);
  if (Down(VK_LBUTTON)) Shift.Include(ssLeft);
  if (Down(VK_RBUTTON)) Shift.Include(ssRight);
  if (Down(VK_MBUTTON)) Shift.Include(ssMiddle);
  return Shift;
}

} // namespace platform
