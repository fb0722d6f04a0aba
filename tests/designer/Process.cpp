/*
 * Runs child programs for tests and collects how they ended and what they printed. Start forks and
 * executes the program with its streams sent to files, and Wait polls until the child is reaped or
 * the limit passes. The end is recorded in FExit, which Running and Signal consult so that a
 * reaped pid is not used again. RunToEnd joins these steps with a temporary folder that holds the
 * two output files until they have been read back.
 */
#include "Process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace designer_test {

namespace {

// An inherited entry is dropped when Extra has the same name, so the two values do not both reach
// the child: with DISPLAY=:0 inherited and "DISPLAY=" in Extra, only the empty one is passed.
std::vector<std::string> MergedEnvironment(const std::vector<std::string>& Extra) {
  std::vector<std::string> Out;
  for (char** E = environ; *E; ++E) {
    const std::string Entry = *E;
    const std::string Name = Entry.substr(0, Entry.find('='));
    bool Replaced = false;
    for (const std::string& X : Extra)
      if (X.substr(0, X.find('=')) == Name) Replaced = true;
    if (!Replaced) Out.push_back(Entry);
  }
  Out.insert(Out.end(), Extra.begin(), Extra.end());
  return Out;
}

int OpenOutput(const std::string& File) {
  return open(File.empty() ? "/dev/null" : File.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
}

} // namespace

TProcess::~TProcess() {
  if (FPid > 0 && Running()) {
    kill(FPid, SIGKILL);
    Wait(std::chrono::seconds(5));
  }
}

void TProcess::Start(const std::string& Path, const std::vector<std::string>& Args, const std::vector<std::string>& Env,
                     const std::string& OutFile, const std::string& ErrFile, int ExtraFd) {
  std::vector<std::string> Argv{Path};
  Argv.insert(Argv.end(), Args.begin(), Args.end());
  std::vector<char*> ArgPtrs;
  // These pointers lead into the strings of Argv, which must not change until execve. Both arrays
  // are built before the fork because allocating in the child is not async-signal-safe.
  for (std::string& A : Argv) ArgPtrs.push_back(A.data());
  ArgPtrs.push_back(nullptr);
  std::vector<std::string> Envs = MergedEnvironment(Env);
  std::vector<char*> EnvPtrs;
  for (std::string& E : Envs) EnvPtrs.push_back(E.data());
  EnvPtrs.push_back(nullptr);
  const int Out = OpenOutput(OutFile), Err = OpenOutput(ErrFile);
  if (Out < 0 || Err < 0) throw std::runtime_error("cannot open the output files of " + Path);
  const pid_t Pid = fork();
  if (Pid < 0) throw std::runtime_error("cannot fork for " + Path);
  if (Pid == 0) {
    // Only async-signal-safe calls from here on.
    const int Null = open("/dev/null", O_RDONLY);
    dup2(Null, 0);
    dup2(Out, 1);
    dup2(Err, 2);
    if (ExtraFd >= 0) dup2(ExtraFd, 3); // dup2 clears close-on-exec
    setpgid(0, 0);
    execve(Path.c_str(), ArgPtrs.data(), EnvPtrs.data());
    // Reached only when execve fails, so a program that cannot be executed shows up as exit status
    // 127 from Wait, not as an exception from Start. _exit leaves the parent's copied stdio
    // buffers unflushed.
    _exit(127);
  }
  close(Out);
  close(Err);
  FPid = Pid;
  FExit = {};
}

bool TProcess::Running() {
  if (FPid <= 0 || FExit.Exited) return false;
  return !Wait(std::chrono::milliseconds(0)).Exited;
}

void TProcess::Signal(int Sig) {
  // Once the child is reaped the system may give its pid to another process, hence the check of
  // FExit.
  if (FPid > 0 && !FExit.Exited) kill(FPid, Sig);
}

TExit TProcess::Wait(std::chrono::milliseconds Limit) {
  if (FPid <= 0 || FExit.Exited) return FExit;
  const auto End = std::chrono::steady_clock::now() + Limit;
  for (;;) {
    int Status = 0;
    const pid_t R = waitpid(FPid, &Status, WNOHANG);
    if (R == FPid) {
      FExit.Exited = true;
      if (WIFEXITED(Status)) FExit.Status = WEXITSTATUS(Status);
      if (WIFSIGNALED(Status)) FExit.Signal = WTERMSIG(Status);
      return FExit;
    }
    if (R < 0 && errno != EINTR) throw std::runtime_error("waitpid failed");
    // Tested after waitpid, so a limit of 0 still makes one check; Running relies on this.
    if (std::chrono::steady_clock::now() >= End) return FExit;
    // Polling a child's end has no better wait without a signal handler.
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

TRunResult RunToEnd(const std::string& Path, const std::vector<std::string>& Args, const std::vector<std::string>& Env,
                    std::chrono::milliseconds Limit) {
  TTempDir Dir;
  // Declared after Dir and so destroyed first: a child that outlived Limit is killed before its
  // output folder is removed.
  TProcess P;
  P.Start(Path, Args, Env, Dir / "out", Dir / "err");
  TRunResult R;
  R.Exit = P.Wait(Limit);
  R.Out = ReadWholeFile(Dir / "out");
  R.Err = ReadWholeFile(Dir / "err");
  return R;
}

TTempDir::TTempDir() {
  std::string Templ = (std::filesystem::temp_directory_path() / "zelmar-test-XXXXXX").string();
  if (!mkdtemp(Templ.data())) throw std::runtime_error("cannot make a temporary folder");
  FPath = Templ;
}

TTempDir::~TTempDir() {
  std::error_code Ignored;
  std::filesystem::remove_all(FPath, Ignored);
}

std::string ReadWholeFile(const std::string& Path) {
  std::ifstream In(Path, std::ios::binary);
  std::ostringstream S;
  S << In.rdbuf();
  return S.str();
}

} // namespace designer_test
