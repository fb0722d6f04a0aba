// form_bench: reading a form file whose root owns many components, at two
// sizes, ten times apart. Linear reading gives 10; each insert and each
// name lookup costing the same however many components the owner already
// has keeps it there.
//
//   form_bench [rounds]

#include "platform/core/ClassRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/Published.h"
#include "platform/core/Reader.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace platform;

class TBenchItem : public TComponent {
public:
  static const TClassInfo& ClassInfo();
  const TClassInfo& ClassType() const override { return ClassInfo(); }
  explicit TBenchItem(TComponent* AOwner) : TComponent(AOwner) {}
};

} // namespace

template <>
struct platform::Published<TBenchItem> {
  using T = TBenchItem;
  static constexpr auto Props =
      std::tuple{Prop<&T::GetName, &T::SetName>("Name").NotStored(), Prop<&T::GetTag, &T::SetTag>("Tag", 0)};
};

namespace {

const TClassInfo& TBenchItem::ClassInfo() { return ClassInfoOf<TBenchItem, TComponent>("TBenchItem"); }

std::string FormText(int Components) {
  std::string Text = "object Root: TBenchItem\n";
  for (int I = 1; I <= Components; ++I)
    Text += "  object Item" + std::to_string(I) + ": TBenchItem\n    Tag = " + std::to_string(I) + "\n  end\n";
  return Text + "end\n";
}

// The best of Rounds reads, in seconds; the tree is freed outside the clock.
double ReadSeconds(const std::string& Text, int Components, int Rounds) {
  double Best = 1e9;
  for (int R = 0; R < Rounds; ++R) {
    const auto Start = std::chrono::steady_clock::now();
    std::unique_ptr<TComponent> Root(ReadComponentFromText(Text));
    const double Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
    if (Root->ComponentCount() != Components) {
      std::fprintf(stderr, "form_bench: read %d components of %d\n", Root->ComponentCount(), Components);
      std::exit(2);
    }
    Best = std::min(Best, Seconds);
  }
  return Best;
}

} // namespace

int main(int argc, char** argv) {
  const int Rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
  RegisterClasses({&TBenchItem::ClassInfo()});
  const double Small = ReadSeconds(FormText(10000), 10000, 10 * Rounds); // short: more tries
  const double Large = ReadSeconds(FormText(100000), 100000, Rounds);
  std::printf("form read, 100,000 components / 10,000 = %.2f (lower is better)\n", Large / Small);
  return 0;
}
