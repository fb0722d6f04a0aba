#include "apps/designer/probe/SignalPipe.h"

#include "platform/core/Exceptions.h"
#include "platform/window/MessageLoop.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <string>

namespace designer {

namespace {

// The write end, for the handler; -1 while no pipe is open.
volatile sig_atomic_t GWriteFd = -1;

extern "C" void OnSignalCaught(int Signal) {
  const int Saved = errno;
  const int Fd = GWriteFd;
  if (Fd >= 0) {
    const unsigned char Byte = static_cast<unsigned char>(Signal);
    // A full pipe drops the byte: the loop has plenty to read already.
    [[maybe_unused]] const ssize_t N = write(Fd, &Byte, 1);
  }
  errno = Saved;
}

} // namespace

TSignalPipe::TSignalPipe(std::initializer_list<int> Signals, std::function<void(int Signal)> OnSignal)
    : FOnSignal(std::move(OnSignal)) {
  if (GWriteFd >= 0) throw platform::EInvalidOperation("Only one signal pipe may be open");
  int Fds[2];
  if (pipe2(Fds, O_NONBLOCK | O_CLOEXEC) != 0)
    throw platform::EInvalidOperation(std::string("Cannot make the signal pipe: ") + std::strerror(errno));
  FRead = Fds[0];
  GWriteFd = Fds[1];
  platform::WatchFd(FRead, [this] { Readable(); });
  struct sigaction Action {};
  Action.sa_handler = OnSignalCaught;
  sigemptyset(&Action.sa_mask);
  // Restarted calls, so a signal does not fail a read elsewhere.
  Action.sa_flags = SA_RESTART;
  for (int S : Signals) {
    struct sigaction Old {};
    sigaction(S, &Action, &Old);
    FPrevious.emplace_back(S, Old);
  }
}

TSignalPipe::~TSignalPipe() {
  for (auto& [S, Old] : FPrevious) sigaction(S, &Old, nullptr);
  platform::UnwatchFd(FRead);
  const int Write = GWriteFd;
  GWriteFd = -1;
  close(Write);
  close(FRead);
}

void TSignalPipe::Readable() {
  unsigned char Buf[64];
  for (;;) {
    const ssize_t N = read(FRead, Buf, sizeof Buf);
    if (N <= 0) return; // EAGAIN: drained
    for (ssize_t I = 0; I < N; ++I) FOnSignal(Buf[I]);
  }
}

} // namespace designer
