#pragma once
// The one clock of the system, in milliseconds: the machine's steady clock
// in programs, or a virtual one that only moves when told (tests).

#include <cstdint>

namespace platform::detail {

class TSystemClock {
public:
  std::uint64_t Now() const;
  bool Virtual() const { return FVirtual; }
  // Switches to the virtual clock at Start, or back to the real one.
  void SetVirtual(bool Virtual, std::uint64_t Start);
  // Moves the virtual clock forward to Time (never back).
  void SetVirtualNow(std::uint64_t Time);

private:
  bool FVirtual = false;
  std::uint64_t FVirtualNow = 0;
};

} // namespace platform::detail
