#pragma once
// Menu items and tool-bar buttons that the program's own windows make in
// code: each runs a command of its window when chosen.

#include "platform/controls/SpeedButton.h"
#include "platform/controls/menus/Menu.h"

#include <functional>
#include <string>

namespace designer {

// An item named Name under Parent, owned by Owner; ShortCut as text
// ("Ctrl+O") or nullptr; OnClick may be empty (a submenu, a line).
platform::TMenuItem* AddMenuItem(platform::TComponent& Owner, platform::TMenuItem& Parent, const std::string& Name,
                                 const std::string& Caption, const char* ShortCut, std::function<void()> OnClick);

// A flat speed button at X on Bar, as high as the bar less a margin of 3
// above and below; X moves past it.
platform::TSpeedButton* AddToolButton(platform::TComponent& Owner, platform::TWinControl& Bar, int& X,
                                      const std::string& Name, const std::string& Caption, int Width,
                                      std::function<void()> OnClick);

} // namespace designer
