/*
 * Reads time from the shared system clock and, when it is virtual, steps it from one timer's due
 * time to the next, pumping messages at each stop.
 */
#include "platform/window/Clock.h"

#include "platform/core/Exceptions.h"
#include "platform/window/MessageLoop.h"
#include "platform/window/detail/SystemInstance.h"

namespace platform {

DWORD GetTickCount() { return static_cast<DWORD>(GetTickCount64()); }

std::uint64_t GetTickCount64() { return detail::Sys().Clock.Now(); }

void SetVirtualClock(bool Enabled, std::uint64_t StartTicks) {
  detail::TWindowSystem& S = detail::Sys();
  const std::uint64_t Before = S.Clock.Now();
  S.Clock.SetVirtual(Enabled, StartTicks);
  S.Timers.Rebase(Before, S.Clock.Now());
}

bool IsVirtualClock() { return detail::Sys().Clock.Virtual(); }

void AdvanceClock(DWORD Milliseconds) {
  detail::TWindowSystem& S = detail::Sys();
  if (!S.Clock.Virtual()) throw EInvalidOperation("AdvanceClock needs the virtual clock");
  const std::uint64_t Target = S.Clock.Now() + Milliseconds;
  // Handles what is already waiting before time moves.
  bool Running = PumpMessages();
  while (Running) {
    auto Due = S.Timers.EarliestDue();
    if (!Due || *Due > Target) break;
    // From 1000, advancing 100 with a timer due at 1030 stops at 1030, pumps, then ends at 1100.
    S.Clock.SetVirtualNow(*Due);
    Running = PumpMessages();
  }
  S.Clock.SetVirtualNow(Target);
  if (Running) PumpMessages();
}

} // namespace platform
