/*
 * Supplies the combo box messages to the general list of native items, so that its string
 * operations work on what the COMBOBOX window holds.
 */
#include "platform/controls/stdctrls/ComboBoxStrings.h"

#include "platform/window/native/ComboBoxConsts.h"

namespace platform {
namespace {

// The entries go by position, so each must stand where TItemMessages expects it. CB_ERRSPACE is no
// message but the window's answer when memory runs out.
const TItemMessages ComboBoxMessages{CB_GETCOUNT,
                                     CB_GETLBTEXTLEN,
                                     CB_GETLBTEXT,
                                     CB_GETITEMDATA,
                                     CB_SETITEMDATA,
                                     CB_ADDSTRING,
                                     CB_INSERTSTRING,
                                     CB_DELETESTRING,
                                     CB_RESETCONTENT,
                                     CB_ERRSPACE,
                                     "Not enough room for the combo box's items"};

} // namespace

TComboBoxStrings::TComboBoxStrings(TWinControl* ComboBox) : TNativeItemStrings(ComboBox, ComboBoxMessages) {}

} // namespace platform
