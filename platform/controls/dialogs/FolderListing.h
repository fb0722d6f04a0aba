#pragma once
// The folders and files of one folder for a file dialog, read with the C++
// filesystem library (never through a shell). Entries that cannot be
// examined are left out and a folder that cannot be read lists nothing;
// neither raises. Names starting with a dot are hidden, as file managers
// hide them; both lists are sorted ignoring letter case.

#include <filesystem>
#include <string>
#include <vector>

namespace platform {

struct TFolderListing {
  std::vector<std::string> Folders;
  std::vector<std::string> Files;
  bool Readable = true;
};

// Files are those matching one of Masks (FileFilter.h); no masks: all.
TFolderListing ListFolder(const std::filesystem::path& Folder, const std::vector<std::string>& Masks);

} // namespace platform
