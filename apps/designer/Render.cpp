#include "apps/designer/Render.h"

#include "platform/controls/Application.h"
#include "platform/controls/Screen.h"
#include "platform/window/Screen.h"

namespace designer {

using namespace platform;

namespace {

std::string Save(HWND Wnd, const std::string& Dir, const std::string& Name) {
  const std::string Path = Dir + "/" + Name + ".png";
  SaveWindowPNG(Wnd, Path);
  return Path;
}

} // namespace

std::string RenderWindow(HWND Wnd, const std::string& Dir, const std::string& Name) {
  Application->ProcessMessages();
  return Save(Wnd, Dir, Name);
}

std::vector<std::string> RenderForms(const std::string& Dir) {
  // First, as what is due may make windows anew (a changed border style).
  Application->ProcessMessages();
  std::vector<std::string> Paths;
  for (int I = 0; I < Screen->FormCount(); ++I) {
    TCustomForm* F = Screen->Forms(I);
    // A form framed in a control is drawn with the window it lies in.
    if (F->GetVisible() && !F->GetParent()) Paths.push_back(Save(F->Handle(), Dir, F->GetName()));
  }
  return Paths;
}

} // namespace designer
