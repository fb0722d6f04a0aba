#pragma once
// The user-visible texts of the property-editor framework, as numbered
// resource strings. Numbers 65380 to 65399 belong to this file; the texts
// are registered in the string table when the library loads.

#include "platform/core/ResourceStrings.h"

namespace platform {

inline constexpr TResString SInvalidPropertyValue{65380}; // "Invalid property value"
inline constexpr TResString SOutOfRange{65381};           // "Value must be between %d and %d"
inline constexpr TResString SNoDesigner{65382};           // "Property %s needs a designer"
inline constexpr TResString SAbstractDesigner{65383};     // "The designer does not support %s"

} // namespace platform
