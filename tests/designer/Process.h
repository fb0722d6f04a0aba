#pragma once
// A child process for the tests that run the built program (and, end to
// end, an X server and the X tools): started with its arguments and extra
// environment, its output streams in files, signalled, waited for with a
// time limit, and killed at the end if it is still running.

#include <chrono>
#include <string>
#include <utility>
#include <vector>

namespace designer_test {

struct TExit {
  bool Exited = false; // false: still running when the wait gave up
  int Status = -1;     // the exit status, when it exited normally
  int Signal = 0;      // the signal that ended it, or 0
};

class TProcess {
public:
  TProcess() = default;
  // Kills (SIGKILL) and reaps a child still running.
  ~TProcess();
  TProcess(const TProcess&) = delete;
  TProcess& operator=(const TProcess&) = delete;

  // Env: NAME=value entries added to (or replacing in) this environment.
  // OutFile and ErrFile receive the streams ("" : /dev/null). ExtraFd, when
  // not -1, stays open in the child as descriptor 3. Raises
  // std::runtime_error when it cannot start.
  void Start(const std::string& Path, const std::vector<std::string>& Args, const std::vector<std::string>& Env = {},
             const std::string& OutFile = "", const std::string& ErrFile = "", int ExtraFd = -1);
  bool Running();
  int Pid() const { return FPid; }
  void Signal(int Sig);
  TExit Wait(std::chrono::milliseconds Limit);

private:
  int FPid = -1;
  TExit FExit;
};

// Runs a program to its end (at most Limit); its output streams are
// returned as text.
struct TRunResult {
  TExit Exit;
  std::string Out, Err;
};
TRunResult RunToEnd(const std::string& Path, const std::vector<std::string>& Args,
                    const std::vector<std::string>& Env = {},
                    std::chrono::milliseconds Limit = std::chrono::seconds(30));

// A fresh folder under the system's temporary folder, removed with it.
class TTempDir {
public:
  TTempDir();
  ~TTempDir();
  TTempDir(const TTempDir&) = delete;
  TTempDir& operator=(const TTempDir&) = delete;
  const std::string& Path() const { return FPath; }
  std::string operator/(const std::string& Name) const { return FPath + "/" + Name; }

private:
  std::string FPath;
};

std::string ReadWholeFile(const std::string& Path);

} // namespace designer_test
