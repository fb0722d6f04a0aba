// ParentColor and ParentFont: every control that publishes them, and every
// kind of TUniButton (the group box too), takes its parent's colour and
// font when the parent's change, and shows the colour on the screen.
#include "DesignerTestSupport.h"

#include "buttons/StartButton.h"
#include "buttons/UniButton.h"
#include "platform/controls/CustomPanel.h"
#include "platform/controls/SpeedButton.h"
#include "platform/controls/stdctrls/ButtonControl.h"
#include "platform/controls/stdctrls/CustomComboBox.h"
#include "platform/controls/stdctrls/CustomEdit.h"
#include "platform/controls/stdctrls/CustomListBox.h"
#include "platform/controls/stdctrls/CustomMemo.h"
#include "platform/controls/stdctrls/Label.h"
#include "platform/controls/stdctrls/RadioButton.h"
#include "platform/core/PropAccess.h"
#include "platform/data/controls/DBEdit.h"
#include "platform/data/controls/DBText.h"
#include "platform/graphics/Colors.h"
#include "platform/window/Screen.h"

#include <functional>

namespace designer_test {
namespace {

using UniButton::TUniButton;

// Each makes its control on the form given (a button's kind needs the
// parent's window).
struct TKind {
  const char* Name;
  std::function<TControl*(TForm*)> Make;
  // False for a push face, which keeps the button colour.
  bool ShowsColour = true;
};

template <class T>
T* OnForm(TForm* Form) {
  auto* C = new T(Form);
  C->SetBounds(20, 20, 160, 100);
  C->SetParent(Form);
  return C;
}

template <class T>
TControl* Plain(TForm* Form) {
  return OnForm<T>(Form);
}

template <class T = TUniButton>
TControl* UniButtonOf(TForm* Form, UniButton::TButtonStyle Style) {
  T* B = OnForm<T>(Form);
  B->SetStyle(Style);
  return B;
}

const TKind Kinds[] = {
    {"TEdit", Plain<TEdit>},
    {"TMemo", Plain<TMemo>},
    {"TListBox", Plain<TListBox>},
    {"TComboBox", Plain<TComboBox>},
    {"TCheckBox", Plain<TCheckBox>},
    {"TRadioButton", Plain<TRadioButton>},
    {"TPanel", Plain<TPanel>},
    {"TDBEdit", Plain<TDBEdit>},
    {"TDBText", Plain<TDBText>},
    {"TLabel", Plain<TLabel>},
    {"TUniButton group box", [](TForm* F) { return UniButtonOf(F, UniButton::bsGroupBox); }},
    {"TUniButton check box", [](TForm* F) { return UniButtonOf(F, UniButton::bsCheckBox); }},
    {"TUniButton radio button", [](TForm* F) { return UniButtonOf(F, UniButton::bsRadioButton); }},
    {"TUniButton three-state", [](TForm* F) { return UniButtonOf(F, UniButton::bs3State); }},
    {"TStartButton", [](TForm* F) { return UniButtonOf<StartButton::TStartButton>(F, UniButton::bsCheckBox); }},
    {"TUniButton push button", [](TForm* F) { return UniButtonOf(F, UniButton::bsPushButton); }, false},
    {"TButton", Plain<TButton>, false},
    {"TSpeedButton", Plain<TSpeedButton>, false},
};

class ParentLooksTest : public DesignerTest {
protected:
  void SetUp() override {
    DesignerTest::SetUp();
    Form = new TForm(nullptr);
    Form->SetBorderStyle(bsNone);
    Form->SetBounds(60, 60, 300, 200);
    Form->Show();
    Pump();
  }
  void TearDown() override {
    delete Form;
    DesignerTest::TearDown();
  }
  TForm* Form = nullptr;
};

// The colour and the font both, set through the published switches where
// the class publishes them (so as a form file would set them).
void FollowTheParent(TControl* C) {
  for (const char* Name : {"ParentColor", "ParentFont"})
    if (const TPropInfo* P = GetPropInfo(C->ClassType(), Name)) SetOrdProp(C, P, 1);
}

TEST_F(ParentLooksTest, EveryControlTakesItsParentsNewColourAndFontAndShowsTheColour) {
  for (const TKind& K : Kinds) {
    SCOPED_TRACE(K.Name);
    TControl* C = K.Make(Form);
    FollowTheParent(C);
    Pump();
    Form->SetColor(clTeal);
    Pump();
    if (K.ShowsColour) {
      EXPECT_EQ(C->GetColor(), clTeal);
      EXPECT_TRUE(C->GetParentColor()) << "following the parent keeps the switch on";
      // The middle of an empty control shows its background.
      const TPoint Middle = At(C, 80, 50);
      EXPECT_EQ(GetScreenPixel(Middle.X, Middle.Y), ColorToRGB(clTeal));
    }
    TFont Font;
    Font.SetName("Courier New");
    Font.SetSize(12);
    Form->SetFont(&Font);
    Pump();
    EXPECT_EQ(C->GetFont()->GetName(), "Courier New");
    EXPECT_EQ(C->GetFont()->GetSize(), 12);
    EXPECT_TRUE(C->GetParentFont());
    delete C;
    Form->SetColor(clBtnFace);
    Pump();
  }
}

} // namespace
} // namespace designer_test
