#pragma once
// The real form of TOpenDialog and TSaveDialog, made of the platform's own
// controls:
//
//   +--------------------------------------------------------+
//   | /current/folder                                        |
//   | Folders:              Files:                           |
//   | [ ../         ]       [ a.txt                ]         |
//   | [ sub/        ]       [ b.txt                ]         |
//   | File name:  [ edit                  ]  [  OK   ]       |
//   | Files of type: [ filter combo     v ]  [ Cancel ]      |
//   | [x] Open as read-only                  [ Help  ]       |
//   +--------------------------------------------------------+
//
// A double click on a folder (or Enter in the folder list) enters it; a click on a file puts its name in
// the edit, a double click also confirms. The file list shows the files
// that match the chosen filter. OK with the name of a folder enters it,
// with a mask ("*.cpp") lists by that mask, otherwise asks the dialog to
// accept the name (which may refuse it in a message box and keep the form
// open). Several names may be typed in quotes when the dialog allows
// them: "a.txt" "b.txt".

#include "platform/controls/Form.h"
#include "platform/controls/dialogs/DialogHost.h"
#include "platform/controls/dialogs/FileFilter.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class TCommonDialog;
class TOpenDialog;
class TListBox;
class TEdit;
class TComboBox;
class TButton;
class TCheckBox;
class TDialogLabel;

class TFileDialogForm : public TForm {
public:
  TFileDialogForm(TOpenDialog& Dialog, const std::filesystem::path& Folder);

  const std::filesystem::path& Folder() const { return FFolder; }
  void ChangeFolder(const std::filesystem::path& Folder);
  // What the user did, for the dialog's log.
  TDialogAnswer Answer() const;

  TListBox* FolderList() const { return FFolders; }
  TListBox* FileList() const { return FFiles; }
  TEdit* NameEdit() const { return FName; }
  TComboBox* FilterCombo() const { return FFilter; }
  TCheckBox* ReadOnlyBox() const { return FReadOnly; }
  TButton* OkButton() const { return FOk; }
  TButton* CancelButton() const { return FCancel; }
  TButton* HelpButton() const { return FHelp; }

  // The names typed in the edit: one, or several in quotes.
  static std::vector<std::string> SplitNames(const std::string& Text, bool Several);

private:
  void Refill();
  void FolderDblClick(TObject* Sender);
  void FileClick(TObject* Sender);
  void FileDblClick(TObject* Sender);
  void FilterChange(TObject* Sender);
  void OkClick(TObject* Sender);
  void HelpClick(TObject* Sender);

  // Only while FDialogAlive holds: a help handler may free the dialog.
  TOpenDialog& FDialog;
  std::weak_ptr<TCommonDialog*> FDialogAlive;
  std::filesystem::path FFolder;
  std::vector<TFilterEntry> FEntries;
  // A mask typed into the name field replaces the filter's until the
  // filter is chosen again.
  std::vector<std::string> FTypedMasks;
  std::vector<std::string> FAccepted;
  TDialogLabel* FPath = nullptr;
  TListBox* FFolders = nullptr;
  TListBox* FFiles = nullptr;
  TEdit* FName = nullptr;
  TComboBox* FFilter = nullptr;
  TCheckBox* FReadOnly = nullptr;
  TButton* FOk = nullptr;
  TButton* FCancel = nullptr;
  TButton* FHelp = nullptr;
};

} // namespace platform
