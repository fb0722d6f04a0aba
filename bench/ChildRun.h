#pragma once
// Runs one side of a benchmark in a child process of its own, so that its
// peak resident memory is its own: the side's whole time and the time it
// reports of its own part come back through a pipe, the peak from the
// kernel's account of the child.

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace bench {

struct TChildResult {
  double Seconds;
  double PartSeconds;
  long PeakKiB;
};

// Side returns the seconds of its measured part.
template <class F>
TChildResult RunInChild(F Side) {
  int Pipe[2];
  if (pipe(Pipe) != 0) std::exit(2);
  const pid_t Child = fork();
  if (Child == 0) {
    close(Pipe[0]);
    const auto Start = std::chrono::steady_clock::now();
    const double Part = Side();
    const double Seconds[2] = {std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count(), Part};
    if (write(Pipe[1], Seconds, sizeof Seconds) != sizeof Seconds) _exit(3);
    _exit(0);
  }
  close(Pipe[1]);
  double Seconds[2] = {-1, -1};
  const bool Read = read(Pipe[0], Seconds, sizeof Seconds) == sizeof Seconds;
  close(Pipe[0]);
  int Status = 0;
  rusage Usage{};
  wait4(Child, &Status, 0, &Usage);
  if (!Read || !WIFEXITED(Status) || WEXITSTATUS(Status) != 0) std::exit(2);
  return {Seconds[0], Seconds[1], Usage.ru_maxrss};
}

inline double MedianOf(std::vector<double> V) {
  std::sort(V.begin(), V.end());
  return V[V.size() / 2];
}

} // namespace bench
