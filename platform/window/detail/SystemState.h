#pragma once
// The plain state of the smaller parts of the system, kept together in the
// window system so that one reset returns all of it to the start.

#include "platform/window/WinTypes.h"

#include <array>
#include <deque>
#include <functional>
#include <vector>

namespace platform::detail {

// The last button press, for telling a double click.
struct TClickRecord {
  bool Valid = false;
  UINT Button = 0;
  HWND Wnd = nullptr;
  TPoint Pos;
  DWORD Time = 0;
};

struct TInputState {
  // Per virtual key: 0x80 down, 0x01 toggled. "Async" follows the devices
  // as events arrive; "sync" follows the messages as they are taken from
  // the queue, which is what GetKeyState reports.
  std::array<BYTE, 256> AsyncKeys{};
  std::array<BYTE, 256> SyncKeys{};
  TPoint CursorPos;
  UINT DoubleClickTime = 500;
  TClickRecord LastClick;
  // The window whose leaving is to be reported (TrackMouseEvent).
  HWND LeaveTracked = nullptr;
  // The window whose pointer's rest is to be reported, for how long, the
  // square the pointer must stay in, and the internal timer counting.
  HWND HoverTracked = nullptr;
  DWORD HoverTime = 0;
  TRect HoverRect;
  UINT_PTR HoverTimer = 0;
};

struct TFocusState {
  HWND Focus = nullptr;
  HWND Active = nullptr;
  HWND Capture = nullptr;
  // The window SetFocus is activating its way to; activation then leaves
  // the focus alone.
  HWND FocusTarget = nullptr;
};

struct TCaretState {
  HWND Owner = nullptr;
  TPoint Pos;
  int Width = 0;
  int Height = 0;
  int HideCount = 0;
  // Blinking: in the off half, and the internal timer that turns it.
  bool BlinkOff = false;
  UINT_PTR BlinkTimer = 0;
};

struct TCursorState {
  // The arrow, set by the system (it starts and resets with it).
  HCURSOR Current = nullptr;
  int ShowCount = 0;
};

struct TMessageBoxState {
  TMessageBoxHandler Handler;
  std::deque<int> Script;
  std::vector<TMessageBoxCall> Log;
};

struct TBeepState {
  std::vector<TBeepRecord> Log;
  std::function<void(UINT)> Host;
};

struct TSpyEntryHook {
  int Id = 0;
  HWND Wnd = nullptr;
  TMessageHook Hook;
};

struct TFdWatch {
  int Fd = -1;
  std::function<void()> OnReadable;
};

struct TLoopHooks {
  TMessagePreprocessor Preprocessor;
  std::function<void()> Idle;
  TMessageWaitHook Wait;
  std::vector<TFdWatch> Watches;
};

} // namespace platform::detail
