// The published lists of TUniButton and TStartButton, name by name in
// stream order with their defaults, and form files written by the older
// order (with properties the buttons no longer publish) still read.
#include "ButtonsTestSupport.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/PropAccess.h"
#include "platform/core/Reader.h"
#include "platform/core/Writer.h"
#include "tests/controls/PublishedTable.h"

#include <memory>

namespace zelmar_test {
namespace {

using StartButton::TStartButton;

class ButtonsPublishedTest : public ButtonsTest {};

std::vector<TExpectedProp> UniButtonProps() {
  return Concat(BaseProps(), {{"Hint"},
                              {"HelpContext", Ord(0)},
                              {"Checked"},
                              {"CheckState", Ord(cbUnchecked)},
                              {"ButtonStyle", Ord(bsPushButton)},
                              {"ButtonOptions", Ord(TButtonOptions{boAutoCheck, boMultiline}.Raw())},
                              {"TextAlign", Ord(taDefault)},
                              {"Align", Ord(alNone)},
                              {"Caption"},
                              {"Enabled", Ord(1)},
                              {"Font"},
                              {"ShowHint"},
                              {"DragCursor", Ord(crDrag)},
                              {"DragMode", Ord(dmManual)},
                              {"ParentShowHint", Ord(1)},
                              {"ParentFont", Ord(1)},
                              {"PopupMenu"},
                              {"TabOrder", Ord(-1)},
                              {"TabStop", Ord(0)},
                              {"Visible", Ord(1)},
                              {"OnClick"},
                              {"OnMouseMove"},
                              {"OnMouseDown"},
                              {"OnMouseUp"},
                              {"OnStartDrag"},
                              {"OnDragOver"},
                              {"OnDragDrop"},
                              {"OnDblClick"}});
}

// Neither button publishes the colour, the 3-D look, the key and focus
// events, nor anything else a windowed control has.
const std::initializer_list<const char*> NotOnButtons = {
    "Color",      "ParentColor", "Ctl3D",  "ParentCtl3D", "Cursor",   "OnKeyDown", "OnKeyUp",
    "OnKeyPress", "OnEnter",     "OnExit", "OnEndDrag",   "OnResize", "Text"};

TEST_F(ButtonsPublishedTest, UniButtonPublishesExactlyItsList) {
  ExpectPublished(TUniButton::ClassInfo(), UniButtonProps(), NotOnButtons);
  EXPECT_FALSE(IsStoredProp(Make(), "Checked")) << "Checked is CheckState seen as a Boolean";
}

TEST_F(ButtonsPublishedTest, StartButtonPublishesItsParentsListThenCaption2) {
  ExpectPublished(TStartButton::ClassInfo(), Concat(UniButtonProps(), {{"Caption2"}}), NotOnButtons);
}

// Written before each class listed its own properties: the bounds, then
// what TControl and TWinControl published (the caption ahead of the check
// state, the colour and 3-D look), then the button's own.
constexpr const char* OldFormText = R"(object Form1: TForm
  Left = 100
  Top = 100
  Width = 400
  Height = 300
  object Button1: TStartButton
    Left = 10
    Top = 10
    Width = 80
    Height = 24
    Caption = 'Stop'
    Color = clRed
    Ctl3D = False
    Enabled = True
    Hint = 'runs'
    ParentColor = False
    ParentCtl3D = False
    TabOrder = 0
    TabStop = True
    CheckState = cbChecked
    ButtonStyle = bsPushButton
    Caption2 = 'Start'
  end
  object Button2: TUniButton
    Left = 10
    Top = 40
    Width = 80
    Height = 24
    Cursor = -21
    ParentShowHint = False
    ShowHint = True
    CheckState = cbGrayed
    ButtonStyle = bs3State
  end
end
)";

TEST_F(ButtonsPublishedTest, FormFilesOfTheOlderOrderStillRead) {
  UniButton::Register();
  StartButton::Register();
  RegisterClass(TForm::ClassInfo());
  std::unique_ptr<TComponent> Read(ReadComponentFromText(OldFormText));
  auto* Start = dynamic_cast<TStartButton*>(Read->FindComponent("Button1"));
  auto* Uni = dynamic_cast<TUniButton*>(Read->FindComponent("Button2"));
  ASSERT_TRUE(Start && Uni);
  // The captions land where they were saved although the state came after.
  EXPECT_EQ(Start->GetCaption(), "Stop");
  EXPECT_EQ(Start->GetCaption2(), "Start");
  EXPECT_EQ(Start->GetCheckState(), cbChecked);
  EXPECT_EQ(Start->GetHint(), "runs");
  EXPECT_TRUE(Start->GetTabStop());
  // What the button no longer publishes is still applied on reading...
  EXPECT_EQ(Start->GetColor(), clRed);
  EXPECT_FALSE(Start->GetCtl3D());
  EXPECT_EQ(Uni->GetCursor(), crHandPoint);
  EXPECT_TRUE(Uni->GetShowHint());
  EXPECT_EQ(Uni->GetCheckState(), cbGrayed);
  EXPECT_EQ(Uni->GetButtonStyle(), bs3State);

  // ...and left out when written again, in the new order.
  const std::string Text = WriteComponentToText(Read.get());
  for (const char* Gone : {"Color", "Ctl3D", "Cursor"})
    EXPECT_EQ(Text.find("\n    " + std::string(Gone) + " ="), std::string::npos) << Gone << "\n" << Text;
  const auto Hint = Text.find("Hint = 'runs'");
  const auto State = Text.find("CheckState = cbChecked");
  const auto Caption = Text.find("Caption = 'Stop'");
  const auto Caption2 = Text.find("Caption2 = 'Start'");
  ASSERT_NE(Hint, std::string::npos) << Text;
  EXPECT_LT(Hint, State) << Text;
  EXPECT_LT(State, Caption) << Text;
  EXPECT_LT(Caption, Caption2) << Text;

  // The new text reads back to the same buttons.
  std::unique_ptr<TComponent> Again(ReadComponentFromText(Text));
  auto* Start2 = dynamic_cast<TStartButton*>(Again->FindComponent("Button1"));
  ASSERT_NE(Start2, nullptr);
  EXPECT_EQ(Start2->GetCaption(), "Stop");
  EXPECT_EQ(Start2->GetCaption2(), "Start");
  EXPECT_EQ(Start2->GetCheckState(), cbChecked);
  EXPECT_EQ(WriteComponentToText(Again.get()), Text);
}

TEST_F(ButtonsPublishedTest, ANameNoClassEverHadStillFailsTheRead) {
  UniButton::Register();
  RegisterClass(TForm::ClassInfo());
  const std::string Text = "object Form1: TForm\n  object B: TUniButton\n    Colour = clRed\n  end\nend\n";
  EXPECT_THROW(std::unique_ptr<TComponent>(ReadComponentFromText(Text)), EReadError);
}

} // namespace
} // namespace zelmar_test
