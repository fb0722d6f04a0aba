#include "apps/designer/shell/FormFiles.h"

#include <filesystem>

namespace designer {

namespace fs = std::filesystem;

std::string ShippedFormsFolder() {
  std::error_code Error;
  const fs::path Program = fs::read_symlink("/proc/self/exe", Error);
  if (!Error) {
    const fs::path Installed = Program.parent_path().parent_path() / ZELMAR_FORMS_INSTALL_SUBDIR;
    if (fs::is_directory(Installed, Error)) return Installed.string();
  }
  if (fs::is_directory(ZELMAR_FORMS_SOURCE_DIR, Error)) return ZELMAR_FORMS_SOURCE_DIR;
  return {};
}

std::string StartFormFile() {
  const std::string Folder = ShippedFormsFolder();
  if (Folder.empty()) return {};
  std::error_code Error;
  for (const char* Name : {"ExampleForm.zfm", "Welcome.zfm"})
    if (fs::is_regular_file(fs::path(Folder) / Name, Error)) return (fs::path(Folder) / Name).string();
  return {};
}

} // namespace designer
