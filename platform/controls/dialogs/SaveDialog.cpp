/*
 * Gives TSaveDialog its class info, with TOpenDialog as its parent.
 */
#include "platform/controls/dialogs/SaveDialog.h"

namespace platform {

const TClassInfo& TSaveDialog::ClassInfo() { return ClassInfoOf<TSaveDialog, TOpenDialog>("TSaveDialog"); }

} // namespace platform
