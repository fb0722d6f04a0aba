// The command line: each option, its value, and every wrong form refused
// with a message rather than guessed at.
#include "apps/designer/CommandLine.h"

#include <gtest/gtest.h>

namespace designer_test {
namespace {

using designer::ParseCommandLine;
using designer::TOptions;

TEST(CommandLineTest, OptionsAndTheirValues) {
  // An empty command line is valid: no error, no paths and no headless run. These are the defaults
  // the later assertions move away from.
  TOptions O = ParseCommandLine({});
  EXPECT_TRUE(O.Error.empty());
  EXPECT_TRUE(O.RenderDir.empty());
  EXPECT_TRUE(O.StateFile.empty());
  EXPECT_FALSE(O.Headless);

  O = ParseCommandLine({"--render", "out dir", "--state", "s.json"});
  EXPECT_TRUE(O.Error.empty()) << O.Error;
  EXPECT_EQ(O.RenderDir, "out dir");
  EXPECT_EQ(O.StateFile, "s.json");

  // The argument after --state is taken as its value without looking at its form. "--render"
  // therefore names the state file here and is not read as an option, which is also why the rule
  // against --headless with --render does not fire.
  O = ParseCommandLine({"--headless", "--state", "--render"});
  EXPECT_TRUE(O.Error.empty()) << "a value may look like an option: " << O.Error;
  EXPECT_TRUE(O.Headless);
  EXPECT_EQ(O.StateFile, "--render");

  EXPECT_TRUE(ParseCommandLine({"--help"}).Help);
  EXPECT_TRUE(ParseCommandLine({"-h"}).Help);
}

TEST(CommandLineTest, WrongLinesSayWhatIsWrong) {
  struct TCase {
    std::vector<std::string_view> Args;
    const char* Message;
  };
  // An empty value counts as a missing one, so {"--state", ""} gives the same kind of message as
  // "--render" at the end of the line.
  const TCase Cases[] = {
      {{"--render"}, "--render needs a value"},
      {{"--state", ""}, "--state needs a value"},
      {{"--render", "a", "--render", "b"}, "--render given twice"},
      {{"--frobnicate"}, "unknown argument \"--frobnicate\""},
      {{"picture.png"}, "unknown argument \"picture.png\""},
      {{"--headless", "--render", "d"}, "--headless and --render exclude each other"},
  };
  for (const TCase& C : Cases) {
    SCOPED_TRACE(C.Message);
    EXPECT_EQ(ParseCommandLine(C.Args).Error, C.Message);
  }
}

} // namespace
} // namespace designer_test
