#pragma once
// The state dump's parts for the run-time inspector: a TPropListBox's rows
// (name, value, level, expanded), its selected row and column width; and
// the message boxes shown now, in which the inspector reports refused
// values (their captions and places).

#include "propctrl/PropListBox.h"

namespace designer {

class TJsonWriter;

void WriteInspector(TJsonWriter& J, PropCtrl::TPropListBox& List);
void WriteMessageBoxes(TJsonWriter& J);

} // namespace designer
