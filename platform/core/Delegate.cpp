/*
 * Keeps the throw for an unassigned delegate out of the template.
 */
#include "platform/core/Delegate.h"

#include "platform/core/SysConst.h"

namespace platform {

void RaiseUnassignedEvent() { throw Exception(SUnassignedEvent.Load()); }

} // namespace platform
