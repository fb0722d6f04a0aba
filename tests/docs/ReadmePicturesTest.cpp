// The pictures README.md shows from build-demo/demo/ are ones that
// zelmar-designer --render really draws, so the page keeps working as the
// program's forms change.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

TEST(ReadmePictures, EveryDemoPictureTheReadmeShowsIsDrawnByTheDesigner) {
  std::ifstream In(fs::path(ZELMAR_SOURCE_DIR) / "README.md");
  std::ostringstream Text;
  Text << In.rdbuf();
  const std::string Readme = Text.str();

  const fs::path Out = fs::temp_directory_path() / ("zelmar-readme-" + std::to_string(::getpid()));
  fs::remove_all(Out);
  const std::string Command = std::string(ZELMAR_DESIGNER_PATH) + " --render " + Out.string() + " >/dev/null";
  ASSERT_EQ(std::system(Command.c_str()), 0) << Command;

  const std::regex Picture(R"(!\[[^\]]*\]\(build-demo/demo/([^)]+\.png)\))");
  int Shown = 0;
  for (std::sregex_iterator M(Readme.begin(), Readme.end(), Picture), End; M != End; ++M) {
    ++Shown;
    EXPECT_TRUE(fs::exists(Out / (*M)[1].str())) << (*M)[1].str() << " is not among the pictures --render draws";
  }
  EXPECT_GE(Shown, 1) << "the README shows the designer";
  fs::remove_all(Out);
}

} // namespace
