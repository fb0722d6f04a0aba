#pragma once
// Headless pictures of the program: each visible form's window (frame
// included) as <Dir>/<FormName>.png, and any further window the caller
// names, such as a dropped floating list.

#include "platform/window/WinTypes.h"

#include <string>
#include <vector>

namespace designer {

// Paints what is due, then writes one PNG per visible form; returns the
// paths in the screen's order of forms. Raises EInvalidGraphicOperation
// when a file cannot be written.
std::vector<std::string> RenderForms(const std::string& Dir);

// Paints what is due, then writes Wnd's pixels to <Dir>/<Name>.png. Wnd
// must be a window that the painting does not make anew.
std::string RenderWindow(platform::HWND Wnd, const std::string& Dir, const std::string& Name);

} // namespace designer
