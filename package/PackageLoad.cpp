// libzelmar.so's own start and stop, for dlopen and for a program linked
// against the library alike. One object of the library starts the frame,
// which starts the units in its table's order, whatever order the linker
// gave the static initialisers. Its destructor is what stops them: it is
// registered after the platform's registries that the starts first used,
// so it runs before they go, both at dlclose and at the program's exit
// (a loader destructor function would run after them at exit).
#include "package/Package.h"

#include "platform/core/Exceptions.h"

#include <cstdio>
#include <exception>

namespace {

// A failure cannot leave the loader; it is reported, and the package
// stays unstarted (StartUnits has stopped whatever had started).
template <class F>
void Guarded(const char* When, F Action) noexcept {
  try {
    Action();
  } catch (const platform::Exception& E) {
    std::fprintf(stderr, "libzelmar: %s: %s\n", When, E.Message().c_str());
  } catch (const std::exception& E) {
    std::fprintf(stderr, "libzelmar: %s: %s\n", When, E.what());
  }
}

struct TLoaded {
  TLoaded() {
    Guarded("start", [] { Zelmar::StartUnits(); });
  }
  ~TLoaded() {
    Guarded("stop", [] { Zelmar::StopUnits(); });
  }
};

const TLoaded Loaded;

} // namespace

extern "C" const platform::TPackageInfo* PackageInfo() { return &Zelmar::PackageInfo(); }
