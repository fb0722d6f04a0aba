// Filters in their classic text form, masks, and listing a folder.
#include "DialogTestSupport.h"

#include "platform/controls/dialogs/FileDialogForm.h"
#include "platform/controls/dialogs/FileFilter.h"
#include "platform/controls/dialogs/FolderListing.h"

#include <algorithm>

namespace zelmar_test {
namespace {

TEST(FileFilterTest, ParsesDescriptionAndMaskPairs) {
  // Descriptions and masks take turns between the bars. The second pair has two masks, split at
  // the semicolon without the blank after it, and the fifth part has no partner.
  const auto Entries = ParseFilter("Text files (*.txt)|*.txt|Sources|*.cpp; *.h|Everything");
  ASSERT_EQ(Entries.size(), 3u);
  EXPECT_EQ(Entries[0].Description, "Text files (*.txt)");
  EXPECT_EQ(Entries[0].Masks, std::vector<std::string>{"*.txt"});
  EXPECT_EQ(Entries[1].Masks, (std::vector<std::string>{"*.cpp", "*.h"}));
  EXPECT_TRUE(Entries[2].Masks.empty()) << "a description without masks matches everything";
  EXPECT_TRUE(ParseFilter("").empty());
}

TEST(FileFilterTest, MasksMatchLikeTheClassicDialogs) {
  struct TCase {
    const char* Name;
    const char* Mask;
    bool Matches;
  };
  // A mask has to cover the whole name, and case does not count. *.* also matches a name without a
  // dot. For r*t.d?c on report.doc the star takes "epo" and "r", the question mark takes "o", and
  // the rest match as they are.
  const TCase Cases[] = {
      {"a.txt", "*.txt", true},
      {"A.TXT", "*.txt", true},
      {"a.txt.bak", "*.txt", false},
      {"README", "*.*", true},
      {"ab", "a?", true},
      {"abc", "a?", false},
      {"x.tar.gz", "*.gz", true},
      {"x.tar.gz", "*.tar*", true},
      {"", "*", true},
      {"report.doc", "r*t.d?c", true},
      {"report.doc", "r*x.doc", false},
      // Stars and question marks in a name are characters like any other:
      // a star of the mask is always a wildcard.
      {"*.txt", "*", true},
      {"a*b", "a*", true},
      {"?x", "*x", true},
      {"*", "?", true},
  };
  for (const TCase& C : Cases) EXPECT_EQ(MatchesMask(C.Name, C.Mask), C.Matches) << C.Name << " ~ " << C.Mask;
  EXPECT_TRUE(MatchesAnyMask("a.h", {"*.cpp", "*.h"}));
  EXPECT_FALSE(MatchesAnyMask("a.c", {"*.cpp", "*.h"}));
}

TEST(FileFilterTest, SeveralNamesComeInQuotes) {
  using V = std::vector<std::string>;
  // The second argument says whether several names are allowed; then each quoted piece is a name,
  // blanks inside it included.
  EXPECT_EQ(TFileDialogForm::SplitNames("\"a.txt\" \"b c.txt\"", true), (V{"a.txt", "b c.txt"}));
  // Without quotes blanks do not separate: the text is one name, trimmed at both ends.
  EXPECT_EQ(TFileDialogForm::SplitNames("  plain name.txt ", true), (V{"plain name.txt"}));
  EXPECT_EQ(TFileDialogForm::SplitNames("\"a.txt\" \"b.txt\"", false), (V{"\"a.txt\" \"b.txt\""}))
      << "one name when only one may be chosen";
  // A single pair of quotes around the one name is still taken off.
  EXPECT_EQ(TFileDialogForm::SplitNames("\"one.txt\"", false), (V{"one.txt"}));
  EXPECT_TRUE(TFileDialogForm::SplitNames("   ", true).empty());
}

// Uses the scratch folder of the dialog tests under a suite name of its own.
class TFolderListingTest : public TDialogTest {};

TEST_F(TFolderListingTest, ListsFoldersAndMatchingFilesSorted) {
  fs::create_directories(Folder / "Alpha");
  fs::create_directories(Folder / ".hidden");
  // The mask picks files only: Alpha and sub are listed although neither ends in .txt. The folder
  // whose name begins with a dot is left out.
  const TFolderListing L = ListFolder(Folder, {"*.txt"});
  EXPECT_TRUE(L.Readable);
  EXPECT_EQ(L.Folders, (std::vector<std::string>{"Alpha", "sub"}));
  EXPECT_EQ(L.Files, (std::vector<std::string>{"a.txt", "b.txt", "ro.txt"}));
  // a.txt, b.txt, notes.md and ro.txt; inner.txt is not counted, as subfolders are not searched.
  EXPECT_EQ(ListFolder(Folder, {}).Files.size(), 4u) << "no masks: every file";
}

TEST_F(TFolderListingTest, AFolderThatCannotBeReadListsNothing) {
  // One link leads to nothing, and the two others lead to each other, so following them never
  // arrives at a file. All three names match the mask, so it is not the mask that keeps them out.
  fs::create_symlink(Folder / "gone", Folder / "dangling.txt");
  fs::create_symlink(Folder / "loop2.txt", Folder / "loop1.txt");
  fs::create_symlink(Folder / "loop1.txt", Folder / "loop2.txt");
  TFolderListing L;
  ASSERT_NO_THROW(L = ListFolder(Folder, {"*.txt"}));
  // Bad entries do not spoil the folder: it still counts as readable, and a.txt is listed once.
  EXPECT_TRUE(L.Readable);
  for (const char* Bad : {"loop1.txt", "loop2.txt"})
    EXPECT_EQ(std::count(L.Files.begin(), L.Files.end(), Bad), 0) << "an entry that cannot be examined is left out";
  EXPECT_EQ(std::count(L.Files.begin(), L.Files.end(), "a.txt"), 1);
  // A path that does not exist and one that is a plain file end alike: not readable and both lists
  // empty, with no exception for the caller to handle.
  for (const fs::path& Bad : {Folder / "missing", Folder / "a.txt"}) {
    const TFolderListing L = ListFolder(Bad, {});
    EXPECT_FALSE(L.Readable) << Bad;
    EXPECT_TRUE(L.Files.empty() && L.Folders.empty());
  }
}

} // namespace
} // namespace zelmar_test
