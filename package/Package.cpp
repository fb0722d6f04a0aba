#include "package/Package.h"

#include "buttons/StartButton.h"
#include "buttons/UniButton.h"
#include "editors/Sed.h"
#include "navigator/ZikJump.h"
#include "package/AlignComboBox.h"
#include "package/AlignEdit.h"
#include "package/PackageResources.h"
#include "package/Uni.h"
#include "platform/core/ClassRegistry.h"
#include "platform/design/Packages.h"
#include "platform/design/PropEdits.h"
#include "propctrl/PropListBox.h"
#include "uniedit/UniEdit.h"
#include "unilist/UniList.h"

#include <cstddef>

namespace Zelmar {

using platform::TUnitInfo;

namespace {

// The start order. Only UniEdit, Uni, Sed and PropCtrl have a start;
// the others are listed all the same, since their Register procedures and
// form-file classes are theirs.
constexpr TUnitInfo Table[] = {
    {"AlignComboBox", nullptr, nullptr, AlignComboBox::Register, AlignComboBox::PaletteClasses},
    {"AlignEdit", nullptr, nullptr, AlignEdit::Register, AlignEdit::PaletteClasses},
    {"calc", nullptr, nullptr, nullptr, nullptr},
    {"UniButton", nullptr, nullptr, UniButton::Register, UniButton::PaletteClasses},
    {"UniList", nullptr, nullptr, UniList::Register, UniList::PaletteClasses},
    {"UniEdit", UniEdit::Initialize, UniEdit::Finalize, UniEdit::Register, UniEdit::PaletteClasses},
    {"Uni", Uni::Initialize, Uni::Finalize, Uni::Register, nullptr},
    {"ZikJump", nullptr, nullptr, ZikJump::Register, ZikJump::PaletteClasses},
    {"StartButton", nullptr, nullptr, StartButton::Register, StartButton::PaletteClasses},
    {"Sed", Sed::Initialize, Sed::Finalize, nullptr, nullptr},
    {"PropCtrl", PropCtrl::Initialize, PropCtrl::Finalize, PropCtrl::Register, PropCtrl::PaletteClasses},
};

constexpr platform::TPackageInfo Info{Description, Table};

int Starts = 0;

void StopUnit(const TUnitInfo& Unit) {
  if (Unit.Stop) Unit.Stop();
  platform::UnregisterUnit(Unit.Name);
  if (Unit.Classes)
    for (const platform::TClassInfo* Class : Unit.Classes()) platform::UnRegisterClass(*Class);
  platform::NotifyUnit(Unit.Name, false);
}

} // namespace

std::span<const TUnitInfo> Units() { return Table; }

const platform::TPackageInfo& PackageInfo() { return Info; }

void StartUnits() {
  if (Starts++ > 0) return;
  std::size_t Started = 0;
  try {
    RegisterResources();
    for (; Started < std::size(Table); ++Started) {
      // The unit's classes are made now, so that they outlive the stop:
      // what is made later is freed before it when the library unloads.
      if (Table[Started].Classes) Table[Started].Classes();
      if (Table[Started].Start) Table[Started].Start();
      platform::NotifyUnit(Table[Started].Name, true);
    }
  } catch (...) {
    while (Started > 0) StopUnit(Table[--Started]);
    UnregisterResources();
    --Starts;
    throw;
  }
}

void StopUnits() {
  if (Starts == 0 || --Starts > 0) return;
  for (std::size_t I = std::size(Table); I > 0; --I) StopUnit(Table[I - 1]);
  UnregisterResources();
}

bool UnitsStarted() { return Starts > 0; }

void Register() { platform::RegisterPackage(Info); }

} // namespace Zelmar
