/*
 * Lets the user browse folders and settle on file names for an open or save dialog. A change of
 * folder, filter or typed mask ends in Refill, which reads the folder again and rebuilds both
 * lists. OkClick tries a single name as a mask, then as a folder, and otherwise hands the names to
 * the dialog, whose refusal keeps the form open. Accepted names are stored for Answer, which
 * returns them once the modal result is mrOk.
 */
#include "platform/controls/dialogs/FileDialogForm.h"

#include "platform/controls/dialogs/DialogParts.h"
#include "platform/controls/dialogs/FolderListing.h"
#include "platform/controls/dialogs/OpenDialog.h"
#include "platform/controls/stdctrls/ButtonControl.h"
#include "platform/controls/stdctrls/CustomComboBox.h"
#include "platform/controls/stdctrls/CustomEdit.h"
#include "platform/controls/stdctrls/CustomListBox.h"
#include "platform/core/Strings.h"

#include <system_error>

namespace platform {
namespace fs = std::filesystem;

namespace {

// No listed folder can produce this entry, since ListFolder hides names starting with a dot.
constexpr const char* ParentEntry = "../";

std::string FolderEntry(const std::string& Name) { return Name + "/"; }

bool HasWildcard(const std::string& Name) { return Name.find_first_of("*?") != std::string::npos; }

} // namespace

TFileDialogForm::TFileDialogForm(TOpenDialog& Dialog, const fs::path& Folder)
    : TForm(nullptr), FDialog(Dialog), FDialogAlive(Dialog.AliveToken()), FFolder(Folder),
      FEntries(ParseFilter(Dialog.GetFilter())) {
  SetCaption(Dialog.Caption());
  SetBorderStyle(bsDialog);
  SetBounds(0, 0, 448, 328);
  const TOpenOptions Options = Dialog.GetOptions();

  FPath = AddLabel(this, Bounds(8, 6, 424, 18), "");
  AddLabel(this, Bounds(8, 26, 150, 16), "Folders:");
  AddLabel(this, Bounds(168, 26, 150, 16), "Files:");
  FFolders = PlaceOn<TListBox>(this, Bounds(8, 44, 152, 160));
  FFolders->SetOnDblClick(TNotifyEvent(this, &TFileDialogForm::FolderDblClick));
  FFiles = PlaceOn<TListBox>(this, Bounds(168, 44, 264, 160));
  FFiles->SetOnClick(TNotifyEvent(this, &TFileDialogForm::FileClick));
  FFiles->SetOnDblClick(TNotifyEvent(this, &TFileDialogForm::FileDblClick));

  AddLabel(this, Bounds(8, 214, 88, 21), "File &name:");
  FName = PlaceOn<TEdit>(this, Bounds(96, 214, 240, 21));
  FName->SetText(fs::path(Dialog.GetFileName()).filename().string());
  AddLabel(this, Bounds(8, 242, 88, 21), "Files of &type:");
  FFilter = PlaceOn<TComboBox>(this, Bounds(96, 242, 240, 21));
  FFilter->SetStyle(csDropDownList);
  for (const TFilterEntry& E : FEntries) FFilter->GetItems()->Add(E.Description);
  if (!FEntries.empty()) {
    // The dialog counts filters from 1 and the combo from 0: FilterIndex 2 selects item 1, while 0
    // or a number past the end selects the first.
    const int Index = Dialog.GetFilterIndex() - 1;
    FFilter->SetItemIndex(Index >= 0 && Index < static_cast<int>(FEntries.size()) ? Index : 0);
  }
  FFilter->SetOnChange(TNotifyEvent(this, &TFileDialogForm::FilterChange));
  // FReadOnly stays null when the box is hidden, so its readers test the pointer first.
  if (!Options.Contains(ofHideReadOnly)) {
    FReadOnly = PlaceOn<TCheckBox>(this, Bounds(96, 270, 200, 21));
    FReadOnly->SetCaption("Open as &read-only");
    FReadOnly->SetChecked(Options.Contains(ofReadOnly));
  }

  // mrNone keeps the button from closing the form by itself; OkClick sets mrOk only after the
  // names are accepted.
  FOk = AddButton(this, Bounds(352, 212, 80, 25), Dialog.Kind() == dkSave ? "&Save" : "&Open", mrNone);
  FOk->SetDefault(true);
  FOk->SetOnClick(TNotifyEvent(this, &TFileDialogForm::OkClick));
  FCancel = AddButton(this, Bounds(352, 241, 80, 25), "Cancel", mrCancel);
  FCancel->SetCancel(true);
  if (Options.Contains(ofShowHelp)) {
    FHelp = AddButton(this, Bounds(352, 270, 80, 25), "&Help", mrNone);
    FHelp->SetOnClick(TNotifyEvent(this, &TFileDialogForm::HelpClick));
  }
  SetActiveControl(FName);
  // Comes last because it uses the lists, the path label and the filter's selection.
  Refill();
}

void TFileDialogForm::ChangeFolder(const fs::path& Folder) {
  FFolder = Folder.lexically_normal();
  // "/a/b/" and "/a/b" are one folder; the list and the label show the latter.
  if (FFolder.has_relative_path() && !FFolder.has_filename()) FFolder = FFolder.parent_path();
  Refill();
}

void TFileDialogForm::Refill() {
  std::vector<std::string> Masks = FTypedMasks;
  const int Index = FFilter->GetItemIndex();
  if (Masks.empty() && Index >= 0 && Index < static_cast<int>(FEntries.size())) Masks = FEntries[Index].Masks;
  const TFolderListing Listing = ListFolder(FFolder, Masks);
  FPath->SetCaption(Listing.Readable ? FFolder.string() : FFolder.string() + " (cannot be read)");
  {
    TStrings* Folders = FFolders->GetItems();
    TStringsUpdate Update(*Folders);
    Folders->Clear();
    // The root has no relative part and so gets no parent entry.
    if (FFolder.has_relative_path()) Folders->Add(ParentEntry);
    for (const std::string& Name : Listing.Folders) Folders->Add(FolderEntry(Name));
  }
  TStrings* Files = FFiles->GetItems();
  TStringsUpdate Update(*Files);
  Files->Clear();
  for (const std::string& Name : Listing.Files) Files->Add(Name);
}

void TFileDialogForm::FolderDblClick(TObject*) {
  const int Index = FFolders->GetItemIndex();
  if (Index < 0) return;
  // A copy is needed, because ChangeFolder clears the list it came from.
  const std::string Entry = FFolders->GetItems()->Strings(Index);
  if (Entry == ParentEntry)
    ChangeFolder(FFolder.parent_path());
  else
    ChangeFolder(FFolder / Entry.substr(0, Entry.size() - 1));
}

void TFileDialogForm::FileClick(TObject*) {
  const int Index = FFiles->GetItemIndex();
  if (Index >= 0) FName->SetText(FFiles->GetItems()->Strings(Index));
}

void TFileDialogForm::FileDblClick(TObject* Sender) {
  // OkClick reads the name field, so the clicked name has to be put there first.
  FileClick(Sender);
  OkClick(Sender);
}

void TFileDialogForm::FilterChange(TObject*) {
  // Typed masks win in Refill, so the chosen filter would have no effect if they stayed.
  FTypedMasks.clear();
  Refill();
}

void TFileDialogForm::OkClick(TObject* Sender) {
  if (FDialogAlive.expired()) {
    SetModalResult(mrCancel);
    return;
  }
  // Enter in the folder list opens the folder chosen there.
  if (GetActiveControl() == FFolders && FFolders->GetItemIndex() >= 0) {
    FolderDblClick(Sender);
    return;
  }
  const bool Several = FDialog.GetOptions().Contains(ofAllowMultiSelect);
  const std::vector<std::string> Names = SplitNames(FName->GetText(), Several);
  if (Names.empty()) return;
  if (Names.size() == 1) {
    if (HasWildcard(Names[0])) {
      FTypedMasks = {Names[0]};
      Refill();
      return;
    }
    fs::path Typed(Names[0]);
    // A relative name counts from the folder on show, not from the process's current directory.
    if (Typed.is_relative()) Typed = FFolder / Typed;
    // With an error code the test does not throw when the file system reports a failure; the name
    // then goes on to the dialog as a file.
    std::error_code Error;
    if (fs::is_directory(Typed, Error)) {
      ChangeFolder(Typed);
      FName->SetText("");
      return;
    }
  }
  const bool ReadOnly = FReadOnly && FReadOnly->GetChecked();
  // A false return leaves the modal result alone, so the form stays open for another try.
  if (!FDialog.AcceptNames(Names, FFolder, ReadOnly, Handle())) return;
  FAccepted = Names;
  SetModalResult(mrOk);
}

void TFileDialogForm::HelpClick(TObject*) {
  if (!FDialogAlive.expired()) FDialog.DoHelp();
  // Tested again because the handler just run may have destroyed the dialog.
  if (FDialogAlive.expired()) SetModalResult(mrCancel);
}

TDialogAnswer TFileDialogForm::Answer() const {
  if (GetModalResult() != mrOk) return TDialogAnswer::Cancel();
  TDialogAnswer A = TDialogAnswer::Files(FAccepted);
  // Back to counting from 1; with no filter selected, -1 becomes 0, which keeps the dialog's own
  // filter.
  A.FilterIndex = FFilter->GetItemIndex() + 1;
  A.ReadOnly = FReadOnly && FReadOnly->GetChecked();
  return A;
}

// With Several, "a.txt" "b.txt" gives two names: the first pair of quotes is at 0 and 6, and the
// scan goes on from the quote at 8.
std::vector<std::string> TFileDialogForm::SplitNames(const std::string& Text, bool Several) {
  std::vector<std::string> Names;
  std::size_t I = 0;
  auto SkipSpaces = [&] {
    while (I < Text.size() && Text[I] == ' ') ++I;
  };
  SkipSpaces();
  // Text that does not start with a quote is one name even with Several, so a b.txt keeps its
  // space.
  if (!Several || I >= Text.size() || Text[I] != '"') {
    std::string Name = Text.substr(I);
    while (!Name.empty() && Name.back() == ' ') Name.pop_back();
    // One name may still come in quotes.
    if (Name.size() >= 2 && Name.front() == '"' && Name.back() == '"' && Name.find('"', 1) == Name.size() - 1)
      Name = Name.substr(1, Name.size() - 2);
    if (!Name.empty()) Names.push_back(Name);
    return Names;
  }
  while (I < Text.size()) {
    if (Text[I] != '"') break;
    const std::size_t Close = Text.find('"', I + 1);
    if (Close == std::string::npos) {
      Names.push_back(Text.substr(I + 1));
      break;
    }
    if (Close > I + 1) Names.push_back(Text.substr(I + 1, Close - I - 1));
    I = Close + 1;
    SkipSpaces();
  }
  return Names;
}

} // namespace platform
