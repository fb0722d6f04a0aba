// The command line: each option, its value, and every wrong form refused
// with a message rather than guessed at.
#include "apps/designer/CommandLine.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace designer_test {
namespace {

using designer::ParseCommandLine;
using designer::TOptions;

TEST(CommandLineTest, OptionsAndTheirValues) {
  // Each call returns a whole new TOptions, so nothing set by one line of arguments is left over
  // when the next is checked.
  TOptions O = ParseCommandLine({});
  EXPECT_TRUE(O.Error.empty());
  EXPECT_TRUE(O.RenderDir.empty());
  EXPECT_TRUE(O.StateFile.empty());
  EXPECT_FALSE(O.Headless);

  // The arguments arrive already split, so "out dir" is one value and its space has no meaning.
  O = ParseCommandLine({"--render", "out dir", "--state", "s.json"});
  EXPECT_TRUE(O.Error.empty()) << O.Error;
  EXPECT_EQ(O.RenderDir, "out dir");
  EXPECT_EQ(O.StateFile, "s.json");

  // An option that needs a value takes the next argument without looking at it. Here --render
  // becomes the name of the state file; read as an option, it would fail for want of a value.
  O = ParseCommandLine({"--headless", "--state", "--render"});
  EXPECT_TRUE(O.Error.empty()) << "a value may look like an option: " << O.Error;
  EXPECT_TRUE(O.Headless);
  EXPECT_EQ(O.StateFile, "--render");

  O = ParseCommandLine({"--database", "postgresql://me@db.example/sales", "--headless"});
  EXPECT_TRUE(O.Error.empty()) << O.Error;
  EXPECT_EQ(O.Database, "postgresql://me@db.example/sales");
  EXPECT_TRUE(O.Headless);

  // "s.json" is used up by --state, which leaves the last argument standing alone, and such an
  // argument is the form to design.
  O = ParseCommandLine({"--state", "s.json", "forms/my form.zfm"});
  EXPECT_TRUE(O.Error.empty()) << O.Error;
  EXPECT_EQ(O.FormFile, "forms/my form.zfm");
  EXPECT_FALSE(O.Showcase);
  EXPECT_TRUE(O.RunFile.empty());

  // The same kind of name after --run is that option's value, so it fills RunFile and leaves
  // FormFile empty.
  O = ParseCommandLine({"--run", "a.zfm", "--headless"});
  EXPECT_TRUE(O.Error.empty()) << O.Error;
  EXPECT_EQ(O.RunFile, "a.zfm");
  EXPECT_TRUE(O.FormFile.empty());

  O = ParseCommandLine({"--showcase", "--render", "d"});
  EXPECT_TRUE(O.Error.empty()) << O.Error;
  EXPECT_TRUE(O.Showcase);

  EXPECT_TRUE(ParseCommandLine({"--help"}).Help);
  EXPECT_TRUE(ParseCommandLine({"-h"}).Help);
}

TEST(CommandLineTest, WrongLinesSayWhatIsWrong) {
  struct TCase {
    std::vector<std::string_view> Args;
    const char* Message;
  };
  // An empty value counts as a missing one. In the case of --run with two names, "a.zfm" belongs
  // to --run and only "b.zfm" is a form file, hence the message about --run and not the one about
  // two form files.
  const TCase Cases[] = {
      {{"--render"}, "--render needs a value"},
      {{"--state", ""}, "--state needs a value"},
      {{"--database"}, "--database needs a value"},
      {{"--database", "a", "--database", "b"}, "--database given twice"},
      {{"--render", "a", "--render", "b"}, "--render given twice"},
      {{"--frobnicate"}, "unknown argument \"--frobnicate\""},
      {{"-x"}, "unknown argument \"-x\""},
      {{"--run"}, "--run needs a value"},
      {{"a.zfm", "b.zfm"}, "more than one form file: \"a.zfm\" and \"b.zfm\""},
      {{"--showcase", "--run", "a.zfm"}, "--showcase and --run exclude each other"},
      {{"--showcase", "a.zfm"}, "a form file to design goes without --showcase and --run"},
      {{"--run", "a.zfm", "b.zfm"}, "a form file to design goes without --showcase and --run"},
      {{"--headless", "--render", "d"}, "--headless and --render exclude each other"},
  };
  for (const TCase& C : Cases) {
    SCOPED_TRACE(C.Message);
    // The whole message is compared, so a change of wording has to be made in the table too.
    EXPECT_EQ(ParseCommandLine(C.Args).Error, C.Message);
  }
}

// The first line names every option the lines under it explain, and each
// one it names is one the command line takes.
TEST(CommandLineTest, TheUsageLineListsEveryOption) {
  std::istringstream Text(designer::UsageText());
  std::string Usage, Line;
  std::getline(Text, Usage);
  // Must hold before going on: with this prefix no option can be found at position 0, so Usage[P -
  // 1] below stays inside the string.
  ASSERT_EQ(Usage.rfind("usage: zelmar-designer ", 0), 0u) << Usage;
  int Options = 0;
  while (std::getline(Text, Line)) {
    const std::size_t At = Line.find("--");
    // Only a line whose first non-blank text is "--" explains an option; continuation lines and
    // mentions further along are passed over.
    if (At == std::string::npos || Line.find_first_not_of(' ') != At) continue;
    // In "  --state FILE" the dashes are at 2 and the next space at 9, giving the 7 characters of
    // "--state". With no space after it, the length is cut to the end of the line.
    const std::string Option = Line.substr(At, Line.find(' ', At) - At);
    ++Options;
    SCOPED_TRACE(Option);
    // A word of its own on the line: after "[" or "| ", before " ", "]" or " |".
    bool Named = false;
    for (std::size_t P = Usage.find(Option); P != std::string::npos; P = Usage.find(Option, P + 1)) {
      const char Before = Usage[P - 1], After = P + Option.size() < Usage.size() ? Usage[P + Option.size()] : ' ';
      Named = Named || ((Before == '[' || Before == ' ') && (After == ' ' || After == ']'));
    }
    EXPECT_TRUE(Named) << Usage;
    // A new option with a value must be added here, or it is parsed alone and refused for lacking
    // one.
    const bool TakesValue = Option == "--render" || Option == "--state" || Option == "--database" || Option == "--run";
    const TOptions O = TakesValue ? ParseCommandLine({Option, "x"}) : ParseCommandLine({Option});
    EXPECT_TRUE(O.Error.empty()) << O.Error;
  }
  // Without this count the test would pass even if no line matched the pattern above.
  EXPECT_EQ(Options, 7) << "--run, --showcase, --render, --state, --headless, --database, --help";
}

} // namespace
} // namespace designer_test
