// What zcalc's help and the language guide (docs/calc-language.md) show is
// what zcalc does: every example either gives is run, and must answer as
// written.
#include "tests/zcalc/Subprocess.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using zcalc_test::RunProcess;
using zcalc_test::TRunResult;

struct TExample {
  std::string Expression, Answer;
};

std::string Trim(const std::string& S) {
  const std::size_t First = S.find_first_not_of(' ');
  const std::size_t Last = S.find_last_not_of(' ');
  return First == std::string::npos ? std::string() : S.substr(First, Last - First + 1);
}

// Line split at the last Arrow; false when it holds none.
bool SplitExample(const std::string& Line, const std::string& Arrow, TExample& Example) {
  const std::size_t At = Line.rfind(Arrow);
  if (At == std::string::npos) return false;
  Example = {Trim(Line.substr(0, At)), Trim(Line.substr(At + Arrow.size()))};
  return true;
}

// Runs one example alone, so that no variable comes from another one. An
// answer "error: MESSAGE" is a failure with that message.
void ExpectAnswer(const TExample& Example) {
  SCOPED_TRACE(Example.Expression);
  const TRunResult Result = RunProcess(ZCALC_PATH, {"--", Example.Expression}, "");
  const std::string Error = "error: ";
  if (Example.Answer.rfind(Error, 0) == 0) {
    EXPECT_EQ(Result.Out, "");
    EXPECT_EQ(Result.Err, "zcalc: " + Example.Answer.substr(Error.size()) + "\n");
    EXPECT_EQ(Result.Status, 1);
  } else {
    EXPECT_EQ(Result.Out, Example.Answer + "\n");
    EXPECT_EQ(Result.Err, "");
    EXPECT_EQ(Result.Status, 0);
  }
}

TEST(ZcalcDocs, TheHelpSummarisesTheLanguageAndItsExamplesHold) {
  const TRunResult Help = RunProcess(ZCALC_PATH, {"--help"}, "");
  ASSERT_EQ(Help.Status, 0);
  EXPECT_EQ(Help.Err, "");
  for (const char* Part : {"docs/calc-language.md", "**", "EXCLUSIVE OR", "%%", "percent", "0x1F", "101b", "30`15`20",
                           "radians", "sin cos tan atan ln exp"})
    EXPECT_NE(Help.Out.find(Part), std::string::npos) << Part;
  std::istringstream Lines(Help.Out.substr(Help.Out.find("  Examples:\n")));
  std::string Line;
  int Examples = 0;
  TExample Example;
  while (std::getline(Lines, Line))
    if (SplitExample(Line, " -> ", Example)) {
      ExpectAnswer(Example);
      ++Examples;
    }
  EXPECT_GE(Examples, 8);
}

TEST(ZcalcDocs, TheLanguageGuidesCheckedExamplesHold) {
  std::ifstream Guide(ZELMAR_SOURCE_DIR "/docs/calc-language.md");
  ASSERT_TRUE(Guide) << "docs/calc-language.md";
  std::string Line;
  int Blocks = 0, Examples = 0;
  while (std::getline(Guide, Line)) {
    if (Line != "<!-- checked: zcalc -->") continue;
    ++Blocks;
    std::getline(Guide, Line);
    EXPECT_EQ(Line, "```text");
    while (std::getline(Guide, Line) && Line != "```") {
      TExample Example;
      EXPECT_TRUE(SplitExample(Line, " \u2192 ", Example)) << "no arrow in: " << Line;
      ExpectAnswer(Example);
      ++Examples;
    }
  }
  EXPECT_GE(Blocks, 4);
  EXPECT_GE(Examples, 40);
}

} // namespace
