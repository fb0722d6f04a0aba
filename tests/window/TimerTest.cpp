// Timers on the virtual clock.
#include "WindowTestSupport.h"

namespace zelmar_test {
namespace {

using TTimerTest = TWindowTest;

// A timer procedure is a plain function pointer and can't capture a test's locals, so RecordTimer
// writes here. The vector outlives a test, which is why the test that uses it clears it first.
std::vector<std::pair<DWORD, UINT_PTR>> Fired;

void RecordTimer(HWND, UINT, UINT_PTR Id, DWORD Time) { Fired.emplace_back(Time, Id); }

// The fixture starts the clock at 1000. Period 30 falls due at 1030 and 1060, period 20 at 1020,
// 1040 and 1060, which makes five firings in 60 ms. At the tie timer 1 last fired at 1030 and
// timer 2 at 1040, so timer 1 goes first.
TEST_F(TTimerTest, DueTimersFireInOrderOfTheirDueTimes) {
  HWND W = TopLevel(Bounds(0, 0, 10, 10));
  Pump();
  std::vector<std::pair<DWORD, WPARAM>> Seen;
  Handle(W, [&](HWND, UINT Msg, WPARAM Id, LPARAM) -> std::optional<LRESULT> {
    if (Msg == WM_TIMER) Seen.emplace_back(GetTickCount(), Id);
    return std::nullopt;
  });
  SetTimer(W, 1, 30, nullptr);
  SetTimer(W, 2, 20, nullptr);
  AdvanceClock(60);
  // At 1060 both are due; the one that fired longer ago comes first.
  const std::vector<std::pair<DWORD, WPARAM>> Expected{{1020, 2}, {1030, 1}, {1040, 2}, {1060, 1}, {1060, 2}};
  EXPECT_EQ(Seen, Expected);
  EXPECT_EQ(GetTickCount(), 1060u);
}

TEST_F(TTimerTest, KillAndRestartFromTheHandler) {
  HWND W = TopLevel(Bounds(0, 0, 10, 10));
  Pump();
  std::vector<DWORD> Times;
  Handle(W, [&](HWND Self, UINT Msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (Msg != WM_TIMER) return std::nullopt;
    Times.push_back(GetTickCount());
    // Auto-repeat: a first delay of 400 ms, then 100 ms, stopped after four.
    if (Times.size() == 1) SetTimer(Self, 1, 100, nullptr);
    // Killed at 1700 with 1300 ms of the advance still to run: a timer that survived this would
    // add more times.
    if (Times.size() == 4) KillTimer(Self, 1);
    return 0;
  });
  SetTimer(W, 1, 400, nullptr);
  AdvanceClock(2000);
  EXPECT_EQ(Times, (std::vector<DWORD>{1400, 1500, 1600, 1700}));
}

TEST_F(TTimerTest, ThreadTimersCallTheirProcedureWithFreshIds) {
  Fired.clear();
  const UINT_PTR A = SetTimer(nullptr, 0, 50, &RecordTimer);
  const UINT_PTR B = SetTimer(nullptr, 0, 50, &RecordTimer);
  EXPECT_NE(A, 0u);
  EXPECT_NE(A, B);
  EXPECT_EQ(SetTimer(nullptr, 0, 50, nullptr), 0u); // a thread timer needs a procedure
  AdvanceClock(50);
  // Equal due times: the timer set first fires first.
  EXPECT_EQ(Fired, (std::vector<std::pair<DWORD, UINT_PTR>>{{1050, A}, {1050, B}}));
  EXPECT_TRUE(KillTimer(nullptr, A));
  EXPECT_FALSE(KillTimer(nullptr, A));
}

TEST_F(TTimerTest, TimersDieWithTheirWindow) {
  HWND W = TopLevel(Bounds(0, 0, 10, 10));
  SetTimer(W, 1, 10, nullptr);
  // The timer goes with the window, so KillTimer finds nothing, and a dead handle can't get a new
  // one.
  DestroyWindow(W);
  EXPECT_FALSE(KillTimer(W, 1));
  EXPECT_EQ(SetTimer(W, 1, 10, nullptr), 0u);
}

TEST_F(TTimerTest, ShortIntervalsAreRaisedToTenMilliseconds) {
  HWND W = TopLevel(Bounds(0, 0, 10, 10));
  Pump();
  std::vector<DWORD> Times;
  Handle(W, [&](HWND, UINT Msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (Msg == WM_TIMER) Times.push_back(GetTickCount());
    return std::nullopt;
  });
  SetTimer(W, 1, 1, nullptr);
  // An interval of 1 counts as 10: due at 1010 and 1020, while the next at 1030 lies past the end
  // at 1025.
  AdvanceClock(25);
  EXPECT_EQ(Times, (std::vector<DWORD>{1010, 1020}));
}

TEST_F(TTimerTest, WhatATimerPostsIsHandledBeforeTheNextTimer) {
  HWND W = TopLevel(Bounds(0, 0, 10, 10));
  Pump();
  std::vector<std::pair<UINT, DWORD>> Log;
  Handle(W, [&](HWND Self, UINT Msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (Msg == WM_TIMER) {
      Log.emplace_back(Msg, GetTickCount());
      PostMessage(Self, WM_USER, 0, 0);
    }
    if (Msg == WM_USER) Log.emplace_back(Msg, GetTickCount());
    return std::nullopt;
  });
  SetTimer(W, 1, 10, nullptr);
  // Both timer messages fall inside one advance, so the order in Log shows that the queue is
  // emptied between them.
  AdvanceClock(20);
  EXPECT_EQ(
      Log, (std::vector<std::pair<UINT, DWORD>>{{WM_TIMER, 1010}, {WM_USER, 1010}, {WM_TIMER, 1020}, {WM_USER, 1020}}));
}

TEST_F(TTimerTest, TickCountWrapsAt32Bits) {
  SetVirtualClock(true, 0xFFFFFFF0u);
  // 0xFFFFFFF0 + 0x20 = 0x100000010: the 32-bit count keeps the low 0x10, the 64-bit count keeps
  // the carry.
  AdvanceClock(0x20);
  EXPECT_EQ(GetTickCount(), 0x10u);
  EXPECT_EQ(GetTickCount64(), 0x100000010u);
  // Signed differences across the wrap still give the elapsed time.
  EXPECT_EQ(static_cast<std::int32_t>(GetTickCount() - 0xFFFFFFF0u), 0x20);
}

TEST_F(TTimerTest, AdvanceClockNeedsTheVirtualClock) {
  SetVirtualClock(false);
  EXPECT_THROW(AdvanceClock(10), EInvalidOperation);
  const DWORD A = GetTickCount();
  EXPECT_GE(GetTickCount(), A);
}

TEST_F(TTimerTest, SwitchingClocksKeepsTheTimeLeft) {
  HWND W = TopLevel(Bounds(0, 0, 10, 10));
  Pump();
  int Count = 0;
  Handle(W, [&](HWND, UINT Msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (Msg == WM_TIMER) ++Count;
    return std::nullopt;
  });
  SetTimer(W, 1, 100, nullptr);
  AdvanceClock(60);
  // 60 of the 100 ms are used up, so 40 remain and the timer is due at 50040 on the new clock.
  // Advancing by 39 stops one short.
  SetVirtualClock(true, 50000);
  AdvanceClock(39);
  EXPECT_EQ(Count, 0);
  AdvanceClock(1);
  EXPECT_EQ(Count, 1);
}

} // namespace
} // namespace zelmar_test
