#pragma once
// The seeded random stress of the package's controls: a run is a number of
// random steps (input, property changes, raw messages, the clock), each
// followed by the checks of the control's invariants.
//
// Every run prints its seed. ZELMAR_STRESS_SEED=<n> replays a run with
// that seed ("time" takes a new one from the clock); ZELMAR_STRESS_LONG=<n>
// asks for n steps instead of the build's few thousand (plain builds run
// fewer). A failure reports the seed, the step and the last steps done,
// which is the sequence to shorten into a fixed test; for a run that
// crashes, ZELMAR_STRESS_TRACE=1 prints every step as it goes.

#include "../controls/ControlTestSupport.h"

#include "platform/core/Exceptions.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace zelmar_test::stress {

// The seed and length of one run of the test named Name.
struct TStressRun {
  std::uint64_t Seed = 0;
  int Steps = 0;
  bool Trace = false; // each step printed as it is done
};
TStressRun StressRun(const std::string& Name);

// A small generator with a fixed algorithm, so a seed means the same run
// with every standard library.
class TRandom {
public:
  explicit TRandom(std::uint64_t Seed) : FState(Seed) {}
  std::uint64_t Next();
  // 0 .. N-1; N > 0.
  int Below(int N) { return static_cast<int>(Next() % static_cast<std::uint64_t>(N)); }
  int Between(int Lo, int Hi) { return Lo + Below(Hi - Lo + 1); }
  bool Chance(int Percent) { return Below(100) < Percent; }
  template <class T>
  const T& Pick(const std::vector<T>& Values) {
    return Values[static_cast<std::size_t>(Below(static_cast<int>(Values.size())))];
  }
  template <class T>
  T Pick(std::initializer_list<T> Values) {
    return Values.begin()[Below(static_cast<int>(Values.size()))];
  }
  // A message parameter: mostly small numbers and edges, some wild words.
  std::uintptr_t Param();

private:
  std::uint64_t FState;
};

// A raw message the stress may send: none carries a pointer or a handle.
struct TRawMessage {
  platform::UINT Msg;
  const char* Name;
};
// Messages every window may get.
const std::vector<TRawMessage>& WindowMessages();
const std::vector<TRawMessage>& ListBoxMessages();
const std::vector<TRawMessage>& ButtonMessages();

// One weighted kind of step; Run performs it and returns its description.
struct TStep {
  int Weight;
  std::function<std::string()> Run;
  // Raw messages may make the control raise (a bad index, say); every
  // other step must not.
  bool MayRaise = false;
};

// The fixture of every stress test: a form that refuses to close (a raw
// Alt+F4 reaches it), errors raised to the application collected rather
// than shown, and the loop that runs steps and checks.
class StressTest : public TControlTest {
public:
  using TControlTest::Pump;

  // A font of random size, style and face for C.
  std::string FontStep(platform::TControl* C);
  // New bounds for C inside its parent's client area (or on the screen).
  std::string BoundsStep(platform::TControl* C);
  // Runs the message loop with the given chance, except within a burst:
  // there changes follow each other before the loop runs, as a program's
  // property assignments do.
  void MaybePump(int Percent) {
    if (!InBurst && Random().Chance(Percent)) Pump();
  }
  bool InBurst = false;
  TRandom& Random() { return *FRandom; }

protected:
  void SetUp() override;
  void TearDown() override;

  // Runs the steps of StressRun(test name) (the generator is seeded by
  // SetUp), checking Check after each.
  // Check returns an empty string when all holds, else what broke.
  void RunSteps(const std::vector<TStep>& Steps, const std::function<std::string()>& Check);

  // Input anywhere near R (screen coordinates): clicks, double clicks,
  // drags and moves with any button. Returns the description.
  std::string MouseStep(const platform::TRect& R);
  // A key or character to the focus window.
  std::string KeyStep();
  std::string ClockStep();
  // A raw message from Table to Wnd with random parameters.
  std::string RawStep(platform::HWND Wnd, const std::vector<TRawMessage>& Table);
  // The control's bounds on the screen.
  static platform::TRect ScreenRect(platform::TControl* C);

  std::vector<std::string> Errors; // messages that reached the application

private:
  TStressRun FRun;
  std::unique_ptr<TRandom> FRandom;
};

} // namespace zelmar_test::stress
