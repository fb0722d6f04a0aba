#pragma once
// Signals into the message loop through a self-pipe. The handler only
// writes the signal's number into a non-blocking pipe (write is safe in a
// signal handler, nothing else here would be); the loop watches the read
// end (WatchFd) and calls the program's handler for each signal on the GUI
// thread, where it may touch the forms. One pipe per process: signal
// handlers are process-wide.

#include <signal.h>

#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

namespace designer {

class TSignalPipe {
public:
  // Catches Signals; OnSignal is called from the loop with each one.
  TSignalPipe(std::initializer_list<int> Signals, std::function<void(int Signal)> OnSignal);
  // Restores the previous handlers and closes the pipe.
  ~TSignalPipe();
  TSignalPipe(const TSignalPipe&) = delete;
  TSignalPipe& operator=(const TSignalPipe&) = delete;

private:
  void Readable();

  int FRead = -1;
  std::function<void(int)> FOnSignal;
  // Each signal caught, with the action it had before.
  std::vector<std::pair<int, struct sigaction>> FPrevious;
};

} // namespace designer
