/*
 * Starts and stops the unit by registering its texts, form resource and property editors.
 * Initialize puts the texts and the window's resource in place before the editors that use them,
 * and Finalize takes back the editors before the resource.
 */
#include "editors/Sed.h"

#include "editors/SedConst.h"
#include "platform/core/Component.h"
#include "platform/core/Strings.h"
#include "platform/core/TypeInfoOf.h"

namespace Sed {

using namespace platform;

namespace {

constexpr TStringTableEntry Texts[] = {
    {SNotTextZero.Ident, "It is not a text file: a zero byte at offset %d"},
    {SNotTextUtf8.Ident, "It is not a text file: invalid UTF-8 at offset %d"},
};

} // namespace

void RegisterTexts() { RegisterStringTable(Texts); }

void Initialize() {
  RegisterTexts();
  RegisterStrEditDlgResource();
  // A second start without a stop replaces the first one's registrations.
  UnregisterUnit(UnitName);
  BeginUnitRegistration(UnitName);
  // A null class and an empty name put no limit on where the editor applies.
  RegisterPropertyEditor(TypeInfoOf<TStrings*>(), nullptr, "", EditorClassOf<TStringsProperty>());
  RegisterPropertyEditor(TypeInfoOf<TComponent*>(), nullptr, "", EditorClassOf<TComponentProperty>());
  RegisterPropertyEditor(TypeInfoOf<std::string>(), &TComponent::ClassInfo(), "FileName",
                         EditorClassOf<TFileNameProperty>());
  EndUnitRegistration();
}

void Finalize() {
  // The texts stay registered; Initialize registers them again.
  UnregisterUnit(UnitName);
  UnregisterStrEditDlgResource();
}

} // namespace Sed
