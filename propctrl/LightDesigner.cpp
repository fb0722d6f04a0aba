/*
 * Holds the current selection in a list that exists only when needed, and answers name lookups
 * from the root. SelectComponent and SetSelections drop the old list, build a new one if there is
 * something to hold, and finish with Notify; GetSelections copies the entries out. Lookups go
 * through GetRoot, so their result depends on the form reference assigned beforehand.
 */
#include "propctrl/LightDesigner.h"

#include "platform/core/Component.h"
#include "platform/core/Published.h"

namespace PropCtrl {

using namespace platform;

const TClassInfo& TLightDesigner::ClassInfo() { return ClassInfoOf<TLightDesigner, TFormDesigner>("TLightDesigner"); }

TLightDesigner::~TLightDesigner() = default;

bool TLightDesigner::IsDesignMsg(TControl*, TMessage&) { return false; }

void TLightDesigner::Modified() {}

std::string TLightDesigner::GetMethodName(const TMethod&) { return {}; }

void TLightDesigner::GetMethods(const TTypeInfo&, const TGetStrProc&) {}

void TLightDesigner::GetSelections(TComponentList& List) {
  if (!FSelection) FSelection = std::make_unique<TComponentList>();
  // The entries are added to what List already holds; it is not cleared first.
  for (int I = 0; I < FSelection->Count(); ++I) List.Add(FSelection->Items(I));
}

void TLightDesigner::SelectComponent(TPersistent* Instance) {
  // A null Instance leaves no list at all, yet the listener is still told.
  FSelection.reset();
  if (Instance) {
    FSelection = std::make_unique<TComponentList>();
    FSelection->Add(Instance);
  }
  Notify();
}

void TLightDesigner::SetSelections(const TComponentList& List) {
  FSelection.reset();
  if (List.Count() > 0) {
    // A copy: the caller keeps its own list.
    FSelection = std::make_unique<TComponentList>();
    for (int I = 0; I < List.Count(); ++I) FSelection->Add(List.Items(I));
  }
  Notify();
}

void TLightDesigner::GetComponentNames(const TTypeInfo& TypeData, const TGetStrProc& Proc) {
  // The root is asked for anew on each call, so a changed form takes effect at once.
  GetRootComponentNames(GetRoot(), TypeData, Proc);
}

TComponent* TLightDesigner::GetComponent(const std::string& Name) { return FindRootComponent(GetRoot(), Name); }

std::string TLightDesigner::GetComponentName(TComponent* Component) {
  return Component ? Component->GetNamePath() : std::string();
}

void TLightDesigner::Notify() {
  if (FOnSelectionChanged) FOnSelectionChanged(this);
}

} // namespace PropCtrl
