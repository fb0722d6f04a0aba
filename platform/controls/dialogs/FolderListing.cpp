#include "platform/controls/dialogs/FolderListing.h"

#include "platform/controls/dialogs/FileFilter.h"
#include "platform/core/SysUtils.h"

#include <algorithm>
#include <system_error>

namespace platform {

TFolderListing ListFolder(const std::filesystem::path& Folder, const std::vector<std::string>& Masks) {
  namespace fs = std::filesystem;
  TFolderListing Result;
  std::error_code Error;
  // Permission errors are reported rather than skipped: the folder then
  // counts as unreadable, which the dialog shows.
  fs::directory_iterator It(Folder, Error);
  if (Error) {
    Result.Readable = false;
    return Result;
  }
  for (const fs::directory_iterator End; It != End; It.increment(Error)) {
    if (Error) break;
    const std::string Name = It->path().filename().string();
    if (Name.empty() || Name[0] == '.') continue;
    std::error_code StatusError;
    // Follows links, so a link to a folder is entered like one.
    const fs::file_status Status = It->status(StatusError);
    if (StatusError) continue;
    if (fs::is_directory(Status))
      Result.Folders.push_back(Name);
    else if (MatchesAnyMask(Name, Masks))
      Result.Files.push_back(Name);
  }
  if (Error) Result.Readable = false;
  auto Less = [](const std::string& A, const std::string& B) {
    const int C = CompareText(A, B);
    return C != 0 ? C < 0 : A < B;
  };
  std::sort(Result.Folders.begin(), Result.Folders.end(), Less);
  std::sort(Result.Files.begin(), Result.Files.end(), Less);
  return Result;
}

} // namespace platform
