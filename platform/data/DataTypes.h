#pragma once
// The shared vocabulary of data access: the states of a data set, the types
// of its fields, the notices it sends to its data sources and links, the
// navigator's buttons, and the one value type a field holds.

#include "platform/core/Exceptions.h"
#include "platform/core/Set.h"
#include "platform/core/TypeInfoOf.h"

#include <cstdint>
#include <string>
#include <variant>

namespace platform {

// Misuse of a data set (posting while browsing, an unknown field, a
// read-only set) and failures of the database under it.
class EDatabaseError : public Exception {
public:
  using Exception::Exception;
};

[[noreturn]] void DatabaseError(const std::string& Message);

enum TDataSetState : std::uint8_t { dsInactive, dsBrowse, dsEdit, dsInsert };

inline bool IsEditMode(TDataSetState State) { return State == dsEdit || State == dsInsert; }

enum TFieldType : std::uint8_t { ftUnknown, ftString, ftInteger, ftFloat, ftBoolean, ftDateTime, ftBlob };

// What a data set tells its sources, and they their links. The number of a
// scroll notice is the distance moved; of a field or focus notice, the field.
enum TDataEvent : std::uint8_t {
  deFieldChange,
  deRecordChange,
  deDataSetChange,
  deDataSetScroll,
  deLayoutChange,
  deUpdateRecord,
  deUpdateState,
  deCheckBrowseMode,
  deFocusControl,
};

// The navigator's ten actions, in the order its buttons stand.
enum TNavigateBtn : std::uint8_t {
  nbFirst,
  nbPrior,
  nbNext,
  nbLast,
  nbInsert,
  nbDelete,
  nbEdit,
  nbPost,
  nbCancel,
  nbRefresh,
};
using TButtonSet = TSet<TNavigateBtn, 10>;

// A field's value: null, a whole number, a float or text (also the bytes of
// a blob). Dates are floats (TDateTime), Booleans whole numbers.
using TDataValue = std::variant<std::monostate, std::int64_t, double, std::string>;

inline bool IsNullValue(const TDataValue& V) { return std::holds_alternative<std::monostate>(V); }

template <>
struct EnumInfo<TDataSetState> {
  static constexpr const char* Name = "TDataSetState";
  static constexpr const char* Values[] = {"dsInactive", "dsBrowse", "dsEdit", "dsInsert"};
};

template <>
struct EnumInfo<TFieldType> {
  static constexpr const char* Name = "TFieldType";
  static constexpr const char* Values[] = {"ftUnknown", "ftString",   "ftInteger", "ftFloat",
                                           "ftBoolean", "ftDateTime", "ftBlob"};
};

template <>
struct EnumInfo<TNavigateBtn> {
  static constexpr const char* Name = "TNavigateBtn";
  static constexpr const char* Values[] = {"nbFirst",  "nbPrior", "nbNext", "nbLast",   "nbInsert",
                                           "nbDelete", "nbEdit",  "nbPost", "nbCancel", "nbRefresh"};
  static constexpr const char* SetName = "TButtonSet";
};

} // namespace platform
