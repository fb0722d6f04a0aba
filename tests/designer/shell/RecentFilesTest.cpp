// The recent files: newest first, at most eight, no twice, kept in the
// store across runs, files gone dropped, and a store that cannot be
// written never an error.
#include "apps/designer/shell/RecentFiles.h"

#include "../Process.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace shell_test {
namespace {

using designer::TRecentFiles;
using designer_test::TTempDir;

// The tests work on real files, as entries whose file is gone are dropped when a list is loaded;
// this helper makes a small form file for an entry. What is kept across runs is checked by
// building a second list on the same store path. The current directory and the config variable
// belong to the whole process, so the tests that change them put them back.
std::string Touch(const std::filesystem::path& P) {
  std::ofstream(P) << "object F: TForm\nend\n";
  return P.string();
}

TEST(RecentFilesTest, NewestFirstAtMostEightNoneTwiceAndKeptAcrossRuns) {
  TTempDir Dir;
  const std::string Store = Dir / "config/zelmar/recent";
  std::vector<std::string> Files;
  for (int I = 0; I < 10; ++I) Files.push_back(Touch(Dir / ("f" + std::to_string(I) + ".zfm")));
  {
    TRecentFiles R(Store);
    EXPECT_TRUE(R.Files().empty());
    // Ten files go in and eight stay: f9 is first, f0 and f1 fall off the end, and f2 is last.
    for (const std::string& F : Files) R.Add(F);
    ASSERT_EQ(R.Files().size(), TRecentFiles::MaxCount);
    EXPECT_EQ(R.Files().front(), Files[9]);
    EXPECT_EQ(R.Files().back(), Files[2]);
    // A file already listed is moved, not added: f5 goes ahead of f9 and the size stays eight.
    R.Add(Files[5]);
    EXPECT_EQ(R.Files().front(), Files[5]) << "opened again: first";
    EXPECT_EQ(std::count(R.Files().begin(), R.Files().end(), Files[5]), 1);
    EXPECT_EQ(R.Files().size(), TRecentFiles::MaxCount);
  }
  TRecentFiles Again(Store);
  ASSERT_EQ(Again.Files().size(), TRecentFiles::MaxCount);
  EXPECT_EQ(Again.Files().front(), Files[5]);
  EXPECT_EQ(Again.Files()[1], Files[9]);
}

TEST(RecentFilesTest, RelativeNamesAreMadeAbsoluteAndFilesGoneAreDropped) {
  TTempDir Dir;
  const std::string Store = Dir / "recent";
  const std::string A = Touch(Dir / "a.zfm"), B = Touch(Dir / "b.zfm");
  {
    TRecentFiles R(Store);
    const auto Was = std::filesystem::current_path();
    std::filesystem::current_path(Dir.Path());
    // The name has to be made absolute at this moment, since the current directory is changed back
    // right after.
    R.Add("a.zfm");
    std::filesystem::current_path(Was);
    R.Add(B);
    EXPECT_EQ(R.Files(), (std::vector<std::string>{B, A}));
  }
  std::filesystem::remove(B);
  TRecentFiles Later(Store);
  EXPECT_EQ(Later.Files(), (std::vector<std::string>{A}));
  // The file still exists, so the empty list below shows that Remove also updated the store.
  Later.Remove(A);
  EXPECT_TRUE(TRecentFiles(Store).Files().empty());
}

TEST(RecentFilesTest, AStoreThatCannotBeWrittenKeepsTheListForTheRun) {
  TTempDir Dir;
  const std::string A = Touch(Dir / "a.zfm");
  // No directory can be made under /proc, even by root, so the write fails whoever runs the test.
  TRecentFiles R("/proc/no-such-place/recent");
  R.Add(A);
  EXPECT_EQ(R.Files(), (std::vector<std::string>{A}));
}

TEST(RecentFilesTest, TheStoreIsUnderTheConfigHome) {
  const char* Old = std::getenv("XDG_CONFIG_HOME");
  // Copied because setenv may invalidate the text getenv pointed to. Old itself is later used only
  // to tell whether the variable was set.
  const std::string Saved = Old ? Old : "";
  setenv("XDG_CONFIG_HOME", "/somewhere/config", 1);
  EXPECT_EQ(TRecentFiles::DefaultStore(), "/somewhere/config/zelmar/recent");
  unsetenv("XDG_CONFIG_HOME");
  const char* Home = std::getenv("HOME");
  if (Home && *Home) {
    EXPECT_EQ(TRecentFiles::DefaultStore(), std::string(Home) + "/.config/zelmar/recent");
  }
  if (Old) setenv("XDG_CONFIG_HOME", Saved.c_str(), 1);
}

} // namespace
} // namespace shell_test
