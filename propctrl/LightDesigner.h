#pragma once
// TLightDesigner: the designer a running program has in place of the
// IDE's. It holds the selection (replaced as a whole, never edited in
// place) and tells one listener after every SelectComponent and
// SetSelections, looks components up by name among those the root owns,
// offers no event handlers and ignores change reports. Every other
// operation of the designer interface raises EAbstractError.
//
// The root is the designer's form reference (SetForm); nothing here sets
// it. A host that wants component-reference properties to offer choices
// assigns it.

#include "platform/core/Delegate.h"
#include "platform/design/DesignIntf.h"

#include <memory>
#include <string>

namespace PropCtrl {

class TLightDesigner : public platform::TFormDesigner {
public:
  static const platform::TClassInfo& ClassInfo();
  const platform::TClassInfo& ClassType() const override { return ClassInfo(); }

  TLightDesigner() = default;
  ~TLightDesigner() override;

  bool IsDesignMsg(platform::TControl* Sender, platform::TMessage& Message) override;
  void Modified() override;
  std::string GetMethodName(const platform::TMethod& Method) override;
  void GetMethods(const platform::TTypeInfo& TypeData, const platform::TGetStrProc& Proc) override;
  void GetSelections(platform::TComponentList& List) override;
  void SelectComponent(platform::TPersistent* Instance) override;
  void SetSelections(const platform::TComponentList& List) override;
  void GetComponentNames(const platform::TTypeInfo& TypeData, const platform::TGetStrProc& Proc) override;
  platform::TComponent* GetComponent(const std::string& Name) override;
  std::string GetComponentName(platform::TComponent* Component) override;
  platform::TComponent* GetRoot() override { return GetForm(); }

  // Called with the designer after every change of the selection.
  const platform::TNotifyEvent& GetOnSelectionChanged() const { return FOnSelectionChanged; }
  void SetOnSelectionChanged(const platform::TNotifyEvent& Value) { FOnSelectionChanged = Value; }

  // Whether a selection list exists (a read of an empty one leaves one).
  bool HasSelectionList() const { return FSelection != nullptr; }

private:
  void Notify();

  std::unique_ptr<platform::TComponentList> FSelection;
  platform::TNotifyEvent FOnSelectionChanged;
};

} // namespace PropCtrl
