#pragma once
// Key state. GetKeyState answers for the moment of the message being
// handled (it follows the key and mouse messages as they are taken from the
// queue); GetAsyncKeyState answers for the devices now (it follows input as
// it arrives). The high bit (a negative result) means down; for
// GetKeyState the low bit means toggled (Caps Lock on).
//
// VK_SHIFT, VK_CONTROL and VK_MENU are down while either of their left and
// right keys is; the mouse buttons are VK_LBUTTON, VK_RBUTTON, VK_MBUTTON.

#include "platform/window/WinTypes.h"

namespace platform {

SHORT GetKeyState(int VirtualKey);
SHORT GetAsyncKeyState(int VirtualKey);
// The current position of the pointer in screen coordinates.
bool GetCursorPos(TPoint& Point);
// Moves the pointer: input like a mouse move.
bool SetCursorPos(int X, int Y);

} // namespace platform
