#pragma once
// Tests against a real X server: each fixture starts its own Xvfb on a
// free display number (Xvfb picks it and says which through -displayfd),
// opens the host on it and stops both at the end. Without Xvfb, or when it
// does not come up, the tests fail, saying why, as the end-to-end tests
// do. Outside tools (xdotool, xclip) run with DISPLAY set while the message
// loop keeps running, so the program can answer them.

#include "platform/window/WinApi.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace zelmar_x11_test {

class TXvfb {
public:
  TXvfb() = default;
  TXvfb(const TXvfb&) = delete;
  TXvfb& operator=(const TXvfb&) = delete;
  ~TXvfb() { Stop(); }

  // False with a reason when Xvfb is missing or does not come up.
  bool Start(int Width = 800, int Height = 600);
  void Stop();
  const std::string& Name() const { return FName; }
  const std::string& Failure() const { return FFailure; }
  pid_t Pid() const { return FPid; }

private:
  pid_t FPid = -1;
  std::string FName;
  std::string FFailure;
};

// Whether a program is on the PATH.
bool HaveProgram(const std::string& Name);

// Runs the message loop on the real clock until Done says so or the time
// is up; false on time-out.
bool PumpUntil(const std::function<bool()>& Done, int TimeoutMs = 5000);
// Runs the loop for a while.
void PumpFor(int Milliseconds);

// Runs a program with DISPLAY set, feeding Input to its standard input and
// returning what it wrote to its standard output, while the loop runs;
// nullopt when it failed or did not end in time.
std::optional<std::string> RunTool(const std::vector<std::string>& Argv, const std::string& Display,
                                   const std::string& Input = {}, int TimeoutMs = 10000);

class TX11Test : public ::testing::Test {
protected:
  void SetUp() override;
  void TearDown() override;

  TXvfb Server;
};

} // namespace zelmar_x11_test
