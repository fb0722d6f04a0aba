/*
 * Lists one directory's entries whose names pass the flags and the wildcard, files first and
 * bracketed directories after them, each group sorted by the list box's own comparison.
 * ListDirectory cuts its argument at the last slash, then puts each name through MatchWildcard,
 * which settles "*.*" itself and leaves other patterns to Match. No state is kept between calls.
 */
#include "platform/window/native/DirectoryListing.h"

#include "platform/window/native/ListBoxConsts.h"
#include "platform/window/native/ListBoxModel.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace platform {
namespace {

// The cast matters: toupper is undefined for the negative values a plain char may hold.
char Upper(char C) { return static_cast<char>(std::toupper(static_cast<unsigned char>(C))); }

// Iterative, with one remembered star, so a pattern of many stars cannot
// make the match take exponential time.
bool Match(const std::string& P, const std::string& N) {
  // Star is the last star met, Mark where the name resumes after what it swallowed. For "a*c" on
  // "abcc", Mark goes from 1 to 2 at the "b", then to 3 when the pattern runs out early, and the
  // last "c" matches.
  std::size_t Pi = 0, Ni = 0, Star = std::string::npos, Mark = 0;
  while (Ni < N.size()) {
    // A star is a wildcard first: a name may hold stars of its own.
    if (Pi < P.size() && P[Pi] == '*') {
      Star = Pi++;
      Mark = Ni;
    } else if (Pi < P.size() && (P[Pi] == '?' || Upper(P[Pi]) == Upper(N[Ni]))) {
      ++Pi;
      ++Ni;
    } else if (Star != std::string::npos) {
      Pi = Star + 1;
      Ni = ++Mark;
    } else {
      return false;
    }
  }
  while (Pi < P.size() && P[Pi] == '*') ++Pi;
  // Pattern left over means failure: "ab?" does not match "ab".
  return Pi == P.size();
}

} // namespace

bool MatchWildcard(const std::string& Pattern, const std::string& Name) {
  // "*.*" is the classic "every name", also those without a dot.
  if (Pattern == "*.*") return true;
  return Match(Pattern, Name);
}

std::optional<std::vector<std::string>> ListDirectory(const std::string& PathPattern, UINT Attributes) {
  namespace fs = std::filesystem;
  const std::size_t Slash = PathPattern.find_last_of('/');
  const fs::path Dir = Slash == std::string::npos ? fs::path(".") : fs::path(PathPattern.substr(0, Slash + 1));
  const std::string Pattern = Slash == std::string::npos ? PathPattern : PathPattern.substr(Slash + 1);
  std::error_code Error;
  fs::directory_iterator It(Dir, Error);
  if (Error) return std::nullopt;
  std::vector<std::string> Files, Dirs;
  for (; It != fs::directory_iterator(); It.increment(Error)) {
    if (Error) return std::nullopt;
    const std::string Name = It->path().filename().string();
    if (Name.empty() || (Name[0] == '.' && !(Attributes & DDL_HIDDEN))) continue;
    if (!MatchWildcard(Pattern.empty() ? "*" : Pattern, Name)) continue;
    std::error_code KindError;
    // An entry whose kind cannot be found out gives false here and counts as a file.
    if (It->is_directory(KindError)) {
      if (Attributes & DDL_DIRECTORY) Dirs.push_back("[" + Name + "]");
    } else if (!(Attributes & DDL_EXCLUSIVE)) {
      Files.push_back(Name);
    }
  }
  auto ByText = [](const std::string& A, const std::string& B) { return TListBoxModel::CompareText(A, B) < 0; };
  std::sort(Files.begin(), Files.end(), ByText);
  std::sort(Dirs.begin(), Dirs.end(), ByText);
  Files.insert(Files.end(), Dirs.begin(), Dirs.end());
  return Files;
}

} // namespace platform
