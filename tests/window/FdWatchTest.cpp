// The loop's wait over watched descriptors: handlers run from the loop, on
// the virtual clock without blocking, on the real clock inside one poll
// that also ends at the next timer's due time.
#include "WindowTestSupport.h"

#include "platform/core/Exceptions.h"
#include "platform/window/WindowHost.h"

#include <unistd.h>

#include <chrono>
#include <thread>

namespace zelmar_test {
namespace {

class TFdWatchTest : public TWindowTest {
protected:
  void SetUp() override {
    TWindowTest::SetUp();
    ASSERT_EQ(pipe(Pipe), 0);
  }
  void TearDown() override {
    UnwatchFd(Pipe[0]);
    close(Pipe[0]);
    if (Pipe[1] >= 0) close(Pipe[1]);
    TWindowTest::TearDown();
  }
  void Send(char C) { ASSERT_EQ(write(Pipe[1], &C, 1), 1); }
  char Receive() {
    char C = 0;
    EXPECT_EQ(read(Pipe[0], &C, 1), 1);
    return C;
  }

  int Pipe[2] = {-1, -1};
};

TEST_F(TFdWatchTest, ReadableDescriptorRunsItsHandlerFromTheWaitOnTheVirtualClock) {
  HWND W = TopLevel(Bounds(0, 0, 10, 10));
  Pump();
  std::string Got;
  WatchFd(Pipe[0], [&] {
    Got += Receive();
    PostMessage(W, WM_USER, 0, 0);
  });
  // Nothing readable: the handler does not run, and with no timer the wait
  // still raises instead of blocking.
  MSG M;
  EXPECT_THROW(GetMessage(M, nullptr, 0, 0), EInvalidOperation);
  EXPECT_EQ(Got, "");
  Send('a');
  ASSERT_TRUE(GetMessage(M, nullptr, 0, 0));
  EXPECT_EQ(M.message, WM_USER);
  EXPECT_EQ(Got, "a");
  // A timer far off: a readable descriptor comes first and the clock stays.
  SetTimer(W, 1, 5000, nullptr);
  const DWORD Before = GetTickCount();
  Send('b');
  ASSERT_TRUE(GetMessage(M, nullptr, 0, 0));
  EXPECT_EQ(M.message, WM_USER);
  EXPECT_EQ(GetTickCount(), Before);
  EXPECT_EQ(Got, "ab");
  // Nothing readable: the clock moves to the timer.
  ASSERT_TRUE(GetMessage(M, nullptr, 0, 0));
  EXPECT_EQ(M.message, WM_TIMER);
  EXPECT_EQ(GetTickCount(), Before + 5000);
}

TEST_F(TFdWatchTest, UnwatchedOrReplacedHandlersNoLongerRun) {
  HWND W = TopLevel(Bounds(0, 0, 10, 10));
  Pump();
  int First = 0, Second = 0;
  WatchFd(Pipe[0], [&] { ++First; });
  WatchFd(Pipe[0], [&] {
    ++Second;
    Receive();
    // A handler may end its own watch.
    UnwatchFd(Pipe[0]);
    PostMessage(W, WM_USER, 0, 0);
  });
  Send('x');
  Send('y');
  MSG M;
  ASSERT_TRUE(GetMessage(M, nullptr, 0, 0));
  EXPECT_EQ(First, 0);
  EXPECT_EQ(Second, 1);
  // Still readable ('y'), but no longer watched.
  EXPECT_THROW(GetMessage(M, nullptr, 0, 0), EInvalidOperation);
  EXPECT_EQ(Second, 1);
}

TEST_F(TFdWatchTest, ClosedDescriptorIsDroppedInsteadOfSpinning) {
  int Calls = 0;
  const int Fd = dup(Pipe[0]);
  ASSERT_GE(Fd, 0);
  WatchFd(Fd, [&] { ++Calls; });
  close(Fd);
  MSG M;
  EXPECT_THROW(GetMessage(M, nullptr, 0, 0), EInvalidOperation);
  // The watch is gone: the next wait finds nothing to wait on at all.
  EXPECT_THROW(GetMessage(M, nullptr, 0, 0), EInvalidOperation);
  EXPECT_EQ(Calls, 0);
}

TEST_F(TFdWatchTest, BadArgumentsAreRefused) {
  EXPECT_THROW(WatchFd(-1, [] {}), EInvalidOperation);
  EXPECT_THROW(WatchFd(Pipe[0], nullptr), EInvalidOperation);
}

// The real clock: the wait blocks in poll until the descriptor is readable
// or the next timer is due, whichever comes first.
TEST_F(TFdWatchTest, RealClockWaitEndsAtTheTimerOrTheDescriptor) {
  SetVirtualClock(false);
  HWND W = TopLevel(Bounds(0, 0, 10, 10));
  Pump();
  SetTimer(W, 3, 30, nullptr);
  const auto Start = std::chrono::steady_clock::now();
  MSG M;
  ASSERT_TRUE(GetMessage(M, nullptr, 0, 0));
  EXPECT_EQ(M.message, WM_TIMER);
  EXPECT_GE(std::chrono::steady_clock::now() - Start, std::chrono::milliseconds(29));
  KillTimer(W, 3);

  bool Ran = false;
  WatchFd(Pipe[0], [&] {
    Receive();
    Ran = true;
    PostMessage(W, WM_USER + 1, 0, 0);
  });
  Send('z');
  // No timer at all: the descriptor alone ends the wait.
  ASSERT_TRUE(GetMessage(M, nullptr, 0, 0));
  EXPECT_TRUE(Ran);
  EXPECT_EQ(M.message, WM_USER + 1);
}

// A host on a display: what it has already read is delivered before the
// loop blocks, and its connection is polled with everything else.
class TPipeHost : public TWindowHost {
public:
  TPipeHost(int Fd, HWND Target) : FFd(Fd), FTarget(Target) {}
  int ConnectionFd() override { return FFd; }
  bool DeliverPending() override {
    ++Delivers;
    if (Buffered == 0) return false;
    --Buffered;
    PostMessage(FTarget, WM_USER + 10, 0, 0);
    return true;
  }
  void ReadConnection() override {
    char C;
    if (read(FFd, &C, 1) == 1) PostMessage(FTarget, WM_USER + 20, static_cast<WPARAM>(C), 0);
  }
  int Buffered = 0;
  int Delivers = 0;

private:
  int FFd;
  HWND FTarget;
};

TEST_F(TFdWatchTest, HostDeliversWhatItHoldsBeforeTheLoopPollsItsConnection) {
  SetVirtualClock(false);
  HWND W = TopLevel(Bounds(0, 0, 10, 10));
  Pump();
  TPipeHost Host(Pipe[0], W);
  SetWindowHost(&Host);
  struct TDetach {
    ~TDetach() { SetWindowHost(nullptr); }
  } Detach;
  Host.Buffered = 1;
  Send('q');
  MSG M;
  // First what the host already held, then what came on its connection.
  ASSERT_TRUE(GetMessage(M, nullptr, 0, 0));
  EXPECT_EQ(M.message, WM_USER + 10);
  ASSERT_TRUE(GetMessage(M, nullptr, 0, 0));
  EXPECT_EQ(M.message, WM_USER + 20);
  EXPECT_EQ(M.wParam, static_cast<WPARAM>('q'));
  EXPECT_GE(Host.Delivers, 2);
  // With a host there is always something to wait for: no raise. A timer
  // ends this wait.
  SetTimer(W, 9, 20, nullptr);
  ASSERT_TRUE(GetMessage(M, nullptr, 0, 0));
  EXPECT_EQ(M.message, WM_TIMER);
}

// A timer that comes due while the host delivers (the real clock moves on
// between the look at the queue and the wait) is not waited past: the loop
// must not sleep until something else happens.
TEST_F(TFdWatchTest, TimerDueDuringTheHostsDeliveryIsNotSleptPast) {
  SetVirtualClock(false);
  HWND W = TopLevel(Bounds(0, 0, 10, 10));
  Pump();
  struct TSlowHost : TPipeHost {
    using TPipeHost::TPipeHost;
    bool DeliverPending() override {
      std::this_thread::sleep_for(std::chrono::milliseconds(Delay));
      Delay = 0;
      return false;
    }
    int Delay = 60;
  } Host(Pipe[0], W);
  SetWindowHost(&Host);
  struct TDetach {
    ~TDetach() { SetWindowHost(nullptr); }
  } Detach;
  // A watchdog ends a wait that would otherwise last for ever.
  std::thread Watchdog([this] {
    std::this_thread::sleep_for(std::chrono::seconds(2));
    Send('w');
  });
  SetTimer(W, 4, 20, nullptr);
  MSG M;
  ASSERT_TRUE(GetMessage(M, nullptr, 0, 0));
  EXPECT_EQ(M.message, WM_TIMER) << "slept until the watchdog";
  Watchdog.join();
}

} // namespace
} // namespace zelmar_test
