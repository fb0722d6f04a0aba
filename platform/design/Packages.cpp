/*
 * Runs the registration procedures of a package unit by unit, and opens and closes package
 * libraries through dlopen and dlclose.
 */
#include "platform/design/Packages.h"

#include "platform/design/PropEdits.h"

#include <dlfcn.h>

namespace platform {

void RegisterPackage(const TPackageInfo& Package) {
  for (const TUnitInfo& Unit : Package.Units) {
    if (!Unit.Register) continue;
    BeginUnitRegistration(Unit.Name);
    // The destructor ends the unit's registration even when Register raises, so later
    // registrations are not counted under this unit.
    struct TEnd {
      ~TEnd() { EndUnitRegistration(); }
    } End;
    Unit.Register();
  }
}

TLoadedPackage LoadPackage(const std::string& Path) {
  void* Handle = dlopen(Path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!Handle) {
    const char* Reason = dlerror();
    throw EPackageError("Cannot load package " + Path + ": " + (Reason ? Reason : "unknown reason"));
  }
  auto Entry = reinterpret_cast<TPackageInfoFunc>(dlsym(Handle, PackageInfoSymbol));
  const TPackageInfo* Info = Entry ? Entry() : nullptr;
  if (!Info) {
    dlclose(Handle);
    throw EPackageError(Path + " is not a package: it has no " + PackageInfoSymbol);
  }
  return {Handle, Info};
}

void UnloadPackage(TLoadedPackage& Package) {
  // Clearing the record afterwards makes a second call do nothing.
  if (Package.Handle) dlclose(Package.Handle);
  Package = {};
}

} // namespace platform
