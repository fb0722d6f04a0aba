#pragma once
// The user-visible texts of components, run-time type information, the
// class registry and form files, as numbered resource strings. Numbers
// 65440 to 65479 belong to this file; the texts are registered in the
// string table when the library loads.

#include "platform/core/ResourceStrings.h"

namespace platform {

// A form class's published field that its form file gives no component.
inline constexpr TResString SFieldNoComponent{65479};  // "Field %s of %s has no component in its form file"
inline constexpr TResString SInvalidName{65440};       // "Component name \"%s\" is not a valid identifier"
inline constexpr TResString SDuplicateName{65441};     // "A component named %s already exists"
inline constexpr TResString SClassNotFound{65442};     // "Class %s not found"
inline constexpr TResString SDuplicateClass{65443};    // "A class named %s already exists"
inline constexpr TResString SUnknownProperty{65444};   // "%s has no property \"%s\""
inline constexpr TResString SPropertyKind{65445};      // "Property \"%s\" is not of kind %s"
inline constexpr TResString SPropertyRange{65446};     // "Value %d is out of range for property \"%s\""
inline constexpr TResString SReadPosition{65447};      // "Line %d, column %d: %s"
inline constexpr TResString SReadExpected{65448};      // "%s expected but %s found"
inline constexpr TResString SReadInvalidChar{65449};   // "Invalid character #%d"
inline constexpr TResString SReadUnterminated{65450};  // "Unterminated string"
inline constexpr TResString SReadStringTooLong{65451}; // "String longer than %d bytes"
inline constexpr TResString SReadNumber{65452};        // "Invalid number %s"
inline constexpr TResString SReadTooDeep{65453};       // "Nested deeper than %d levels"
inline constexpr TResString SReadNoProperty{65454};    // "Property %s does not exist in %s"
inline constexpr TResString SReadReadOnly{65455};      // "Property %s is read-only"
inline constexpr TResString SReadBadValue{65456};      // "Invalid value for property %s of type %s"
inline constexpr TResString SReadRange{65457};         // "Value %s is out of range for property %s"
inline constexpr TResString SReadNoMethod{65458};      // "Method %s not found in %s"
inline constexpr TResString SReadNoReference{65459};   // "Unresolved reference to %s in property %s"
inline constexpr TResString SReadNoAncestor{65460};    // "Ancestor for %s not found"
inline constexpr TResString SReadWrongClass{65461};    // "%s is a %s, not a %s"
inline constexpr TResString SReadProperty{65462};      // "Error reading %s: %s"
inline constexpr TResString SReadCharCode{65463};      // "Character code %d out of range"
inline constexpr TResString SIdentTooLong{65464};      // "Identifier longer than %d characters"
inline constexpr TResString SAssignError{65465};       // "Cannot assign a %s to a %s"
inline constexpr TResString SResNotFound{65466};       // "Resource %s not found"
inline constexpr TResString SReadBinary{65467};        // "Invalid binary data: %s"
inline constexpr TResString SReadPathTooLong{65468};   // "Property path longer than %d parts"

} // namespace platform
