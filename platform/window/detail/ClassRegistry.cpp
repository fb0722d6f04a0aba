/*
 * Keeps window classes in a map under their upper-cased names, so registering, finding and
 * removing agree whatever the letter case; entries are shared pointers, so one already handed out
 * outlives its removal.
 */
#include "platform/window/detail/ClassRegistry.h"

#include <cctype>

namespace platform::detail {
namespace {

std::string Key(const std::string& Name) {
  std::string Result = Name;
  // The unsigned char cast matters: toupper is undefined for negative values other than EOF.
  for (char& C : Result) C = static_cast<char>(std::toupper(static_cast<unsigned char>(C)));
  return Result;
}

} // namespace

ATOM TClassRegistry::Register(const WNDCLASS& Class, bool System) {
  if (Class.lpszClassName.empty() || !Class.lpfnWndProc || Class.cbWndExtra < 0) return 0;
  std::string K = Key(Class.lpszClassName);
  if (FClasses.count(K)) return 0;
  auto Entry = std::make_shared<TRegisteredClass>();
  Entry->Info = Class;
  // Refused registrations return 0 above and use up no atom.
  Entry->Atom = FNextAtom++;
  Entry->System = System;
  FClasses.emplace(std::move(K), Entry);
  return Entry->Atom;
}

bool TClassRegistry::Unregister(const std::string& Name) { return FClasses.erase(Key(Name)) > 0; }

std::shared_ptr<TRegisteredClass> TClassRegistry::Find(const std::string& Name) const {
  auto It = FClasses.find(Key(Name));
  return It == FClasses.end() ? nullptr : It->second;
}

void TClassRegistry::RemoveApplicationClasses() {
  std::erase_if(FClasses, [](const auto& Entry) { return !Entry.second->System; });
}

} // namespace platform::detail
