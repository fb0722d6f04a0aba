#pragma once
// Unit Sed: the property editors of string lists (TStringsProperty with
// its window TStrEditDlg), of component references (TComponentProperty)
// and of file names (TFileNameProperty).
//
// When the unit starts it registers, in this order, with the
// property-editor framework:
//   TStrings       any class            any name     TStringsProperty
//   TComponent     any class            any name     TComponentProperty
//   string         TComponent and down  "FileName"   TFileNameProperty
// and the window's form resource "TSTREDITDLG" with the classes it names,
// and the unit's texts. It does so whenever it starts, at run time as in
// a designer, since a run-time inspector has nobody else to register
// editors for these types.

#include "editors/ComponentProperty.h"
#include "editors/FileNameProperty.h"
#include "editors/StrEditDlg.h"
#include "editors/StringsProperty.h"

#include <string_view>

namespace Sed {

// The name the unit's registrations are made under.
inline constexpr std::string_view UnitName = "Sed";

// The unit's start, called by the package frame in unit order (and by
// tests). Starting again after Finalize registers everything again.
void Initialize();
// The unit's stop: takes back the editors and the form resource.
void Finalize();

} // namespace Sed
