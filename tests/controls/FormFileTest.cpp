// Forms through form files: children nested in their parents' blocks,
// published properties with their defaults, and back.
#include "ControlTestSupport.h"

#include "platform/controls/CustomPanel.h"
#include "platform/controls/Timer.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Reader.h"
#include "platform/core/Writer.h"

namespace zelmar_test {
namespace {

class TFormFileTest : public TControlTest {
protected:
  void SetUp() override {
    TControlTest::SetUp();
    // Reading makes the components from class names in the text, so the classes used below are
    // registered first.
    RegisterClasses({&TForm::ClassInfo(), &TPanel::ClassInfo(), &TTimer::ClassInfo()});
  }
};

TEST_F(TFormFileTest, AFormWithNestedControlsRoundTrips) {
  std::unique_ptr<TForm> Source(new TForm(nullptr));
  Source->SetName("Form1");
  Source->SetCaption("Round");
  Source->SetKeyPreview(true);
  // The form owns all the components, Inner included, while SetParent decides the nesting. That is
  // why FindComponent on the form can later find Inner although it sits inside Outer.
  auto* Outer = new TPanel(Source.get());
  Outer->SetName("Outer");
  Outer->SetParent(Source.get());
  Outer->SetAlign(alTop);
  Outer->SetBevelOuter(bvLowered);
  Outer->SetHint("Short|Long");
  Outer->SetShowHint(true);
  auto* Inner = new TPanel(Source.get());
  Inner->SetName("Inner");
  Inner->SetParent(Outer);
  Inner->SetBounds(5, 6, 50, 20);
  Inner->SetCursor(crHSplit);
  Inner->SetEnabled(false);
  auto* Timer = new TTimer(Source.get());
  Timer->SetName("Timer1");
  Timer->SetInterval(250);

  const std::string Text = WriteComponentToText(Source.get());
  // Each level of nesting adds two spaces, so Inner, two levels below the form, is indented by
  // four.
  EXPECT_NE(Text.find("  object Outer: TPanel\n"), std::string::npos) << Text;
  EXPECT_NE(Text.find("    object Inner: TPanel\n"), std::string::npos) << "nested in its parent\n" << Text;
  EXPECT_NE(Text.find("  object Timer1: TTimer\n"), std::string::npos) << Text;
  EXPECT_NE(Text.find("Align = alTop"), std::string::npos);
  // The cursor is written as its number, not by the name crHSplit.
  EXPECT_NE(Text.find("Cursor = -14"), std::string::npos);
  EXPECT_EQ(Text.find("Visible"), std::string::npos) << "defaults are not written";
  EXPECT_EQ(Text.find("BevelWidth"), std::string::npos);

  std::unique_ptr<TComponent> Read(ReadComponentFromText(Text));
  // This local hides the fixture's Form, which stays null because MakeForm is not called. The
  // unique_ptr owns the form that was read, and TearDown has nothing to delete.
  auto* Form = dynamic_cast<TForm*>(Read.get());
  ASSERT_NE(Form, nullptr);
  auto* ReadOuter = dynamic_cast<TPanel*>(Form->FindComponent("Outer"));
  auto* ReadInner = dynamic_cast<TPanel*>(Form->FindComponent("Inner"));
  auto* ReadTimer = dynamic_cast<TTimer*>(Form->FindComponent("Timer1"));
  // The checks below use all three pointers, so a missing component or a wrong class stops the
  // test here.
  ASSERT_TRUE(ReadOuter && ReadInner && ReadTimer);
  EXPECT_EQ(ReadOuter->GetParent(), Form);
  EXPECT_EQ(ReadInner->GetParent(), ReadOuter);
  EXPECT_EQ(ReadInner->BoundsRect(), Bounds(5, 6, 50, 20));
  EXPECT_EQ(ReadInner->GetCursor(), crHSplit);
  EXPECT_FALSE(ReadInner->GetEnabled());
  EXPECT_EQ(ReadOuter->GetBevelOuter(), bvLowered);
  EXPECT_EQ(ReadOuter->GetHint(), "Short|Long");
  EXPECT_TRUE(ReadOuter->GetShowHint());
  EXPECT_EQ(ReadTimer->GetInterval(), 250u);
  EXPECT_EQ(Form->GetCaption(), "Round");
  EXPECT_TRUE(Form->GetKeyPreview());
  // Writing the copy again must give the same text, which also covers written properties that have
  // no check of their own above.
  EXPECT_EQ(WriteComponentToText(Form), Text);
}

} // namespace
} // namespace zelmar_test
