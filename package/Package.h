#pragma once
// The package frame: the units of the package Zelmar in their start
// order, started once when the package loads and stopped in reverse when
// it unloads. The shared library libzelmar.so does both by itself when it
// is loaded and unloaded; a program that links the units statically makes
// the same starts with one call (StartUnits, or a TUnits for its lifetime).

#include "platform/core/Packages.h"

#include <span>
#include <string_view>

namespace Zelmar {

inline constexpr std::string_view Description = "Zelmar Components";

// The units in their start order.
std::span<const platform::TUnitInfo> Units();
// The description and the units, as a host reads them.
const platform::TPackageInfo& PackageInfo();

// Registers the package's resources, then starts every unit in order,
// telling the unit notifiers after each. Counted: only the first call
// starts, and only the call that matches it in StopUnits stops. When a
// start fails, the units started before it stop in reverse and the
// failure goes on to the caller.
void StartUnits();
// Stops every unit in reverse order, each followed by taking back what
// was registered under its name (its palette and property editors, its
// classes for form files), then the resources.
void StopUnits();
bool UnitsStarted();

// What a designer host does after loading: every unit's Register in
// package order (platform::RegisterPackage on PackageInfo()).
void Register();

// The units started for the lifetime of a program that links them.
struct TUnits {
  TUnits() { StartUnits(); }
  ~TUnits() { StopUnits(); }
  TUnits(const TUnits&) = delete;
  TUnits& operator=(const TUnits&) = delete;
};

} // namespace Zelmar
