#pragma once
// The registered window classes, by name without regard to letter case.

#include "platform/window/WinTypes.h"

#include <map>
#include <memory>
#include <string>

namespace platform::detail {

struct TRegisteredClass {
  WNDCLASS Info;
  ATOM Atom = 0;
  bool System = false;
};

class TClassRegistry {
public:
  ATOM Register(const WNDCLASS& Class, bool System);
  bool Unregister(const std::string& Name);
  // nullptr when no class has the name.
  std::shared_ptr<TRegisteredClass> Find(const std::string& Name) const;
  // Forgets the application classes; system classes stay.
  void RemoveApplicationClasses();

private:
  std::map<std::string, std::shared_ptr<TRegisteredClass>> FClasses;
  ATOM FNextAtom = 0xC000;
};

} // namespace platform::detail
