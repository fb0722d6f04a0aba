#include "platform/core/Exceptions.h"

namespace platform {

// Out of line so that the class's type information lives in this library
// alone and a throw in one module is caught by type in every other.
Exception::~Exception() = default;

} // namespace platform
