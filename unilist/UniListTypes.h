#pragma once
// The types of unit UniList: the four-byte item record, its state flags,
// the list's styles and options, the hit-test result and the events.

#include "platform/controls/stdctrls/ButtonControl.h"
#include "platform/core/Delegate.h"
#include "platform/core/Set.h"
#include "platform/core/TypeInfoOf.h"

#include <cstddef>
#include <cstdint>

namespace UniList {

using platform::cbChecked;
using platform::cbGrayed;
using platform::cbUnchecked;
using platform::TCheckBoxState;

enum TUniItemState : std::uint8_t {
  isHidden,
  isDisabled,
  isExpanded,
  isCanExpand,
  isCanCollapse,
  isUser1,
  isUser2,
  isUser3
};
using TUniItemStates = platform::TSet<TUniItemState, 8>;

// One item's record. Passed around as one 32-bit word whose first byte is
// the least significant, so the byte order below is part of the contract.
struct TItemInfo {
  TCheckBoxState CheckState = cbUnchecked;
  TUniItemStates States;
  std::uint8_t Spare = 0; // the program's; the list never changes it
  std::uint8_t Level = 0;

  constexpr std::uint32_t Word() const {
    return static_cast<std::uint32_t>(CheckState) | static_cast<std::uint32_t>(States.Raw()) << 8 |
           static_cast<std::uint32_t>(Spare) << 16 | static_cast<std::uint32_t>(Level) << 24;
  }
  static constexpr TItemInfo FromWord(std::uint32_t W) {
    TItemInfo I;
    I.CheckState = static_cast<TCheckBoxState>(W & 0xFF);
    I.States = TUniItemStates::FromRaw(static_cast<std::uint8_t>(W >> 8));
    I.Spare = static_cast<std::uint8_t>(W >> 16);
    I.Level = static_cast<std::uint8_t>(W >> 24);
    return I;
  }
  friend constexpr bool operator==(const TItemInfo& L, const TItemInfo& R) { return L.Word() == R.Word(); }
};
// The outline states of an item, as its sign shows them: collapsed with
// children to show ("+"), expanded with children it may hide ("-").
constexpr bool IsCollapsedExpandable(TUniItemStates S) {
  return (S & TUniItemStates{isExpanded, isCanExpand}) == TUniItemStates{isCanExpand};
}
constexpr bool IsCollapsible(TUniItemStates S) { return S.Contains(isExpanded) && S.Contains(isCanCollapse); }

static_assert(sizeof(TUniItemStates) == 1);
static_assert(sizeof(TItemInfo) == 4, "one record is four bytes");
static_assert(offsetof(TItemInfo, CheckState) == 0 && offsetof(TItemInfo, States) == 1 &&
              offsetof(TItemInfo, Spare) == 2 && offsetof(TItemInfo, Level) == 3);

enum TUniListStyle : std::uint8_t { ls3State, lsCheckBox, lsRadioButton, lsPushButton, lsStandard };

enum TUniListOption : std::uint8_t {
  loAutoCheck,
  loPushLike,
  loFlatPush,
  loOutline,
  loRightButton,
  loDrawFocus,
  loWordWrap
};
using TUniListOptions = platform::TSet<TUniListOption, 7>;
static_assert(sizeof(TUniListOptions) == 1);

enum TUniHitTest : std::uint8_t { uhtCheckBox, uhtText, uhtNoItem };

using TExpandEvent = platform::TEvent<"TExpandEvent", void(platform::TObject* Sender, int Index, TItemInfo ItemInfo)>;
using TClickCheckEvent = platform::TEvent<"TClickCheckEvent", void(platform::TObject* Sender, int Index)>;

} // namespace UniList

namespace platform {

template <>
struct EnumInfo<UniList::TUniListStyle> {
  static constexpr const char* Name = "TUniListStyle";
  static constexpr const char* Values[] = {"ls3State", "lsCheckBox", "lsRadioButton", "lsPushButton", "lsStandard"};
};

template <>
struct EnumInfo<UniList::TUniListOption> {
  static constexpr const char* Name = "TUniListOption";
  static constexpr const char* Values[] = {"loAutoCheck",   "loPushLike",  "loFlatPush", "loOutline",
                                           "loRightButton", "loDrawFocus", "loWordWrap"};
  static constexpr const char* SetName = "TUniListOptions";
};

} // namespace platform
