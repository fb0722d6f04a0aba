#include "package/PackageResources.h"

#include "calc/Evaluator.h"
#include "navigator/ZikJump.h"
#include "platform/graphics/BitmapResources.h"
#include "uniedit/UniEdit.h"
#include "uniedit/UniEditTypes.h"

#include <string>

namespace Zelmar {

void RegisterResources() {
  ZikJump::RegisterGlyphs();
  UniEdit::RegisterGlyphs();
  calc::RegisterCalcStrings();
  RegisterPaletteIcons();
}

// The texts stay: the string table keeps copies, and a package loaded
// again puts the same ones back.
void UnregisterResources() {
  UnregisterPaletteIcons();
  for (const char* Name : ZikJump::ButtonNames) platform::UnregisterBitmapResource(std::string("MSB_") + Name);
  for (int Id = UniEdit::upDropDown; Id <= UniEdit::upUpDown2; ++Id) platform::UnregisterBitmapResource(Id);
}

} // namespace Zelmar
