/*
 * Sets up the application's main form, either the designer or a form read from a file, and renders
 * the designer to pictures. CreateDesigner and RenderDesigner share MakeDesigner and differ in the
 * store they give it for recent files. Application must exist beforehand.
 */
#include "apps/designer/shell/ShellProgram.h"

#include "apps/designer/Render.h"
#include "apps/designer/shell/DesignerForm.h"
#include "apps/designer/shell/FormFiles.h"
#include "platform/controls/Application.h"
#include "platform/core/Reader.h"
#include "platform/core/SafeFile.h"

#include <memory>

namespace designer {

using namespace platform;

namespace {

// RecentStore: where the recent files are kept ("": this run only).
TDesignerForm* MakeDesigner(const std::string& FormFile, const std::string& RecentStore) {
  auto* Designer = new TDesignerForm(Application, RecentStore);
  Application->SetMainForm(Designer);
  Designer->DoCreate();
  const std::string File = FormFile.empty() ? StartFormFile() : FormFile;
  if (!File.empty()) Designer->OpenFile(File);
  return Designer;
}

} // namespace

void CreateDesigner(const std::string& FormFile) { MakeDesigner(FormFile, TRecentFiles::DefaultStore()); }

void CreateRunForm(const std::string& FormFile) {
  // Root owns what was read until it proves to be a form; anything else is deleted when the error
  // is raised.
  std::unique_ptr<TComponent> Root(ReadComponentFromText(ReadFileText(FormFile), Application));
  auto* Form = dynamic_cast<TForm*>(Root.get());
  if (!Form) throw EReadError(FormFile + " holds no form");
  // From here on the form must outlive this function, so the pointer gives it up.
  Root.release();
  Application->SetMainForm(Form);
}

std::vector<std::string> RenderDesigner(const std::string& Dir, const std::string& FormFile) {
  // Drawing pictures leaves the user's recent files alone.
  TDesignerForm* Designer = MakeDesigner(FormFile, "");
  Designer->Show();
  std::vector<std::string> Paths;
  Paths.push_back(RenderWindow(Designer->Handle(), Dir, "Designer"));
  // The designed form whole: the window grows until the desk holds it.
  Designer->FitDesign();
  Paths.push_back(RenderWindow(Designer->Designed()->Handle(), Dir, "DesignedForm"));
  Designer->RunCommand();
  // Null when no run has started; the result then holds two paths, not three.
  if (TForm* Run = Designer->RunForm()) {
    Paths.push_back(RenderWindow(Run->Handle(), Dir, "RunForm"));
    Designer->StopCommand();
  }
  return Paths;
}

} // namespace designer
