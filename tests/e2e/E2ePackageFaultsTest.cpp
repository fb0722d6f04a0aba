// Faults of the package's controls seen on the screen, under real X input:
// the navigator repeats Prior and Next for any mouse button held, and a
// push-button style edit leaves no focus rectangle behind when a click
// and the focus have passed.
#include "E2eSupport.h"

#include <chrono>
#include <cstdlib>
#include <thread>

namespace e2e_test {
namespace {

// Channels may differ this much (none should: both are the same pixels).
constexpr int Tolerance = 8;

// The navigator's parts in its dump: the ten buttons, then the editor.
enum { nbFirst, nbPrior, nbNext, nbLast, JumpEditor = 10 };

const TJson& JumpPart(const TJson& D, int Index) { return Control(D, "Jump")["controls"].Items.at(Index); }
std::string CounterOf(const TJson& D) { return JumpPart(D, JumpEditor)["caption"].Str(); }
int PositionIn(const TJson& D) { return std::atoi(CounterOf(D).c_str()); }

// Held for a second, the right and the middle button step Next as the left
// does (after 400 ms, then every 100 ms), and the steps end with the release.
TEST_F(E2eTest, TheNavigatorRepeatsNextForTheRightAndTheMiddleButton) {
  TJson D = WaitFor("the records open", [](const TJson& J) { return CounterOf(J) == "1:3000"; });
  const TScreenRect Next = RectOf(JumpPart(D, nbNext)["screen"]);
  int From = 1;
  for (const char* Button : {"3", "2"}) {
    SCOPED_TRACE(std::string("button ") + Button);
    Xdo({"mousemove", std::to_string(Next.CentreX()), std::to_string(Next.CentreY())});
    Xdo({"mousedown", Button});
    std::this_thread::sleep_for(std::chrono::milliseconds(1000));
    Xdo({"mouseup", Button});
    D = WaitFor("several records on", [&](const TJson& J) { return PositionIn(J) >= From + 3; });
    const int Held = PositionIn(D);
    EXPECT_LE(Held, From + 11);
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    EXPECT_EQ(PositionIn(Dump()), Held) << "the repeat ends with the release";
    From = Held;
  }
}

// The focus rectangle is drawn by inversion; a press repaints the whole
// push face, so it has to be drawn again, or losing the focus inverts it
// back on where it no longer was and leaves its ghost.
TEST_F(E2eTest, APushButtonStyleEditLeavesNoFocusRectangleBehind) {
  TJson D = Dump();
  const TScreenRect Form = RectOf(D["forms"].Items[0]["screen"]);
  const TScreenRect E = ScreenOf(D, "PushEdit");
  const TPicture Unfocused = Rendered("MainForm").Crop(E.Left - Form.Left, E.Top - Form.Top, E.Width, E.Height);
  ClickAt(E.CentreX(), E.CentreY());
  WaitFor("the push edit pressed", [](const TJson& J) { return J["focus"].Str() == "PushEdit"; });
  const TPicture Focused =
      ScreenPartUntil(E, [&](const TPicture& P) { return Compare(P, Unfocused, Tolerance).Pixels > 0; });
  EXPECT_GT(Compare(Focused, Unfocused, Tolerance).Pixels, 0) << "the focus rectangle shows";
  const TScreenRect M = ScreenOf(D, "Notes");
  ClickAt(M.CentreX(), M.CentreY());
  WaitFor("the focus in the memo", [](const TJson& J) { return J["focus"].Str() == "Notes"; });
  const TPicture Left =
      ScreenPartUntil(E, [&](const TPicture& P) { return Compare(P, Unfocused, Tolerance).Pixels == 0; });
  const TDifference Diff = Compare(Left, Unfocused, Tolerance);
  ASSERT_TRUE(Diff.SameSize);
  EXPECT_EQ(Diff.Pixels, 0) << "of " << Diff.Total << " pixels: the focus rectangle's ghost";
}

} // namespace
} // namespace e2e_test
