#pragma once
// Property editors: the editor of one published property over a list of
// objects (the selection), the standard editors of each type kind and of
// the common graphic types, their registration, and
// GetComponentProperties, which hands out one editor per property that
// all selected objects publish.
//
// An editor shows the value of its first object and applies a text to all
// of them. A text it cannot take raises EPropertyError or EConvertError
// before anything changes; a setter that fails part way through puts the
// objects already set back to their old values, so a failed SetValue
// changes nothing. Every successful change is reported to the designer
// (Modified).
//
// Editors are created by the framework and owned by whoever receives them
// (std::unique_ptr). An editor refers to its objects and its designer
// without owning them: release it before them. They see exactly the published properties
// (Published.h) and reach them by name (PropAccess.h).

#include "platform/core/PropAccess.h"
#include "platform/core/Set.h"
#include "platform/design/DesignIntf.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum TPropertyAttribute : std::uint8_t {
  paValueList,     // GetValues lists the values the property may take
  paSubProperties, // GetProperties gives editors of the parts
  paDialog,        // Edit runs a dialog
  paMultiSelect,   // offered when several objects are selected
  paAutoUpdate,    // each change of the text is applied at once
  paSortList,      // the value list is shown sorted
  paReadOnly,      // the text cannot be typed
  paRevertable,    // Revert may set it back to the ancestor's value
};
using TPropertyAttributes = TSet<TPropertyAttribute, 8>;

class TPropertyEditor;
using TPropertyEditorPtr = std::unique_ptr<TPropertyEditor>;
// Receives an editor; ownership passes with it.
using TGetPropEditProc = std::function<void(TPropertyEditorPtr)>;

// One object an editor works on, with the property as that object's class
// publishes it.
struct TInstProp {
  TPersistent* Instance = nullptr;
  const TPropInfo* PropInfo = nullptr;
};

class TPropertyEditor {
public:
  TPropertyEditor(TFormDesigner* Designer, std::vector<TInstProp> PropList);
  TPropertyEditor(const TPropertyEditor&) = delete;
  TPropertyEditor& operator=(const TPropertyEditor&) = delete;
  virtual ~TPropertyEditor();

  // The property became the one being edited.
  virtual void Activate() {}
  // Called once after creation, before the editor is handed out.
  virtual void Initialize() {}
  // Whether every object holds the same value as the first.
  virtual bool AllEqual() const;
  virtual void Edit() {}
  virtual TPropertyAttributes GetAttributes() const;
  // The longest text the value may be typed as.
  virtual int GetEditLimit() const { return 255; }
  virtual std::string GetName() const;
  virtual void GetProperties(const TGetPropEditProc& Proc) const;
  virtual std::string GetValue() const;
  virtual void GetValues(const TGetStrProc& Proc) const;
  virtual void SetValue(const std::string& Value);
  // Sets the property of every object back to its ancestor's value.
  virtual void Revert();
  // Whether the value can be read now (the base: always).
  virtual bool ValueAvailable() const { return true; }

  std::string Value() const { return GetValue(); }
  TFormDesigner* Designer() const { return FDesigner; }
  int PropCount() const { return static_cast<int>(FPropList.size()); }
  TPersistent* GetComponent(int Index) const;
  const TPropInfo* GetPropInfo() const { return FPropList.front().PropInfo; }
  const TPropInfo* GetPropInfoAt(int Index) const;
  const TTypeInfo* GetPropType() const { return &GetPropInfo()->PropType(); }
  TTypeKind GetPropKind() const { return GetPropType()->Kind; }

  // Reports a change to the designer, when there is one.
  void Modified();

