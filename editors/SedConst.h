#pragma once
// The user-visible texts of unit Sed, as numbered resource strings.
// Numbers 65510 to 65519 belong to this file; the texts are registered in
// the string table when the unit starts (Sed.h).

#include "platform/core/ResourceStrings.h"

namespace Sed {

inline constexpr platform::TResString SNotTextZero{65510}; // "It is not a text file: a zero byte at offset %d"
inline constexpr platform::TResString SNotTextUtf8{65511}; // "It is not a text file: invalid UTF-8 at offset %d"

void RegisterTexts();

} // namespace Sed
