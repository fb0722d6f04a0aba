#pragma once
// The class registry: the classes that form files may create by name.
// Registering is explicit (a unit registers its component classes when it
// starts), so a form file can only ever create what the program offered.
// Names compare ignoring letter case, as identifiers do in form files.

#include "platform/core/ClassInfo.h"

#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

namespace platform {

// Registering a class again is harmless; another class under a registered
// name raises EFilerError "A class named X already exists".
void RegisterClass(const TClassInfo& AClass);
void RegisterClasses(std::initializer_list<const TClassInfo*> Classes);
// A unit's list of classes (its palette list, say).
void RegisterClasses(std::span<const TClassInfo* const> Classes);
void UnRegisterClass(const TClassInfo& AClass);

template <class T>
void RegisterClass() {
  RegisterClass(T::ClassInfo());
}

// The registered class named ClassName, or nullptr.
const TClassInfo* GetClass(std::string_view ClassName);
// The registered class named ClassName; EClassNotFound "Class X not found".
const TClassInfo& FindClass(std::string_view ClassName);

} // namespace platform
