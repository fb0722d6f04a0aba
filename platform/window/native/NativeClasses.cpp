// Registers the native classes when the library loads, so that every
// program and test finds LISTBOX, BUTTON, EDIT and COMBOBOX without asking; as system
// classes they survive ResetWindowSystem.
#include "platform/window/native/ButtonWindow.h"
#include "platform/window/native/ComboBoxWindow.h"
#include "platform/window/native/EditWindow.h"
#include "platform/window/native/ListBoxWindow.h"
#include "platform/window/native/NativeWindow.h"

namespace platform {

void RegisterNativeClasses() {
  // A second registration of a name is refused, which makes this idempotent.
  TListBoxWindow::Register();
  TButtonWindow::Register();
  TEditWindow::Register();
  TComboBoxWindow::Register();
}

namespace {
const bool Registered = (RegisterNativeClasses(), true);
} // namespace

} // namespace platform
