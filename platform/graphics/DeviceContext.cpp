/*
 * Holds the out-of-line destructor in which every backend's destruction ends.
 */
#include "platform/graphics/DeviceContext.h"

namespace platform {

TDeviceContext::~TDeviceContext() = default;

} // namespace platform
