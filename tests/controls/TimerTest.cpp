// TTimer on the virtual clock.
#include "ControlTestSupport.h"

#include "platform/controls/Timer.h"

namespace zelmar_test {
namespace {

// Ticks fall on multiples of the interval: 350 ms at 100 ms gives 100, 200 and 300, and the last
// 50 ms give none.
TEST_F(TControlTest, ATimerTicksAtItsIntervalWhileEnabled) {
  TTimer Timer(nullptr);
  EXPECT_EQ(Timer.GetInterval(), 1000u);
  EXPECT_TRUE(Timer.GetEnabled());
  std::vector<DWORD> Ticks;
  Timer.SetInterval(100);
  Timer.SetOnTimer([&](TObject* Sender) {
    EXPECT_EQ(Sender, &Timer);
    Ticks.push_back(GetTickCount());
  });
  const DWORD Start = GetTickCount();
  AdvanceClock(350);
  ASSERT_EQ(Ticks.size(), 3u);
  EXPECT_EQ(Ticks[0] - Start, 100u);
  EXPECT_EQ(Ticks[2] - Start, 300u);
  Timer.SetEnabled(false);
  AdvanceClock(500);
  EXPECT_EQ(Ticks.size(), 3u);
  // Set while disabled, and used from the next enabling: 100 ms at 40 ms adds ticks at 40 and 80,
  // so 3 become 5.
  Timer.SetInterval(40);
  Timer.SetEnabled(true);
  AdvanceClock(100);
  EXPECT_EQ(Ticks.size(), 5u);
}

TEST_F(TControlTest, ATimerMayDestroyItselfWhenItTicks) {
  auto* Timer = new TTimer(nullptr);
  int Ticks = 0;
  Timer->SetInterval(50);
  Timer->SetOnTimer([&](TObject*) {
    // Counted before the delete, after which the handler touches nothing more.
    ++Ticks;
    delete Timer;
  });
  AdvanceClock(500);
  EXPECT_EQ(Ticks, 1);
}

} // namespace
} // namespace zelmar_test
