/*
 * Turns the published properties of one or more selected objects into text and back. SetValue
 * parses and checks the text, then a typed setter writes the result to every object through
 * ApplyEach, which restores the old values when one object refuses. The designer hears of a change
 * only after all writes went through. Set and object properties also hand out sub-editors, over
 * the same objects or over the objects the property refers to. The designer may be null: method
 * and component properties can then be cleared but not given a name.
 */
#include "platform/design/PropEdits.h"

#include "platform/core/Component.h"
#include "platform/core/FloatText.h"
#include "platform/core/Format.h"
#include "platform/core/SysConst.h"
#include "platform/core/SysUtils.h"
#include "platform/design/ApplyAll.h"
#include "platform/design/DesignConst.h"

namespace platform {
namespace {

// Sets object i to New(i) for every object, all or nothing (ApplyAll.h).
template <class V, class G, class S, class N>
void ApplyEach(const std::vector<TInstProp>& List, G Get, S Set, N New) {
  // All old values are read before the first write, so an exception from Get leaves every object
  // untouched. With three objects and a refusal at index 1, objects 0 and 1 get Old[0] and Old[1]
  // back, and object 2 is never written.
  std::vector<V> Old;
  Old.reserve(List.size());
  for (const TInstProp& Entry : List) Old.push_back(Get(Entry));
  // New runs inside the guarded step, just before the write of its object, so an exception from it
  // also starts the undo.
  ApplyAllOrUndo(
      List.size(), [&](std::size_t I) { Set(List[I], New(I)); }, [&](std::size_t I) { Set(List[I], Old[I]); });
}

[[noreturn]] void InvalidValue() { throw EPropertyError(SInvalidPropertyValue.Load()); }

} // namespace

// --- TPropertyEditor --------------------------------------------------------

TPropertyEditor::TPropertyEditor(TFormDesigner* Designer, std::vector<TInstProp> PropList)
    : FDesigner(Designer), FPropList(std::move(PropList)) {
  // These checks let the other methods use index 0 and dereference both pointers of an entry
  // without testing them again.
  if (FPropList.empty()) throw EPropertyError("A property editor needs at least one object");
  for (const TInstProp& Entry : FPropList)
    if (!Entry.Instance || !Entry.PropInfo) throw EPropertyError("A property editor needs an object and a property");
}

TPropertyEditor::~TPropertyEditor() = default;

// Compares no values: one object is always alike, and several count as different until a subclass
// overrides this with a real comparison.
bool TPropertyEditor::AllEqual() const { return PropCount() == 1; }

TPropertyAttributes TPropertyEditor::GetAttributes() const { return {paMultiSelect, paRevertable}; }

std::string TPropertyEditor::GetName() const { return GetPropInfo()->Name(); }

void TPropertyEditor::GetProperties(const TGetPropEditProc&) const {}

std::string TPropertyEditor::GetValue() const { return "(unknown)"; }

void TPropertyEditor::GetValues(const TGetStrProc&) const {}

void TPropertyEditor::SetValue(const std::string&) {}

void TPropertyEditor::Revert() {
  // Each object goes to the designer with the PropInfo of its own entry. Without a designer
  // nothing happens.
  if (!FDesigner) return;
  for (const TInstProp& Entry : FPropList) FDesigner->Revert(Entry.Instance, Entry.PropInfo);
}

TPersistent* TPropertyEditor::GetComponent(int Index) const {
  // Both ends are tested before the cast, since a negative index would turn into a huge size_t.
  if (Index < 0 || Index >= PropCount()) throw EListError("List index out of bounds (" + std::to_string(Index) + ")");
  return FPropList[static_cast<std::size_t>(Index)].Instance;
}

const TPropInfo* TPropertyEditor::GetPropInfoAt(int Index) const {
  if (Index < 0 || Index >= PropCount()) throw EListError("List index out of bounds (" + std::to_string(Index) + ")");
  return FPropList[static_cast<std::size_t>(Index)].PropInfo;
}

void TPropertyEditor::Modified() {
  if (FDesigner) FDesigner->Modified();
}

std::int64_t TPropertyEditor::GetOrdValueAt(int Index) const {
  return GetOrdProp(GetComponent(Index), GetPropInfoAt(Index));
}

// Gives every object the same number. No range is checked here: an editor that needs a check calls
// CheckRange first.
void TPropertyEditor::SetOrdValue(std::int64_t Value) {
  ApplyEach<std::int64_t>(
      FPropList, [](const TInstProp& E) { return GetOrdProp(E.Instance, E.PropInfo); },
      [](const TInstProp& E, std::int64_t V) { SetOrdProp(E.Instance, E.PropInfo, V); },
      [&](std::size_t) { return Value; });
  // Reached only when every object took the value; an exception from ApplyEach skips the notice,
  // as the old values are back by then.
  Modified();
}

std::string TPropertyEditor::GetStrValueAt(int Index) const {
  return GetStrProp(GetComponent(Index), GetPropInfoAt(Index));
}

void TPropertyEditor::SetStrValue(const std::string& Value) {
  ApplyEach<std::string>(
      FPropList, [](const TInstProp& E) { return GetStrProp(E.Instance, E.PropInfo); },
      [](const TInstProp& E, const std::string& V) { SetStrProp(E.Instance, E.PropInfo, V); },
      [&](std::size_t) { return Value; });
  Modified();
}

double TPropertyEditor::GetFloatValueAt(int Index) const {
  return GetFloatProp(GetComponent(Index), GetPropInfoAt(Index));
}

void TPropertyEditor::SetFloatValue(double Value) {
  ApplyEach<double>(
      FPropList, [](const TInstProp& E) { return GetFloatProp(E.Instance, E.PropInfo); },
      [](const TInstProp& E, double V) { SetFloatProp(E.Instance, E.PropInfo, V); },
      [&](std::size_t) { return Value; });
  Modified();
}

TMethod TPropertyEditor::GetMethodValueAt(int Index) const {
  return GetMethodProp(GetComponent(Index), GetPropInfoAt(Index));
}

void TPropertyEditor::SetMethodValue(const TMethod& Value) {
  ApplyEach<TMethod>(
      FPropList, [](const TInstProp& E) { return GetMethodProp(E.Instance, E.PropInfo); },
      [](const TInstProp& E, const TMethod& V) { SetMethodProp(E.Instance, E.PropInfo, V); },
      [&](std::size_t) { return Value; });
  Modified();
}

TObject* TPropertyEditor::GetObjectValueAt(int Index) const {
  return GetObjectProp(GetComponent(Index), GetPropInfoAt(Index));
}

// Value may be null: TComponentProperty passes nullptr to clear the reference.
void TPropertyEditor::SetObjectValue(TObject* Value) {
  ApplyEach<TObject*>(
      FPropList, [](const TInstProp& E) { return GetObjectProp(E.Instance, E.PropInfo); },
      [](const TInstProp& E, TObject* V) { SetObjectProp(E.Instance, E.PropInfo, V); },
      [&](std::size_t) { return Value; });
  Modified();
}

// --- Ordinals ---------------------------------------------------------------

bool TOrdinalProperty::AllEqual() const {
  return AllAlike([this](int I) { return GetOrdValueAt(I); });
}

void TOrdinalProperty::CheckRange(std::int64_t Value) const {
  const TTypeInfo& Type = *GetPropType();
  // Both bounds are allowed: with a range of 0 to 255, 255 passes and 256 raises an error that
  // names 0 and 255.
  if (Value < Type.MinValue || Value > Type.MaxValue)
    throw EPropertyError(Format(SOutOfRange.Load(), {Type.MinValue, Type.MaxValue}));
}

TPropertyAttributes TIntegerProperty::GetAttributes() const { return {paMultiSelect, paRevertable}; }

std::string TIntegerProperty::GetValue() const { return IntToStr(GetOrdValue()); }

void TIntegerProperty::SetValue(const std::string& Value) {
  const std::int64_t Number = StrToInt64(Trim(Value));
  // The check sees the full 64-bit number before anything is written, so a number too large for
  // the property is refused and not cut down to fit.
  CheckRange(Number);
  SetOrdValue(Number);
}

TPropertyAttributes TCharProperty::GetAttributes() const { return {paMultiSelect, paRevertable}; }

std::string TCharProperty::GetValue() const {
  const std::int64_t Code = GetOrdValue();
  // Codes 33 to 126 show as the character itself. A space shows as "#32" and code 200 as "#200",
  // forms that SetValue reads back.
  if (Code > 32 && Code < 127) return std::string(1, static_cast<char>(Code));
  return "#" + IntToStr(Code);
}

void TCharProperty::SetValue(const std::string& Value) {
  std::int64_t Code = 0;
  // The length decides first, so a lone "#" is the character with code 35, while "#65" gives 65,
  // the letter A. The text is not trimmed, which lets a single space stand for code 32. The cast
  // to unsigned char keeps bytes above 127 from turning negative. Empty text is refused.
  if (Value.size() == 1)
    Code = static_cast<unsigned char>(Value[0]);
  else if (Value.size() > 1 && Value[0] == '#') {
    if (!TryStrToInt64(std::string_view(Value).substr(1), Code)) InvalidValue();
  } else
    InvalidValue();
  CheckRange(Code);
  SetOrdValue(Code);
}

TPropertyAttributes TEnumProperty::GetAttributes() const {
  return {paMultiSelect, paValueList, paSortList, paRevertable};
}

std::string TEnumProperty::GetValue() const { return GetEnumName(*GetPropType(), GetOrdValue()); }

void TEnumProperty::GetValues(const TGetStrProc& Proc) const {
  const TTypeInfo& Type = *GetPropType();
  for (std::int64_t I = Type.MinValue; I <= Type.MaxValue; ++I) Proc(GetEnumName(Type, I));
}

void TEnumProperty::SetValue(const std::string& Value) {
  const int Ordinal = GetEnumValue(*GetPropType(), Trim(Value));
  // A negative ordinal means that the type has no such name; testing it here reports an invalid
  // value and not a range error.
  if (Ordinal < 0) InvalidValue();
  CheckRange(Ordinal);
  SetOrdValue(Ordinal);
}

// --- Sets -------------------------------------------------------------------

TPropertyAttributes TSetProperty::GetAttributes() const {
  return {paMultiSelect, paSubProperties, paReadOnly, paRevertable};
}

// Makes one sub-editor per element, all over this editor's own objects. An element type running
// from 0 to 2 gives three editors, for bits 0, 1 and 2; a set type without an element type gives
// none.
void TSetProperty::GetProperties(const TGetPropEditProc& Proc) const {
  const TTypeInfo* Element = GetPropType()->CompType;
  if (!Element) return;
  for (std::int64_t I = Element->MinValue; I <= Element->MaxValue; ++I)
    Proc(std::make_unique<TSetElementProperty>(Designer(), PropList(), static_cast<int>(I)));
}

std::string TSetProperty::GetValue() const { return SetToString(*GetPropType(), GetOrdValue(), true); }

// Writes the whole set as one ordinal, so every object ends up with the same elements.
// TSetElementProperty is the way to change one element and keep the rest.
void TSetProperty::SetValue(const std::string& Value) { SetOrdValue(StringToSet(*GetPropType(), Value)); }

TSetElementProperty::TSetElementProperty(TFormDesigner* Designer, std::vector<TInstProp> PropList, int Element)
    : TPropertyEditor(Designer, std::move(PropList)), FElement(Element) {
  // The element number is used as a shift count on a 64-bit value, which limits it to 0 to 63.
  if (Element < 0 || Element > 63) throw EPropertyError(SInvalidPropertyValue.Load());
}

// Moves the element's bit down to bit 0 and masks off the others: for the value 10 (binary 1010),
// element 1 is in the set and element 2 is not.
bool TSetElementProperty::HasElement(int Index) const { return ((GetOrdValueAt(Index) >> FElement) & 1) != 0; }

// Looks at this one bit, so objects whose sets differ in other elements still count as alike.
bool TSetElementProperty::AllEqual() const {
  return AllAlike([this](int I) { return HasElement(I); });
}

TPropertyAttributes TSetElementProperty::GetAttributes() const { return {paMultiSelect, paValueList, paSortList}; }

std::string TSetElementProperty::GetName() const {
  const TTypeInfo* Element = GetPropType()->CompType;
  // An element type supplies the name to show; without one the bit number stands in for it.
  return Element ? GetEnumName(*Element, FElement) : IntToStr(FElement);
}

std::string TSetElementProperty::GetValue() const { return HasElement(0) ? "True" : "False"; }

void TSetElementProperty::GetValues(const TGetStrProc& Proc) const {
  Proc("False");
  Proc("True");
}

void TSetElementProperty::SetValue(const std::string& Value) {
  bool Include = false;
  // Letter case and surrounding blanks do not matter. Other text, empty text included, is refused
  // before an object is touched.
  if (SameText(Trim(Value), "True"))
    Include = true;
  else if (!SameText(Trim(Value), "False"))
    InvalidValue();
  // Shifts a 64-bit one, because a plain int would be too narrow for the higher elements. Element
  // 3 gives 8.
  const std::int64_t Bit = std::int64_t(1) << FElement;
  // Each object keeps its other elements: only this one changes.
  ApplyEach<std::int64_t>(
      PropList(), [](const TInstProp& E) { return GetOrdProp(E.Instance, E.PropInfo); },
      [](const TInstProp& E, std::int64_t V) { SetOrdProp(E.Instance, E.PropInfo, V); },
      [&](std::size_t I) {
        // Read from the object about to be written, not from the first one. For element 1 the bit
        // is 2: including it turns 5 into 7, and excluding it turns 7 back into 5.
        const std::int64_t Old = GetOrdValueAt(static_cast<int>(I));
        return Include ? (Old | Bit) : (Old & ~Bit);
      });
  Modified();
}

// --- Floats and strings -----------------------------------------------------

bool TFloatProperty::AllEqual() const {
  return AllAlike([this](int I) { return GetFloatValueAt(I); });
}

TPropertyAttributes TFloatProperty::GetAttributes() const { return {paMultiSelect, paRevertable}; }

std::string TFloatProperty::GetValue() const {
  const double Value = GetFloatValue();
  // A single holds about seven significant digits. Widened to a double, it shows rounding noise
  // beyond them: 0.1 becomes 0.10000000149.
  if (GetPropType()->FloatType == ftSingle) return GeneralText(Value, 7);
  return FloatToStr(Value);
}

void TFloatProperty::SetValue(const std::string& Value) { SetFloatValue(StrToFloat(Trim(Value))); }

bool TStringProperty::AllEqual() const {
  return AllAlike([this](int I) { return GetStrValueAt(I); });
}

TPropertyAttributes TStringProperty::GetAttributes() const { return {paMultiSelect, paRevertable}; }

std::string TStringProperty::GetValue() const { return GetStrValue(); }

// Stored as typed, without the Trim the number editors use, since blanks at either end are part of
// a string's value.
void TStringProperty::SetValue(const std::string& Value) { SetStrValue(Value); }

// --- Objects ----------------------------------------------------------------

TPropertyAttributes TClassProperty::GetAttributes() const { return {paMultiSelect, paSubProperties, paReadOnly}; }

// Collects the objects that the property refers to, in selection order, and lets
// GetComponentProperties make the editors for them. The sub-editors therefore change those
// objects, not the ones that hold the property.
void TClassProperty::GetProperties(const TGetPropEditProc& Proc) const {
  TComponentList Objects;
  for (int I = 0; I < PropCount(); ++I) {
    // The cast gives null for an unset reference and also for an object that is not a TPersistent.
    // One of either kind is enough to offer no sub-properties.
    auto* Object = dynamic_cast<TPersistent*>(GetObjectValueAt(I));
    // Parts of some objects only: nothing to edit in common.
    if (!Object) return;
    Objects.Add(Object);
  }
  GetComponentProperties(Objects, tkProperties, Designer(), Proc);
}

std::string TClassProperty::GetValue() const { return "(" + GetPropType()->Name + ")"; }

bool TMethodProperty::AllEqual() const {
  const TMethod First = GetMethodValue();
  for (int I = 1; I < PropCount(); ++I) {
    const TMethod Other = GetMethodValueAt(I);
    // Target object, code and Assigned flag must all match, so the same method called on two
    // different objects counts as different.
    if (Other.Data != First.Data || Other.Code != First.Code || Other.Assigned != First.Assigned) return false;
  }
  return true;
}

TPropertyAttributes TMethodProperty::GetAttributes() const {
  return {paMultiSelect, paValueList, paSortList, paRevertable};
}

std::string TMethodProperty::GetValue() const {
  const TMethod Method = GetMethodValue();
  if (Designer()) return Designer()->GetMethodName(Method);
  // Without a designer the name comes from the method's own code entry. No code gives empty text,
  // which Edit takes to mean that there is no handler yet.
  return Method.Code ? Method.Code->Name() : std::string();
}

void TMethodProperty::GetValues(const TGetStrProc& Proc) const {
  if (Designer()) Designer()->GetMethods(*GetPropType(), Proc);
}

void TMethodProperty::SetValue(const std::string& Value) {
  const std::string NewName = Trim(Value);
  // Handled before the designer is asked for, so a handler can be removed even when there is no
  // designer.
  if (NewName.empty()) {
    SetMethodValue(TMethod{});
    return;
  }
  if (!Designer()) throw EPropertyError(Format(SNoDesigner.Load(), {GetName()}));
  if (!IsValidIdent(NewName)) InvalidValue();
  const std::string CurName = GetValue();
  // Typing a new name over the handler every object calls renames it, as
  // long as the new name is free (or differs only in letter case).
  if (!CurName.empty() && AllEqual() && (SameText(CurName, NewName) || !Designer()->MethodExists(NewName))) {
    // The handler every object calls already has exactly this name, so there is nothing to write
    // or report. A change of letter case alone goes on to the rename.
    if (CurName == NewName) return;
    Designer()->RenameMethod(CurName, NewName);
  }
  // Reached after a rename as well as without one. Typing SaveClick over a shared Button1Click
  // renames that handler if SaveClick is free; if it is taken, the objects switch to the existing
  // SaveClick and Button1Click keeps its name.
  SetMethodValue(Designer()->CreateMethod(NewName, *GetPropType()));
}

void TMethodProperty::Edit() {
  if (!Designer()) throw EPropertyError(Format(SNoDesigner.Load(), {GetName()}));
  std::string Name = GetValue();
  if (Name.empty()) {
    // The usual handler name: the component's name and the event's without "On".
    auto* Component = dynamic_cast<TComponent*>(GetComponent(0));
    std::string Base = Component ? Component->GetName() : std::string();
    // Handlers of the root start with "Form" whatever its name is: OnCreate of the root gives
    // FormCreate, while OnClick of Button1 gives Button1Click.
    if (Component && Component == Designer()->GetRoot()) Base = "Form";
    std::string Event = GetName();
    // The length test keeps an event named just "On" whole, as cutting it would leave nothing.
    if (Event.size() > 2 && SameText(Event.substr(0, 2), "On")) Event = Event.substr(2);
    Name = Base + Event;
    // Going through SetValue checks the composed name as an identifier and gives the handler to
    // every selected object before the designer shows it.
    SetValue(Name);
  }
  Designer()->ShowMethod(Name);
}

bool TComponentProperty::AllEqual() const {
  // Compares the references, not the names, so two components that share a name still count as
  // different.
  return AllAlike([this](int I) { return GetObjectValueAt(I); });
}

TPropertyAttributes TComponentProperty::GetAttributes() const {
  return {paMultiSelect, paValueList, paSortList, paRevertable};
}

std::string TComponentProperty::GetValue() const {
  auto* Component = dynamic_cast<TComponent*>(GetObjectValue());
  if (!Component) return {};
  return Designer() ? Designer()->GetComponentName(Component) : Component->GetName();
}

void TComponentProperty::GetValues(const TGetStrProc& Proc) const {
  if (Designer()) Designer()->GetComponentNames(*GetPropType(), Proc);
}

void TComponentProperty::SetValue(const std::string& Value) {
  const std::string Name = Trim(Value);
  // Empty text clears the reference on every object and needs no designer.
  if (Name.empty()) {
    SetObjectValue(nullptr);
    return;
  }
  if (!Designer()) throw EPropertyError(Format(SNoDesigner.Load(), {GetName()}));
  TComponent* Component = Designer()->GetComponent(Name);
  const TClassInfo* Class = GetPropType()->ClassData;
  // Refuses a name that finds nothing, a property type without class data and a component of the
  // wrong class. The null tests come first because InheritsFrom needs both pointers.
  if (!Component || !Class || !Component->InheritsFrom(*Class)) InvalidValue();
  SetObjectValue(Component);
}

} // namespace platform
