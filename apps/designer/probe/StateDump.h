#pragma once
// The state dump: a JSON document of every form and every control in it,
// for end-to-end tests and for people debugging the program:
//
//   { "sequence": n, "focus": name, "activeForm": name,
//     "openMenu": { "tracking", "menu", "barIndex",
//                   "dropDowns": [ { "item", "highlight", "screen" } ] },
//     "hint": { "showing", "text", "screen" (while showing) },
//     "forms": [ { "class", "name", "caption", "bounds", "screen",
//                  "visible", "enabled", "focused", "mainMenu",
//                  "controls": [...] } ] }
//
// Each control has the same members as a form and, by kind: a button's
// "checkState" (and a two-caption button's "caption2"); an edit's "text",
// "selStart", "selLength"; a list's "itemIndex" and "items", each item
// with its "text", its "screen" place and, in an outline list, its
// "record" (check state, states, level, spare byte); a combo box's "itemIndex", "items" and
// "droppedDown"; the floating-list button's "choice" and "droppedDown";
// a multi-part edit's "editStyle", "checkState", "droppedDown" and
// "buttons" (each one's "part", "visible" and "screen"), its pick list
// being a list among its controls.
// A form with a menu bar has "mainMenu": its name and the tree of its
// items (name, caption, shortCut text, enabled, checked, items), the bar's
// items with their "screen" places.
// "bounds" are the control's own (relative to its parent), "screen" the
// place on the screen. The sequence number counts the dumps, so a reader
// can tell a new one from the last.

#include <string>

namespace designer {

// The dump of the present state of the screen's forms.
std::string DumpState(long Sequence);

// Writes the dump to FileName through a temporary file and a rename, so
// a reader never sees half of one. Raises what ReplaceFile raises.
void WriteStateFile(const std::string& FileName, long Sequence);

} // namespace designer
