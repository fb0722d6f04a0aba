#pragma once
// A hidden window that hands its messages to a function: what timers and
// the application receive their WM_TIMER on. It is made on first use and
// made again when the window system was reset under it, so a handle it
// gives out is always alive.

#include "platform/window/WinTypes.h"

#include <functional>

namespace platform {

class TUtilityWindow {
public:
  using THandler = std::function<void(TMessage& Message)>;

  explicit TUtilityWindow(THandler Handler) : FHandler(std::move(Handler)) {}
  ~TUtilityWindow();
  TUtilityWindow(const TUtilityWindow&) = delete;
  TUtilityWindow& operator=(const TUtilityWindow&) = delete;

  HWND Handle();
  bool HandleAllocated() const;

private:
  static LRESULT WindowProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam);

  THandler FHandler;
  HWND FHandle = nullptr;
};

} // namespace platform
