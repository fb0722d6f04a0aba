/*
 * Builds the type information for TModalResult once, on first use, as a full-range signed ordinal.
 */
#include "platform/controls/ModalResult.h"

#include "platform/core/TypeInfoOf.h"

namespace platform {

const TTypeInfo& TypeInfoTraits<TModalResult>::Get() {
  static const TTypeInfo Info = TypeInfoDetail::MakeOrdinal(tkInteger, "TModalResult", otSLong, INT32_MIN, INT32_MAX);
  return Info;
}

} // namespace platform
