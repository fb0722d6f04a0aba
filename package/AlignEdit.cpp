/*
 * Links TAlignEdit to TEdit through its class information and has Register pass the same one-class
 * list to form files and palette.
 */
#include "package/AlignEdit.h"

#include "platform/core/ClassRegistry.h"
#include "platform/design/Palette.h"

namespace AlignEdit {

using namespace platform;

const TClassInfo& TAlignEdit::ClassInfo() { return ClassInfoOf<TAlignEdit, TEdit>("TAlignEdit"); }

std::vector<const TClassInfo*> PaletteClasses() { return {&TAlignEdit::ClassInfo()}; }

void Register() {
  RegisterClasses(PaletteClasses());
  RegisterComponents(PalettePage, PaletteClasses());
}

} // namespace AlignEdit
