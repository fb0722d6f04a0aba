/*
 * Looks for the shipped form files in a fixed order of places and answers with an empty string
 * when none fits; failed lookups are not thrown.
 */
#include "apps/designer/shell/FormFiles.h"

#include "apps/designer/ExampleFormFile.h"

#include <filesystem>

namespace designer {

namespace fs = std::filesystem;

std::string ShippedFormsFolder() {
  std::error_code Error;
  const fs::path Program = fs::read_symlink("/proc/self/exe", Error);
  if (!Error) {
    // Goes up two levels from the program file: /usr/bin/designer leads to /usr, and the install
    // folder is joined to that.
    const fs::path Installed = Program.parent_path().parent_path() / ZELMAR_FORMS_INSTALL_SUBDIR;
    if (fs::is_directory(Installed, Error)) return Installed.string();
  }
  if (fs::is_directory(ZELMAR_FORMS_SOURCE_DIR, Error)) return ZELMAR_FORMS_SOURCE_DIR;
  return {};
}

std::string StartFormFile() {
  if (const fs::path Example = ExampleFormFile(); !Example.empty()) return Example.string();
  const std::string Folder = ShippedFormsFolder();
  std::error_code Error;
  if (!Folder.empty() && fs::is_regular_file(fs::path(Folder) / "Welcome.zfm", Error))
    return (fs::path(Folder) / "Welcome.zfm").string();
  return {};
}

} // namespace designer
