#include "platform/window/detail/SystemClock.h"

#include <chrono>

namespace platform::detail {
namespace {

std::uint64_t RealNow() {
  using namespace std::chrono;
  static const steady_clock::time_point Start = steady_clock::now();
  // Counting from a little above zero keeps "no time yet" (0) apart from
  // the first reading.
  return 1 + static_cast<std::uint64_t>(duration_cast<milliseconds>(steady_clock::now() - Start).count());
}

} // namespace

std::uint64_t TSystemClock::Now() const { return FVirtual ? FVirtualNow : RealNow(); }

void TSystemClock::SetVirtual(bool Virtual, std::uint64_t Start) {
  FVirtual = Virtual;
  FVirtualNow = Start;
}

void TSystemClock::SetVirtualNow(std::uint64_t Time) {
  if (Time > FVirtualNow) FVirtualNow = Time;
}

} // namespace platform::detail
