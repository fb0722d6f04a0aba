/*
 * Parses a file dialog's filter string into entries and tests names against their masks.
 * ParseFilter cuts the string at bars, takes the parts in pairs and cuts each second part at
 * semicolons. The matching functions leave the wildcard rules to MatchWildcard, so a dialog and a
 * directory list box agree on them.
 */
#include "platform/controls/dialogs/FileFilter.h"

#include "platform/window/native/DirectoryListing.h"

namespace platform {
namespace {

// Empty parts are kept, so N separators give N + 1 parts: "a||b" gives "a", "" and "b".
// ParseFilter relies on this to keep descriptions and masks in step.
std::vector<std::string> Split(std::string_view Text, char Separator) {
  std::vector<std::string> Parts;
  std::size_t Start = 0;
  for (;;) {
    const std::size_t End = Text.find(Separator, Start);
    Parts.emplace_back(Text.substr(Start, End == std::string_view::npos ? std::string_view::npos : End - Start));
    if (End == std::string_view::npos) return Parts;
    Start = End + 1;
  }
}

std::string Trimmed(std::string_view S) {
  while (!S.empty() && S.front() == ' ') S.remove_prefix(1);
  while (!S.empty() && S.back() == ' ') S.remove_suffix(1);
  return std::string(S);
}

} // namespace

std::vector<TFilterEntry> ParseFilter(std::string_view Filter) {
  std::vector<TFilterEntry> Entries;
  // Split turns empty text into one empty part, which would make a nameless entry here.
  if (Filter.empty()) return Entries;
  const std::vector<std::string> Parts = Split(Filter, '|');
  // Even parts are descriptions, odd ones masks. "C++|*.cpp; *.h" gives one entry with the masks
  // "*.cpp" and "*.h", the space trimmed.
  for (std::size_t I = 0; I < Parts.size(); I += 2) {
    TFilterEntry Entry;
    Entry.Description = Parts[I];
    if (I + 1 < Parts.size())
      for (const std::string& Mask : Split(Parts[I + 1], ';'))
        if (std::string M = Trimmed(Mask); !M.empty()) Entry.Masks.push_back(std::move(M));
    Entries.push_back(std::move(Entry));
  }
  return Entries;
}

// The list box's directory listing matches its patterns by the same rules.
bool MatchesMask(std::string_view Name, std::string_view Mask) {
  // MatchWildcard takes the pattern first, the reverse of this function's order.
  return MatchWildcard(std::string(Mask), std::string(Name));
}

bool MatchesAnyMask(std::string_view Name, const std::vector<std::string>& Masks) {
  if (Masks.empty()) return true;
  const std::string N(Name);
  for (const std::string& Mask : Masks)
    if (MatchWildcard(Mask, N)) return true;
  return false;
}

} // namespace platform
