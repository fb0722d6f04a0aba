// Dotted property paths in form files: each part is looked up as it is
// read and a path has at most TReader::MaxPathParts parts, so a hostile
// path is refused at its first bad part or its limit, never gathered whole.
#include "platform/core/ClassRegistry.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Published.h"
#include "platform/core/Reader.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace ChainSamples {

using platform::TClassInfo;

// A sub-object that holds another of its kind, as deep as a path goes.
class TLink : public platform::TPersistent {
public:
  static const TClassInfo& ClassInfo();
  const TClassInfo& ClassType() const override { return ClassInfo(); }
  TLink* GetNext() const {
    if (!FNext) FNext = std::make_unique<TLink>();
    return FNext.get();
  }
  int GetSize() const { return FSize; }
  void SetSize(int Value) { FSize = Value; }

private:
  mutable std::unique_ptr<TLink> FNext;
  int FSize = 0;
};

class THolder : public platform::TComponent {
public:
  static const TClassInfo& ClassInfo();
  const TClassInfo& ClassType() const override { return ClassInfo(); }
  explicit THolder(platform::TComponent* AOwner) : TComponent(AOwner) {}
  TLink* GetChain() const { return &FChain; }

private:
  mutable TLink FChain;
};

} // namespace ChainSamples

template <>
struct platform::Published<ChainSamples::TLink> {
  using T = ChainSamples::TLink;
  static constexpr auto Props = std::tuple{Prop<&T::GetNext>("Next"), Prop<&T::GetSize, &T::SetSize>("Size", 0)};
};

template <>
struct platform::Published<ChainSamples::THolder> {
  using T = ChainSamples::THolder;
  static constexpr auto Props = std::tuple{Prop<&T::GetName, &T::SetName>("Name").NotStored(),
                                           Prop<&T::GetTag, &T::SetTag>("Tag", 0), Prop<&T::GetChain>("Chain")};
};

namespace ChainSamples {
const TClassInfo& TLink::ClassInfo() { return platform::ClassInfoOf<TLink, platform::TPersistent>("TChainLink"); }
const TClassInfo& THolder::ClassInfo() { return platform::ClassInfoOf<THolder, platform::TComponent>("TChainHolder"); }
} // namespace ChainSamples

namespace {

using namespace platform;

std::string Path(int Parts) {
  std::string P = "Chain";
  for (int I = 2; I < Parts; ++I) P += ".Next";
  return P + ".Size";
}

// Reads the text; Size receives the size at the end of a 32-part path.
std::string ErrorOf(const std::string& Text, int* Size = nullptr) {
  RegisterClasses({&ChainSamples::THolder::ClassInfo()});
  try {
    std::unique_ptr<TComponent> Root(ReadComponentFromText(Text));
    const ChainSamples::TLink* L = static_cast<ChainSamples::THolder*>(Root.get())->GetChain();
    for (int I = 0; I < 30; ++I) L = L->GetNext();
    if (Size) *Size = L->GetSize();
  } catch (const EReadError& E) {
    return E.Message();
  }
  return "(no error)";
}

TEST(FormPath, APathOfThirtyTwoPartsIsRead) {
  int Size = 0;
  EXPECT_EQ(ErrorOf("object H: TChainHolder\n  " + Path(32) + " = 7\nend\n", &Size), "(no error)");
  EXPECT_EQ(Size, 7);
}

TEST(FormPath, ALongerPathIsRefusedAtItsLimitBeforeTheRestIsRead) {
  EXPECT_EQ(ErrorOf("object H: TChainHolder\n  " + Path(33) + " = 7\nend\n"),
            "Line 2, column 3: Property path longer than 32 parts");
  // What lies past the limit is never read: here a part that is no name.
  EXPECT_EQ(ErrorOf("object H: TChainHolder\n  " + Path(40) + ".1 = 7\nend\n"),
            "Line 2, column 3: Property path longer than 32 parts");
}

TEST(FormPath, AWrongPartStopsTheReadingThere) {
  std::string Text = "object H: TChainHolder\n  Chain.Nope";
  for (int I = 0; I < 100000; ++I) Text += ".a";
  EXPECT_EQ(ErrorOf(Text + " = 1\nend\n"), "Line 2, column 3: Property Chain.Nope does not exist in TChainLink");
  EXPECT_EQ(ErrorOf("object H: TChainHolder\n  Chain.Size.Next.1 = 1\nend\n"),
            "Line 2, column 3: Invalid value for property Chain.Size of type Integer");
}

} // namespace
