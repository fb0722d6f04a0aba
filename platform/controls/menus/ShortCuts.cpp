/*
 * Converts between a key with its modifiers, the packed shortcut code and its text. KeyNames and
 * Modifiers are read in both directions, so a name that ShortCutToText writes is one that
 * TextToShortCut reads back. Letters, digits and function keys are computed by KeyText and TextKey
 * instead of being listed.
 */
#include "platform/controls/menus/ShortCuts.h"

#include "platform/core/SysUtils.h"
#include "platform/window/VirtualKeys.h"

#include <array>
#include <utility>

namespace platform {
namespace {

struct TKeyName {
  WORD Key;
  const char* Name;
};

constexpr std::array<TKeyName, 15> KeyNames{{{VK_BACK, "BkSp"},
                                             {VK_TAB, "Tab"},
                                             {VK_RETURN, "Enter"},
                                             {VK_ESCAPE, "Esc"},
                                             {VK_SPACE, "Space"},
                                             {VK_PRIOR, "PgUp"},
                                             {VK_NEXT, "PgDn"},
                                             {VK_END, "End"},
                                             {VK_HOME, "Home"},
                                             {VK_LEFT, "Left"},
                                             {VK_UP, "Up"},
                                             {VK_RIGHT, "Right"},
                                             {VK_DOWN, "Down"},
                                             {VK_INSERT, "Ins"},
                                             {VK_DELETE, "Del"}}};

// The order here is the order in which ShortCutToText writes the modifiers.
constexpr std::array<std::pair<TShortCut, const char*>, 3> Modifiers{
    {{scShift, "Shift+"}, {scCtrl, "Ctrl+"}, {scAlt, "Alt+"}}};

// An empty result means the key has no text; ShortCutToText then drops the modifiers as well.
std::string KeyText(WORD Key) {
  if ((Key >= 'A' && Key <= 'Z') || (Key >= '0' && Key <= '9')) return std::string(1, static_cast<char>(Key));
  // The function keys are consecutive codes: VK_F5 lies 4 above VK_F1, so it gives 4 + 1, "F5".
  if (Key >= VK_F1 && Key <= VK_F24) return "F" + std::to_string(Key - VK_F1 + 1);
  for (const TKeyName& K : KeyNames)
    if (K.Key == Key) return K.Name;
  return {};
}

WORD TextKey(std::string_view Text) {
  if (Text.size() == 1) {
    // Virtual keys of letters are the codes of the capitals, so "z" has to become 'Z' first.
    const char C = static_cast<char>(Text[0] >= 'a' && Text[0] <= 'z' ? Text[0] - 'a' + 'A' : Text[0]);
    if ((C >= 'A' && C <= 'Z') || (C >= '0' && C <= '9')) return static_cast<WORD>(C);
  }
  for (const TKeyName& K : KeyNames)
    if (SameText(Text, K.Name)) return K.Key;
  // At most two digits follow the F, so N stays below 100 and cannot overflow. "F12" gives N = 1,
  // then 12, and so VK_F1 + 11; "F0" and "F25" fail the range check and end as 0.
  if (Text.size() >= 2 && Text.size() <= 3 && (Text[0] == 'F' || Text[0] == 'f')) {
    int N = 0;
    for (char C : Text.substr(1)) {
      if (C < '0' || C > '9') return 0;
      N = N * 10 + (C - '0');
    }
    if (N >= 1 && N <= static_cast<int>(VK_F24 - VK_F1 + 1)) return static_cast<WORD>(VK_F1 + N - 1);
  }
  return 0;
}

} // namespace

TShortCut ShortCut(WORD Key, TShiftState Shift) {
  // A key code above the low byte has no room in a shortcut.
  if (Key > 0xFF) return scNone;
  TShortCut Result = static_cast<TShortCut>(Key);
  if (Shift.Contains(ssShift)) Result |= scShift;
  if (Shift.Contains(ssCtrl)) Result |= scCtrl;
  if (Shift.Contains(ssAlt)) Result |= scAlt;
  return Result;
}

void ShortCutToKey(TShortCut Code, WORD& Key, TShiftState& Shift) {
  Key = static_cast<WORD>(Code & 0xFF);
  Shift = {};
  if (Code & scShift) Shift.Include(ssShift);
  if (Code & scCtrl) Shift.Include(ssCtrl);
  if (Code & scAlt) Shift.Include(ssAlt);
}

std::string ShortCutToText(TShortCut Code) {
  const std::string Key = KeyText(static_cast<WORD>(Code & 0xFF));
  if (Key.empty()) return {};
  std::string Result;
  for (const auto& [Bit, Name] : Modifiers)
    if (Code & Bit) Result += Name;
  return Result + Key;
}

TShortCut TextToShortCut(std::string_view Text) {
  TShortCut Shift = 0;
  // A pass tries the modifiers in table order, so other orders need more passes: "Alt+Ctrl+Z"
  // loses "Alt+" in the first, "Ctrl+" in the second, and the third finds nothing and ends the
  // loop.
  for (bool Found = true; Found;) {
    Found = false;
    for (const auto& [Bit, Name] : Modifiers) {
      const std::string_view Prefix(Name);
      // The text must be longer than the prefix, so that something is left to name the key:
      // "Ctrl+" alone is not stripped and ends as scNone.
      if (Text.size() > Prefix.size() && SameText(Text.substr(0, Prefix.size()), Prefix)) {
        Shift |= Bit;
        Text.remove_prefix(Prefix.size());
        Found = true;
      }
    }
  }
  const WORD Key = TextKey(Text);
  return Key ? static_cast<TShortCut>(Shift | Key) : scNone;
}

} // namespace platform
