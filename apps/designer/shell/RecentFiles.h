#pragma once
// The designer's recent form files: the last ones opened or saved, newest
// first, at most MaxCount, kept in a text file of one path a line
// ($XDG_CONFIG_HOME/zelmar/recent, else ~/.config/zelmar/recent).
// A file that no longer exists is dropped when the list is read.

#include <string>
#include <vector>

namespace designer {

class TRecentFiles {
public:
  static constexpr std::size_t MaxCount = 8;

  // Store: the file the list lives in; empty keeps it in memory only.
  explicit TRecentFiles(std::string Store = DefaultStore());

  // Where the list is kept for this user ("" when neither XDG_CONFIG_HOME
  // nor HOME is set).
  static std::string DefaultStore();

  const std::vector<std::string>& Files() const { return FFiles; }
  // Reads the store again, dropping files that are gone. A store that
  // cannot be read is an empty list.
  void Load();
  // Puts Path first (made absolute; an older entry for it goes), trims the
  // list to MaxCount and writes the store. A store that cannot be written
  // is left as it was: the list is a convenience, never an error.
  void Add(const std::string& Path);
  // Takes Path out (a file that failed to open) and writes the store.
  void Remove(const std::string& Path);

private:
  void Store() const;

  std::string FStore;
  std::vector<std::string> FFiles;
};

} // namespace designer
