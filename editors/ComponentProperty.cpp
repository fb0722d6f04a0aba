/*
 * Turns the object pointer behind a property into a component name and back. Referenced yields
 * null for an empty property or an object that is no component, and reading, selecting and
 * sub-property listing then do nothing. Listing names and setting a non-empty one go through
 * RequireDesigner, which throws when there is no designer.
 */
#include "editors/ComponentProperty.h"

#include "platform/core/Component.h"
#include "platform/core/Format.h"
#include "platform/design/DesignConst.h"

namespace Sed {

using namespace platform;

TComponent* TComponentProperty::Referenced() const { return dynamic_cast<TComponent*>(GetObjectValue()); }

TFormDesigner& TComponentProperty::RequireDesigner() const {
  if (!Designer()) throw EPropertyError(Format(SNoDesigner.Load(), {GetName()}));
  return *Designer();
}

TPropertyAttributes TComponentProperty::GetAttributes() const { return {paValueList, paSubProperties, paDialog}; }

std::string TComponentProperty::GetValue() const {
  TComponent* Component = Referenced();
  if (!Component) return {};
  // Without a designer the component's own name is shown, so reading still works where GetValues
  // would throw.
  return Designer() ? Designer()->GetComponentName(Component) : Component->GetName();
}

void TComponentProperty::GetValues(const TGetStrProc& Proc) const {
  RequireDesigner().GetComponentNames(*GetPropType(), Proc);
}

void TComponentProperty::SetValue(const std::string& Value) {
  if (Value.empty()) {
    SetObjectValue(nullptr);
    return;
  }
  TComponent* Component = RequireDesigner().GetComponent(Value);
  const TClassInfo* Class = GetPropType()->ClassData;
  // Class is tested before it is dereferenced, as a type may carry no class data.
  if (!Component || !Class || !Component->InheritsFrom(*Class)) throw EPropertyError(SInvalidPropertyValue.Load());
  SetObjectValue(Component);
}

void TComponentProperty::Edit() {
  // An empty reference returns before RequireDesigner, so it does not throw even without a
  // designer.
  if (TComponent* Component = Referenced()) RequireDesigner().SelectComponent(Component);
}

void TComponentProperty::GetProperties(const TGetPropEditProc& Proc) const {
  TComponent* Component = Referenced();
  if (!Component) return;
  TComponentList Components;
  Components.Add(Component);
  try {
    GetComponentProperties(Components, tkProperties, Designer(), Proc);
  } catch (const std::exception&) {
    // A sub-property that cannot be listed leaves the reference with the
    // ones listed before it, rather than failing the whole inspector row.
  }
}

} // namespace Sed
