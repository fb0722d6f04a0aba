#pragma once
// The filter of a file dialog in its classic form, pairs of a description
// and masks separated by bars: "Text files (*.txt)|*.txt|All files|*.*",
// several masks of one entry separated by semicolons ("*.cpp;*.h").
// Masks take * and ? and ignore ASCII letter case, as the classic dialogs
// did; "*.*" matches every name, one without a dot too.

#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct TFilterEntry {
  std::string Description;
  std::vector<std::string> Masks;
};

// A description without its mask part still makes an entry, matching all.
std::vector<TFilterEntry> ParseFilter(std::string_view Filter);
bool MatchesMask(std::string_view Name, std::string_view Mask);
// No masks: everything matches.
bool MatchesAnyMask(std::string_view Name, const std::vector<std::string>& Masks);

} // namespace platform
