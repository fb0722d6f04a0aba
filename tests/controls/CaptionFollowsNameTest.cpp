// A designed control whose text shows its name: renaming it while the text
// is the old name carries the text along; a text of its own, a text read
// from a form file after the name, and a control made by a program, stay.
#include "ControlTestSupport.h"

#include "platform/controls/CustomPanel.h"
#include "platform/controls/stdctrls/ButtonControl.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Reader.h"

namespace zelmar_test {
namespace {

class TCaptionFollowsNameTest : public TControlTest {
protected:
  void SetUp() override {
    TControlTest::SetUp();
    RegisterClasses({&TForm::ClassInfo(), &TPanel::ClassInfo(), &TButton::ClassInfo()});
  }
};

TEST_F(TCaptionFollowsNameTest, TheTextFollowsTheNameOnlyWhileItIsTheName) {
  struct TCase {
    const char* Before;
    const char* Text;
    const char* After;
    const char* Expected;
  };
  const TCase Cases[] = {
      {"", "", "Button1", "Button1"},     // a new control takes its first name
      {"Button1", "Button1", "Ok", "Ok"}, // and keeps following it
      {"Button1", "Go", "Ok", "Go"},      // a text of its own stays
      {"Button1", "", "Ok", ""},          // so does a text cleared on purpose
  };
  TForm Form(nullptr);
  Form.SetDesigning(true);
  for (const TCase& C : Cases) {
    auto* Button = new TButton(&Form);
    Button->SetParent(&Form);
    Button->SetName(C.Before);
    Button->SetCaption(C.Text);
    Button->SetName(C.After);
    EXPECT_EQ(Button->GetCaption(), C.Expected) << C.Before << " -> " << C.After;
    delete Button;
  }
}

TEST_F(TCaptionFollowsNameTest, OnlyDesignedControlsThatShowTheirNameFollowIt) {
  TForm Form(nullptr);
  auto* Made = new TPanel(&Form);
  Made->SetName("Made1");
  EXPECT_EQ(Made->GetCaption(), "") << "not designed";
  Form.SetDesigning(true);
  auto* Panel = new TPanel(&Form);
  Panel->SetControlStyle(Panel->GetControlStyle() - TControlStyle{csSetCaption});
  Panel->SetName("Panel1");
  EXPECT_EQ(Panel->GetCaption(), "");
}

TEST_F(TCaptionFollowsNameTest, AFormFileKeepsTheTextsItHolds) {
  TReader Reader("object Form1: TForm\n"
                 "  Caption = 'Title'\n"
                 "  object Button1: TButton\n"
                 "    Caption = 'Go'\n"
                 "  end\n"
                 "  object Button2: TButton\n"
                 "  end\n"
                 "end\n");
  Reader.SetDesigning(true);
  std::unique_ptr<TComponent> Read(Reader.ReadRootComponent(nullptr));
  auto* Form = dynamic_cast<TForm*>(Read.get());
  ASSERT_NE(Form, nullptr);
  ASSERT_TRUE(Form->ComponentState().Contains(csDesigning));
  EXPECT_EQ(Form->GetCaption(), "Title");
  auto* Go = dynamic_cast<TButton*>(Form->FindComponent("Button1"));
  auto* Plain = dynamic_cast<TButton*>(Form->FindComponent("Button2"));
  ASSERT_TRUE(Go && Plain);
  EXPECT_EQ(Go->GetCaption(), "Go");
  EXPECT_EQ(Plain->GetCaption(), "") << "a control read without a text has none";
}

} // namespace
} // namespace zelmar_test
