/*
 * Keeps one process-wide list of class descriptions and finds them by name. Registering,
 * unregistering and GetClass take the same mutex around that list, while FindClass builds on
 * GetClass and turns a miss into an exception. The list holds plain pointers, so a TClassInfo must
 * outlive its registration.
 */
#include "platform/core/ClassRegistry.h"

#include "platform/core/ClassesConst.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/SysUtils.h"

#include <algorithm>
#include <mutex>

namespace platform {
namespace {

struct TRegistry {
  std::mutex Lock;
  std::vector<const TClassInfo*> Classes;

  // The caller must hold Lock.
  const TClassInfo* Find(std::string_view Name) const {
    for (const TClassInfo* C : Classes)
      if (SameText(C->Name(), Name)) return C;
    return nullptr;
  }
};

// Built on first use, so units may register from their static initialisers.
TRegistry& Registry() {
  static TRegistry Instance;
  return Instance;
}

} // namespace

void RegisterClass(const TClassInfo& AClass) {
  TRegistry& R = Registry();
  std::lock_guard Guard(R.Lock);
  const TClassInfo* Existing = R.Find(AClass.Name());
  if (Existing == &AClass) return;
  if (Existing) throw EFilerError(Format(SDuplicateClass.Load(), {AClass.Name()}));
  R.Classes.push_back(&AClass);
}

void RegisterClasses(std::initializer_list<const TClassInfo*> Classes) {
  RegisterClasses(std::span<const TClassInfo* const>(Classes.begin(), Classes.size()));
}

void RegisterClasses(std::span<const TClassInfo* const> Classes) {
  // The mutex is not recursive, so it is left to RegisterClass to take it for each class. When one
  // class is refused, those before it in the list stay registered.
  for (const TClassInfo* C : Classes) RegisterClass(*C);
}

void UnRegisterClass(const TClassInfo& AClass) {
  TRegistry& R = Registry();
  std::lock_guard Guard(R.Lock);
  R.Classes.erase(std::remove(R.Classes.begin(), R.Classes.end(), &AClass), R.Classes.end());
}

const TClassInfo* GetClass(std::string_view ClassName) {
  TRegistry& R = Registry();
  std::lock_guard Guard(R.Lock);
  return R.Find(ClassName);
}

const TClassInfo& FindClass(std::string_view ClassName) {
  if (const TClassInfo* C = GetClass(ClassName)) return *C;
  throw EClassNotFound(Format(SClassNotFound.Load(), {ClassName}));
}

} // namespace platform
