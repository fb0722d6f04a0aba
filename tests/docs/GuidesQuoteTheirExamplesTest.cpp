// Each guide under docs/components/ quotes its example files whole, after a
// line "<!-- example: tests/docs/NAME.cpp -->", so the code a reader copies
// is the code this folder compiles and runs; and every example here is
// quoted by some guide.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path Source = ZELMAR_SOURCE_DIR;

std::string ReadAll(const fs::path& Path) {
  std::ifstream In(Path, std::ios::binary);
  std::ostringstream Out;
  Out << In.rdbuf();
  return Out.str();
}

struct TQuote {
  std::string Guide, File, Text;
};

// The quotes of one guide: the fenced block after each marker line.
std::vector<TQuote> QuotesOf(const fs::path& Guide) {
  static const std::string Marker = "<!-- example: ";
  std::vector<TQuote> Quotes;
  std::istringstream In(ReadAll(Guide));
  std::string Line;
  while (std::getline(In, Line)) {
    if (Line.rfind(Marker, 0) != 0) continue;
    const std::size_t End = Line.find(" -->");
    TQuote Q{Guide.filename().string(), Line.substr(Marker.size(), End - Marker.size()), ""};
    std::string Fence;
    std::getline(In, Fence);
    EXPECT_EQ(Fence, "```cpp") << Q.Guide << ": the quote of " << Q.File << " opens a C++ block";
    while (std::getline(In, Line) && Line != "```") Q.Text += Line + "\n";
    Quotes.push_back(Q);
  }
  return Quotes;
}

TEST(GuidesQuoteTheirExamples, EveryQuoteIsItsFileWholeAndEveryExampleIsQuoted) {
  std::map<std::string, int> Quoted;
  int Guides = 0;
  for (const auto& Entry : fs::directory_iterator(Source / "docs/components")) {
    if (Entry.path().extension() != ".md" || Entry.path().filename() == "README.md") continue;
    ++Guides;
    const std::vector<TQuote> Quotes = QuotesOf(Entry.path());
    EXPECT_FALSE(Quotes.empty()) << Entry.path().filename() << " quotes no example";
    for (const TQuote& Q : Quotes) {
      ++Quoted[Q.File];
      ASSERT_TRUE(fs::exists(Source / Q.File)) << Q.Guide << " quotes " << Q.File << ", which does not exist";
      EXPECT_EQ(Q.Text, ReadAll(Source / Q.File))
          << Q.Guide << " quotes " << Q.File << " as it no longer is: copy the file into the block";
    }
  }
  EXPECT_GT(Guides, 0);
  for (const auto& Entry : fs::directory_iterator(Source / "tests/docs")) {
    const std::string Name = Entry.path().filename().string();
    if (!Name.ends_with("Example.cpp")) continue;
    EXPECT_EQ(Quoted["tests/docs/" + Name], 1) << Name << " is to be quoted by exactly one guide";
  }
}

} // namespace
