// TDesignSurface: cut, copy and paste of components as form-file text.
#include "apps/designer/design/DesignSurface.h"

#include "apps/designer/design/DesignMouse.h"
#include "apps/designer/design/GrabHandles.h"
#include "apps/designer/design/NonVisualBoxes.h"

#include "apps/designer/design/FormText.h"
#include "apps/designer/design/Fragment.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Reader.h"
#include "platform/core/SysUtils.h"
#include "platform/window/native/Clipboard.h"

#include <algorithm>
#include <map>
#include <set>

namespace designer {

using namespace platform;

namespace {

const char* const NoComponents = "The clipboard holds no components";

// Makes the keys of the Taken set, so that names differing only in case clash there as they do in
// SameText.
std::string Upper(const std::string& S) { return UpperCase(S); }

} // namespace

std::string TDesignSurface::SelectionText() const { return FragmentText(FForm, TopSelection()); }

void TDesignSurface::CopySelection() {
  const std::vector<TComponent*> Top = TopSelection();
  if (Top.empty()) {
    Status("Nothing to copy: select components of the form");
    return;
  }
  SetClipboardText(SelectionText());
  Status("Copied " + std::to_string(Top.size()) + (Top.size() == 1 ? " component" : " components"));
}

void TDesignSurface::CutSelection() {
  // Asked here as well as in CopySelection, so that the status speaks of cutting and
  // DeleteSelection is not reached with nothing selected.
  if (TopSelection().empty()) {
    Status("Nothing to cut: select components of the form");
    return;
  }
  CopySelection();
  DeleteSelection();
}

bool TDesignSurface::Paste() {
  if (!HasClipboardText()) {
    Status(NoComponents);
    return false;
  }
  return PasteText(GetClipboardText());
}

// Checks the text and settles the names first, then reads the piece as children of the form, and
// only afterwards moves its outermost controls to the drop container, shifts them clear and
// selects them. False means the status line tells why nothing was pasted.
bool TDesignSurface::PasteText(std::string_view Text) {
  std::vector<TFragmentObject> Objects;
  try {
    Objects = ScanFragment(Text);
  } catch (const Exception&) {
    Status(NoComponents);
    return false;
  }
  // The whole piece is refused for one object of an unregistered class, a form or an object
  // without a name, before the form is touched.
  for (const TFragmentObject& O : Objects) {
    const TClassInfo* Class = GetClass(O.ClassName);
    if (!Class || Class->InheritsFrom(TCustomForm::ClassInfo()) || O.Name.empty()) {
      Status(NoComponents);
      return false;
    }
  }
  // Names taken by the form or by an earlier object of the piece get the
  // next free one of their class.
  std::set<std::string> Taken;
  // Old name to new name, for the objects that must change. With Button1 on the form, a piece of
  // Button1 and Button2 becomes Button2 and Button3: the first takes Button2, which then clashes
  // for the second.
  std::map<std::string, std::string> Renames;
  for (const TFragmentObject& O : Objects) {
    std::string Name = O.Name;
    const auto Clashes = [&](const std::string& N) {
      return FForm.FindComponent(N) || SameText(N, FForm.GetName()) || Taken.count(Upper(N)) > 0;
    };
    if (Clashes(Name))
      for (int N = 1;; ++N) {
        // Drops the first letter of the class name, so a TEdit is tried as Edit1, Edit2 and so on.
        // A class name of one letter is kept whole.
        std::string Base = O.ClassName.size() > 1 ? O.ClassName.substr(1) : O.ClassName;
        Name = Base + std::to_string(N);
        if (!Clashes(Name)) break;
      }
    if (Name != O.Name) Renames[O.Name] = Name;
    Taken.insert(Upper(Name));
  }
  const std::string Piece = Renames.empty() ? std::string(Text) : RenameInFragment(Text, Renames);
  TWinControl& Parent = DropParent();
  // The reader wants one root object, so the piece is wrapped in a header naming the form itself;
  // a form without a name gives its class alone.
  const std::string Header = FForm.GetName().empty() ? FForm.ClassName() : FForm.GetName() + ": " + FForm.ClassName();
  // Components from this index on are taken to be the pasted ones, which relies on the read adding
  // them at the end of the form's list.
  const int Before = FForm.ComponentCount();
  try {
    // The root's header shares the piece's first line, so the lines a
    // read error names are the piece's own.
    ReadRootFromText("object " + Header + " " + Piece + "\nend\n", &FForm);
  } catch (const Exception& E) {
    Status(std::string(NoComponents) + ": " + E.Message());
    return false;
  }
  const TChanging Guard(FChanging);
  std::vector<TComponent*> Pasted;
  for (int I = Before; I < FForm.ComponentCount(); ++I) {
    TComponent* C = FForm.Components(I);
    auto* Control = dynamic_cast<TControl*>(C);
    // Controls inside a pasted container have that container as parent and follow it, so they are
    // neither moved nor selected on their own. Components that are not controls count as
    // outermost.
    if (!Control || Control->GetParent() == &FForm) Pasted.push_back(C);
  }
  for (TComponent* C : Pasted) {
    auto* Control = dynamic_cast<TControl*>(C);
    if (!Control) continue;
    if (&Parent != &FForm) Control->SetParent(&Parent);
    if (auto* W = dynamic_cast<TWinControl*>(Control); W && W->HandleAllocated()) QuietNativeChildren(*W);
  }
  // Must come after SetParent, as positions are compared with the controls of the final container.
  PlaceApart(Pasted);
  ReplaceSelection(Pasted);
  Changed();
  Status("Pasted " + std::to_string(Pasted.size()) + (Pasted.size() == 1 ? " component" : " components"));
  return true;
}

// Pasted controls that would cover controls of their container exactly
// (a paste where they were copied) move down and right together by the
// grid until none does.
void TDesignSurface::PlaceApart(const std::vector<TComponent*>& Pasted) {
  std::vector<TControl*> Controls;
  // Components that are not controls have no place in a container and are left where they are.
  for (TComponent* C : Pasted)
    if (auto* Control = dynamic_cast<TControl*>(C); Control && Control->GetParent()) Controls.push_back(Control);
  // The same top left corner counts as covering, whatever the sizes.
  const auto Covers = [&](const TControl& Control, int Offset) {
    const TWinControl* Parent = Control.GetParent();
    for (int I = 0; I < Parent->ControlCount(); ++I) {
      const TControl* Other = Parent->Controls(I);
      // Pasted controls move together and keep their distances, so they are not compared with one
      // another.
      if (std::find(Pasted.begin(), Pasted.end(), Other) != Pasted.end()) continue;
      if (Other->GetLeft() == Control.GetLeft() + Offset && Other->GetTop() == Control.GetTop() + Offset) return true;
    }
    return false;
  };
  int Offset = 0;
  // One offset serves all: if any control is still covering, every one moves a grid step further.
  // A second paste of the same text finds the original at offset 0 and the first copy at one step,
  // so it lands two steps away.
  while (std::any_of(Controls.begin(), Controls.end(), [&](const TControl* C) { return Covers(*C, Offset); }))
    Offset += GridSize;
  if (Offset == 0) return;
  for (TControl* C : Controls) C->SetBounds(C->GetLeft() + Offset, C->GetTop() + Offset, C->GetWidth(), C->GetHeight());
}

} // namespace designer
