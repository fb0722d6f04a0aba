#pragma once
// Published fields: the component pointers of a root class (a form) that
// are bound by name to the components it owns. A class lists them in its
// Published<T> table (Field<&T::Memo>("Memo")); when a component owned by
// an instance gets that name, the field points to it, and when it leaves
// the owner or is renamed, the field is cleared again.

#include <string>

namespace platform {

class TClassInfo;
class TComponent;
class TObject;

class TFieldInfo {
public:
  using TGetFn = TComponent* (*)(const TObject& Instance);
  using TSetFn = void (*)(TObject& Instance, TComponent* Value);
  // The field type's class info, asked for when first needed: a class may
  // publish a field of a class whose info is built later.
  using TClassFn = const TClassInfo& (*)();

  TFieldInfo(std::string Name, TClassFn FieldClass, TGetFn Get, TSetFn Set)
      : FName(std::move(Name)), FFieldClass(FieldClass), FGet(Get), FSet(Set) {}

  const std::string& Name() const { return FName; }
  const TClassInfo& FieldClass() const { return FFieldClass(); }
  TComponent* Get(const TObject& Instance) const { return FGet(Instance); }
  void Set(TObject& Instance, TComponent* Value) const { FSet(Instance, Value); }

private:
  std::string FName;
  TClassFn FFieldClass;
  TGetFn FGet;
  TSetFn FSet;
};

} // namespace platform
