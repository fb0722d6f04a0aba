#pragma once
// Packages and their units. A package is a library of units; loading it
// starts its units once, in the package's own order, and unloading stops
// them in reverse. The order is a table the package states (TPackageInfo),
// never the order in which a linker happens to run static initialisers.
//
// Hosts and tests follow the starts and stops through unit notifiers,
// which live here, outside every package, so that they still hear the
// stops of a package being unloaded.

#include "platform/core/ClassInfo.h"
#include "platform/core/Exceptions.h"

#include <functional>
#include <span>
#include <string_view>
#include <vector>

namespace platform {

// A library that cannot be loaded as a package.
class EPackageError : public Exception {
public:
  using Exception::Exception;
};

struct TUnitInfo {
  std::string_view Name;
  // The unit's start and stop; empty for a unit with nothing to do.
  void (*Start)() = nullptr;
  void (*Stop)() = nullptr;
  // What a designer host calls after loading the package: the unit's
  // palette and design-time registrations. Empty when it has none.
  void (*Register)() = nullptr;
  // The classes the unit offers to form files, taken back at its stop.
  std::vector<const TClassInfo*> (*Classes)() = nullptr;
};

struct TPackageInfo {
  std::string_view Description;
  std::span<const TUnitInfo> Units;
};

// The name of the entry a loadable package exports, `extern "C"`: a
// function without arguments that returns `const TPackageInfo*`.
inline constexpr const char* PackageInfoSymbol = "PackageInfo";
using TPackageInfoFunc = const TPackageInfo* (*)();

// Called after each unit has started (Started true) or stopped (false).
using TUnitNotifier = std::function<void(std::string_view Unit, bool Started)>;
int AddUnitNotifier(TUnitNotifier Notifier);
void RemoveUnitNotifier(int Id);
// Tells every notifier; a package frame calls it for each unit.
void NotifyUnit(std::string_view Unit, bool Started);

} // namespace platform
