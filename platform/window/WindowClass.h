#pragma once
// Window classes: a name, a class style, the default window procedure and
// what each window of the class starts with. Native classes (list box,
// button, edit) register themselves as system classes; a class library
// derives its own classes from them by copying a class's information under
// a new name with its own procedure, and calls the copied procedure for the
// messages it does not take (CallWindowProc).

#include "platform/graphics/Colors.h"
#include "platform/window/Cursors.h"
#include "platform/window/WinTypes.h"

#include <string>

namespace platform {

// Registers an application class; 0 when the name is taken or the class
// has no procedure, else a number naming the class.
ATOM RegisterClass(const WNDCLASS& Class);
// The same for a class of the system: it survives ResetWindowSystem.
ATOM RegisterSystemClass(const WNDCLASS& Class);
// Windows of the class keep their copy of its information.
bool UnregisterClass(const std::string& ClassName);
bool GetClassInfo(const std::string& ClassName, WNDCLASS& Class);

// The class of a window.
std::string GetClassName(HWND Wnd);
// Class data through a window: GCL_STYLE, GCLP_WNDPROC, GCLP_HCURSOR,
// GCLP_HBRBACKGROUND, GCL_CBWNDEXTRA. Setting changes it for every window
// of the class; both return the previous value (0 for a bad selector).
LONG_PTR GetClassLongPtr(HWND Wnd, int Index);
LONG_PTR SetClassLongPtr(HWND Wnd, int Index, LONG_PTR Value);

} // namespace platform
