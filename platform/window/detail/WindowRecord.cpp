/*
 * Reads visibility and enabling from the record's own style bits, without asking its parents.
 */
#include "platform/window/detail/WindowRecord.h"

#include "platform/window/Styles.h"

namespace platform::detail {

bool TWindowRecord::Visible() const { return (Style & WS_VISIBLE) != 0; }

bool TWindowRecord::Enabled() const { return (Style & WS_DISABLED) == 0; }

} // namespace platform::detail
