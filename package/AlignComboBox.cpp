/*
 * Makes TAlignComboBox known as a descendant of TComboBox and hands one class list both to the
 * form-file registry and to the palette page.
 */
#include "package/AlignComboBox.h"

#include "platform/core/ClassRegistry.h"
#include "platform/design/Palette.h"

namespace AlignComboBox {

using namespace platform;

const TClassInfo& TAlignComboBox::ClassInfo() { return ClassInfoOf<TAlignComboBox, TComboBox>("TAlignComboBox"); }

std::vector<const TClassInfo*> PaletteClasses() { return {&TAlignComboBox::ClassInfo()}; }

void Register() {
  RegisterClasses(PaletteClasses());
  RegisterComponents(PalettePage, PaletteClasses());
}

} // namespace AlignComboBox
