// Every test program that makes the example form, in process or as a
// child, gets a data folder of its own: the sample database is made there
// and never in the user's real ~/.local/share.
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

struct TDataHome {
  TDataHome() {
    std::string Pattern = (std::filesystem::temp_directory_path() / "zelmar-data-home-XXXXXX").string();
    if (mkdtemp(Pattern.data())) {
      Path = Pattern;
      setenv("XDG_DATA_HOME", Path.c_str(), 1);
    }
  }
  ~TDataHome() {
    std::error_code Ignored;
    if (!Path.empty()) std::filesystem::remove_all(Path, Ignored);
  }
  std::string Path;
};

const TDataHome DataHome;

} // namespace
