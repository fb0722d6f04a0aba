// Unit PropCtrl's start, stop and registration. Outside the IDE nobody
// registers editors for these types, so the unit's start registers the
// framework's own editors for them, in this order, by type (a name only
// where the editor serves one property of the type).
#include "platform/controls/ModalResult.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Component.h"
#include "platform/design/Palette.h"
#include "platform/graphics/BitmapResources.h"
#include "platform/graphics/Colors.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/FontName.h"
#include "platform/window/Cursors.h"
#include "propctrl/PropListBox.h"

#include <string_view>

namespace PropCtrl {

using namespace platform;

namespace {

constexpr std::string_view UnitName = "PropCtrl";

// Black on silver, as the package's other edit buttons.
constexpr TPaletteEntry GlyphPalette[] = {{'#', clBlack}, {'.', clSilver}};
constexpr std::string_view ValueListGlyph[] = {"........", "........", "########", ".######.",
                                               "..####..", "...##...", "........", "........"};
constexpr std::string_view DialogGlyph[] = {"........", "........", "........", "##.##.##",
                                            "##.##.##", "........", "........", "........"};

} // namespace

void RegisterGlyphs() {
  if (!HasBitmapResource(2)) RegisterBitmapResource(2, 8, 8, ValueListGlyph, GlyphPalette);
  if (!HasBitmapResource(3)) RegisterBitmapResource(3, 8, 8, DialogGlyph, GlyphPalette);
}

void Initialize() {
  RegisterGlyphs();
  BeginUnitRegistration(UnitName);
  struct TEnd {
    ~TEnd() { EndUnitRegistration(); }
  } End;
  RegisterPropertyEditor(TypeInfoOf<std::int32_t>(), nullptr, "", EditorClassOf<TIntegerProperty>());
  RegisterPropertyEditor(TypeInfoOf<TFont*>(), nullptr, "", EditorClassOf<TFontProperty>());
  RegisterPropertyEditor(TypeInfoOf<TColor>(), nullptr, "", EditorClassOf<TColorProperty>());
  RegisterPropertyEditor(TypeInfoOf<TCursor>(), nullptr, "", EditorClassOf<TCursorProperty>());
  RegisterPropertyEditor(TypeInfoOf<TDateTime>(), nullptr, "Date", EditorClassOf<TDateProperty>());
  RegisterPropertyEditor(TypeInfoOf<TDateTime>(), nullptr, "Time", EditorClassOf<TTimeProperty>());
  RegisterPropertyEditor(TypeInfoOf<TDateTime>(), nullptr, "", EditorClassOf<TDateTimeProperty>());
  RegisterPropertyEditor(TypeInfoOf<TFontName>(), nullptr, "Name", EditorClassOf<TFontNameProperty>());
  RegisterPropertyEditor(TypeInfoOf<TFontCharset>(), nullptr, "CharSet", EditorClassOf<TFontCharsetProperty>());
  RegisterPropertyEditor(TypeInfoOf<std::string>(), &TComponent::ClassInfo(), "Name",
                         EditorClassOf<TComponentNameProperty>());
  // Not in the classic table, which had the IDE's: a modal result by its names.
  RegisterPropertyEditor(TypeInfoOf<TModalResult>(), nullptr, "", EditorClassOf<TModalResultProperty>());
}

void Finalize() { UnregisterUnit(UnitName); }

std::vector<const TClassInfo*> PaletteClasses() { return {&TPropListBox::ClassInfo()}; }

void Register() {
  RegisterClasses(PaletteClasses());
  // The unit's, so that its stop takes the page back.
  BeginUnitRegistration(UnitName);
  RegisterComponents("Zik", PaletteClasses());
  EndUnitRegistration();
}

} // namespace PropCtrl
