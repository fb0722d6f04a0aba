// The one instance of the system's state, its start and its reset.
#include "platform/window/WindowSystem.h"

#include "platform/window/Cursors.h"
#include "platform/window/Screen.h"
#include "platform/window/Window.h"
#include "platform/window/detail/SystemInstance.h"

namespace platform::detail {

TWindowSystem::TWindowSystem() {
  Windows.Desktop().Rect = Bounds(0, 0, DefaultScreenWidth, DefaultScreenHeight);
  Cursor.Current = LoadCursor(crArrow);
}

void TWindowSystem::ResetState() {
  Queue.Clear();
  Timers.Clear();
  Clock.SetVirtual(false, 0);
  Input = {};
  Focus = {};
  Caret = {};
  Cursor = {};
  Cursor.Current = LoadCursor(crArrow);
  MessageBoxes = {};
  Beeps = {};
  Spies.clear();
  Hooks = {};
  ScrollTracker.Reset();
  Surfaces.Clear();
  DefaultCascade = 0;
  Windows.Desktop().Rect = Bounds(0, 0, DefaultScreenWidth, DefaultScreenHeight);
}

TWindowSystem* SysInstance = nullptr;

TWindowSystem& MakeSys() {
  static TWindowSystem Instance;
  SysInstance = &Instance;
  return Instance;
}

} // namespace platform::detail

namespace platform {

void ResetWindowSystem() {
  detail::TWindowSystem& S = detail::Sys();
  // Hooks first: they belong to the test that is ending, and must not see
  // the teardown.
  S.Spies.clear();
  S.Hooks = {};
  for (const detail::TWindowPtr& W : S.Windows.TopLevels())
    if (W->Alive) DestroyWindow(W->Handle());
  S.Classes.RemoveApplicationClasses();
  S.ResetState();
}

} // namespace platform
