#pragma once
// The system clock, which timers and GetTickCount share. Programs run on
// the machine's steady clock. Tests switch to a virtual clock that stands
// still until AdvanceClock moves it: the loop then runs through the time
// given, firing each timer at its own due time, in order, and dispatching
// whatever the handlers post in between.

#include "platform/window/WinTypes.h"

#include <cstdint>

namespace platform {

// Milliseconds; the 32-bit count wraps after 49.7 days, as classic.
DWORD GetTickCount();
std::uint64_t GetTickCount64();

// Timers already set keep the time they had left.
void SetVirtualClock(bool Enabled, std::uint64_t StartTicks = 0);
bool IsVirtualClock();
// Runs the message loop for Milliseconds of virtual time; stops firing
// timers at a quit request (which stays queued) but still moves the clock
// to the end. Raises EInvalidOperation on the real clock.
void AdvanceClock(DWORD Milliseconds);

} // namespace platform
