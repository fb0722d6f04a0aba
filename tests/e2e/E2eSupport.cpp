/*
 * Runs the designer on an Xvfb display of its own, sends it input through xdotool, and observes it
 * by JSON state dumps asked for with SIGUSR1 and by screenshots of the root window. The server
 * starts before the program, which needs its display number, and is stopped after it. FSequence
 * holds the number of the last dump seen, so Dump waits for a higher one, and WaitFor repeats Dump
 * until a condition holds. When either runs out of time it records a test failure and still
 * returns a dump, so callers check for failures before relying on it.
 */
#include "E2eSupport.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <thread>

namespace e2e_test {

using namespace designer_test;

namespace {

// Each wait counts this from its own start, so a Dump begun late in WaitFor can run past WaitFor's
// end.
constexpr auto StepLimit = std::chrono::seconds(8);

const std::string ProgramPath = ZELMAR_DESIGNER_PATH;

} // namespace

TScreenRect RectOf(const TJson& R) { return {R["left"].Int(), R["top"].Int(), R["width"].Int(), R["height"].Int()}; }

std::string E2eTest::Which(const std::string& Name) {
  const char* Path = std::getenv("PATH");
  std::stringstream Dirs(Path ? Path : "/usr/bin:/bin");
  std::string Dir;
  while (std::getline(Dirs, Dir, ':')) {
    const std::string Full = Dir + "/" + Name;
    if (!Dir.empty() && access(Full.c_str(), X_OK) == 0) return Full;
  }
  ADD_FAILURE() << Name << " is not installed (scripts/install-deps.sh installs it)";
  return Name;
}

void E2eTest::StartServer() {
  // Xvfb picks a free display number itself and writes it to descriptor 3.
  int Fds[2];
  ASSERT_EQ(pipe2(Fds, O_CLOEXEC), 0);
  Server.Start(Which("Xvfb"), {"-displayfd", "3", "-screen", "0", "1024x768x24", "-nolisten", "tcp", "-noreset"}, {},
               "", Temp / "xvfb.err", Fds[1]);
  // With this copy of the write end closed, read returns 0 if Xvfb dies, and the loop ends at once
  // instead of after 20 seconds.
  close(Fds[1]);
  std::string Number;
  const auto End = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (Number.find('\n') == std::string::npos && std::chrono::steady_clock::now() < End) {
    pollfd P{Fds[0], POLLIN, 0};
    if (poll(&P, 1, 100) <= 0) continue;
    char Buf[16];
    const ssize_t N = read(Fds[0], Buf, sizeof Buf);
    if (N <= 0) break;
    Number.append(Buf, static_cast<std::size_t>(N));
  }
  close(Fds[0]);
  ASSERT_NE(Number.find('\n'), std::string::npos)
      << "Xvfb gave no display number: " << ReadWholeFile(Temp / "xvfb.err");
  Display = ":" + Number.substr(0, Number.find('\n'));
}

void E2eTest::SetUp() {
  StartServer();
  // An ASSERT in a helper leaves only that helper, so SetUp has to look for the failure itself.
  if (HasFatalFailure()) return;
  BeforeProgram();
  if (HasFatalFailure()) return;
  StateFile = Temp / "state.json";
  StartProgram();
}

void E2eTest::Restart() {
  Program.Signal(SIGTERM);
  const TExit E = Program.Wait(std::chrono::seconds(10));
  ASSERT_TRUE(E.Exited) << "zelmar-designer did not end on SIGTERM";
  ASSERT_EQ(E.Status, 0) << ReadWholeFile(Temp / "designer.err");
  // A state file left from the old run would make StartProgram take the new program for already
  // up.
  std::filesystem::remove(StateFile);
  StartProgram();
}

void E2eTest::StartProgram() {
  std::vector<std::string> Args = ProgramArgs();
  Args.insert(Args.end(), {"--state", StateFile});
  // The recent-files list goes to the test's folder, not the user's.
  Program.Start(ProgramPath, Args, {"DISPLAY=" + Display, "XDG_CONFIG_HOME=" + Temp / "config"}, Temp / "designer.out",
                Temp / "designer.err");
  // Dump 0 comes by itself once the main form shows.
  const auto End = std::chrono::steady_clock::now() + StepLimit;
  while (!std::filesystem::exists(StateFile) && Program.Running() && std::chrono::steady_clock::now() < End)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_TRUE(std::filesystem::exists(StateFile))
      << "zelmar-designer did not come up: " << ReadWholeFile(Temp / "designer.err");
  // Numbers start again with each program: after a Restart at 40, keeping 40 would have Dump
  // refuse the new program's dumps 1 to 40.
  FSequence = ParseJson(ReadWholeFile(StateFile))["sequence"].Int();
  // The X window is mapped (xdotool waits for it), so input can reach it.
  Xdo({"search", "--sync", "--onlyvisible", "--name", "Zelmar Designer"});
}

void E2eTest::TearDown() {
  if (Program.Running()) {
    Program.Signal(SIGTERM);
    const TExit E = Program.Wait(std::chrono::seconds(10));
    EXPECT_TRUE(E.Exited) << "zelmar-designer did not end on SIGTERM";
    EXPECT_EQ(E.Status, 0) << ReadWholeFile(Temp / "designer.err");
  }
  // The server goes last, because an X program that loses its display may end with an error
  // status.
  Server.Signal(SIGTERM);
  Server.Wait(std::chrono::seconds(10));
}

TJson E2eTest::Dump() {
  Program.Signal(SIGUSR1);
  const auto End = std::chrono::steady_clock::now() + StepLimit;
  while (std::chrono::steady_clock::now() < End && Program.Running()) {
    // Replaced by a rename, so a read sees one whole dump or the last one.
    TJson D = ParseJson(ReadWholeFile(StateFile));
    // With FSequence at 4, a file still holding dump 4 is read again every 5 ms until a higher
    // number appears.
    if (D["sequence"].Int() > FSequence) {
      FSequence = D["sequence"].Int();
      return D;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ADD_FAILURE() << "no new state dump; the program " << (Program.Running() ? "hangs" : "ended") << ": "
                << ReadWholeFile(Temp / "designer.err");
  return ParseJson(ReadWholeFile(StateFile));
}

TJson E2eTest::WaitFor(const std::string& What, const std::function<bool(const TJson&)>& Holds) {
  const auto End = std::chrono::steady_clock::now() + StepLimit;
  TJson D;
  do {
    D = Dump();
    // Any failure the test has recorded, an earlier EXPECT included, stops the wait here before
    // the condition is tried, so a program that has ended does not pile up failures until the
    // limit.
    if (HasFailure()) return D;
    try {
      if (Holds(D)) return D;
    } catch (const std::exception&) {
      // A member not there yet (a list not dropped) is "not yet".
    }
  } while (std::chrono::steady_clock::now() < End);
  ADD_FAILURE() << "never came: " << What;
  return D;
}

const TJson& Control(const TJson& D, const std::string& Name) {
  const TJson* C = designer_test::FindNamed(D, Name);
  if (!C) throw std::runtime_error("no control named " + Name + " in the dump");
  return *C;
}

TScreenRect ScreenOf(const TJson& D, const std::string& Name) { return RectOf(Control(D, Name)["screen"]); }

void E2eTest::Xdo(const std::vector<std::string>& Args) {
  const TRunResult R = RunToEnd(Which("xdotool"), Args, {"DISPLAY=" + Display}, StepLimit);
  std::string Line;
  for (const std::string& A : Args) Line += " " + A;
  ASSERT_TRUE(R.Exit.Exited && R.Exit.Status == 0) << "xdotool" << Line << ": " << R.Err;
}

void E2eTest::ClickAt(int X, int Y, int Repeat) {
  Xdo({"mousemove", std::to_string(X), std::to_string(Y), "click", "--repeat", std::to_string(Repeat), "--delay", "60",
       "1"});
}

void E2eTest::Keys(const std::vector<std::string>& Names) {
  std::vector<std::string> Args{"key", "--delay", "30"};
  Args.insert(Args.end(), Names.begin(), Names.end());
  Xdo(Args);
}

void E2eTest::TypeText(const std::string& Text) { Xdo({"type", "--delay", "30", Text}); }

std::string E2eTest::RunTool(const std::string& Name, const std::vector<std::string>& Args) {
  const TRunResult R = RunToEnd(Which(Name), Args, {"DISPLAY=" + Display}, StepLimit);
  // ASSERT cannot be used in a function that returns a value, so a failed tool still hands back
  // its output.
  EXPECT_TRUE(R.Exit.Exited && R.Exit.Status == 0) << Name << ": " << R.Err;
  return R.Out;
}

TPicture E2eTest::Screenshot() {
  const std::string Path = Temp / "screen.png";
  RunTool("import", {"-window", "root", Path});
  return TPicture::Load(Path);
}

TPicture E2eTest::ScreenPartUntil(const TScreenRect& R, const std::function<bool(const TPicture&)>& Holds) {
  const auto End = std::chrono::steady_clock::now() + StepLimit;
  for (;;) {
    TPicture Part = Screenshot().Crop(R.Left, R.Top, R.Width, R.Height);
    // Running out of time records no failure here; the last picture is returned and the caller has
    // to test it.
    if (Holds(Part) || std::chrono::steady_clock::now() >= End) return Part;
    Dump();
  }
}

TPicture E2eTest::Rendered(const std::string& Name) {
  if (FRenderDir.empty()) {
    // Set before the run, so the pictures are made once per test and a failed render is not tried
    // again. The empty DISPLAY keeps that run off the test's server.
    FRenderDir = Temp / "rendered";
    const TRunResult R =
        RunToEnd(ProgramPath, {"--showcase", "--render", FRenderDir}, {"DISPLAY="}, std::chrono::seconds(30));
    EXPECT_EQ(R.Exit.Status, 0) << R.Err;
  }
  return TPicture::Load(FRenderDir + "/" + Name + ".png");
}

} // namespace e2e_test
