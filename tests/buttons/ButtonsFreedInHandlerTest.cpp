// A program may free a button from its OnClick, whichever way the click
// came: the mouse, the space bar, or BM_CLICK. The sanitizer build checks
// that the button's own handling stops there.
#include "ButtonsTestSupport.h"

#include "platform/window/Clock.h"
#include "platform/window/Messages.h"
#include "platform/window/VirtualKeys.h"

#include <functional>

namespace zelmar_test {
namespace {

class ButtonsFreedInHandlerTest : public ButtonsTest {
public:
  using ButtonsTest::ClickOn;
  using TControlTest::Key;
  using TControlTest::Pump;

  void FreeButton() {
    ++Freed;
    delete Button;
    Button = nullptr;
  }

  TUniButton* Button = nullptr;
  int Freed = 0;
};

struct TFreeCase {
  const char* Name;
  bool Start; // a TStartButton, else a TUniButton
  TButtonStyle Style;
  TButtonOptions Options;
  std::function<void(ButtonsFreedInHandlerTest&)> Act;
};

void MouseClick(ButtonsFreedInHandlerTest& T) { T.ClickOn(T.Button); }
void SpaceBar(ButtonsFreedInHandlerTest& T) {
  T.Button->SetFocus();
  T.Pump();
  T.Key(VK_SPACE);
}
void ClickMessage(ButtonsFreedInHandlerTest& T) { SendMessage(T.Button->Handle(), BM_CLICK, 0, 0); }

TEST_F(ButtonsFreedInHandlerTest, OnClickMayFreeTheButton) {
  const TButtonOptions Auto{boAutoCheck, boMultiline};
  const TButtonOptions Manual{boMultiline};
  const TFreeCase Cases[] = {
      {"push button, mouse", false, bsPushButton, Auto, MouseClick},
      {"check box, mouse", false, bsCheckBox, Auto, MouseClick},
      {"three states, space bar", false, bs3State, Auto, SpaceBar},
      {"radio button, BM_CLICK", false, bsRadioButton, Auto, ClickMessage},
      {"start button, mouse", true, bsPushButton, Auto, MouseClick},
      {"start button, space bar", true, bsCheckBox, Auto, SpaceBar},
      // The native click toggles first, then the message's own Toggle.
      {"start button, BM_CLICK", true, bsPushButton, Auto, ClickMessage},
      {"start button, BM_CLICK without auto-check", true, bsPushButton, Manual, ClickMessage},
  };
  for (const TFreeCase& C : Cases) {
    SCOPED_TRACE(C.Name);
    Button = C.Start ? Make<StartButton::TStartButton>() : Make<TUniButton>();
    if (C.Start) static_cast<StartButton::TStartButton*>(Button)->SetCaption2("Other");
    Button->SetStyle(C.Style);
    Button->SetButtonOptions(C.Options);
    Pump();
    const int Before = Form->ControlCount();
    Freed = 0;
    Button->SetOnClick(TNotifyEvent([this](TObject*) { FreeButton(); }));
    AdvanceClock(1000);
    C.Act(*this);
    EXPECT_EQ(Freed, 1);
    EXPECT_EQ(Button, nullptr);
    EXPECT_EQ(Form->ControlCount(), Before - 1);
    Click(At(Form, 40, 20)); // where the button was
    delete Button;
    Button = nullptr;
  }
}

} // namespace
} // namespace zelmar_test
