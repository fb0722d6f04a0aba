/*
 * Serves posted messages oldest first through a window and number filter, and keeps the quit
 * request as a flag outside the queue.
 */
#include "platform/window/detail/MessageQueue.h"

#include <algorithm>

namespace platform::detail {

bool PassesFilter(HWND MsgWnd, UINT Msg, HWND Wnd, UINT Min, UINT Max) {
  if (Wnd == reinterpret_cast<HWND>(std::intptr_t(-1))) {
    if (MsgWnd) return false;
  } else if (Wnd && MsgWnd != Wnd) {
    return false;
  }
  if (Min == 0 && Max == 0) return true;
  // Both ends are included; Min 5 with Max 0 passes nothing.
  return Msg >= Min && Msg <= Max;
}

std::optional<MSG> TMessageQueue::TakePosted(HWND Wnd, UINT Min, UINT Max, bool Remove) {
  auto It = std::find_if(FPosted.begin(), FPosted.end(),
                         [&](const MSG& M) { return PassesFilter(M.hwnd, M.message, Wnd, Min, Max); });
  if (It == FPosted.end()) return std::nullopt;
  // Copied first, because erasing invalidates the iterator.
  MSG Result = *It;
  if (Remove) FPosted.erase(It);
  return Result;
}

void TMessageQueue::DropFor(HWND Wnd) {
  std::erase_if(FPosted, [&](const MSG& M) { return M.hwnd == Wnd; });
}

// A second request before the first is taken replaces its exit code.
void TMessageQueue::PostQuit(int ExitCode) {
  FQuitPending = true;
  FExitCode = ExitCode;
}

void TMessageQueue::Clear() {
  FPosted.clear();
  FInput.clear();
  FQuitPending = false;
  FExitCode = 0;
}

} // namespace platform::detail
