#pragma once
// The timers. Each has an absolute due time on the system clock; the one
// due earliest fires first, and timers due at the same moment fire in the
// order they were set. After firing, a timer is due one interval later;
// when the loop has fallen behind by more than that, it skips the missed
// periods instead of firing for each (one WM_TIMER at a time, as classic).
//
// Internal timers serve the system itself (the scroll bars' repeat): they
// call a function and make no message.

#include "platform/window/WinTypes.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace platform::detail {

struct TTimer {
  HWND Wnd = nullptr;
  UINT_PTR Id = 0;
  UINT Interval = 0;
  std::uint64_t Due = 0;
  TIMERPROC Proc = nullptr;
  std::function<void()> Internal;
  std::uint64_t Order = 0;
};

class TTimerTable {
public:
  // Sets or resets a timer; returns its id (a new one for Wnd = 0 and an
  // unknown id), 0 on failure.
  UINT_PTR Set(HWND Wnd, UINT_PTR Id, UINT Interval, TIMERPROC Proc, std::uint64_t Now);
  UINT_PTR SetInternal(UINT Interval, std::function<void()> Callback, std::uint64_t Now);
  bool Kill(HWND Wnd, UINT_PTR Id);
  bool KillInternal(UINT_PTR Id) { return Kill(nullptr, Id); }
  void KillAllOf(HWND Wnd);

  // The timer due earliest at Now that Accept takes, or nullptr.
  const TTimer* NextDue(std::uint64_t Now, const std::function<bool(const TTimer&)>& Accept) const;
  std::optional<std::uint64_t> EarliestDue() const;
  // The earliest due time later than Now, if any.
  std::optional<std::uint64_t> EarliestDueAfter(std::uint64_t Now) const;
  // Schedules the next period of a timer that has fired.
  void Rearm(HWND Wnd, UINT_PTR Id, std::uint64_t Now);
  // Whether a WM_TIMER may call Proc: only the procedure of a live timer.
  bool HasTimer(HWND Wnd, UINT_PTR Id, TIMERPROC Proc) const;
  // Keeps each timer's remaining time across a change of clock.
  void Rebase(std::uint64_t OldNow, std::uint64_t NewNow);
  bool Empty() const { return FTimers.empty(); }
  void Clear() { FTimers.clear(); }

private:
  TTimer* FindTimer(HWND Wnd, UINT_PTR Id);
  const TTimer* FindTimer(HWND Wnd, UINT_PTR Id) const;

  std::vector<TTimer> FTimers;
  std::uint64_t FNextOrder = 0;
  UINT_PTR FNextThreadId = 1;
  UINT_PTR FNextInternalId = UINT_PTR(1) << 62;
};

} // namespace platform::detail
