// TUniButton in two of its kinds: a three-state check box stepping through
// its states on each click, and a push button whose click handler reads
// the box.
#include "buttons/UniButton.h"
#include "platform/controls/Application.h"
#include "platform/controls/Form.h"
#include "platform/window/WinApi.h"
#include "platform/window/native/ButtonConsts.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using namespace platform;
using namespace UniButton;

TEST(UniButtonGuide, AThreeStateBoxAndAPushButton) {
  Application->Initialize();
  auto Form = std::make_unique<TForm>(nullptr);
  Form->SetBounds(0, 0, 300, 120);
  Form->Show();

  auto* Box = new TUniButton(Form.get());
  Box->SetParent(Form.get());
  Box->SetBounds(8, 8, 160, 24);
  Box->SetCaption("Include archived");
  Box->SetStyle(bs3State);
  Box->SetButtonOptions({boAutoCheck, boRightButton}); // the box right of the text
  Box->SetTextAlign(taLeft);

  auto* Apply = new TUniButton(Form.get());
  Apply->SetParent(Form.get());
  Apply->SetBounds(8, 40, 100, 28);
  Apply->SetCaption("Apply");
  // boAutoCheck is what turns a click into OnClick, in every kind.
  Apply->SetButtonOptions({boAutoCheck, boDefault});
  std::vector<TCheckBoxState> Seen;
  Apply->SetOnClick(TNotifyEvent([&](TObject*) { Seen.push_back(Box->GetCheckState()); }));
  int BoxClicks = 0;
  Box->SetOnClick(TNotifyEvent([&BoxClicks](TObject*) { ++BoxClicks; }));

  // A click (here BM_CLICK, what the mouse and Space end in) steps the
  // state, unchecked -> checked -> grayed -> unchecked, then raises OnClick.
  for (int I = 0; I < 3; ++I) {
    SendMessage(Box->Handle(), BM_CLICK, 0, 0);
    SendMessage(Apply->Handle(), BM_CLICK, 0, 0);
  }
  EXPECT_EQ(Seen, (std::vector<TCheckBoxState>{cbChecked, cbGrayed, cbUnchecked}));
  EXPECT_EQ(BoxClicks, 3);

  // Setting the state in code raises no OnClick.
  Box->SetChecked(true);
  EXPECT_EQ(Box->GetCheckState(), cbChecked);
  EXPECT_EQ(BoxClicks, 3);
}

} // namespace
