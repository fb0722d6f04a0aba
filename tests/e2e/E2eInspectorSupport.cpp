/*
 * Finds the inspector's rows and editor in a state dump and works them with clicks and keys. The
 * free functions read the dump they are given and nothing else; a reference or pointer they return
 * points into it, so the dump has to outlive it. EditRow and ChooseTarget wait for a dump that
 * shows the effect before they return, whereas Retype waits for nothing and relies on EditRow
 * having focused the editor.
 */
#include "E2eInspectorSupport.h"

#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace e2e_test {

const TJson& InspectorOf(const TJson& D) { return Control(D, "Inspector"); }

int RowOf(const TJson& D, const std::string& Name) {
  const TJson& Rows = InspectorOf(D)["rows"];
  for (std::size_t I = 0; I < Rows.Items.size(); ++I)
    if (Rows.Items[I]["name"].Str() == Name) return static_cast<int>(I);
  return -1;
}

std::string ValueOf(const TJson& D, const std::string& Name) {
  const int I = RowOf(D, Name);
  // Inside a WaitFor condition this throw only means "not yet"; elsewhere it ends the test.
  if (I < 0) throw std::runtime_error("no row " + Name);
  return InspectorOf(D)["rows"].Items[static_cast<std::size_t>(I)]["value"].Str();
}

int ClientLeft(const TJson& D) { return RectOf(InspectorOf(D)["items"].Items[0]["screen"]).Left; }

// The index is found in "rows" and used in "items", so the two arrays must keep the same order.
TScreenRect RowRect(const TJson& D, const std::string& Name) {
  const int I = RowOf(D, Name);
  if (I < 0) throw std::runtime_error("no row " + Name);
  return RectOf(InspectorOf(D)["items"].Items[static_cast<std::size_t>(I)]["screen"]);
}

std::string EditorText(const TJson& D) { return Control(D, "InspectorEditor")["text"].Str(); }

std::string Target(const TJson& D) {
  const TJson& Box = Control(D, "InspectorTarget");
  const int I = Box["itemIndex"].Int();
  return I < 0 ? std::string() : Box["items"].Items[static_cast<std::size_t>(I)]["text"].Str();
}

const TJson* FormCaptioned(const TJson& D, const std::string& Caption) {
  for (const TJson& F : D["forms"].Items)
    if (F["caption"].Str() == Caption && F["visible"].BoolValue) return &F;
  return nullptr;
}

TJson E2eInspector::EditRow(const std::string& Name) {
  TJson D = Dump();
  // A row in view: the first whose top is inside the list.
  const TScreenRect List = ScreenOf(D, "Inspector");
  const TJson& Items = InspectorOf(D)["items"];
  std::size_t Shown = 0;
  while (Shown + 1 < Items.Items.size() && RectOf(Items.Items[Shown]["screen"]).Top < List.Top) ++Shown;
  ClickAt(ClientLeft(D) + 8, RectOf(Items.Items[Shown]["screen"]).CentreY());
  D = WaitFor("a row selected", [&](const TJson& J) { return InspectorOf(J)["selectedRow"].Int() >= 0; });
  // Home makes row 0 the starting point, so the count of Down presses equals the row's index: row
  // 3 takes three, row 0 none.
  Keys({"Home"});
  D = WaitFor("the first row selected", [&](const TJson& J) { return InspectorOf(J)["selectedRow"].Int() == 0; });
  const int Row = RowOf(D, Name);
  if (Row < 0) throw std::runtime_error("no row " + Name);
  std::vector<std::string> Downs(static_cast<std::size_t>(Row), "Down");
  if (!Downs.empty()) Keys(Downs);
  D = WaitFor(Name + " selected", [&](const TJson& J) { return InspectorOf(J)["selectedRow"].Int() == Row; });
  // Taken from the dump made after the moves, since the list may have scrolled.
  const TScreenRect R = RowRect(D, Name);
  ClickAt(ClientLeft(D) + InspectorOf(D)["columnWidth"].Int() + 30, R.CentreY());
  return WaitFor("the editor focused on " + Name, [](const TJson& J) { return J["focus"].Str() == "InspectorEditor"; });
}

TJson E2eInspector::ChooseTarget(const std::string& Name) {
  TJson D = Dump();
  const TScreenRect Box = ScreenOf(D, "InspectorTarget");
  ClickAt(Box.Left + Box.Width - 8, Box.CentreY());
  WaitFor("the combo box dropped",
          [](const TJson& J) { return Control(J, "InspectorTarget")["droppedDown"].BoolValue; });
  const TJson& Items = Control(D, "InspectorTarget")["items"];
  int Wanted = -1;
  for (std::size_t I = 0; I < Items.Items.size(); ++I)
    if (Items.Items[I]["text"].Str() == Name) Wanted = static_cast<int>(I);
  if (Wanted < 0) throw std::runtime_error("no control " + Name + " to inspect");
  const int From = Control(D, "InspectorTarget")["itemIndex"].Int();
  // From index 1 to 4 is three Downs, from 4 to 1 three Ups; with nothing to move, Return alone
  // closes the list on the same choice.
  std::vector<std::string> Steps(static_cast<std::size_t>(std::abs(Wanted - From)), Wanted > From ? "Down" : "Up");
  if (!Steps.empty()) Keys(Steps);
  Keys({"Return"});
  return WaitFor(Name + "'s properties", [&](const TJson& J) {
    return Target(J) == Name && !Control(J, "InspectorTarget")["droppedDown"].BoolValue;
  });
}

// Shift+Home from the end selects the whole line, so BackSpace clears it. Nothing here sends
// Return; that is left to the caller.
void E2eInspector::Retype(const std::string& Text) {
  Keys({"End", "shift+Home", "BackSpace"});
  if (!Text.empty()) TypeText(Text);
}

} // namespace e2e_test
