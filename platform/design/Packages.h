#pragma once
// What a designer host does with a package: load the library (its units
// start as it loads), read its description and units, call their Register
// procedures, each under its unit's name so that the unit's stop takes
// back its palette entries and editors, and unload it again.

#include "platform/core/Packages.h"

#include <string>

namespace platform {

// Calls the Register procedure of every unit that has one, in package order.
void RegisterPackage(const TPackageInfo& Package);

struct TLoadedPackage {
  void* Handle = nullptr;
  const TPackageInfo* Info = nullptr;
};

// Loads the shared library at Path and finds its package entry. A library
// that cannot be loaded, or that is no package, raises EPackageError with
// the loader's reason (and unloads it again).
TLoadedPackage LoadPackage(const std::string& Path);
// Unloads the library; its units stop when it is last released.
void UnloadPackage(TLoadedPackage& Package);

} // namespace platform
