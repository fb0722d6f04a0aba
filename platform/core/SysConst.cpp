/*
 * Pairs the message numbers declared in the header with their English texts and hands the table to
 * RegisterStringTable from the initializer of a constant, so no caller has to register anything.
 */
#include "platform/core/SysConst.h"

namespace platform {
namespace {

// The %d and %s places are a contract with the callers of Format: SListIndexError takes one
// integer, the file errors a name and then a reason. Changing their kind or order means changing
// those callers too. A new number in the header needs its entry here.
constexpr TStringTableEntry Texts[] = {
    {SListIndexError.Ident, "List index out of bounds (%d)"},
    {SInvalidFormat.Ident, "Format '%s' invalid or incompatible with argument"},
    {SInvalidInteger.Ident, "'%s' is not a valid integer value"},
    {SInvalidFloat.Ident, "'%s' is not a valid floating point value"},
    {SInvalidDate.Ident, "'%s' is not a valid date"},
    {SInvalidTime.Ident, "'%s' is not a valid time"},
    {SInvalidDateTime.Ident, "'%s' is not a valid date and time"},
    {SDuplicateString.Ident, "Duplicates not allowed"},
    {SFCreateError.Ident, "Cannot create file \"%s\". %s"},
    {SFOpenError.Ident, "Cannot open file \"%s\". %s"},
    {SWriteError.Ident, "Cannot write file \"%s\". %s"},
    {SSortedListError.Ident, "Operation not allowed on sorted list"},
    {SListCapacityError.Ident, "List capacity out of bounds (%d)"},
    {SDateEncodeError.Ident, "Invalid argument to date encode"},
    {STimeEncodeError.Ident, "Invalid argument to time encode"},
    {SDateDecodeError.Ident, "Invalid argument to date decode"},
    {SUnassignedEvent.Ident, "Call of an unassigned event"},
};

// Registered when the library loads, before any code can raise these.
const bool Registered = (RegisterStringTable(Texts), true);

} // namespace
} // namespace platform
