// The navigator's hint under real X input: the pointer rests on the
// record counter, its hint shows the position, and the keys that move the
// record change the hint on the screen at once, pointer unmoved.
#include "E2eSupport.h"

namespace e2e_test {
namespace {

// The counter is the navigator's last control (after its ten buttons).
const TJson& JumpEditorOf(const TJson& D) { return Control(D, "Jump")["controls"].Items.at(10); }
std::string CounterOf(const TJson& D) { return JumpEditorOf(D)["caption"].Str(); }
bool HintShows(const TJson& D, const std::string& Text) {
  return D["hint"]["showing"].BoolValue && D["hint"]["text"].Str() == Text;
}

TEST_F(E2eTest, TheNavigatorsHintFollowsTheRecordMovedByKeys) {
  TJson D = WaitFor("the records open", [](const TJson& J) { return CounterOf(J) == "1:3000"; });
  EXPECT_FALSE(D["hint"]["showing"].BoolValue);
  // A click gives the counter the keys; the hint comes with the pointer at rest.
  const TScreenRect E = RectOf(JumpEditorOf(D)["screen"]);
  ClickAt(E.CentreX(), E.CentreY());
  D = WaitFor("the position in a hint", [](const TJson& J) { return HintShows(J, "1:3000"); });
  EXPECT_TRUE(JumpEditorOf(D)["focused"].BoolValue) << "the counter takes the keys";
  const TScreenRect Shown = RectOf(D["hint"]["screen"]);
  Keys({"Down"});
  D = WaitFor("the hint at the next record", [](const TJson& J) { return CounterOf(J) == "2:3000"; });
  EXPECT_TRUE(HintShows(D, "2:3000")) << "the hint changed with the record, not later: " << D["hint"]["text"].Str();
  Keys({"Down", "Down"});
  D = WaitFor("two records on", [](const TJson& J) { return CounterOf(J) == "4:3000"; });
  EXPECT_TRUE(HintShows(D, "4:3000")) << D["hint"]["text"].Str();
  EXPECT_EQ(RectOf(D["hint"]["screen"]).Top, Shown.Top) << "still under the pointer";
  Keys({"ctrl+End"});
  D = WaitFor("the last record", [](const TJson& J) { return CounterOf(J) == "3000:3000"; });
  EXPECT_TRUE(HintShows(D, "3000:3000")) << D["hint"]["text"].Str();
}

} // namespace
} // namespace e2e_test
