#pragma once
// The keyboard layout: which character a key gives, for TranslateMessage
// when the host sent no character with the key. A US layout: letters
// (upper case with Shift or Caps Lock, control codes 1..26 with Ctrl),
// digits and the punctuation keys with their shifted forms, the numeric
// pad, Space, Enter (13; 10 with Ctrl), Backspace (8; 127 with Ctrl), Tab
// and Escape. 0 for keys that type nothing (arrows, function keys) and for
// combinations with both Ctrl and Alt.

#include "platform/window/WinTypes.h"

namespace platform {

struct TKeyModifiers {
  bool Shift = false;
  bool Ctrl = false;
  bool Alt = false;
  bool CapsLock = false;
};

char32_t CharFromKey(UINT VirtualKey, TKeyModifiers Modifiers);

// The key and Shift state that type a character (the inverse, for tests
// and hosts that only have text); false for a character no key types.
bool KeyFromChar(char32_t Char, UINT& VirtualKey, bool& Shift);

} // namespace platform
