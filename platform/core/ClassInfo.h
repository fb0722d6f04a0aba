#pragma once
// TClassInfo: the run-time information of one class — its name, its parent,
// its published properties in stream order, the properties it only
// declares, its published methods and, for components, how to create one.
// One instance per class, built on first use from the class's Published<T>
// table by ClassInfoOf (Published.h) and never changed afterwards.
//
// Published properties are what the inspector lists and form files write.
// Declared properties are those a base class has for its descendants to
// publish: generic access does not see them, but a form file may still
// name them (one written when they were published), so the reader finds
// them with FindStreamedProp.

#include "platform/core/FieldInfo.h"
#include "platform/core/MethodInfo.h"
#include "platform/core/PropInfo.h"
#include "platform/core/TypeInfo.h"

#include <deque>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace platform {

class TComponent;

class TClassInfo {
public:
  using TComponentFactory = TComponent* (*)(TComponent* Owner);

  // Starts with the parent's published properties; AddProp adds or moves.
  TClassInfo(std::string Name, const TClassInfo* Parent, const std::type_info& CppType);
  TClassInfo(const TClassInfo&) = delete;
  TClassInfo& operator=(const TClassInfo&) = delete;

  const std::string& Name() const { return FName; }
  const TClassInfo* Parent() const { return FParent; }
  const std::type_info& CppType() const { return *FCppType; }
  // The tkClass type information that properties of this class's type carry.
  const TTypeInfo& TypeInfo() const { return FTypeInfo; }

  bool InheritsFrom(const TClassInfo& Other) const;

  std::span<const TPropInfo* const> Props() const { return FProps; }
  // The published property named Name (letter case ignored), or nullptr.
  const TPropInfo* FindProp(std::string_view Name) const;
  // The properties this class declares without publishing them.
  std::span<const TPropInfo> DeclaredProps() const { return FDeclared; }
  // A property a form file may name: the published one, else the nearest
  // declaration up the class chain; nullptr when there is neither.
  const TPropInfo* FindStreamedProp(std::string_view Name) const;
  // Whether Prop is a published or declared property of this class.
  bool HasProp(const TPropInfo* Prop) const;

  std::span<const TMethodInfo> Methods() const { return FMethods; }
  // The published method named Name of this class or an ancestor, or nullptr.
  const TMethodInfo* FindMethod(std::string_view Name) const;

  std::span<const TFieldInfo> Fields() const { return FFields; }
  // The published field named Name of this class or an ancestor, or nullptr.
  const TFieldInfo* FindField(std::string_view Name) const;

  bool CanCreate() const { return FFactory != nullptr; }
  // A new instance owned by Owner. EConvertError when the class cannot be
  // created from its name (abstract, or not a component).
  TComponent* CreateComponent(TComponent* Owner) const;

  // Building, for ClassInfoOf. A published property named like an inherited
  // one replaces it and moves to the end, so the table's order is the
  // stream order and a class may give the name another default or type.
  void AddProp(TPropInfo Prop);
  void AddDeclared(TPropInfo Prop) { FDeclared.push_back(std::move(Prop)); }
  void AddMethod(TMethodInfo Method) { FMethods.push_back(std::move(Method)); }
  void SetFactory(TComponentFactory Factory) { FFactory = Factory; }
  void AddField(TFieldInfo Field) { FFields.push_back(std::move(Field)); }

private:
  std::string FName;
  const TClassInfo* FParent;
  const std::type_info* FCppType;
  TTypeInfo FTypeInfo;
  std::deque<TPropInfo> FOwnProps; // a deque keeps the addresses in FProps valid
  std::vector<const TPropInfo*> FProps;
  std::vector<TPropInfo> FDeclared;
  std::vector<TMethodInfo> FMethods;
  TComponentFactory FFactory = nullptr;
  std::vector<TFieldInfo> FFields;
};

} // namespace platform
