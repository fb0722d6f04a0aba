/*
 * Starts an Xvfb and runs outside programs against it, each by fork and exec, with pipes to carry
 * the display number, input and output. The host lives in this process, so RunTool waits through
 * PumpUntil: a tool that needs an answer from one of the host's windows gets it while it is waited
 * for. SetUp starts the server and then opens the host on its name; TearDown undoes this in
 * reverse.
 */
#include "XvfbSupport.h"

#include "platform/window/WindowSystem.h"
#include "platform/x11/X11Host.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>

namespace zelmar_x11_test {
namespace {

using namespace platform;

using Clock = std::chrono::steady_clock;

// Never negative, because poll takes a negative timeout as a wait without end.
int MsLeft(Clock::time_point Deadline) {
  const auto Left = std::chrono::duration_cast<std::chrono::milliseconds>(Deadline - Clock::now()).count();
  return Left > 0 ? static_cast<int>(Left) : 0;
}

// Has nothing to do: the timer is there only to make GetMessage return.
void WakeUp(HWND, UINT, UINT_PTR, DWORD) {}

// The pointers lead into the strings of Args, which must therefore outlive the result unchanged.
// execvp needs the null at the end.
std::vector<char*> ArgvOf(std::vector<std::string>& Args) {
  std::vector<char*> Out;
  for (std::string& A : Args) Out.push_back(A.data());
  Out.push_back(nullptr);
  return Out;
}

} // namespace

bool HaveProgram(const std::string& Name) {
  const char* Path = std::getenv("PATH");
  std::string Dirs = Path ? Path : "/usr/bin:/bin";
  std::size_t Start = 0;
  while (Start <= Dirs.size()) {
    // After the last colon find gives npos, which min turns into the size, so the last directory
    // is tried too. For "/a:/b" End is 2 and then 5; Start becomes 6, past the size of 5, and the
    // loop ends.
    const std::size_t End = std::min(Dirs.find(':', Start), Dirs.size());
    const std::string File = Dirs.substr(Start, End - Start) + "/" + Name;
    if (access(File.c_str(), X_OK) == 0) return true;
    Start = End + 1;
  }
  return false;
}

bool TXvfb::Start(int Width, int Height) {
  if (!HaveProgram("Xvfb")) {
    FFailure = "Xvfb is not installed (scripts/install-deps.sh installs it, Debian package xvfb)";
    return false;
  }
  int Pipe[2];
  if (pipe(Pipe) != 0) {
    FFailure = "no pipe for Xvfb";
    return false;
  }
  const std::string Screen = std::to_string(Width) + "x" + std::to_string(Height) + "x24";
  FPid = fork();
  if (FPid == 0) {
    close(Pipe[0]);
    const int Null = open("/dev/null", O_RDWR);
    dup2(Null, 0);
    dup2(Null, 1);
    dup2(Null, 2);
    std::vector<std::string> Args = {"Xvfb", "-displayfd", std::to_string(Pipe[1]), "-screen", "0", Screen, "-nolisten",
                                     "tcp",  "-noreset"};
    std::vector<char*> Argv = ArgvOf(Args);
    execvp("Xvfb", Argv.data());
    // Reached only when execvp fails. _exit keeps the child from running the test program's exit
    // handlers and flushing its copied buffers.
    _exit(127);
  }
  // With this copy of the write end open, an Xvfb that dies early would not show as end of file,
  // and the loop would wait out its 20 seconds.
  close(Pipe[1]);
  // Xvfb writes its display number once it accepts connections.
  std::string Number;
  const auto Deadline = Clock::now() + std::chrono::seconds(20);
  for (;;) {
    pollfd P{Pipe[0], POLLIN, 0};
    if (poll(&P, 1, MsLeft(Deadline)) <= 0) break;
    char Buffer[32];
    const ssize_t N = read(Pipe[0], Buffer, sizeof Buffer);
    if (N <= 0) break;
    // The number may come in pieces, so reading goes on to the newline: "9" and then "9\n" give
    // the name ":99".
    Number.append(Buffer, static_cast<std::size_t>(N));
    if (Number.find('\n') != std::string::npos) break;
  }
  close(Pipe[0]);
  while (!Number.empty() && (Number.back() == '\n' || Number.back() == '\r')) Number.pop_back();
  if (Number.empty()) {
    FFailure = "Xvfb did not start";
    Stop();
    return false;
  }
  FName = ":" + Number;
  return true;
}

void TXvfb::Stop() {
  // Covers a failed fork and a second Stop, which both leave -1 here; kill with -1 would signal
  // every process it may reach.
  if (FPid <= 0) return;
  kill(FPid, SIGCONT); // a test may have stopped it
  kill(FPid, SIGTERM);
  int Status;
  waitpid(FPid, &Status, 0);
  FPid = -1;
}

bool PumpUntil(const std::function<bool()>& Done, int TimeoutMs) {
  const auto Deadline = Clock::now() + std::chrono::milliseconds(TimeoutMs);
  // A timer keeps the wait short, so the deadline is seen.
  const UINT_PTR Timer = SetTimer(nullptr, 0, 20, WakeUp);
  // Asked once before any message is fetched, so a condition that already holds returns at once.
  bool Met = Done();
  while (!Met && Clock::now() < Deadline) {
    MSG M;
    // A quit message ends the wait early, with the condition unmet.
    if (!GetMessage(M, nullptr, 0, 0)) break;
    TranslateMessage(M);
    DispatchMessage(M);
    Met = Done();
  }
  KillTimer(nullptr, Timer);
  return Met;
}

void PumpFor(int Milliseconds) {
  const auto End = Clock::now() + std::chrono::milliseconds(Milliseconds);
  // The extra second lets the condition end the wait, not the timeout: 50 ms gets a limit of 1050.
  PumpUntil([&] { return Clock::now() >= End; }, Milliseconds + 1000);
}

// Gives the tool's standard output, or nullopt when a pipe fails, time runs out, a signal ends the
// tool or its exit status is not 0. A program that cannot be executed ends with 127 and so counts
// as failed.
std::optional<std::string> RunTool(const std::vector<std::string>& Argv, const std::string& Display,
                                   const std::string& Input, int TimeoutMs) {
  int In[2], Out[2];
  if (pipe(In) != 0) return std::nullopt;
  if (pipe(Out) != 0) return std::nullopt;
  const pid_t Pid = fork();
  if (Pid == 0) {
    dup2(In[0], 0);
    dup2(Out[1], 1);
    close(In[1]);
    close(Out[0]);
    setenv("DISPLAY", Display.c_str(), 1);
    std::vector<std::string> Args = Argv;
    std::vector<char*> A = ArgvOf(Args);
    execvp(A[0], A.data());
    _exit(127);
  }
  close(In[0]);
  close(Out[1]);
  if (!Input.empty()) (void)!write(In[1], Input.data(), Input.size());
  // Gives the tool its end of file; one that reads its input to the end would otherwise not
  // finish.
  close(In[1]);
  // Collect runs between messages, so a read from an empty pipe has to return at once and not hold
  // up the loop.
  fcntl(Out[0], F_SETFL, O_NONBLOCK);
  std::string Output;
  int Status = 0;
  bool Exited = false;
  auto Collect = [&] {
    char Buffer[4096];
    ssize_t N;
    while ((N = read(Out[0], Buffer, sizeof Buffer)) > 0) Output.append(Buffer, static_cast<std::size_t>(N));
  };
  // A tool that forks to keep serving (xclip -i) leaves a child holding the
  // pipe: the end of the tool itself is what counts.
  const bool Ended = PumpUntil(
      [&] {
        Collect();
        if (!Exited && waitpid(Pid, &Status, WNOHANG) == Pid) Exited = true;
        return Exited;
      },
      TimeoutMs);
  // The condition reads before it checks for the exit, so output written between those two steps
  // is picked up here.
  Collect();
  close(Out[0]);
  if (!Ended) {
    kill(Pid, SIGKILL);
    waitpid(Pid, &Status, 0);
    return std::nullopt;
  }
  if (!WIFEXITED(Status) || WEXITSTATUS(Status) != 0) return std::nullopt;
  return Output;
}

void TX11Test::SetUp() {
  // A display test that cannot have its server fails: a skip would pass
  // in silence where nothing was tested.
  ASSERT_TRUE(Server.Start()) << Server.Failure();
  ASSERT_TRUE(platform::x11::Open(Server.Name().c_str())) << "cannot open " << Server.Name();
}

void TX11Test::TearDown() {
  // The windows are reset while the host still has its display, and the host closes before its
  // server is stopped.
  platform::ResetWindowSystem();
  platform::x11::Close();
  Server.Stop();
}

} // namespace zelmar_x11_test
