// The registrations of property editors and palette pages, by unit, and
// GetComponentProperties, which matches the selection's properties with
// them.
#include "platform/core/Component.h"
#include "platform/core/Exceptions.h"
#include "platform/core/SysUtils.h"
#include "platform/design/Palette.h"
#include "platform/design/PropEdits.h"

#include <algorithm>

namespace platform {
namespace {

using TEditorRegistration = TPropertyEditorRegistration;

// A class shown on two pages has two entries. Class is not owned and is never null, because
// RegisterComponents refuses null classes before it adds anything.
struct TPaletteEntry {
  std::string Page;
  const TClassInfo* Class;
  std::string Unit;
};

// Editors and Palette keep the order of registration, and readers depend on it: GetEditorClass
// lets the later of two equal registrations win, and GetPalettePages lists pages in order of first
// use. Units is a stack, so registrations of one unit may be nested inside those of another.
struct TRegistry {
  std::vector<TEditorRegistration> Editors;
  std::vector<TPaletteEntry> Palette;
  std::vector<std::string> Units; // the current unit is the last
};

// The instance is built on the first call, so a registration made while other static objects are
// being initialised still finds it ready.
TRegistry& Registry() {
  static TRegistry Instance;
  return Instance;
}

// Returns a copy, which each registration stores, so the name remains after EndUnitRegistration
// has popped the unit.
std::string CurrentUnit() {
  const TRegistry& R = Registry();
  return R.Units.empty() ? std::string() : R.Units.back();
}

// The test of ClassData lets TypeMatches and Better dereference it without a check of their own.
bool IsClassType(const TTypeInfo& Type) { return Type.Kind == tkClass && Type.ClassData; }

// Whether a registration for type Registered covers a property of type Prop.
bool TypeMatches(const TTypeInfo& Registered, const TTypeInfo& Prop) {
  // Types are the same when their addresses are. For classes the match runs one way: a
  // registration for an ancestor covers a property of a descendant class, not the reverse.
  if (&Registered == &Prop) return true;
  return IsClassType(Registered) && IsClassType(Prop) && Prop.ClassData->InheritsFrom(*Registered.ClassData);
}

// All three conditions must hold. A null ComponentClass and an empty PropertyName match anything,
// while the property type is always compared.
bool Matches(const TEditorRegistration& R, const TPropInfo& PropInfo, const TObject& Instance) {
  return TypeMatches(*R.PropertyType, PropInfo.PropType()) &&
         (!R.ComponentClass || Instance.InheritsFrom(*R.ComponentClass)) &&
         (R.PropertyName.empty() || SameText(R.PropertyName, PropInfo.Name()));
}

// Whether P is a more specific match than C for a property of type Prop.
bool Better(const TEditorRegistration& P, const TEditorRegistration& C, const TTypeInfo& Prop) {
  // The tests run in order of weight, and the first difference decides. A registration with a name
  // but no component class therefore beats an unnamed one made for the object's exact class.
  if (C.PropertyName.empty() != P.PropertyName.empty()) return !P.PropertyName.empty();
  // This stands before the type test, so a registration for a component class with an ancestor
  // property type beats one for any class with the exact type.
  if ((C.ComponentClass == nullptr) != (P.ComponentClass == nullptr)) return P.ComponentClass != nullptr;
  if ((C.PropertyType == &Prop) != (P.PropertyType == &Prop)) return P.PropertyType == &Prop;
  if (P.PropertyType != C.PropertyType && IsClassType(*P.PropertyType) && IsClassType(*C.PropertyType) &&
      P.PropertyType->ClassData->InheritsFrom(*C.PropertyType->ClassData))
    return true;
  return P.ComponentClass && C.ComponentClass && P.ComponentClass != C.ComponentClass &&
         P.ComponentClass->InheritsFrom(*C.ComponentClass);
}

// Every path returns an editor class, so GetEditorClass never yields null and its callers can call
// the result directly. Instance matters only for string properties: a Name on an object that is
// not a component gets the plain string editor.
TPropertyEditorClass DefaultEditor(const TPropInfo& PropInfo, const TObject& Instance) {
  const TTypeInfo& Type = PropInfo.PropType();
  switch (Type.Kind) {
  case tkInteger:
    return Type.Idents.empty() ? EditorClassOf<TIntegerProperty>() : EditorClassOf<TIdentIntegerProperty>();
  case tkChar:
  case tkWChar: return EditorClassOf<TCharProperty>();
  case tkEnumeration: return EditorClassOf<TEnumProperty>();
  case tkFloat: return EditorClassOf<TFloatProperty>();
  case tkString:
  case tkLString:
  case tkWString:
    // Names are unique within the owner: never one text for several.
    if (SameText(PropInfo.Name(), "Name") && Instance.InheritsFrom(TComponent::ClassInfo()))
      return EditorClassOf<TComponentNameProperty>();
    return EditorClassOf<TStringProperty>();
  case tkSet: return EditorClassOf<TSetProperty>();
  case tkClass:
    // A component is referred to, not contained: it is chosen by name.
    if (Type.ClassData && Type.ClassData->InheritsFrom(TComponent::ClassInfo()))
      return EditorClassOf<TComponentProperty>();
    return EditorClassOf<TClassProperty>();
  case tkMethod: return EditorClassOf<TMethodProperty>();
  // Kinds without an editor of their own get the base class, not null.
  default: return EditorClassOf<TPropertyEditor>();
  }
}

} // namespace

void RegisterPropertyEditor(const TTypeInfo& PropertyType, const TClassInfo* ComponentClass,
                            std::string_view PropertyName, TPropertyEditorClass Editor) {
  // Refused here because GetComponentProperties calls the chosen function without testing it.
  if (!Editor) throw EPropertyError("RegisterPropertyEditor needs an editor class");
  // Only the addresses of the type and class are kept, so both must outlive the registration; the
  // name is copied. Duplicates are not filtered: the later one hides the earlier, which takes
  // effect again once the later one's unit is unregistered.
  Registry().Editors.push_back({&PropertyType, ComponentClass, std::string(PropertyName), Editor, CurrentUnit()});
}

void BeginUnitRegistration(std::string_view Unit) { Registry().Units.emplace_back(Unit); }

void EndUnitRegistration() {
  TRegistry& R = Registry();
  // A surplus call is ignored, since pop_back on an empty vector is undefined.
  if (!R.Units.empty()) R.Units.pop_back();
}

void UnregisterUnit(std::string_view Unit) {
  TRegistry& R = Registry();
  // Unit names are compared exactly, letter case included, unlike property and page names. The
  // name "" removes what was registered outside any unit. The stack of current units is left
  // alone.
  std::erase_if(R.Editors, [&](const TEditorRegistration& E) { return E.Unit == Unit; });
  std::erase_if(R.Palette, [&](const TPaletteEntry& E) { return E.Unit == Unit; });
}

std::vector<TPropertyEditorRegistration> GetPropertyEditorRegistrations() { return Registry().Editors; }

TPropertyEditorClass GetEditorClass(const TPropInfo& PropInfo, const TObject& Instance) {
  const TTypeInfo& Type = PropInfo.PropType();
  // Points into the registry's vector, so it holds only as long as nothing is registered or
  // removed; it is used up before this function returns.
  const TEditorRegistration* Best = nullptr;
  const std::vector<TEditorRegistration>& Editors = Registry().Editors;
  // From the latest on, so that among equally specific ones the later stays.
  for (auto It = Editors.rbegin(); It != Editors.rend(); ++It)
    if (Matches(*It, PropInfo, Instance) && (!Best || Better(*It, *Best, Type))) Best = &*It;
  return Best ? Best->Editor : DefaultEditor(PropInfo, Instance);
}

void GetComponentProperties(const TComponentList& Components, TTypeKinds Filter, TFormDesigner* Designer,
                            const TGetPropEditProc& Proc) {
  std::vector<TPersistent*> Objects;
  for (int I = 0; I < Components.Count(); ++I)
    if (TPersistent* Object = Components[I]) Objects.push_back(Object);
  if (Objects.empty()) return;

  // The first object leads: a property that only later objects publish is never considered.
  for (const TPropInfo* Prop : GetPropList(Objects.front(), Filter)) {
    const TPropertyEditorClass Editor = GetEditorClass(*Prop, *Objects.front());
    std::vector<TInstProp> List{{Objects.front(), Prop}};
    bool Common = true;
    for (std::size_t I = 1; I < Objects.size() && Common; ++I) {
      // Each object's own TPropInfo is kept beside it, since classes may publish the same name
      // through different entries.
      const TPropInfo* Other = GetPropInfo(Objects[I], Prop->Name());
      // The editor class is looked up again per object, because a registration may cover one
      // object's class and not another's. If only the first object has a special Caption editor,
      // Caption is left out for the selection.
      Common = Other && &Other->PropType() == &Prop->PropType() && GetEditorClass(*Other, *Objects[I]) == Editor;
      if (Common) List.push_back({Objects[I], Other});
    }
    if (!Common) continue;
    TPropertyEditorPtr Created = Editor(Designer, std::move(List));
    // Must precede the checks below, so that an editor can settle its attributes and availability
    // in Initialize.
    Created->Initialize();
    // Skipping destroys the editor through its unique_ptr. With two components selected, Name
    // disappears here, because TComponentNameProperty returns no attributes.
    if (Objects.size() > 1 && !Created->GetAttributes().Contains(paMultiSelect)) continue;
    if (!Created->ValueAvailable()) continue;
    Proc(std::move(Created));
  }
}

// --- The palette ------------------------------------------------------------

void RegisterComponents(std::string_view Page, std::span<const TClassInfo* const> Classes) {
  if (Page.empty()) throw EComponentError("A palette page needs a name");
  // The whole list is checked before the first entry is added, so a null class leaves the palette
  // unchanged.
  for (const TClassInfo* Class : Classes)
    if (!Class) throw EComponentError("Cannot put a null class on palette page " + std::string(Page));
  TRegistry& R = Registry();
  for (const TClassInfo* Class : Classes) {
    // Page names are compared without letter case. A repeated class adds nothing, and the entry
    // stays with the unit that registered it first.
    const bool Present = std::any_of(R.Palette.begin(), R.Palette.end(), [&](const TPaletteEntry& E) {
      return E.Class == Class && SameText(E.Page, Page);
    });
    if (!Present) R.Palette.push_back({std::string(Page), Class, CurrentUnit()});
  }
}

void RegisterComponents(std::string_view Page, std::initializer_list<const TClassInfo*> Classes) {
  RegisterComponents(Page, std::span<const TClassInfo* const>(Classes.begin(), Classes.size()));
}

std::vector<std::string> GetPalettePages() {
  // A page exists only through its entries, so it vanishes with its last class. Its spelling is
  // that of its earliest remaining entry: after "Standard" and then "STANDARD", only "Standard" is
  // listed.
  std::vector<std::string> Pages;
  for (const TPaletteEntry& E : Registry().Palette)
    if (std::none_of(Pages.begin(), Pages.end(), [&](const std::string& P) { return SameText(P, E.Page); }))
      Pages.push_back(E.Page);
  return Pages;
}

std::vector<const TClassInfo*> GetPaletteClasses(std::string_view Page) {
  std::vector<const TClassInfo*> Classes;
  for (const TPaletteEntry& E : Registry().Palette)
    if (SameText(E.Page, Page)) Classes.push_back(E.Class);
  return Classes;
}

} // namespace platform
