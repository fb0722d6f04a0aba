// The designer's document: a new form, opening and saving form files, and
// the prompt before a change of the design is lost.
#include "apps/designer/design/DesignSurface.h"
#include "apps/designer/shell/DesignerForm.h"
#include "apps/designer/shell/Desk.h"
#include "apps/designer/shell/Palette.h"
#include "platform/controls/Application.h"
#include "platform/core/Exceptions.h"
#include "platform/core/SafeFile.h"
#include "platform/window/MessageBox.h"
#include "propctrl/PropListBox.h"

#include <filesystem>

namespace designer {

using namespace platform;

namespace {

constexpr int NewWidth = 400;
constexpr int NewHeight = 300;

// Gives just the last part of the path: "/home/forms/Main.zfm" is shown as "Main.zfm".
// DesignerTitle follows the same rule, so the prompt and the window's title name the file alike.
std::string ShownName(const std::string& FileName) {
  return FileName.empty() ? "Untitled" : std::filesystem::path(FileName).filename().string();
}

} // namespace

// Without a surface there is no design to lose, so the answer is false and ConfirmDiscard asks
// nothing.
bool TDesignerForm::Modified() const { return FSurface && FSurface->IsModified(); }

// Takes the design apart from the outside in: first the surface, then the desk's hold on the form,
// and last the form itself. The surface works on *FDesigned and the desk keeps a plain pointer to
// it, so freeing the form earlier would leave both with a dead one. With no surface the inspector
// is left alone.
void TDesignerForm::Release() {
  // The inspector frees the surface as it takes a designer of its own.
  if (FSurface) FInspector->SetDesigner(new PropCtrl::TLightDesigner());
  FSurface = nullptr;
  FDesk->SetForm(nullptr);
  FDesigned.reset();
}

void TDesignerForm::Adopt(std::unique_ptr<TForm> Form, const std::string& FileName) {
  Release();
  FDesigned = std::move(Form);
  FFileName = FileName;
  // In the design state before its windows are made.
  auto Surface = std::make_unique<TDesignSurface>(*FDesigned);
  // Ownership passes to the inspector at SetDesigner below; this plain pointer stays valid until
  // Release hands the inspector another designer.
  FSurface = Surface.get();
  FSurface->OnSelectionChanged = [this] { SelectionChanged(); };
  FSurface->OnModified = [this] { DesignModified(); };
  FSurface->OnStatus = [this](const std::string& Text) { SetStatus(Text); };
  FSurface->OnHostKey = [this](WORD Key, TShiftState Shift) { return DesignKey(Key, Shift); };
  FDesk->SetForm(FDesigned.get());
  FInspector->SetDesigner(Surface.release());
  FPalette->SetSelected(nullptr);
  FillComponentBox();
  SelectionChanged();
  UpdateTitle();
  UpdateCommands();
}

// The empty file name is what marks the form as not yet saved: the title shows "Untitled" and
// SaveCommand turns to SaveAsCommand.
void TDesignerForm::NewForm() {
  auto Form = std::make_unique<TForm>(nullptr);
  Form->SetName("Form1");
  Form->SetCaption("Form1");
  Form->SetBounds(0, 0, NewWidth, NewHeight);
  Adopt(std::move(Form), "");
  SetStatus("A new form.");
}

bool TDesignerForm::OpenFile(const std::string& FileName) {
  std::unique_ptr<TForm> Form;
  try {
    // Read into a local first, so a throw here happens before Adopt has released the present
    // design.
    Form = ReadDesignForm(ReadFileText(FileName));
  } catch (const std::exception& E) {
    // The design stays as it was; a file gone from the disk leaves the list.
    std::error_code Error;
    // The error_code form is used as it reports a failed lookup without throwing out of this
    // handler. A file that exists but can't be read as a form stays in the list.
    if (!std::filesystem::exists(FileName, Error)) {
      FRecent.Remove(FileName);
      FillRecentMenu();
    }
    SetStatus("Could not open " + FileName + ".");
    Application->MessageBox("Cannot open " + FileName + ":\n" + E.what(), "Open", MB_OK | MB_ICONERROR);
    return false;
  }
  Adopt(std::move(Form), FileName);
  FRecent.Add(FileName);
  FillRecentMenu();
  SetStatus("Opened " + FileName + ".");
  return true;
}

bool TDesignerForm::SaveToFile(const std::string& FileName) {
  try {
    // A throw from the writer or from the replace skips everything below, so the design keeps its
    // old name and still counts as modified.
    ReplaceFile(FileName, WriteDesignForm(*FDesigned));
  } catch (const std::exception& E) {
    SetStatus("Could not save " + FileName + ".");
    Application->MessageBox("Cannot save " + FileName + ":\n" + E.what(), "Save", MB_OK | MB_ICONERROR);
    return false;
  }
  FFileName = FileName;
  FSurface->MarkSaved();
  FRecent.Add(FileName);
  FillRecentMenu();
  UpdateTitle();
  SetStatus("Saved " + FileName + ".");
  return true;
}

bool TDesignerForm::ConfirmDiscard() {
  if (!Modified()) return true;
  switch (Application->MessageBox("Save changes to " + ShownName(FFileName) + "?", "Zelmar Designer",
                                  MB_YESNOCANCEL | MB_ICONQUESTION)) {
  // The answer is that of the save itself: cancelling the Save As dialog, or a failed write, also
  // returns false and keeps the design.
  case IDYES: return SaveCommand();
  case IDNO: return true;
  default: return false;
  }
}

void TDesignerForm::NewCommand() {
  if (!ConfirmDiscard()) return;
  // The run is stopped after the prompt, so a cancelled prompt leaves it open.
  StopCommand();
  NewForm();
}

void TDesignerForm::OpenCommand() {
  if (!ConfirmDiscard()) return;
  if (!FFileName.empty()) FOpenDialog->SetInitialDir(std::filesystem::path(FFileName).parent_path().string());
  if (!FOpenDialog->Execute()) return;
  StopCommand();
  OpenFile(FOpenDialog->GetFileName());
}

void TDesignerForm::OpenRecent(std::size_t Index) {
  if (Index >= FRecent.Files().size()) return;
  // A copy, since a save inside ConfirmDiscard adds to FRecent and may move the entries; Index
  // could then mean another file than the one chosen.
  const std::string FileName = FRecent.Files()[Index];
  if (!ConfirmDiscard()) return;
  StopCommand();
  OpenFile(FileName);
}

bool TDesignerForm::SaveCommand() { return FFileName.empty() ? SaveAsCommand() : SaveToFile(FFileName); }

bool TDesignerForm::SaveAsCommand() {
  // A form never saved is offered under its component name, so Form1 becomes "Form1.zfm".
  FSaveDialog->SetFileName(FFileName.empty() ? FDesigned->GetName() + ".zfm" : FFileName);
  if (!FSaveDialog->Execute()) return false;
  return SaveToFile(FSaveDialog->GetFileName());
}

} // namespace designer
