#pragma once
// Menu shortcuts in the classic code: the virtual key in the low byte, plus
// Shift 0x2000, Ctrl 0x4000 and Alt 0x8000. Texts name the modifiers in the
// order "Shift+", "Ctrl+", "Alt+", then the key ("Ctrl+Z", "Shift+Del",
// "F5"); reading accepts the modifiers in any order and case. A text that
// names no key gives 0, as does an unknown key.

#include "platform/controls/ControlTypes.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

using TShortCut = std::uint16_t;

inline constexpr TShortCut scShift = 0x2000;
inline constexpr TShortCut scCtrl = 0x4000;
inline constexpr TShortCut scAlt = 0x8000;
inline constexpr TShortCut scNone = 0;

TShortCut ShortCut(WORD Key, TShiftState Shift);
void ShortCutToKey(TShortCut ShortCut, WORD& Key, TShiftState& Shift);
std::string ShortCutToText(TShortCut ShortCut);
TShortCut TextToShortCut(std::string_view Text);

} // namespace platform
