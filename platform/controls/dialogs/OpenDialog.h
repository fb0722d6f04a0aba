#pragma once
// TOpenDialog: choosing a file to open, and the base of TSaveDialog
// (SaveDialog.h), which chooses one to save.
//
// Execute asks the host (DialogHost.h) or shows the real form
// (FileDialogForm.h) and checks the chosen name by Options before it
// takes it:
//   relative name        taken in the dialog's folder: InitialDir, else the
//                        folder of FileName, else the current folder
//   no extension         DefaultExt is added (ofExtensionDifferent set when
//                        the final extension is another one)
//   ofPathMustExist      a name in a folder that does not exist is refused
//   ofFileMustExist      a name of no existing file is refused
//   ofCreatePrompt       a new name is taken only if the user says Yes
//   ofNoReadOnlyReturn   a read-only file is refused
//   ofOverwritePrompt    (saving) an existing file is taken only if the
//                        user says Yes to replacing it
//   ofAllowMultiSelect   several names may be chosen: Files holds them all,
//                        FileName the first
//   ofHideReadOnly       no "Open as read-only" box; without it, its state
//                        comes back as ofReadOnly
//   ofShowHelp           a Help button, which raises OnHelp
//   ofNoChangeDir        the current folder stays; without it, it becomes
//                        the chosen file's folder, as it classically did
// A refusal is explained in a message box (ofPathMustExist, ...) and the
// dialog stays open. Names are only ever handed to the filesystem library.

#include "platform/controls/dialogs/CommonDialog.h"
#include "platform/core/Set.h"
#include "platform/core/StringList.h"
#include "platform/window/WinTypes.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class TWinControl;

enum TOpenOption : std::uint8_t {
  ofReadOnly,
  ofOverwritePrompt,
  ofHideReadOnly,
  ofNoChangeDir,
  ofShowHelp,
  ofNoValidate,
  ofAllowMultiSelect,
  ofExtensionDifferent,
  ofPathMustExist,
  ofFileMustExist,
  ofCreatePrompt,
  ofShareAware,
  ofNoReadOnlyReturn,
  ofNoTestFileCreate,
  ofNoNetworkButton,
  ofNoLongNames,
  ofOldStyleDialog,
  ofNoDereferenceLinks,
  ofEnableIncludeNotify,
  ofEnableSizing,
};
using TOpenOptions = TSet<TOpenOption, 20>;

class TOpenDialog : public TCommonDialog {
public:
  static const TClassInfo& ClassInfo();
  const TClassInfo& ClassType() const override { return ClassInfo(); }

  explicit TOpenDialog(TComponent* AOwner);
  ~TOpenDialog() override;

  bool Execute() override;

  const std::string& GetFileName() const { return FFileName; }
  void SetFileName(const std::string& Value) { FFileName = Value; }
  // The chosen names, absolute; one unless several may be chosen.
  TStrings* GetFiles() const { return FFiles.get(); }
  const std::string& GetFilter() const { return FFilter; }
  void SetFilter(const std::string& Value) { FFilter = Value; }
  // 1-based, as classic; the chosen filter comes back here.
  int GetFilterIndex() const { return FFilterIndex; }
  void SetFilterIndex(int Value) { FFilterIndex = Value; }
  const std::string& GetDefaultExt() const { return FDefaultExt; }
  void SetDefaultExt(const std::string& Value);
  const std::string& GetInitialDir() const { return FInitialDir; }
  void SetInitialDir(const std::string& Value) { FInitialDir = Value; }
  const std::string& GetTitle() const { return FTitle; }
  void SetTitle(const std::string& Value) { FTitle = Value; }
  TOpenOptions GetOptions() const { return FOptions; }
  void SetOptions(TOpenOptions Value) { FOptions = Value; }

  // The folder the dialog starts in (see above).
  std::filesystem::path StartFolder() const;
  // Checks the names typed in Folder as described above, telling the user
  // of a refusal in a message box owned by Owner; on success takes them
  // into FileName and Files (and the read-only state into Options).
  bool AcceptNames(const std::vector<std::string>& Names, const std::filesystem::path& Folder, bool ReadOnly,
                   HWND Owner = nullptr);
  TDialogKind Kind() const { return FKind; }
  // The title shown: Title, else "Open" or "Save As".
  std::string Caption() const;

protected:
  TOpenDialog(TComponent* AOwner, TDialogKind Kind);

private:
  std::filesystem::path Resolve(const std::string& Name, const std::filesystem::path& Folder);
  bool CheckName(const std::filesystem::path& Path, HWND Owner) const;
  TDialogCall Describe(const std::filesystem::path& Folder) const;

  TDialogKind FKind;
  std::string FFileName;
  std::unique_ptr<TStringList> FFiles;
  std::string FFilter;
  int FFilterIndex = 1;
  std::string FDefaultExt;
  std::string FInitialDir;
  std::string FTitle;
  TOpenOptions FOptions{ofHideReadOnly};
};

template <>
struct EnumInfo<TOpenOption> {
  static constexpr const char* Name = "TOpenOption";
  static constexpr const char* Values[] = {
      "ofReadOnly",     "ofOverwritePrompt",  "ofHideReadOnly",       "ofNoChangeDir",         "ofShowHelp",
      "ofNoValidate",   "ofAllowMultiSelect", "ofExtensionDifferent", "ofPathMustExist",       "ofFileMustExist",
      "ofCreatePrompt", "ofShareAware",       "ofNoReadOnlyReturn",   "ofNoTestFileCreate",    "ofNoNetworkButton",
      "ofNoLongNames",  "ofOldStyleDialog",   "ofNoDereferenceLinks", "ofEnableIncludeNotify", "ofEnableSizing"};
  static constexpr const char* SetName = "TOpenOptions";
};

// The whole list each dialog publishes, in stream order.
template <>
struct Published<TOpenDialog> {
  using T = TOpenDialog;
  static constexpr auto Props =
      std::tuple{Prop<&T::GetName, &T::SetName>("Name").NotStored(),
                 Prop<&T::GetTag, &T::SetTag>("Tag", 0),
                 Prop<&T::GetDefaultExt, &T::SetDefaultExt>("DefaultExt"),
                 Prop<&T::GetFileName, &T::SetFileName>("FileName"),
                 Prop<&T::GetFilter, &T::SetFilter>("Filter"),
                 Prop<&T::GetFilterIndex, &T::SetFilterIndex>("FilterIndex", 1),
                 Prop<&T::GetInitialDir, &T::SetInitialDir>("InitialDir"),
                 Prop<&T::GetOptions, &T::SetOptions>("Options", TOpenOptions{ofHideReadOnly}),
                 Prop<&T::GetTitle, &T::SetTitle>("Title"),
                 Prop<&T::GetOnClose, &T::SetOnClose>("OnClose"),
                 Prop<&T::GetOnShow, &T::SetOnShow>("OnShow")};
};

} // namespace platform
