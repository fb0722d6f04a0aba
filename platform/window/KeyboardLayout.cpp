/*
 * Maps keys to characters and back, with arithmetic for letters and small tables for the rest.
 * CharFromKey settles Ctrl before it reaches the tables, so these hold just plain and shifted
 * forms. KeyFromChar searches Punctuation but not Pad, so digits and signs come back as main
 * keyboard keys: '*' is Shift with '8'.
 */
#include "platform/window/KeyboardLayout.h"

#include "platform/window/VirtualKeys.h"

#include <array>

namespace platform {
namespace {

struct TKeyChars {
  UINT Key;
  char Plain;
  char Shifted;
};

// Space has the same character twice; as the plain form is compared first, KeyFromChar gives it
// without Shift.
constexpr std::array<TKeyChars, 22> Punctuation{{
    {'0', '0', ')'},          {'1', '1', '!'},          {'2', '2', '@'},           {'3', '3', '#'},
    {'4', '4', '$'},          {'5', '5', '%'},          {'6', '6', '^'},           {'7', '7', '&'},
    {'8', '8', '*'},          {'9', '9', '('},          {VK_OEM_1, ';', ':'},      {VK_OEM_PLUS, '=', '+'},
    {VK_OEM_COMMA, ',', '<'}, {VK_OEM_MINUS, '-', '_'}, {VK_OEM_PERIOD, '.', '>'}, {VK_OEM_2, '/', '?'},
    {VK_OEM_3, '`', '~'},     {VK_OEM_4, '[', '{'},     {VK_OEM_5, '\\', '|'},     {VK_OEM_6, ']', '}'},
    {VK_OEM_7, '\'', '"'},    {VK_SPACE, ' ', ' '},
}};

constexpr std::array<TKeyChars, 5> Pad{{
    {VK_MULTIPLY, '*', '*'},
    {VK_ADD, '+', '+'},
    {VK_SUBTRACT, '-', '-'},
    {VK_DECIMAL, '.', '.'},
    {VK_DIVIDE, '/', '/'},
}};

char32_t ControlKeyChar(UINT Key, bool Ctrl) {
  switch (Key) {
  case VK_RETURN: return Ctrl ? 10 : 13;
  case VK_BACK: return Ctrl ? 127 : 8;
  case VK_TAB: return Ctrl ? 0 : 9;
  case VK_ESCAPE: return 27;
  default: return 0;
  }
}

} // namespace

char32_t CharFromKey(UINT Key, TKeyModifiers M) {
  if (M.Ctrl && M.Alt) return 0;
  if (Key >= 'A' && Key <= 'Z') {
    // Ctrl+C gives 'C' - 'A' + 1 = 3, whatever Shift and Caps Lock are.
    if (M.Ctrl) return Key - 'A' + 1;
    // Shift and Caps Lock cancel each other for letters; Caps Lock has no effect on the tables
    // below.
    const bool Upper = M.Shift != M.CapsLock;
    return Upper ? Key : Key - 'A' + 'a';
  }
  // Ctrl+Tab gives 0 here and falls to the next line, which returns 0 for it.
  if (char32_t C = ControlKeyChar(Key, M.Ctrl)) return C;
  if (M.Ctrl) return 0;
  if (Key >= VK_NUMPAD0 && Key <= VK_NUMPAD9) return U'0' + (Key - VK_NUMPAD0);
  for (const TKeyChars& K : Pad)
    if (K.Key == Key) return static_cast<char32_t>(K.Plain);
  for (const TKeyChars& K : Punctuation)
    if (K.Key == Key) return static_cast<char32_t>(M.Shift ? K.Shifted : K.Plain);
  return 0;
}

bool KeyFromChar(char32_t Char, UINT& Key, bool& Shift) {
  if (Char >= 'a' && Char <= 'z') {
    Key = Char - 'a' + 'A';
    Shift = false;
    return true;
  }
  if (Char >= 'A' && Char <= 'Z') {
    Key = Char;
    Shift = true;
    return true;
  }
  // Stays false for the control characters and plain forms. When nothing matches, Key is left as
  // it was.
  Shift = false;
  if (Char == '\r') {
    Key = VK_RETURN;
    return true;
  }
  if (Char == '\b') {
    Key = VK_BACK;
    return true;
  }
  if (Char == '\t') {
    Key = VK_TAB;
    return true;
  }
  if (Char == 27) {
    Key = VK_ESCAPE;
    return true;
  }
  for (const TKeyChars& K : Punctuation) {
    if (static_cast<char32_t>(K.Plain) == Char) {
      Key = K.Key;
      return true;
    }
    if (static_cast<char32_t>(K.Shifted) == Char) {
      Key = K.Key;
      Shift = true;
      return true;
    }
  }
  return false;
}

} // namespace platform
