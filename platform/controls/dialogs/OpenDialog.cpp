/*
 * Runs the open and save dialogs and decides whether the chosen names are taken. Execute first
 * puts a description of the dialog to the host and, when the host gives no answer, shows the form
 * instead. Names from the host go through AcceptNames, which resolves each one to a full path, has
 * CheckName test it against Options, and changes the dialog's state only once every path has
 * passed. A refused name makes Execute ask again, up to a fixed number of tries.
 */
#include "platform/controls/dialogs/OpenDialog.h"

#include "platform/controls/dialogs/FileDialogForm.h"
#include "platform/core/Format.h"
#include "platform/window/MessageBox.h"

#include <system_error>

namespace platform {
namespace fs = std::filesystem;

namespace {

// Finds a * or ? anywhere in the name; AcceptNames turns such a name down without a message box.
bool HasWildcard(const std::string& Name) { return Name.find_first_of("*?") != std::string::npos; }

// No write permission for anyone: the classic read-only attribute. The
// bits are read rather than asked of the system, which lets the
// superuser write anything.
bool IsReadOnly(const fs::path& Path) {
  // A file whose status cannot be read counts as writable here. Mode 0444 has none of the three
  // write bits and gives true, while 0644 still has the owner's bit and gives false.
  std::error_code Error;
  const fs::perms P = fs::status(Path, Error).permissions();
  if (Error) return false;
  return (P & (fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write)) == fs::perms::none;
}

} // namespace

const TClassInfo& TOpenDialog::ClassInfo() { return ClassInfoOf<TOpenDialog, TCommonDialog>("TOpenDialog"); }

TOpenDialog::TOpenDialog(TComponent* AOwner) : TOpenDialog(AOwner, dkOpen) {}

TOpenDialog::TOpenDialog(TComponent* AOwner, TDialogKind Kind)
    : TCommonDialog(AOwner), FKind(Kind), FFiles(std::make_unique<TStringList>()) {}

TOpenDialog::~TOpenDialog() = default;

// Kept without its dot, which the classic property accepted and dropped.
void TOpenDialog::SetDefaultExt(const std::string& Value) {
  // Just one leading dot goes: ".txt" is kept as "txt". Resolve and AcceptNames put the dot back
  // themselves, so a stored dot would be doubled.
  FDefaultExt = !Value.empty() && Value[0] == '.' ? Value.substr(1) : Value;
}

std::string TOpenDialog::Caption() const {
  if (!FTitle.empty()) return FTitle;
  return FKind == dkSave ? "Save As" : "Open";
}

// Relative settings are made absolute against the current folder and then tidied as text only, so
// the result may name a folder that does not exist. The root folder is the last resort, when the
// current folder cannot be read.
fs::path TOpenDialog::StartFolder() const {
  std::error_code Error;
  if (!FInitialDir.empty()) return fs::absolute(fs::path(FInitialDir), Error).lexically_normal();
  const fs::path Name(FFileName);
  if (Name.has_parent_path()) return fs::absolute(Name.parent_path(), Error).lexically_normal();
  fs::path Current = fs::current_path(Error);
  return Error ? fs::path("/") : Current;
}

TDialogCall TOpenDialog::Describe(const fs::path& Folder) const {
  TDialogCall Call;
  Call.Kind = FKind;
  Call.Title = Caption();
  Call.Folder = Folder.string();
  // Just the last part of the name, as Folder travels separately: "/docs/a.txt" gives "a.txt".
  Call.FileName = fs::path(FFileName).filename().string();
  Call.Filter = FFilter;
  Call.FilterIndex = FFilterIndex;
  Call.MultiSelect = FOptions.Contains(ofAllowMultiSelect);
  Call.ShowHelp = FOptions.Contains(ofShowHelp);
  Call.ShowReadOnly = !FOptions.Contains(ofHideReadOnly);
  return Call;
}

bool TOpenDialog::Execute() {
  // Handlers run during the dialog may free it. The token is tested after such calls, and once it
  // has expired no member may be touched, DoClose included.
  auto Alive = AliveToken();
  // Files is emptied but FileName stays, since StartFolder and Describe read it below.
  FFiles->Clear();
  DoShow();
  if (Alive.expired()) return false;
  // Worked out after DoShow, so that properties set by an OnShow handler still count.
  const fs::path Folder = StartFolder();
  TDialogCall Call = Describe(Folder);
  bool Confirmed = false;
  // A host handler that keeps giving refused names would hold the program
  // here for ever; after this many tries the dialog counts as cancelled.
  constexpr int MaxTries = 32;
  for (int Try = 0; Try < MaxTries; ++Try) {
    const std::optional<TDialogAnswer> Answer = AskDialogHost(Call);
    // No host answer: the form is given the dialog itself, and RunModal's result is final. This
    // branch leaves the loop, so the form is shown at most once.
    if (!Answer) {
      TFileDialogForm Form(*this, Folder);
      Confirmed = RunModal(Form);
      LogDialogAnswer(Call, Form.Answer());
      if (Alive.expired()) return false;
      break;
    }
    if (!Answer->Confirmed) break;
    // Taken before the names are checked, so the filter choice is kept even when they are refused.
    // Zero or less leaves the index alone.
    if (Answer->FilterIndex > 0) FFilterIndex = Answer->FilterIndex;
    if (AcceptNames(Answer->Names, Folder, Answer->ReadOnly)) {
      Confirmed = true;
      break;
    }
    // Lets the host tell a repeated question from the first one.
    Call.Retry = true;
  }
  DoClose();
  return Confirmed;
}

// With Folder "/docs" and DefaultExt "txt", "../a" becomes "/a" and then "/a.txt". "a.tar" keeps
// its own extension, while ".profile" counts as having none and becomes ".profile.txt".
fs::path TOpenDialog::Resolve(const std::string& Name, const fs::path& Folder) {
  fs::path Path(Name);
  if (Path.is_relative()) Path = Folder / Path;
  Path = Path.lexically_normal();
  if (!FDefaultExt.empty() && !Path.has_extension()) Path += "." + FDefaultExt;
  return Path;
}

bool TOpenDialog::AcceptNames(const std::vector<std::string>& Names, const fs::path& Folder, bool ReadOnly,
                              HWND Owner) {
  // Every name is resolved and checked before any member is changed, so a refusal leaves FileName,
  // Files and Options as they were. Without ofAllowMultiSelect the names after the first are
  // ignored, and an empty list is refused.
  std::vector<fs::path> Paths;
  for (const std::string& Name : Names) {
    if (Name.empty() || HasWildcard(Name)) return false;
    Paths.push_back(Resolve(Name, Folder));
    if (!FOptions.Contains(ofAllowMultiSelect)) break;
  }
  if (Paths.empty()) return false;
  for (const fs::path& Path : Paths)
    if (!CheckName(Path, Owner)) return false;

  FFileName = Paths.front().string();
  FFiles->Clear();
  for (const fs::path& Path : Paths) FFiles->Add(Path.string());
  const std::string Ext = Paths.front().extension().string();
  // Compared with case: "a.TXT" against DefaultExt "txt" sets the flag. With no DefaultExt it is
  // cleared.
  if (!FDefaultExt.empty() && Ext != "." + FDefaultExt)
    FOptions.Include(ofExtensionDifferent);
  else
    FOptions.Exclude(ofExtensionDifferent);
  if (!FOptions.Contains(ofHideReadOnly)) {
    if (ReadOnly)
      FOptions.Include(ofReadOnly);
    else
      FOptions.Exclude(ofReadOnly);
  }
  // Changes the folder of the whole process. A failure is ignored, as the names have already been
  // taken.
  if (!FOptions.Contains(ofNoChangeDir)) {
    std::error_code Error;
    fs::current_path(Paths.front().parent_path(), Error);
  }
  return true;
}

// The first test that fails ends the check, so the user sees one refusal at a time. The two
// questions never both appear for one path: creating needs a missing file, replacing an existing
// one.
bool TOpenDialog::CheckName(const fs::path& Path, HWND Owner) const {
  const std::string Shown = Path.string();
  const std::string Title = Caption();
  std::error_code Error;
  // The error_code overload keeps a missing file from throwing; it simply comes out as not
  // existing.
  const fs::file_status Status = fs::status(Path, Error);
  const bool Exists = fs::exists(Status);
  if (fs::is_directory(Status)) {
    MessageBox(Owner, Format("%s\nis a folder.\nChoose a file in it.", {Shown}), Title, MB_OK | MB_ICONWARNING);
    return false;
  }
  if (FOptions.Contains(ofPathMustExist) && !fs::is_directory(Path.parent_path(), Error)) {
    MessageBox(Owner, Format("%s\nThe path does not exist.\nCheck the path and try again.", {Shown}), Title,
               MB_OK | MB_ICONWARNING);
    return false;
  }
  if (FOptions.Contains(ofFileMustExist) && !Exists) {
    MessageBox(Owner, Format("%s\nFile not found.\nCheck the file name and try again.", {Shown}), Title,
               MB_OK | MB_ICONWARNING);
    return false;
  }
  if (FOptions.Contains(ofCreatePrompt) && !Exists &&
      MessageBox(Owner, Format("%s\nThis file does not exist.\nDo you want to create it?", {Shown}), Title,
                 MB_YESNO | MB_ICONQUESTION) != IDYES)
    return false;
  if (Exists && FOptions.Contains(ofNoReadOnlyReturn) && IsReadOnly(Path)) {
    MessageBox(Owner, Format("%s\nThis file is read-only.\nUse another file name.", {Shown}), Title,
               MB_OK | MB_ICONWARNING);
    return false;
  }
  // Asked only when saving, so ofOverwritePrompt has no effect on an open dialog. Any answer but
  // Yes refuses the name.
  if (FKind == dkSave && Exists && FOptions.Contains(ofOverwritePrompt) &&
      MessageBox(Owner, Format("%s already exists.\nDo you want to replace it?", {Shown}), Title,
                 MB_YESNO | MB_ICONWARNING) != IDYES)
    return false;
  return true;
}

} // namespace platform
