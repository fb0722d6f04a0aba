#include "platform/design/DesignConst.h"

namespace platform {
namespace {

constexpr TStringTableEntry Texts[] = {
    {SInvalidPropertyValue.Ident, "Invalid property value"},
    {SOutOfRange.Ident, "Value must be between %d and %d"},
    {SNoDesigner.Ident, "Property %s needs a designer"},
    {SAbstractDesigner.Ident, "The designer does not support %s"},
};

// Registered when the library loads, before any code can raise these.
const bool Registered = (RegisterStringTable(Texts), true);

} // namespace
} // namespace platform