  // Typed access: Get* reads the first object (or object Index), Set*
  // writes every object, then reports the change.
  std::int64_t GetOrdValue() const { return GetOrdValueAt(0); }
  std::int64_t GetOrdValueAt(int Index) const;
  void SetOrdValue(std::int64_t Value);
  std::string GetStrValue() const { return GetStrValueAt(0); }
  std::string GetStrValueAt(int Index) const;
  void SetStrValue(const std::string& Value);
  double GetFloatValue() const { return GetFloatValueAt(0); }
  double GetFloatValueAt(int Index) const;
  void SetFloatValue(double Value);
  TMethod GetMethodValue() const { return GetMethodValueAt(0); }
  TMethod GetMethodValueAt(int Index) const;
  void SetMethodValue(const TMethod& Value);
  TObject* GetObjectValue() const { return GetObjectValueAt(0); }
  TObject* GetObjectValueAt(int Index) const;
  void SetObjectValue(TObject* Value);

protected:
  const std::vector<TInstProp>& PropList() const { return FPropList; }
  // Whether ValueAt(I) is the same for every object as for the first.
  template <class F>
  bool AllAlike(F ValueAt) const {
    const auto First = ValueAt(0);
    for (int I = 1; I < PropCount(); ++I)
      if (!(ValueAt(I) == First)) return false;
    return true;
  }

private:
  TFormDesigner* FDesigner;
  std::vector<TInstProp> FPropList;
};

// Creates an editor of one class; what RegisterPropertyEditor takes.
using TPropertyEditorClass = TPropertyEditorPtr (*)(TFormDesigner* Designer, std::vector<TInstProp> PropList);

template <class E>
TPropertyEditorPtr CreateEditorOf(TFormDesigner* Designer, std::vector<TInstProp> PropList) {
  return std::make_unique<E>(Designer, std::move(PropList));
}
template <class E>
constexpr TPropertyEditorClass EditorClassOf() {
  return &CreateEditorOf<E>;
}

// --- The standard editors of the type kinds --------------------------------

// Ordinals: equal when the numbers are.
class TOrdinalProperty : public TPropertyEditor {
public:
  using TPropertyEditor::TPropertyEditor;
  bool AllEqual() const override;
  int GetEditLimit() const override { return 63; }

protected:
  // EPropertyError when Value lies outside the property type's range.
  void CheckRange(std::int64_t Value) const;
};

// A number; the text is read as a decimal or $hex integer.
class TIntegerProperty : public TOrdinalProperty {
public:
  using TOrdinalProperty::TOrdinalProperty;
  TPropertyAttributes GetAttributes() const override;
  std::string GetValue() const override;
  void SetValue(const std::string& Value) override;
};

// A character: itself when printable, else "#" and its code.
class TCharProperty : public TOrdinalProperty {
public:
  using TOrdinalProperty::TOrdinalProperty;
  TPropertyAttributes GetAttributes() const override;
  std::string GetValue() const override;
  void SetValue(const std::string& Value) override;
};

// An enumeration by its value names (bool is one: False, True).
class TEnumProperty : public TOrdinalProperty {
public:
  using TOrdinalProperty::TOrdinalProperty;
  TPropertyAttributes GetAttributes() const override;
  std::string GetValue() const override;
  void GetValues(const TGetStrProc& Proc) const override;
  void SetValue(const std::string& Value) override;
};

// A set as "[a,b]", with one True/False sub-property per element.
class TSetProperty : public TOrdinalProperty {
public:
  using TOrdinalProperty::TOrdinalProperty;
  TPropertyAttributes GetAttributes() const override;
  void GetProperties(const TGetPropEditProc& Proc) const override;
  std::string GetValue() const override;
  void SetValue(const std::string& Value) override;
};

// One element of a set: whether each object's set holds it. Setting it
// includes or excludes the element in each object's own set.
class TSetElementProperty : public TPropertyEditor {
public:
  TSetElementProperty(TFormDesigner* Designer, std::vector<TInstProp> PropList, int Element);
  bool AllEqual() const override;
  TPropertyAttributes GetAttributes() const override;
  std::string GetName() const override;
  std::string GetValue() const override;
  void GetValues(const TGetStrProc& Proc) const override;
  void SetValue(const std::string& Value) override;
  int Element() const { return FElement; }

private:
  bool HasElement(int Index) const;
  int FElement;
};

