// Fuzz target of file-dialog filters and wildcard masks. The input up to
// its first line feed is a filter (and a mask), the rest a file name. A
// finding: a crash, a sanitizer report, a hang (a mask of many stars must
// not take exponential time), or a broken rule: "*" and "*.*" match every
// name, a name without wildcards matches itself in any letter case, and
// no entry of a parsed filter has an empty mask.

#include "platform/controls/dialogs/FileFilter.h"

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

[[noreturn]] void Finding(const char* What) {
  std::fprintf(stderr, "file_filter_fuzz: %s\n", What);
  std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  const std::string_view Input(reinterpret_cast<const char*>(Data), Size);
  const std::size_t Nl = Input.find('\n');
  const std::string_view Filter = Input.substr(0, Nl);
  const std::string_view Name = Nl == std::string_view::npos ? std::string_view() : Input.substr(Nl + 1);
  for (const platform::TFilterEntry& E : platform::ParseFilter(Filter))
    for (const std::string& Mask : E.Masks) {
      if (Mask.empty()) Finding("an entry with an empty mask");
      (void)platform::MatchesMask(Name, Mask);
    }
  (void)platform::MatchesMask(Name, Filter);
  if (!platform::MatchesMask(Name, "*")) Finding("* does not match a name");
  if (!platform::MatchesMask(Name, "*.*")) Finding("*.* does not match a name");
  if (Name.find_first_of("*?") == std::string_view::npos) {
    std::string Upper(Name);
    for (char& C : Upper) C = static_cast<char>(std::toupper(static_cast<unsigned char>(C)));
    if (!platform::MatchesMask(Name, Upper)) Finding("a name does not match itself in capitals");
  }
  return 0;
}
