#pragma once
// The design hook: how a form being designed hands the input of its
// controls to its designer.
//
// A control in the design state (csDesigning) paints as at run time but
// takes no input of its own: every mouse and key message and context-menu
// request of its window goes to the designer of the nearest form up its
// parents (TCustomForm::Designer) and no further, whether the designer
// takes it or not, so no handler of the control runs and no native window
// presses, selects or edits. A press at a graphic child of a designing
// window names that child as the sender, in its own coordinates. A
// designing control never takes the keyboard focus (CanFocus is false),
// except the designed form itself, which keeps the designer's keys.
//
// Native windows a control's window holds without a control of their own
// (a combo box's edit field) let the mouse through to the control while it
// is designed and take no keys. A designed control inside the designed form
// is hit as client area all over (its scroll bars and border too), so a
// press there is the designer's; a group box, which lets presses through
// at run time, is hit too. The
// menu bar of a designed form opens nothing (menus/MenuTracker.h), and a
// designed timer does not tick.

#include "platform/window/WinTypes.h"

namespace platform {

class TControl;
class TWinControl;
class TDeviceContext;
struct TMessage;

class TDesignHook {
public:
  virtual ~TDesignHook() = default;
  // A message for Sender, a designing control; true when the designer took
  // it (either way the control does not see it).
  virtual bool IsDesignMsg(TControl* Sender, TMessage& Message) = 0;
  // Paints over the ground of a designing container (the grid): after the
  // erase, and again after the container's own painting, whatever its
  // class paints.
  virtual void PaintGrid(TWinControl& Sender, TDeviceContext* DC) {
    (void)Sender;
    (void)DC;
  }
};

// The designer of the nearest form at or above Control, or nullptr.
TDesignHook* FindDesignHook(const TControl* Control);
// Whether Msg is input that a designing control never takes itself.
bool IsDesignInput(UINT Msg);
// Called by the window procedure of a control's window before the control
// sees the message: true when the message is done with.
bool RouteDesignMessage(TWinControl& Control, TMessage& Message);
// Makes the control-less native windows inside Control's window pass the
// mouse through and drop keys (done when a designing control's window is
// made; call it for windows made before the control was designed).
void QuietNativeChildren(TWinControl& Control);

} // namespace platform
