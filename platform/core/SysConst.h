#pragma once
// The core's own user-visible texts, as numbered resource strings.
// Numbers 65400 to 65419 belong to this file; the texts are registered in
// the string table when the library loads.

#include "platform/core/ResourceStrings.h"

namespace platform {

inline constexpr TResString SListIndexError{65400};    // "List index out of bounds (%d)"
inline constexpr TResString SInvalidFormat{65401};     // "Format '%s' invalid or incompatible with argument"
inline constexpr TResString SInvalidInteger{65402};    // "'%s' is not a valid integer value"
inline constexpr TResString SInvalidFloat{65403};      // "'%s' is not a valid floating point value"
inline constexpr TResString SInvalidDate{65404};       // "'%s' is not a valid date"
inline constexpr TResString SInvalidTime{65405};       // "'%s' is not a valid time"
inline constexpr TResString SInvalidDateTime{65406};   // "'%s' is not a valid date and time"
inline constexpr TResString SDuplicateString{65407};   // "Duplicates not allowed"
inline constexpr TResString SFCreateError{65408};      // "Cannot create file \"%s\". %s"
inline constexpr TResString SFOpenError{65409};        // "Cannot open file \"%s\". %s"
inline constexpr TResString SWriteError{65410};        // "Cannot write file \"%s\". %s"
inline constexpr TResString SSortedListError{65411};   // "Operation not allowed on sorted list"
inline constexpr TResString SListCapacityError{65412}; // "List capacity out of bounds (%d)"
inline constexpr TResString SDateEncodeError{65413};   // "Invalid argument to date encode"
inline constexpr TResString STimeEncodeError{65414};   // "Invalid argument to time encode"
inline constexpr TResString SDateDecodeError{65415};   // "Invalid argument to date decode"
inline constexpr TResString SUnassignedEvent{65416};   // "Call of an unassigned event"

} // namespace platform
