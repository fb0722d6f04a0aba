// TDesignSurface: event handlers. This designer writes no code: the
// handlers a designed form offers are the published methods of its own
// class (those a form file of that class names), of the signature the
// event wants; none is made, renamed or shown.
#include "apps/designer/design/DesignSurface.h"

#include "platform/core/Format.h"
#include "platform/core/MethodInfo.h"
#include "platform/core/SysUtils.h"

namespace designer {

using namespace platform;

namespace {

bool Fits(const TMethodInfo& Method, const TTypeInfo& TypeData) {
  return TypeData.Kind == tkMethod && TypeData.MethodSignature && Method.Signature() == *TypeData.MethodSignature;
}

} // namespace

TMethod TDesignSurface::CreateMethod(const std::string& Name, const TTypeInfo& TypeData) {
  const TMethodInfo* Method = FForm.ClassType().FindMethod(Name);
  if (!Method || !Fits(*Method, TypeData))
    throw EPropertyError(Format("%s has no event handler %s of type %s", {FForm.ClassName(), Name, TypeData.Name}));
  return TMethod{&FForm, Method, true};
}

std::string TDesignSurface::GetMethodName(const TMethod& Method) {
  return Method.Assigned && Method.Code && Method.Data == &FForm ? Method.Code->Name() : std::string();
}

void TDesignSurface::GetMethods(const TTypeInfo& TypeData, const TGetStrProc& Proc) {
  for (const TClassInfo* Class = &FForm.ClassType(); Class; Class = Class->Parent())
    for (const TMethodInfo& Method : Class->Methods())
      if (Fits(Method, TypeData)) Proc(Method.Name());
}

bool TDesignSurface::MethodExists(const std::string& Name) { return FForm.ClassType().FindMethod(Name) != nullptr; }

void TDesignSurface::RenameMethod(const std::string& CurName, const std::string& NewName) {
  throw EPropertyError(
      Format("The handler %s cannot become %s: %s is the code of %s", {CurName, NewName, CurName, FForm.ClassName()}));
}

void TDesignSurface::ShowMethod(const std::string& Name) {
  Status(MethodExists(Name) ? Name + " is in the code of " + FForm.ClassName()
                            : FForm.ClassName() + " has no handler " + Name);
}

} // namespace designer
