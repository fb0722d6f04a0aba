#pragma once
// The types of unit UniButton: the button kinds, the option flags and the
// ten-way text alignment, with the tables that turn each into native
// BUTTON style bits. The tables are the whole mapping.

#include "platform/controls/stdctrls/ButtonControl.h"
#include "platform/core/Set.h"
#include "platform/core/TypeInfoOf.h"
#include "platform/window/native/ButtonConsts.h"

#include <array>
#include <cstdint>

namespace UniButton {

using platform::cbChecked;
using platform::cbGrayed;
using platform::cbUnchecked;
using platform::TCheckBoxState;

enum TButtonStyle : std::uint8_t { bs3State, bsCheckBox, bsRadioButton, bsPushButton, bsOwnerDraw, bsGroupBox };

enum TButtonOption : std::uint8_t { boDefault, boAutoCheck, boMultiline, boRightButton, boPushLike, boBitmap, boIcon };
using TButtonOptions = platform::TSet<TButtonOption, 7>;
static_assert(sizeof(TButtonOptions) == 1);

enum TButtonTextAlign : std::uint8_t {
  taDefault,
  taLeftTop,
  taTop,
  taRightTop,
  taLeft,
  taCenter,
  taRight,
  taLeftBottom,
  taBottom,
  taRightBottom
};

// Only the non-automatic kinds: the component does the checking itself.
inline constexpr std::array<std::uint16_t, 6> ButtonStyles = {
    platform::BS_3STATE,     platform::BS_CHECKBOX,  platform::BS_RADIOBUTTON,
    platform::BS_PUSHBUTTON, platform::BS_OWNERDRAW, platform::BS_GROUPBOX,
};

inline constexpr std::array<std::uint16_t, 7> ButtonOptionStyles = {
    platform::BS_DEFPUSHBUTTON,
    0, // boAutoCheck has no bit: checking on a click is ours
    platform::BS_MULTILINE,
    platform::BS_LEFTTEXT, // boRightButton: the mark right of the text
    platform::BS_PUSHLIKE,
    platform::BS_BITMAP,
    platform::BS_ICON,
};

inline constexpr std::array<std::uint16_t, 10> TextAlignStyles = {
    0, // taDefault: the native default
    platform::BS_LEFT | platform::BS_TOP,
    platform::BS_CENTER | platform::BS_TOP,
    platform::BS_RIGHT | platform::BS_TOP,
    platform::BS_LEFT | platform::BS_VCENTER,
    platform::BS_CENTER | platform::BS_VCENTER,
    platform::BS_RIGHT | platform::BS_VCENTER,
    platform::BS_LEFT | platform::BS_BOTTOM,
    platform::BS_CENTER | platform::BS_BOTTOM,
    platform::BS_RIGHT | platform::BS_BOTTOM,
};

} // namespace UniButton

namespace platform {

template <>
struct EnumInfo<UniButton::TButtonStyle> {
  static constexpr const char* Name = "TButtonStyle";
  static constexpr const char* Values[] = {"bs3State",     "bsCheckBox",  "bsRadioButton",
                                           "bsPushButton", "bsOwnerDraw", "bsGroupBox"};
};

template <>
struct EnumInfo<UniButton::TButtonOption> {
  static constexpr const char* Name = "TButtonOption";
  static constexpr const char* Values[] = {"boDefault",  "boAutoCheck", "boMultiline", "boRightButton",
                                           "boPushLike", "boBitmap",    "boIcon"};
  static constexpr const char* SetName = "TButtonOptions";
};

template <>
struct EnumInfo<UniButton::TButtonTextAlign> {
  static constexpr const char* Name = "TButtonTextAlign";
  static constexpr const char* Values[] = {"taDefault", "taLeftTop", "taTop",        "taRightTop", "taLeft",
                                           "taCenter",  "taRight",   "taLeftBottom", "taBottom",   "taRightBottom"};
};

} // namespace platform
