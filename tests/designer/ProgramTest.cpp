// zelmar-designer run as a program: its command line, its pictures, and
// its state dumps on SIGUSR1 while it runs headless.
#include "JsonReader.h"
#include "Process.h"

#include <gtest/gtest.h>

#include <signal.h>

#include <filesystem>
#include <thread>

namespace designer_test {
namespace {

const std::string Program = ZELMAR_DESIGNER_PATH;

// The dump in File once its sequence is at least Sequence; fails the test
// after a few seconds.
TJson WaitForDump(TProcess& P, const std::string& File, int Sequence) {
  const auto End = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (std::chrono::steady_clock::now() < End) {
    if (std::filesystem::exists(File)) {
      // Replaced by a rename, so what is read is always a whole dump.
      TJson D = ParseJson(ReadWholeFile(File));
      if (D["sequence"].Int() >= Sequence) return D;
    }
    if (!P.Running()) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ADD_FAILURE() << "no dump " << Sequence << " in " << File;
  return {};
}

// Width and height from a PNG file's header.
std::pair<int, int> PngSize(const std::string& Path) {
  const std::string B = ReadWholeFile(Path);
  if (B.size() < 24 || B.compare(1, 3, "PNG") != 0) return {0, 0};
  auto Be32 = [&](std::size_t At) {
    return (static_cast<unsigned char>(B[At]) << 24) | (static_cast<unsigned char>(B[At + 1]) << 16) |
           (static_cast<unsigned char>(B[At + 2]) << 8) | static_cast<unsigned char>(B[At + 3]);
  };
  return {Be32(16), Be32(20)};
}

TEST(ProgramTest, HelpAndWrongCommandLines) {
  TRunResult R = RunToEnd(Program, {"--help"});
  EXPECT_EQ(R.Exit.Status, 0);
  EXPECT_NE(R.Out.find("usage: zelmar-designer"), std::string::npos);
  R = RunToEnd(Program, {"--render"});
  EXPECT_EQ(R.Exit.Status, 2);
  EXPECT_NE(R.Err.find("--render needs a value"), std::string::npos) << R.Err;
  EXPECT_NE(R.Err.find("usage:"), std::string::npos);
}

TEST(ProgramTest, WithoutADisplayItSaysSoAndFails) {
  const TRunResult R = RunToEnd(Program, {}, {"DISPLAY="});
  EXPECT_EQ(R.Exit.Status, 1);
  EXPECT_NE(R.Err.find("DISPLAY is not set"), std::string::npos) << R.Err;
  // A display that is not there is no better.
  const TRunResult Gone = RunToEnd(Program, {}, {"DISPLAY=:4095"});
  EXPECT_EQ(Gone.Exit.Status, 1);
  EXPECT_NE(Gone.Err.find("cannot open the display \":4095\""), std::string::npos) << Gone.Err;
}

TEST(ProgramTest, RenderDrawsEveryFormAndTheFloatingListIntoTheFolder) {
  TTempDir Dir;
  const std::string Out = Dir / "pictures";
  const TRunResult R = RunToEnd(Program, {"--showcase", "--render", Out}, {"DISPLAY="});
  ASSERT_EQ(R.Exit.Status, 0) << R.Err;
  EXPECT_EQ(R.Out, Out + "/MainForm.png\n" + Out + "/FloatingList.png\n" + Out + "/PickList.png\n" + Out +
                       "/ExampleMenu.png\n");
  const auto [W, H] = PngSize(Out + "/MainForm.png");
  EXPECT_GT(W, 600);
  EXPECT_GT(H, 400);
  EXPECT_GT(PngSize(Out + "/FloatingList.png").first, 100);
  EXPECT_GT(PngSize(Out + "/ExampleMenu.png").second, 80);
  // As wide as the edit it drops from, every one of its six items shown.
  const auto [PickW, PickH] = PngSize(Out + "/PickList.png");
  EXPECT_GT(PickW, 150);
  EXPECT_GT(PickH, 6 * 12);

  const TRunResult Bad = RunToEnd(Program, {"--render", "/proc/no-such-place"}, {"DISPLAY="});
  EXPECT_EQ(Bad.Exit.Status, 1);
  EXPECT_NE(Bad.Err.find("zelmar-designer: "), std::string::npos) << Bad.Err;
}

TEST(ProgramTest, HeadlessItDumpsItsStateAtEachSignalAndEndsCleanlyOnTerm) {
  TTempDir Dir;
  const std::string State = Dir / "state.json";
  TProcess P;
  P.Start(Program, {"--showcase", "--headless", "--state", State}, {}, Dir / "out", Dir / "err");
  const TJson First = WaitForDump(P, State, 0);
  ASSERT_FALSE(HasFailure()) << ReadWholeFile(Dir / "err");
  EXPECT_EQ(First["forms"].Items[0]["name"].Str(), "MainForm");
  for (int N = 1; N <= 3; ++N) {
    P.Signal(SIGUSR1);
    const TJson D = WaitForDump(P, State, N);
    ASSERT_FALSE(HasFailure());
    EXPECT_EQ(D["sequence"].Int(), N);
    EXPECT_NE(FindNamed(D, "Outline"), nullptr);
  }
  P.Signal(SIGTERM);
  const TExit E = P.Wait(std::chrono::seconds(10));
  EXPECT_TRUE(E.Exited);
  EXPECT_EQ(E.Status, 0) << ReadWholeFile(Dir / "err");
}

TEST(ProgramTest, ABurstOfSignalsIsTakenInTheLoopAndTheProgramStaysResponsive) {
  TTempDir Dir;
  const std::string State = Dir / "state.json";
  TProcess P;
  P.Start(Program, {"--showcase", "--headless", "--state", State}, {}, Dir / "out", Dir / "err");
  WaitForDump(P, State, 0);
  ASSERT_FALSE(HasFailure());
  // Signals of one kind coalesce in the kernel, so how many dumps come is
  // not fixed; that one does, and the program lives on, is.
  for (int I = 0; I < 500; ++I) P.Signal(SIGUSR1);
  const TJson D = WaitForDump(P, State, 1);
  ASSERT_FALSE(HasFailure());
  const int Seen = D["sequence"].Int();
  P.Signal(SIGUSR1);
  WaitForDump(P, State, Seen + 1);
  EXPECT_TRUE(P.Running());
  P.Signal(SIGTERM);
  EXPECT_EQ(P.Wait(std::chrono::seconds(10)).Status, 0) << ReadWholeFile(Dir / "err");
}

TEST(ProgramTest, AStateFileThatCannotBeWrittenIsReportedAndTheProgramGoesOn) {
  TTempDir Dir;
  TProcess P;
  P.Start(Program, {"--showcase", "--headless", "--state", "/nonexistent-folder/state.json"}, {}, Dir / "out",
          Dir / "err");
  const auto End = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // Wait for the whole message, not its first bytes: stderr may arrive in pieces.
  while (ReadWholeFile(Dir / "err").find("Cannot create file") == std::string::npos && P.Running() &&
         std::chrono::steady_clock::now() < End)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_NE(ReadWholeFile(Dir / "err").find("Cannot create file"), std::string::npos) << ReadWholeFile(Dir / "err");
  EXPECT_TRUE(P.Running());
  P.Signal(SIGINT);
  EXPECT_EQ(P.Wait(std::chrono::seconds(10)).Status, 0);
}

} // namespace
} // namespace designer_test
