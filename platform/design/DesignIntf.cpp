/*
 * Holds the fallback body of each designer operation, so that a concrete designer overrides just
 * the ones it supports. Every fallback hands its own name to TDesigner::Abstract, which raises the
 * error with that name in its text. The selection list appends whatever it is given and checks the
 * index when an item is read. The two free functions answer lookups by class and by name by
 * walking the components of a root, and need no designer object.
 */
#include "platform/design/DesignIntf.h"

#include "platform/core/Component.h"
#include "platform/core/Format.h"
#include "platform/core/Published.h"
#include "platform/core/SysUtils.h"
#include "platform/design/DesignConst.h"

namespace platform {

const TClassInfo& TComponentList::ClassInfo() { return ClassInfoOf<TComponentList, TObject>("TComponentList"); }
const TClassInfo& TDesigner::ClassInfo() { return ClassInfoOf<TDesigner, TObject>("TDesigner"); }
const TClassInfo& TFormDesigner::ClassInfo() { return ClassInfoOf<TFormDesigner, TDesigner>("TFormDesigner"); }

// Returns the index of the new item, so the first one gives 0. Nothing is checked: a null or
// repeated pointer is stored as it stands.
int TComponentList::Add(TPersistent* Item) {
  FItems.push_back(Item);
  return Count() - 1;
}

TPersistent* TComponentList::Items(int Index) const {
  if (Index < 0 || Index >= Count()) throw EListError("List index out of bounds (" + std::to_string(Index) + ")");
  return FItems[static_cast<std::size_t>(Index)];
}

// Being [[noreturn]], it lets the fallbacks that have a result type end without a return
// statement.
void TDesigner::Abstract(const char* Operation) const {
  throw EAbstractError(Format(SAbstractDesigner.Load(), {Operation}));
}

bool TDesigner::IsDesignMsg(TControl*, TMessage&) { Abstract("IsDesignMsg"); }
void TDesigner::Modified() { Abstract("Modified"); }

TMethod TFormDesigner::CreateMethod(const std::string&, const TTypeInfo&) { Abstract("CreateMethod"); }
std::string TFormDesigner::GetMethodName(const TMethod&) { Abstract("GetMethodName"); }
void TFormDesigner::GetMethods(const TTypeInfo&, const TGetStrProc&) { Abstract("GetMethods"); }
bool TFormDesigner::MethodExists(const std::string&) { Abstract("MethodExists"); }
void TFormDesigner::RenameMethod(const std::string&, const std::string&) { Abstract("RenameMethod"); }
void TFormDesigner::ShowMethod(const std::string&) { Abstract("ShowMethod"); }
void TFormDesigner::GetSelections(TComponentList&) { Abstract("GetSelections"); }
void TFormDesigner::SelectComponent(TPersistent*) { Abstract("SelectComponent"); }
void TFormDesigner::SetSelections(const TComponentList&) { Abstract("SetSelections"); }
void TFormDesigner::GetComponentNames(const TTypeInfo&, const TGetStrProc&) { Abstract("GetComponentNames"); }
TComponent* TFormDesigner::GetComponent(const std::string&) { Abstract("GetComponent"); }
std::string TFormDesigner::GetComponentName(TComponent*) { Abstract("GetComponentName"); }
TPersistent* TFormDesigner::GetObject(const std::string&) { Abstract("GetObject"); }
std::string TFormDesigner::GetObjectName(TPersistent*) { Abstract("GetObjectName"); }
void TFormDesigner::GetObjectNames(const TTypeInfo&, const TGetStrProc&) { Abstract("GetObjectNames"); }
TComponent* TFormDesigner::GetRoot() { Abstract("GetRoot"); }
void TFormDesigner::Revert(TPersistent*, const TPropInfo*) { Abstract("Revert"); }

void GetRootComponentNames(const TComponent* Root, const TTypeInfo& TypeData, const TGetStrProc& Proc) {
  // ClassData is dereferenced in the loop, so a type that is no class, or that carries no class
  // data, ends here without a call to Proc.
  if (!Root || TypeData.Kind != tkClass || !TypeData.ClassData) return;
  for (int I = 0; I < Root->ComponentCount(); ++I) {
    TComponent* C = Root->Components(I);
    if (C->InheritsFrom(*TypeData.ClassData)) Proc(C->GetName());
  }
}

TComponent* FindRootComponent(const TComponent* Root, const std::string& Name) {
  if (!Root) return nullptr;
  // The first match in the root's order wins. Only the root's own list is searched, not what its
  // components own in turn.
  for (int I = 0; I < Root->ComponentCount(); ++I)
    if (CompareText(Root->Components(I)->GetName(), Name) == 0) return Root->Components(I);
  return nullptr;
}

} // namespace platform
