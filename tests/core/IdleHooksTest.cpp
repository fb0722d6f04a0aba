// The hooks the message loop runs when it goes idle: in order, each once
// per run, and a hook removed (even by another hook) is not run.
#include "platform/core/IdleHooks.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace platform;

TEST(IdleHooks, RunInOrderUntilRemovedAndAHookMayRemoveAnother) {
  std::string Log;
  int Second = 0;
  const int First = AddIdleHook([&] {
    Log += "a";
    RemoveIdleHook(Second); // the hook after it, in the same run
  });
  Second = AddIdleHook([&] { Log += "b"; });
  const int Third = AddIdleHook([&] { Log += "c"; });
  RunIdleHooks();
  EXPECT_EQ(Log, "ac");
  RemoveIdleHook(First);
  RunIdleHooks();
  EXPECT_EQ(Log, "acc");
  RemoveIdleHook(Third);
  RunIdleHooks();
  EXPECT_EQ(Log, "acc") << "no hook is left";
}

TEST(IdleHooks, AHookMayRemoveItself) {
  int Runs = 0;
  int Id = 0;
  Id = AddIdleHook([&] {
    ++Runs;
    RemoveIdleHook(Id);
  });
  RunIdleHooks();
  RunIdleHooks();
  EXPECT_EQ(Runs, 1);
}

} // namespace
