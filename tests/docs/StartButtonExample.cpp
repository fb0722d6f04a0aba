// TStartButton: one button for two commands, its captions swapping at each
// click, so the handler reads which command was asked for from the state.
#include "buttons/StartButton.h"
#include "platform/controls/Application.h"
#include "platform/controls/Form.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace platform;

TEST(StartButtonGuide, StartAndStopOnOneButton) {
  Application->Initialize();
  auto Form = std::make_unique<TForm>(nullptr);
  Form->SetBounds(0, 0, 200, 80);
  Form->Show();

  auto* Run = new StartButton::TStartButton(Form.get());
  Run->SetParent(Form.get());
  Run->SetBounds(8, 8, 100, 28);
  Run->SetCaption("Start");
  Run->SetCaption2("Stop");
  std::vector<std::string> Log;
  Run->SetOnClick(TNotifyEvent([&](TObject*) {
    // The captions have already swapped: checked means running.
    Log.push_back(Run->GetChecked() ? "started" : "stopped");
  }));

  // What a click with the mouse or Space ends in.
  Run->Toggle();
  EXPECT_EQ(Run->GetCaption(), "Stop");
  EXPECT_EQ(Run->GetCaption2(), "Start");
  Run->Toggle();
  EXPECT_EQ(Run->GetCaption(), "Start");
  EXPECT_EQ(Log, (std::vector<std::string>{"started", "stopped"}));

  // Setting the state in code swaps as well, without OnClick.
  Run->SetChecked(true);
  EXPECT_EQ(Run->GetCaption(), "Stop");
  EXPECT_EQ(Log.size(), 2u);
}

} // namespace
