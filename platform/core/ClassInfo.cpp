/*
 * Builds and searches the description of one class. Published properties are copied down from the
 * parent at construction, while methods, fields and declared properties stay with their class and
 * are found by walking up the chain.
 */
#include "platform/core/ClassInfo.h"

#include "platform/core/Exceptions.h"
#include "platform/core/SysUtils.h"

namespace platform {

TClassInfo::TClassInfo(std::string Name, const TClassInfo* Parent, const std::type_info& CppType)
    : FName(std::move(Name)), FParent(Parent), FCppType(&CppType) {
  FTypeInfo.Kind = tkClass;
  FTypeInfo.Name = FName;
  FTypeInfo.ClassData = this;
  // Copies the pointers as they are now, so the parent must already be complete.
  if (FParent) FProps.assign(FParent->FProps.begin(), FParent->FProps.end());
}

bool TClassInfo::InheritsFrom(const TClassInfo& Other) const {
  for (const TClassInfo* C = this; C; C = C->FParent)
    if (C == &Other) return true;
  return false;
}

const TPropInfo* TClassInfo::FindProp(std::string_view Name) const {
  for (const TPropInfo* P : FProps)
    if (SameText(P->Name(), Name)) return P;
  return nullptr;
}

// Published properties win over declared ones, and a nearer class wins over a farther one.
const TPropInfo* TClassInfo::FindStreamedProp(std::string_view Name) const {
  if (const TPropInfo* P = FindProp(Name)) return P;
  for (const TClassInfo* C = this; C; C = C->FParent)
    for (const TPropInfo& P : C->FDeclared)
      if (SameText(P.Name(), Name)) return &P;
  return nullptr;
}

// Compares addresses, so an inherited property that this class has replaced under the same name
// does not count.
bool TClassInfo::HasProp(const TPropInfo* Prop) const { return Prop && FindStreamedProp(Prop->Name()) == Prop; }

const TMethodInfo* TClassInfo::FindMethod(std::string_view Name) const {
  for (const TClassInfo* C = this; C; C = C->FParent)
    for (const TMethodInfo& M : C->FMethods)
      if (SameText(M.Name(), Name)) return &M;
  return nullptr;
}

const TFieldInfo* TClassInfo::FindField(std::string_view Name) const {
  for (const TClassInfo* C = this; C; C = C->FParent)
    for (const TFieldInfo& F : C->FFields)
      if (SameText(F.Name(), Name)) return &F;
  return nullptr;
}

TComponent* TClassInfo::CreateComponent(TComponent* Owner) const {
  if (!FFactory) throw EConvertError("Cannot create an instance of " + FName);
  return FFactory(Owner);
}

void TClassInfo::AddProp(TPropInfo Prop) {
  const TPropInfo& Added = FOwnProps.emplace_back(std::move(Prop));
  // Erasing comes before the push, or the new entry would remove itself. With A, B inherited,
  // adding A gives B, A.
  std::erase_if(FProps, [&](const TPropInfo* Existing) { return SameText(Existing->Name(), Added.Name()); });
  FProps.push_back(&Added);
}

} // namespace platform
