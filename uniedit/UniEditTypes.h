#pragma once
// The types of unit UniEdit: the edit styles, the option flags, the pick
// list's popup styles, the names of the control's parts, its events, and
// the split of a text alignment into its vertical and horizontal parts.

#include "buttons/UniButtonTypes.h"
#include "platform/core/Delegate.h"
#include "platform/core/Set.h"
#include "platform/core/TypeInfoOf.h"

#include <array>
#include <cstdint>

namespace platform {
class TObject;
}

namespace UniEdit {

using UniButton::TButtonTextAlign;
using UniButton::TCheckBoxState;

// usEdit is the plain edit; every other style is a button style, which
// takes no typed text and paints a face and the text itself.
enum TUniEditStyle : std::uint8_t { usEdit, us3State, usCheckBox, usRadioButton, usPushButton, usOwnerDraw };

enum TUniEditOption : std::uint8_t {
  uoDropDown,
  uoElipsis,
  uoUpDown,
  uoAutoCheck,
  uoMultiline,
  uoRightButton,
  uoPushLike,
  uoEditable // stored with the set; nothing depends on it
};
using TUniEditOptions = platform::TSet<TUniEditOption, 8>;
static_assert(sizeof(TUniEditOptions) == 1);

enum TPopupStyle : std::uint8_t { psFixedPos, psFixedSize };
using TPopupStyles = platform::TSet<TPopupStyle, 2>;
static_assert(sizeof(TPopupStyles) == 1);

// The parts of the control; button i is upDropDown + i.
enum TUniEditPart : std::uint8_t { upEdit, upCheck, upDropDown, upElipsis, upUpDown1, upUpDown2 };

// This unit's close-up event carries the edit as Sender (the list unit's
// has Accept only).
using TCloseUpEvent = platform::TEvent<"TCloseUpEvent", void(platform::TObject* Sender, bool Accept)>;
using TUpDownEvent = platform::TEvent<"TUpDownEvent", void(platform::TObject* Sender, bool Down)>;

// A part of an alignment: 0 top or left, 1 centre, 2 bottom or right.
enum TAlignPart : std::uint8_t { apStart, apCentre, apEnd };

inline constexpr std::array<TAlignPart, 10> VerticalPart = {apCentre, apStart,  apStart, apStart, apCentre,
                                                            apCentre, apCentre, apEnd,   apEnd,   apEnd};
inline constexpr std::array<TAlignPart, 10> HorizontalPart = {apStart,  apStart, apCentre, apEnd,    apStart,
                                                              apCentre, apEnd,   apStart,  apCentre, apEnd};

} // namespace UniEdit

namespace platform {

template <>
struct EnumInfo<UniEdit::TUniEditStyle> {
  static constexpr const char* Name = "TUniEditStyle";
  static constexpr const char* Values[] = {"usEdit",        "us3State",     "usCheckBox",
                                           "usRadioButton", "usPushButton", "usOwnerDraw"};
};

template <>
struct EnumInfo<UniEdit::TUniEditOption> {
  static constexpr const char* Name = "TUniEditOption";
  static constexpr const char* Values[] = {"uoDropDown",  "uoElipsis",     "uoUpDown",   "uoAutoCheck",
                                           "uoMultiline", "uoRightButton", "uoPushLike", "uoEditable"};
  static constexpr const char* SetName = "TUniEditOptions";
};

template <>
struct EnumInfo<UniEdit::TPopupStyle> {
  static constexpr const char* Name = "TPopupStyle";
  static constexpr const char* Values[] = {"psFixedPos", "psFixedSize"};
  static constexpr const char* SetName = "TPopupStyles";
};

} // namespace platform
