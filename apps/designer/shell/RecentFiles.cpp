/*
 * Keeps a list of paths in memory, newest first, and mirrors it to a text file. The constructor
 * loads it; Add and Remove rewrite the store straight after each change. An empty FStore switches
 * off both reading and writing.
 */
#include "apps/designer/shell/RecentFiles.h"

#include "platform/core/Exceptions.h"
#include "platform/core/SafeFile.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace designer {

namespace fs = std::filesystem;

namespace {

std::string Absolute(const std::string& Path) {
  std::error_code Error;
  const fs::path P = fs::absolute(Path, Error);
  // Normalising makes /a/b/../c and /a/c one entry. It works on the text alone, so symbolic links
  // are not resolved.
  return Error ? Path : P.lexically_normal().string();
}

} // namespace

TRecentFiles::TRecentFiles(std::string Store) : FStore(std::move(Store)) { Load(); }

std::string TRecentFiles::DefaultStore() {
  const char* Config = std::getenv("XDG_CONFIG_HOME");
  // A relative XDG_CONFIG_HOME is treated as if it were unset.
  if (Config && *Config == '/') return std::string(Config) + "/zelmar/recent";
  const char* Home = std::getenv("HOME");
  if (Home && *Home) return std::string(Home) + "/.config/zelmar/recent";
  return {};
}

void TRecentFiles::Load() {
  FFiles.clear();
  if (FStore.empty()) return;
  std::string Text;
  try {
    Text = platform::ReadFileText(FStore);
  } catch (const platform::Exception&) {
    return; // none yet
  }
  std::istringstream Lines(Text);
  std::string Line;
  while (std::getline(Lines, Line) && FFiles.size() < MaxCount) {
    std::error_code Error;
    // With the error code, a path that cannot be examined is skipped instead of raising. Skipped
    // lines do not count towards MaxCount.
    if (Line.empty() || !fs::is_regular_file(Line, Error)) continue;
    if (std::find(FFiles.begin(), FFiles.end(), Line) == FFiles.end()) FFiles.push_back(Line);
  }
}

void TRecentFiles::Add(const std::string& Path) {
  const std::string Full = Absolute(Path);
  std::erase(FFiles, Full);
  FFiles.insert(FFiles.begin(), Full);
  if (FFiles.size() > MaxCount) FFiles.resize(MaxCount);
  Store();
}

void TRecentFiles::Remove(const std::string& Path) {
  std::erase(FFiles, Absolute(Path));
  Store();
}

void TRecentFiles::Store() const {
  if (FStore.empty()) return;
  std::string Text;
  for (const std::string& F : FFiles) Text += F + '\n';
  try {
    std::error_code Error;
    fs::create_directories(fs::path(FStore).parent_path(), Error);
    platform::ReplaceFile(FStore, Text);
  } catch (const platform::Exception&) {
    // A read-only home keeps the list for this run only.
  }
}

} // namespace designer
