#include "apps/designer/ExampleInspector.h"

#include "apps/designer/Band.h"
#include "platform/controls/Control.h"

namespace designer {

using namespace platform;

const TClassInfo& TExampleInspector::ClassInfo() {
  return ClassInfoOf<TExampleInspector, TCustomPanel>("TExampleInspector");
}

TExampleInspector::TExampleInspector(TComponent* Root) : TCustomPanel(Root), FRoot(Root) {
  SetCaption("");
  SetBevelOuter(bvNone);
  // Owned by the panel, not the root: the inspector does not offer itself.
  FTarget = new TComboBox(this);
  FTarget->SetName("InspectorTarget");
  FTarget->SetStyle(csDropDownList);
  // The combo box keeps its width at the left; the list takes the rest and
  // follows the panel's size.
  auto* TargetColumn = new TBand(this, this, "InspectorTargetColumn", alLeft, 208, Rect(0, 0, 8, 0));
  FTarget->SetBounds(0, 0, 200, 21);
  FTarget->SetParent(TargetColumn);
  FTarget->SetAlign(alTop);
  FTarget->SetOnChange(TNotifyEvent(this, &TExampleInspector::TargetChosen));
  FInspector = new PropCtrl::TPropListBox(this);
  FInspector->SetName("Inspector");
  FInspector->SetBounds(208, 0, GetWidth() - 208, GetHeight());
  FInspector->SetParent(this);
  FInspector->SetAlign(alClient);
  FInspector->GetDesigner()->SetForm(Root);
  // Named, so that the state dump and tests find them.
  FInspector->Editor()->SetName("InspectorEditor");
  FInspector->GetPickList()->SetName("InspectorPickList");
}

void TExampleInspector::FillTargets() {
  FTargets.clear();
  if (!FRoot) return;
  FTargets.push_back(FRoot);
  for (int I = 0; I < FRoot->ComponentCount(); ++I) {
    TComponent* C = FRoot->Components(I);
    if (C != this && dynamic_cast<TControl*>(C) && !C->GetName().empty()) FTargets.push_back(C);
  }
  TStrings* Items = FTarget->GetItems();
  Items->BeginUpdate();
  Items->Clear();
  for (TComponent* C : FTargets) Items->Add(C->GetName());
  Items->EndUpdate();
}

void TExampleInspector::Choose(const std::string& Name) {
  FTarget->SetItemIndex(FTarget->GetItems()->IndexOf(Name));
  TargetChosen(FTarget);
}

void TExampleInspector::TargetChosen(TObject*) {
  const int I = FTarget->GetItemIndex();
  if (I < 0 || I >= static_cast<int>(FTargets.size())) return;
  FInspector->Select(FTargets[static_cast<std::size_t>(I)]);
}

} // namespace designer
