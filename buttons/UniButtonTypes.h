#pragma once
// The types of unit UniButton: the button kinds, the option flags and the
// ten-way text alignment, with the tables that turn each into native
// BUTTON style bits. The tables are the whole mapping.

#include "platform/controls/stdctrls/ButtonControl.h"
#include "platform/core/Set.h"
#include "platform/core/TypeInfoOf.h"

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
    0x0005, // BS_3STATE
    0x0002, // BS_CHECKBOX
    0x0004, // BS_RADIOBUTTON
    0x0000, // BS_PUSHBUTTON
    0x000B, // BS_OWNERDRAW
    0x0007, // BS_GROUPBOX
};

inline constexpr std::array<std::uint16_t, 7> ButtonOptionStyles = {
    0x0001, // BS_DEFPUSHBUTTON
    0x0000, // no bit: checking on a click is ours
    0x2000, // BS_MULTILINE
    0x0020, // BS_LEFTTEXT: the mark right of the text
    0x1000, // BS_PUSHLIKE
    0x0080, // BS_BITMAP
    0x0040, // BS_ICON
};

inline constexpr std::array<std::uint16_t, 10> TextAlignStyles = {
    0x0000, // the native default
    0x0500, // BS_LEFT | BS_TOP
    0x0700, // BS_CENTER | BS_TOP
    0x0600, // BS_RIGHT | BS_TOP
    0x0D00, // BS_LEFT | BS_VCENTER
    0x0F00, // BS_CENTER | BS_VCENTER
    0x0E00, // BS_RIGHT | BS_VCENTER
    0x0900, // BS_LEFT | BS_BOTTOM
    0x0B00, // BS_CENTER | BS_BOTTOM
    0x0A00, // BS_RIGHT | BS_BOTTOM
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
