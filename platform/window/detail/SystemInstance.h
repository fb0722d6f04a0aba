#pragma once
// The one instance of the window system's state (GUI thread only).

#include "platform/window/detail/ClassRegistry.h"
#include "platform/window/detail/MessageQueue.h"
#include "platform/window/detail/ScrollTracker.h"
#include "platform/window/detail/SurfaceStore.h"
#include "platform/window/detail/SystemClock.h"
#include "platform/window/detail/SystemState.h"
#include "platform/window/detail/TimerTable.h"
#include "platform/window/detail/WindowTable.h"

namespace platform::detail {

class TWindowSystem {
public:
  TWindowSystem();

  TClassRegistry Classes;
  TWindowTable Windows;
  TMessageQueue Queue;
  TTimerTable Timers;
  TSystemClock Clock;
  TInputState Input;
  TFocusState Focus;
  TCaretState Caret;
  TCursorState Cursor;
  TMessageBoxState MessageBoxes;
  TBeepState Beeps;
  std::vector<TSpyEntryHook> Spies;
  int NextSpyId = 1;
  TLoopHooks Hooks;
  TScrollTracker ScrollTracker;
  TSurfaceStore Surfaces;
  // Windows placed by the default cascade so far.
  int DefaultCascade = 0;

  // Clears everything but the windows and the classes.
  void ResetState();
};

// Every message asks for the instance several times over, so the common
// case is a load of a pointer set when the instance is made (on first use,
// which may be during the start of another unit).
extern TWindowSystem* SysInstance;
TWindowSystem& MakeSys();
inline TWindowSystem& Sys() {
  if (TWindowSystem* S = SysInstance) [[likely]]
    return *S;
  return MakeSys();
}

// The live window of a handle, or nullptr.
inline TWindowRecord* Wnd(HWND H) { return Sys().Windows.Get(H); }
inline TWindowPtr WndPtr(HWND H) { return Sys().Windows.Find(H); }

} // namespace platform::detail