// A float; single-precision values are shown to 7 digits.
class TFloatProperty : public TPropertyEditor {
public:
  using TPropertyEditor::TPropertyEditor;
  bool AllEqual() const override;
  TPropertyAttributes GetAttributes() const override;
  std::string GetValue() const override;
  void SetValue(const std::string& Value) override;
};

class TStringProperty : public TPropertyEditor {
public:
  using TPropertyEditor::TPropertyEditor;
  bool AllEqual() const override;
  TPropertyAttributes GetAttributes() const override;
  std::string GetValue() const override;
  void SetValue(const std::string& Value) override;
};

// An object the property holds (a font, a string list): its class name in
// brackets, its published properties as sub-properties.
class TClassProperty : public TPropertyEditor {
public:
  using TPropertyEditor::TPropertyEditor;
  TPropertyAttributes GetAttributes() const override;
  void GetProperties(const TGetPropEditProc& Proc) const override;
  std::string GetValue() const override;
};

// An event: the name of the handler it calls, through the designer. A new
// name makes (or renames) the handler and binds it; an empty one clears it.
class TMethodProperty : public TPropertyEditor {
public:
  using TPropertyEditor::TPropertyEditor;
  bool AllEqual() const override;
  void Edit() override;
  TPropertyAttributes GetAttributes() const override;
  int GetEditLimit() const override { return 63; }
  std::string GetValue() const override;
  void GetValues(const TGetStrProc& Proc) const override;
  void SetValue(const std::string& Value) override;
};

// A reference to another component, by the name the designer gives it;
// the value list holds the designer's components of the property's class.
class TComponentProperty : public TPropertyEditor {
public:
  using TPropertyEditor::TPropertyEditor;
  bool AllEqual() const override;
  TPropertyAttributes GetAttributes() const override;
  int GetEditLimit() const override { return 127; }
  std::string GetValue() const override;
  void GetValues(const TGetStrProc& Proc) const override;
  void SetValue(const std::string& Value) override;
};

// --- Editors of particular types and names ---------------------------------

// A component's Name: offered for one component at a time.
class TComponentNameProperty : public TStringProperty {
public:
  using TStringProperty::TStringProperty;
  TPropertyAttributes GetAttributes() const override;
  int GetEditLimit() const override { return 63; }
};

// A caption or text: each change shows at once.
class TCaptionProperty : public TStringProperty {
public:
  using TStringProperty::TStringProperty;
  TPropertyAttributes GetAttributes() const override;
};

// An integer with named values: the name when there is one, else the
// number; names and numbers are both taken.
class TIdentIntegerProperty : public TIntegerProperty {
public:
  using TIntegerProperty::TIntegerProperty;
  TPropertyAttributes GetAttributes() const override;
  std::string GetValue() const override;
  void GetValues(const TGetStrProc& Proc) const override;
  void SetValue(const std::string& Value) override;

protected:
  // The names; the base takes those of the property's type.
  virtual std::span<const TIdentMapEntry> Idents() const;
};

// TColor: colour names or "$00BBGGRR"; Edit runs the colour dialog.
class TColorProperty : public TIntegerProperty {
public:
  using TIntegerProperty::TIntegerProperty;
  void Edit() override;
  TPropertyAttributes GetAttributes() const override;
  std::string GetValue() const override;
  void GetValues(const TGetStrProc& Proc) const override;
  void SetValue(const std::string& Value) override;
};

// TCursor (crDefault, crArrow, ...). TCursor and TModalResult are integer
// types of their own, so these editors are registered for the type.
class TCursorProperty : public TIdentIntegerProperty {
public:
  using TIdentIntegerProperty::TIdentIntegerProperty;

protected:
  std::span<const TIdentMapEntry> Idents() const override;
};

// TModalResult (mrNone, mrOk, ...).
class TModalResultProperty : public TIdentIntegerProperty {
public:
  using TIdentIntegerProperty::TIdentIntegerProperty;

protected:
  std::span<const TIdentMapEntry> Idents() const override;
};

