#pragma once
// X keysyms to the system's virtual-key codes. The host looks up the
// keysym of a key's first level (so Shift+1 is still the key '1'), except
// on the numeric pad, where the level Num Lock chose tells the digits from
// the arrows. 0 for a keysym no key code stands for: the key is ignored.

#include "platform/window/WinTypes.h"

namespace platform::x11 {

UINT VirtualKeyFromKeysym(unsigned long Keysym);

// The character a keysym types by itself, for when no input method is
// there to say (Latin-1 keysyms and the 0x01000000 + code point range);
// 0 for keys that type nothing.
char32_t CharFromKeysym(unsigned long Keysym);

} // namespace platform::x11
