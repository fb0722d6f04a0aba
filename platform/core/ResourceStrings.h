#pragma once
// The string table: resource strings by number. Each unit registers its own
// entries when it starts; a text is looked up by its number when it is used,
// so the table is the one place where the user-visible texts live.

#include <span>
#include <string>

namespace platform {

struct TStringTableEntry {
  int Ident;
  const char* Text;
};

// A named resource string: its number, resolved through the table on use.
struct TResString {
  int Ident;
  std::string Load() const;
  operator std::string() const { return Load(); }
};

// Adds entries to the process's string table. A number already present is
// replaced, so a unit loaded again keeps its texts current.
void RegisterStringTable(std::span<const TStringTableEntry> Entries);

// The text of entry Ident, or an empty string when there is none.
std::string LoadStr(int Ident);

} // namespace platform