// TFontCharset by its names (ANSI_CHARSET, ...).
class TFontCharsetProperty : public TIdentIntegerProperty {
public:
  using TIdentIntegerProperty::TIdentIntegerProperty;
};

// A font's family name, chosen from the families the font dialog offers.
class TFontNameProperty : public TStringProperty {
public:
  using TStringProperty::TStringProperty;
  TPropertyAttributes GetAttributes() const override;
  void GetValues(const TGetStrProc& Proc) const override;
};

// TFont: a class property offered over several objects; Edit runs the
// font dialog on the first object's font and gives every object's font
// the chosen name, size and style.
class TFontProperty : public TClassProperty {
public:
  using TClassProperty::TClassProperty;
  void Edit() override;
  TPropertyAttributes GetAttributes() const override;
};

// TDateTime as date and time, date only or time only, in the short
// formats of DateTime.h; an empty text is 0.
class TDateTimeProperty : public TPropertyEditor {
public:
  using TPropertyEditor::TPropertyEditor;
  bool AllEqual() const override;
  TPropertyAttributes GetAttributes() const override;
  std::string GetValue() const override;
  void SetValue(const std::string& Value) override;
};
class TDateProperty : public TDateTimeProperty {
public:
  using TDateTimeProperty::TDateTimeProperty;
  std::string GetValue() const override;
  void SetValue(const std::string& Value) override;
};
class TTimeProperty : public TDateTimeProperty {
public:
  using TDateTimeProperty::TDateTimeProperty;
  std::string GetValue() const override;
  void SetValue(const std::string& Value) override;
};

// --- Registration -----------------------------------------------------------

// Registers Editor for properties of type PropertyType, published by
// ComponentClass or a descendant (nullptr: any class), named PropertyName
// (letter case ignored; empty: any name). A class property type also
// matches the properties of its descendant classes. Where several
// registrations match a property, the most specific wins: a named
// registration over an unnamed one, one for a component class over one for
// any, the exact type over an ancestor class, a nearer ancestor class over
// a farther one, a descendant component class over its ancestor; among
// equally specific ones the later wins. A property no registration matches
// gets the standard editor of its type kind (a component's Name the
// component-name editor, a component reference the component editor).
void RegisterPropertyEditor(const TTypeInfo& PropertyType, const TClassInfo* ComponentClass,
                            std::string_view PropertyName, TPropertyEditorClass Editor);

// Registrations belong to the unit that is current when they are made, so
// that a unit stopping can take back what it registered (units stop in
// reverse order). Outside any unit they belong to the unit "".
void BeginUnitRegistration(std::string_view Unit);
void EndUnitRegistration();
// Removes every property editor and palette registration of Unit.
void UnregisterUnit(std::string_view Unit);

// One registration as it was made, and the unit it belongs to.
struct TPropertyEditorRegistration {
  const TTypeInfo* PropertyType;
  const TClassInfo* ComponentClass;
  std::string PropertyName;
  TPropertyEditorClass Editor;
  std::string Unit;
};
// Every registration, in the order made: what a host lists, and how a
// package's load and unload can be checked.
std::vector<TPropertyEditorRegistration> GetPropertyEditorRegistrations();

// The editor class for the property of Instance: the best registration, or
// the standard editor of the property's kind.
TPropertyEditorClass GetEditorClass(const TPropInfo& PropInfo, const TObject& Instance);

// For the objects of Components: one editor per published property of the
// type kinds in Filter that every object publishes under the same name and
// type and with the same editor class, in the first object's stream order.
// Each editor is initialised, then handed to Proc. With several objects an
// editor without paMultiSelect is dropped. Nothing for an empty list.
void GetComponentProperties(const TComponentList& Components, TTypeKinds Filter, TFormDesigner* Designer,
                            const TGetPropEditProc& Proc);

// Every type kind but tkUnknown and tkMethod: what an inspector lists when
// events are not shown.
inline constexpr TTypeKinds tkProperties = TTypeKinds(0xFEFE);
inline constexpr TTypeKinds tkAny = TTypeKinds(0xFFFF);

} // namespace platform
