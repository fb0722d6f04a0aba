// The design position of components that are not controls: written as
// Left and Top when set, read back, and refused when it is no number.

#include "tests/core/FormSamples.h"

#include "platform/core/Exceptions.h"
#include "platform/core/Reader.h"
#include "platform/core/Writer.h"

#include <gtest/gtest.h>

#include <memory>

using namespace platform;
using namespace Samples;

namespace {

class DesignPositionTest : public ::testing::Test {
protected:
  // The text names its classes, and the reader can only create those that are registered.
  void SetUp() override { RegisterSampleClasses(); }
};

TEST_F(DesignPositionTest, APositionIsWrittenAsLeftAndTopAndReadBack) {
  TSampleForm Root(nullptr);
  Root.SetName("Form1");
  auto* Placed = new TSampleWidget(&Root);
  Placed->SetName("Placed");
  Placed->SetDesignPosition(40, -8);
  auto* Plain = new TSampleWidget(&Root);
  Plain->SetName("Plain");
  const std::string Text = WriteComponentToText(&Root);
  EXPECT_NE(Text.find("  object Placed: TSampleWidget\n"), std::string::npos) << Text;
  // The match runs across both objects: Plain follows with an empty body, so a component whose
  // position was never set writes neither Left nor Top.
  EXPECT_NE(Text.find("    Left = 40\n    Top = -8\n  end\n  object Plain: TSampleWidget\n  end\n"), std::string::npos)
      << Text;
  std::unique_ptr<TComponent> Back(ReadComponentFromText(Text));
  auto* Read = Back->FindComponent("Placed");
  ASSERT_NE(Read, nullptr);
  EXPECT_EQ(Read->DesignLeft(), 40);
  EXPECT_EQ(Read->DesignTop(), -8);
  EXPECT_EQ(Back->FindComponent("Plain")->DesignLeft(), 0);
  // Writing the component that was read must give the same text, so nothing is lost or added on
  // the way.
  EXPECT_EQ(WriteComponentToText(Back.get()), Text);
}

TEST_F(DesignPositionTest, APositionThatIsNoNumberIsAReadErrorAtItsPlace) {
  // The first value is of the wrong kind; the second is all digits but lies beyond 2147483647, the
  // largest 32-bit integer.
  const char* const Cases[] = {
      "object Form1: TSampleForm\n  object W: TSampleWidget\n    Left = 'x'\n  end\nend\n",
      "object Form1: TSampleForm\n  object W: TSampleWidget\n    Top = 99999999999\n  end\nend\n",
  };
  for (const char* Text : Cases) {
    try {
      std::unique_ptr<TComponent> Read(ReadComponentFromText(Text));
      ADD_FAILURE() << Text;
    } catch (const EReadError& E) {
      EXPECT_NE(E.Message().find("Line 3"), std::string::npos) << E.Message();
    }
  }
}

} // namespace
