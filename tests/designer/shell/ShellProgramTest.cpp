// zelmar-designer's designer modes run as the program: the pictures of
// --render, the designer's part of the state dump, and --run.
#include "../JsonReader.h"
#include "../Process.h"

#include <gtest/gtest.h>

#include <signal.h>

#include <filesystem>
#include <fstream>
#include <thread>

namespace shell_test {
namespace {

using namespace designer_test;

// The tests start the built program as a process of its own and judge it by its exit status, its
// output and the files it leaves. A mode that keeps running is polled until its first JSON dump
// appears, examined through that dump and then ended with SIGTERM; a mode that finishes by itself
// is simply run to its end. The designer's own modes get a config home inside the temporary
// directory, so the user's recent list is not touched.
const std::string Program = ZELMAR_DESIGNER_PATH;

// The first dump of a program started with --headless --state File.
TJson FirstDump(TProcess& P, const std::string& File) {
  // The steady clock is not moved by changes of the system time. The loop also gives up at once
  // when the program has ended, rather than waiting out the 20 seconds.
  const auto End = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (std::chrono::steady_clock::now() < End && P.Running()) {
    if (std::filesystem::exists(File)) return ParseJson(ReadWholeFile(File));
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  // A fatal assertion cannot be used in a function that returns a value. The failure is recorded
  // here, and callers assert HasFailure() before they look into the empty result.
  ADD_FAILURE() << "no dump in " << File;
  return {};
}

// A status of 0 is wanted after SIGTERM, so the program has to shut down in order and not just die
// of the signal. Its error output is shown if it does not.
void End(TProcess& P, const std::string& Err) {
  P.Signal(SIGTERM);
  const TExit E = P.Wait(std::chrono::seconds(10));
  EXPECT_TRUE(E.Exited);
  EXPECT_EQ(E.Status, 0) << ReadWholeFile(Err);
}

// The result refers into D, which must outlive it. A missing form throws, which fails the test
// with the name that was looked for.
const TJson& FormNamed(const TJson& D, const std::string& Name) {
  for (const TJson& F : D["forms"].Items)
    if (F["name"].Str() == Name) return F;
  throw std::runtime_error("no form " + Name);
}

// The form holds a single button, so the dump must list exactly one component.
constexpr const char* SmallForm = "object Small: TForm\n  Width = 240\n  Height = 160\n  Caption = 'Small'\n"
                                  "  object Go: TButton\n    Left = 8\n    Top = 8\n    Width = 75\n    Height = 25\n"
                                  "    Caption = 'Go'\n    TabOrder = 0\n  end\nend\n";

TEST(ShellProgramTest, RenderDrawsTheDesignerAndTheStartFormInDesignAndRunning) {
  TTempDir Dir;
  const std::string Out = Dir / "pictures";
  // The empty DISPLAY shows that drawing the pictures needs no X server.
  const TRunResult R =
      RunToEnd(Program, {"--render", Out}, {"DISPLAY=", "XDG_CONFIG_HOME=" + Dir.Path()}, std::chrono::seconds(60));
  ASSERT_EQ(R.Exit.Status, 0) << R.Err;
  // The whole output is compared, so the order of the pictures counts and a stray line fails the
  // test.
  EXPECT_EQ(R.Out, Out + "/Designer.png\n" + Out + "/DesignedForm.png\n" + Out + "/RunForm.png\n");
  // The size is a rough check that catches an empty or cut-off picture without comparing pixels.
  for (const char* Name : {"Designer", "DesignedForm", "RunForm"})
    EXPECT_GT(std::filesystem::file_size(Out + "/" + Name + ".png"), 1000u) << Name;
  EXPECT_FALSE(std::filesystem::exists(Dir / "zelmar")) << "pictures leave the recent files alone";
}

TEST(ShellProgramTest, TheDumpTellsTheDesignersStateAndTheFormNamedOnTheLine) {
  TTempDir Dir;
  const std::string Form = Dir / "Small.zfm";
  std::ofstream(Form) << SmallForm;
  const std::string State = Dir / "state.json";
  TProcess P;
  P.Start(Program, {"--headless", "--state", State, Form}, {"XDG_CONFIG_HOME=" + Dir.Path()}, Dir / "out", Dir / "err");
  const TJson D = FirstDump(P, State);
  ASSERT_FALSE(HasFailure()) << ReadWholeFile(Dir / "err");
  const TJson& Designer = FormNamed(D, "DesignerForm");
  EXPECT_EQ(Designer["caption"].Str(), "Small.zfm - Zelmar Designer");
  const TJson& S = Designer["designer"];
  EXPECT_EQ(S["fileName"].Str(), Form);
  EXPECT_FALSE(S["modified"].BoolValue);
  // Opening a file is not an edit, so there is nothing to undo and the form is not modified.
  EXPECT_EQ(S["undoDepth"].Int(), 0);
  EXPECT_EQ(S["form"].Str(), "Small");
  EXPECT_FALSE(S["running"].BoolValue);
  ASSERT_EQ(S["components"].Items.size(), 1u);
  EXPECT_EQ(S["components"].Items[0]["name"].Str(), "Go");
  EXPECT_EQ(S["components"].Items[0]["class"].Str(), "TButton");
  EXPECT_EQ(S["components"].Items[0]["parent"].Str(), "Small");
  EXPECT_EQ(S["components"].Items[0]["bounds"]["width"].Int(), 75);
  ASSERT_FALSE(S["selection"].Items.empty());
  EXPECT_EQ(S["recent"].Items.at(0).Str(), Form);
  // The palette as the designer shows it: the package's pages, then the
  // standard controls.
  const TJson* Palette = FindNamed(D, "Palette");
  ASSERT_NE(Palette, nullptr);
  std::vector<std::string> Pages;
  for (const TJson& Page : (*Palette)["pages"].Items) Pages.push_back(Page["page"].Str());
  EXPECT_EQ(Pages, (std::vector<std::string>{"Zelmar", "Zik", "Standard"}));
  End(P, Dir / "err");
  // Looked for only after the program has ended, so it does not matter when during the run the
  // list was written.
  EXPECT_TRUE(std::filesystem::exists(Dir / "zelmar/recent")) << "the recent list is kept under the config home";
}

TEST(ShellProgramTest, RunRunsAFormFileAndABadOneIsReportedWithItsLine) {
  TTempDir Dir;
  const std::string Form = Dir / "Small.zfm";
  std::ofstream(Form) << SmallForm;
  const std::string State = Dir / "state.json";
  TProcess P;
  P.Start(Program, {"--run", Form, "--headless", "--state", State}, {}, Dir / "out", Dir / "err");
  const TJson D = FirstDump(P, State);
  ASSERT_FALSE(HasFailure()) << ReadWholeFile(Dir / "err");
  ASSERT_EQ(D["forms"].Items.size(), 1u) << "the form alone, no designer";
  EXPECT_EQ(D["forms"].Items[0]["name"].Str(), "Small");
  EXPECT_EQ(D["activeForm"].Str(), "Small");
  ASSERT_NE(FindNamed(D, "Go"), nullptr);
  End(P, Dir / "err");

  const std::string Bad = Dir / "bad.zfm";
  std::ofstream(Bad) << "object Small: TForm\n  object X: TNoSuchClass\n  end\nend\n";
  const TRunResult R = RunToEnd(Program, {"--run", Bad, "--headless"}, {});
  EXPECT_EQ(R.Exit.Status, 1);
  EXPECT_NE(R.Err.find("Line 2"), std::string::npos) << R.Err;
  EXPECT_NE(R.Err.find("TNoSuchClass"), std::string::npos) << R.Err;
}

} // namespace
} // namespace shell_test
