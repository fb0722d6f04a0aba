#include "platform/core/ClassesConst.h"

namespace platform {
namespace {

constexpr TStringTableEntry Texts[] = {
    {SFieldNoComponent.Ident, "Field %s of %s has no component in its form file"},
    {SInvalidName.Ident, "Component name \"%s\" is not a valid identifier"},
    {SDuplicateName.Ident, "A component named %s already exists"},
    {SClassNotFound.Ident, "Class %s not found"},
    {SDuplicateClass.Ident, "A class named %s already exists"},
    {SUnknownProperty.Ident, "%s has no property \"%s\""},
    {SPropertyKind.Ident, "Property \"%s\" is not of kind %s"},
    {SPropertyRange.Ident, "Value %d is out of range for property \"%s\""},
    {SReadPosition.Ident, "Line %d, column %d: %s"},
    {SReadExpected.Ident, "%s expected but %s found"},
    {SReadInvalidChar.Ident, "Invalid character #%d"},
    {SReadUnterminated.Ident, "Unterminated string"},
    {SReadStringTooLong.Ident, "String longer than %d bytes"},
    {SReadNumber.Ident, "Invalid number %s"},
    {SReadTooDeep.Ident, "Nested deeper than %d levels"},
    {SReadNoProperty.Ident, "Property %s does not exist in %s"},
    {SReadReadOnly.Ident, "Property %s is read-only"},
    {SReadBadValue.Ident, "Invalid value for property %s of type %s"},
    {SReadRange.Ident, "Value %s is out of range for property %s"},
    {SReadNoMethod.Ident, "Method %s not found in %s"},
    {SReadNoReference.Ident, "Unresolved reference to %s in property %s"},
    {SReadNoAncestor.Ident, "Ancestor for %s not found"},
    {SReadWrongClass.Ident, "%s is a %s, not a %s"},
    {SReadProperty.Ident, "Error reading %s: %s"},
    {SReadCharCode.Ident, "Character code %d out of range"},
    {SIdentTooLong.Ident, "Identifier longer than %d characters"},
    {SAssignError.Ident, "Cannot assign a %s to a %s"},
    {SResNotFound.Ident, "Resource %s not found"},
    {SReadBinary.Ident, "Invalid binary data: %s"},
    {SReadPathTooLong.Ident, "Property path longer than %d parts"},
};

// Registered when the library loads, before any code can raise these.
const bool Registered = (RegisterStringTable(Texts), true);

} // namespace
} // namespace platform
