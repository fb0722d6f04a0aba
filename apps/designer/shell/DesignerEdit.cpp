// The designer's Edit and Run commands, and what follows a change of the
// design or its selection: the inspector, the components box, the title
// and which commands are enabled.
#include "apps/designer/design/DesignSurface.h"
#include "apps/designer/shell/DesignerForm.h"
#include "apps/designer/shell/Desk.h"
#include "apps/designer/shell/Palette.h"
#include "platform/controls/Application.h"
#include "platform/core/Reader.h"
#include "platform/window/Focus.h"
#include "platform/window/MessageBox.h"
#include "propctrl/PropListBox.h"

namespace designer {

using namespace platform;

namespace {

// UpdateCommands looks these names up as strings, so a renamed menu item or tool must be renamed
// here too. Select All appears among the items only.
const char* const EditItems[] = {"CutItem", "CopyItem", "PasteItem", "DeleteItem", "SelectAllItem"};
const char* const EditTools[] = {"CutTool", "CopyTool", "PasteTool", "DeleteTool"};

// C may be null: both casts then give null and nothing happens, so a lookup that finds nothing
// needs no check by the caller.
void Enable(TComponent* C, bool On) {
  if (auto* Item = dynamic_cast<TMenuItem*>(C)) Item->SetEnabled(On);
  if (auto* Tool = dynamic_cast<TControl*>(C)) Tool->SetEnabled(On);
}

} // namespace

// An edit counts only when this form is its parent form. With the focus in an edit of some other
// form, the result is null and the Edit commands turn to the design surface.
TCustomEdit* TDesignerForm::FocusedEdit() const {
  auto* E = dynamic_cast<TCustomEdit*>(FindControl(GetFocus()));
  return E && GetParentForm(E) == this ? E : nullptr;
}

// ---- Edit --------------------------------------------------------------------

void TDesignerForm::UndoCommand() {
  // A focused edit takes the command whether or not it has anything to undo; the design's history
  // is then left alone.
  if (TCustomEdit* E = FocusedEdit()) return E->Undo();
  if (!FRunForm && FSurface->CanUndo()) FSurface->Undo();
}

void TDesignerForm::RedoCommand() {
  if (FocusedEdit()) return; // an edit's undo is its own redo
  if (!FRunForm && FSurface->CanRedo()) FSurface->Redo();
}

void TDesignerForm::CutCommand() {
  if (TCustomEdit* E = FocusedEdit()) return E->CutToClipboard();
  if (!FRunForm) FSurface->CutSelection();
}

void TDesignerForm::CopyCommand() {
  if (TCustomEdit* E = FocusedEdit()) return E->CopyToClipboard();
  FSurface->CopySelection();
}

void TDesignerForm::PasteCommand() {
  if (TCustomEdit* E = FocusedEdit()) return E->PasteFromClipboard();
  if (!FRunForm) FSurface->Paste();
}

void TDesignerForm::DeleteCommand() {
  if (TCustomEdit* E = FocusedEdit()) {
    // The key the menu took: the selection, or the character after the caret.
    if (E->GetSelLength() == 0) E->SetSelLength(1);
    // With the caret at 2 in "abcd" and nothing selected, the length becomes 1, so "c" is what
    // gets cleared.
    return E->ClearSelection();
  }
  if (!FRunForm) FSurface->DeleteSelection();
}

void TDesignerForm::SelectAllCommand() {
  if (TCustomEdit* E = FocusedEdit()) return E->SelectAll();
  FSurface->SelectAll();
}

// ---- Run ---------------------------------------------------------------------

void TDesignerForm::RunCommand() {
  // There is one run at a time: a second Run shows the form already running.
  if (FRunForm) {
    FRunForm->Show();
    return;
  }
  // Owns the new root until it proves to be a form, so both early returns below free whatever was
  // read.
  std::unique_ptr<TComponent> Root;
  try {
    // Through the form file's text, as a program would create it.
    Root.reset(ReadComponentFromText(WriteDesignForm(*FDesigned)));
  } catch (const std::exception& E) {
    Application->MessageBox(std::string("Cannot run the form:\n") + E.what(), "Run", MB_OK | MB_ICONERROR);
    return;
  }
  auto* Form = dynamic_cast<TForm*>(Root.get());
  if (!Form) {
    Application->MessageBox("The design is no form.", "Run", MB_OK | MB_ICONERROR);
    return;
  }
  // From here the run owns the form: StopCommand deletes it, or its own closing frees it through
  // caFree.
  Root.release();
  FRunForm = Form;
  // Has Notification called when the form is destroyed by closing, so that FRunForm does not keep
  // pointing at it.
  Form->FreeNotification(this);
  // Closing it ends the run: the form goes with its window.
  Form->SetOnClose([](TObject*, TCloseAction& Action) { Action = caFree; });
  Form->Show();
  SetStatus("Running " + Form->GetName() + "; close it or press Shift+F9 to stop.");
  UpdateCommands();
}

void TDesignerForm::StopCommand() {
  if (!FRunForm) return;
  TForm* Form = FRunForm;
  // Cleared, and the notification withdrawn, before the delete: otherwise Notification would take
  // this for a closed window and report that the run ended.
  FRunForm = nullptr;
  Form->RemoveFreeNotification(this);
  delete Form;
  if (!(ComponentState().Contains(csDestroying))) {
    SetStatus("Stopped.");
    UpdateCommands();
  }
}

void TDesignerForm::Notification(TComponent* AComponent, TOperation Operation) {
  TForm::Notification(AComponent, Operation);
  // Reached when the running form goes by itself, not through StopCommand. The pointer is only
  // compared, as the component is already being destroyed.
  if (Operation == opRemove && AComponent == FRunForm) {
    FRunForm = nullptr;
    if (!ComponentState().Contains(csDestroying)) {
      SetStatus("The run ended.");
      UpdateCommands();
    }
  }
}

// ---- what follows a change -----------------------------------------------------

void TDesignerForm::UpdateTitle() { SetCaption(DesignerTitle(FFileName, Modified())); }

void TDesignerForm::UpdateCommands() {
  // False without a surface as well as during a run, so the && below never calls CanUndo or
  // CanRedo on a null surface. With neither surface nor run, Run and Stop are both disabled.
  const bool Designing = FSurface && !FRunForm;
  Enable(MenuItem("UndoItem"), Designing && FSurface->CanUndo());
  Enable(FindComponent("UndoTool"), Designing && FSurface->CanUndo());
  Enable(MenuItem("RedoItem"), Designing && FSurface->CanRedo());
  Enable(FindComponent("RedoTool"), Designing && FSurface->CanRedo());
  for (const char* Name : EditItems) Enable(MenuItem(Name), Designing);
  for (const char* Name : EditTools) Enable(FindComponent(Name), Designing);
  Enable(MenuItem("RunItem"), Designing);
  Enable(FindComponent("RunTool"), Designing);
  Enable(MenuItem("StopItem"), FRunForm != nullptr);
  Enable(MenuItem("StopAltItem"), FRunForm != nullptr);
  Enable(FindComponent("StopTool"), FRunForm != nullptr);
  FPalette->SetEnabled(Designing);
  // The design stays as it is while its copy runs: the desk, and so the
  // designed form with its marks, takes no press.
  FDesk->SetEnabled(FRunForm == nullptr);
}

void TDesignerForm::SelectionChanged() {
  FInspector->UpdateItems(nullptr);
  const std::vector<TComponent*> Selection = FSurface->Selection();
  if (!Selection.empty()) {
    // While the flag is set ComponentChosen returns at once, so setting the index here cannot
    // select the component again and drop the rest of a multiple selection.
    FFillingBox = true;
    FComponentBox->SetItemIndex(FComponentBox->GetItems()->IndexOf(Selection.front()->GetName()));
    FFillingBox = false;
  }
  UpdateCommands();
}

void TDesignerForm::DesignModified() {
  if (!FSurface) return;
  FDesk->Relayout();
  // The list is built anew, since a change may have added, removed or renamed components.
  FillComponentBox();
  // The values shown are read from the components as the rows paint.
  FInspector->Invalidate();
  FPalette->SetSelected(FSurface->DropClass());
  UpdateTitle();
  UpdateCommands();
}

void TDesignerForm::FillComponentBox() {
  FFillingBox = true;
  TStrings* Items = FComponentBox->GetItems();
  Items->BeginUpdate();
  Items->Clear();
  Items->Add(FDesigned->GetName());
  for (int I = 0; I < FDesigned->ComponentCount(); ++I) Items->Add(FDesigned->Components(I)->GetName());
  Items->EndUpdate();
  const std::vector<TComponent*> Selection = FSurface->Selection();
  FComponentBox->SetItemIndex(Selection.empty() ? 0 : Items->IndexOf(Selection.front()->GetName()));
  FFillingBox = false;
}

void TDesignerForm::ComponentChosen() {
  if (FFillingBox || !FSurface) return;
  const int Index = FComponentBox->GetItemIndex();
  if (Index < 0) return;
  const std::string Name = FComponentBox->GetItems()->Strings(Index);
  // Row 0 is known by its place; other rows are found by name among the form's components. A name
  // not found leaves the selection as it is.
  TComponent* C = Index == 0 ? FDesigned.get() : FDesigned->FindComponent(Name);
  if (C) FSurface->Select(C);
}

void TDesignerForm::PaletteSelected(const TClassInfo* Class) {
  if (!FSurface) return;
  FSurface->SetDropClass(Class);
  // A null Class means that no class is picked: the surface's drop class and the status text are
  // both cleared.
  SetStatus(Class ? "Click on the form to drop a " + Class->Name() + "." : std::string());
}

void TDesignerForm::PaletteDrop(const TClassInfo& Class) {
  if (!FSurface || FRunForm) return;
  // Any class waiting for a click on the form is dropped first, so the next click does not place
  // another component.
  FSurface->SetDropClass(nullptr);
  if (TComponent* C = FSurface->DropComponent(Class)) SetStatus("Dropped " + C->GetName() + ".");
}

} // namespace designer
