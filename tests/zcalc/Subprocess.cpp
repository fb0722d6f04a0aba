#include "tests/zcalc/Subprocess.h"

#include <errno.h>
#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

extern char** environ;

namespace zcalc_test {

namespace {

// A temporary file, removed when it goes out of scope. Files rather than
// pipes keep the child from ever blocking on a full pipe.
class TTempFile {
public:
  TTempFile() {
    const char* Dir = getenv("TMPDIR");
    FPath = std::string(Dir && *Dir ? Dir : "/tmp") + "/zcalc-test-XXXXXX";
    FFd = mkstemp(FPath.data());
    if (FFd < 0) throw std::runtime_error("cannot create a temporary file");
  }
  ~TTempFile() {
    close(FFd);
    unlink(FPath.c_str());
  }
  TTempFile(const TTempFile&) = delete;
  TTempFile& operator=(const TTempFile&) = delete;

  int Fd() const { return FFd; }

  void Write(const std::string& Text) { std::ofstream(FPath, std::ios::binary) << Text; }

  std::string Read() const {
    std::ifstream In(FPath, std::ios::binary);
    std::ostringstream Text;
    Text << In.rdbuf();
    return Text.str();
  }

private:
  std::string FPath;
  int FFd = -1;
};

// Spawns Path with InFd as its standard input and the two files as its
// outputs, waits for it and collects what it wrote.
TRunResult Spawn(const std::string& Path, const std::vector<std::string>& Args, int InFd) {
  TTempFile Out, Err;
  posix_spawn_file_actions_t Actions;
  posix_spawn_file_actions_init(&Actions);
  posix_spawn_file_actions_adddup2(&Actions, InFd, STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&Actions, Out.Fd(), STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&Actions, Err.Fd(), STDERR_FILENO);

  std::vector<char*> Argv;
  Argv.push_back(const_cast<char*>(Path.c_str()));
  for (const std::string& Arg : Args) Argv.push_back(const_cast<char*>(Arg.c_str()));
  Argv.push_back(nullptr);

  pid_t Pid = 0;
  const int Error = posix_spawn(&Pid, Path.c_str(), &Actions, nullptr, Argv.data(), environ);
  posix_spawn_file_actions_destroy(&Actions);
  if (Error != 0) throw std::runtime_error("cannot start " + Path);

  int WaitStatus = 0;
  while (waitpid(Pid, &WaitStatus, 0) < 0)
    if (errno != EINTR) throw std::runtime_error("lost the child process");
  TRunResult Result;
  if (WIFEXITED(WaitStatus)) Result.Status = WEXITSTATUS(WaitStatus);
  if (WIFSIGNALED(WaitStatus)) Result.Signal = WTERMSIG(WaitStatus);
  Result.Out = Out.Read();
  Result.Err = Err.Read();
  return Result;
}

} // namespace

TRunResult RunProcess(const std::string& Path, const std::vector<std::string>& Args, const std::string& Input) {
  TTempFile In;
  In.Write(Input);
  return Spawn(Path, Args, In.Fd());
}

bool RunOnTerminal(const std::string& Path, const std::vector<std::string>& Args, const std::string& Input,
                   TRunResult& Result) {
  const int Master = posix_openpt(O_RDWR | O_NOCTTY);
  if (Master < 0) return false;
  const char* SlaveName = (grantpt(Master) == 0 && unlockpt(Master) == 0) ? ptsname(Master) : nullptr;
  const int Slave = SlaveName ? open(SlaveName, O_RDWR | O_NOCTTY) : -1;
  if (Slave < 0) {
    close(Master);
    return false;
  }
  // The terminal starts in line mode, so Input is read line by line, and
  // a Ctrl-D at the start of a line is the end of the input. The echo
  // stays unread in the master's buffer; the inputs are too short to fill it.
  const std::string Typed = Input + "\x04";
  const bool Written = write(Master, Typed.data(), Typed.size()) == static_cast<ssize_t>(Typed.size());
  if (Written) Result = Spawn(Path, Args, Slave);
  close(Slave);
  close(Master);
  return Written;
}

} // namespace zcalc_test
