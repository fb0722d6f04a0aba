/*
 * Turns an X keysym into a key code and, separately, into the character it types. Both are lookups
 * without state: letters, digits and character ranges are computed by offset, the rest is matched
 * one by one, and 0 means nothing was found. The host chooses which keysym stands for the key, and
 * asks for the character here just when the window has no input context.
 */
#include "platform/x11/KeyMap.h"

#include "platform/window/VirtualKeys.h"

#include <X11/keysym.h>

#include <array>
#include <utility>

namespace platform::x11 {
namespace {

// The keys that are not letters or digits.
constexpr std::pair<unsigned long, UINT> Table[] = {
    {XK_BackSpace, VK_BACK},
    {XK_Tab, VK_TAB},
    {XK_ISO_Left_Tab, VK_TAB},
    {XK_Clear, VK_CLEAR},
    {XK_Return, VK_RETURN},
    {XK_Pause, VK_PAUSE},
    {XK_Scroll_Lock, VK_SCROLL},
    {XK_Escape, VK_ESCAPE},
    {XK_Delete, VK_DELETE},
    {XK_Home, VK_HOME},
    {XK_Left, VK_LEFT},
    {XK_Up, VK_UP},
    {XK_Right, VK_RIGHT},
    {XK_Down, VK_DOWN},
    {XK_Prior, VK_PRIOR},
    {XK_Next, VK_NEXT},
    {XK_End, VK_END},
    {XK_Select, VK_SELECT},
    {XK_Print, VK_SNAPSHOT},
    {XK_Execute, VK_EXECUTE},
    {XK_Insert, VK_INSERT},
    {XK_Menu, VK_APPS},
    {XK_Help, VK_HELP},
    {XK_Cancel, VK_CANCEL},
    {XK_Num_Lock, VK_NUMLOCK},
    {XK_KP_Enter, VK_RETURN},
    {XK_KP_Home, VK_HOME},
    {XK_KP_Left, VK_LEFT},
    {XK_KP_Up, VK_UP},
    {XK_KP_Right, VK_RIGHT},
    {XK_KP_Down, VK_DOWN},
    {XK_KP_Prior, VK_PRIOR},
    {XK_KP_Next, VK_NEXT},
    {XK_KP_End, VK_END},
    {XK_KP_Begin, VK_CLEAR},
    {XK_KP_Insert, VK_INSERT},
    {XK_KP_Delete, VK_DELETE},
    {XK_KP_Multiply, VK_MULTIPLY},
    {XK_KP_Add, VK_ADD},
    {XK_KP_Separator, VK_SEPARATOR},
    {XK_KP_Subtract, VK_SUBTRACT},
    {XK_KP_Decimal, VK_DECIMAL},
    {XK_KP_Divide, VK_DIVIDE},
    {XK_KP_0, VK_NUMPAD0},
    {XK_KP_1, VK_NUMPAD1},
    {XK_KP_2, VK_NUMPAD2},
    {XK_KP_3, VK_NUMPAD3},
    {XK_KP_4, VK_NUMPAD4},
    {XK_KP_5, VK_NUMPAD5},
    {XK_KP_6, VK_NUMPAD6},
    {XK_KP_7, VK_NUMPAD7},
    {XK_KP_8, VK_NUMPAD8},
    {XK_KP_9, VK_NUMPAD9},
    {XK_F1, VK_F1},
    {XK_F2, VK_F2},
    {XK_F3, VK_F3},
    {XK_F4, VK_F4},
    {XK_F5, VK_F5},
    {XK_F6, VK_F6},
    {XK_F7, VK_F7},
    {XK_F8, VK_F8},
    {XK_F9, VK_F9},
    {XK_F10, VK_F10},
    {XK_F11, VK_F11},
    {XK_F12, VK_F12},
    {XK_Shift_L, VK_LSHIFT},
    {XK_Shift_R, VK_RSHIFT},
    {XK_Control_L, VK_LCONTROL},
    {XK_Control_R, VK_RCONTROL},
    {XK_Alt_L, VK_LMENU},
    {XK_Alt_R, VK_RMENU},
    {XK_Meta_L, VK_LMENU},
    {XK_Meta_R, VK_RMENU},
    {XK_ISO_Level3_Shift, VK_RMENU},
    {XK_Caps_Lock, VK_CAPITAL},
    {XK_Super_L, VK_LWIN},
    {XK_Super_R, VK_RWIN},
    {XK_space, VK_SPACE},
    {XK_semicolon, VK_OEM_1},
    {XK_equal, VK_OEM_PLUS},
    {XK_comma, VK_OEM_COMMA},
    {XK_minus, VK_OEM_MINUS},
    {XK_period, VK_OEM_PERIOD},
    {XK_slash, VK_OEM_2},
    {XK_grave, VK_OEM_3},
    {XK_bracketleft, VK_OEM_4},
    {XK_backslash, VK_OEM_5},
    {XK_bracketright, VK_OEM_6},
};

} // namespace

UINT VirtualKeyFromKeysym(unsigned long Keysym) {
  // Both letter cases give the same key, whose code is the capital's ASCII value: XK_c is two past
  // XK_a, so the result is 'C'.
  if (Keysym >= XK_a && Keysym <= XK_z) return static_cast<UINT>('A' + (Keysym - XK_a));
  if (Keysym >= XK_A && Keysym <= XK_Z) return static_cast<UINT>('A' + (Keysym - XK_A));
  if (Keysym >= XK_0 && Keysym <= XK_9) return static_cast<UINT>('0' + (Keysym - XK_0));
  if (Keysym == XK_apostrophe) return VK_OEM_7;
  // A linear scan where the first match wins. Several keysyms may share a key, as XK_Return and
  // XK_KP_Enter do, but a second row for the same keysym would never be reached.
  for (const auto& [Sym, Key] : Table)
    if (Sym == Keysym) return Key;
  return 0;
}

char32_t CharFromKeysym(unsigned long Keysym) {
  // Latin-1 keysyms equal their code points; the gap from 0x7F to 0x9F holds control codes and is
  // left out.
  if ((Keysym >= 0x20 && Keysym <= 0x7E) || (Keysym >= 0xA0 && Keysym <= 0xFF)) return static_cast<char32_t>(Keysym);
  // 0x010020AC less 0x01000000 is 0x20AC, the euro sign; the upper bound keeps the result within
  // U+10FFFF.
  if (Keysym >= 0x01000100 && Keysym <= 0x0110FFFF) {
    const char32_t C = static_cast<char32_t>(Keysym - 0x01000000);
    // Surrogates are no characters.
    return C >= 0xD800 && C <= 0xDFFF ? 0 : C;
  }
  // These keysyms lie outside the ranges above. The host's HandleKey does not pass the control
  // characters on as text, but still counts them as used up by the key.
  switch (Keysym) {
  case XK_Return:
  case XK_KP_Enter: return U'\r';
  case XK_Tab: return U'\t';
  case XK_BackSpace: return U'\b';
  case XK_Escape: return 0x1B;
  case XK_KP_Space: return U' ';
  default: break;
  }
  if (Keysym >= XK_KP_0 && Keysym <= XK_KP_9) return static_cast<char32_t>(U'0' + (Keysym - XK_KP_0));
  return 0;
}

} // namespace platform::x11
