#pragma once
// A fixture for driving controls: a fresh window system on the virtual
// clock with the application's hooks installed, a form on the screen, and
// short ways to click, move and type through the input entry points.

#include "platform/controls/Application.h"
#include "platform/controls/CustomControl.h"
#include "platform/controls/Form.h"
#include "platform/controls/GraphicControl.h"
#include "platform/controls/Screen.h"
#include "platform/window/WinApi.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zelmar_test {

using namespace platform;

// A log that controls write what they are told into, in order.
using TLog = std::vector<std::string>;

// A plain windowed control that keeps the messages it cares about.
class TProbe : public TCustomControl {
public:
  TProbe(TComponent* AOwner, TLog* Log, const std::string& Name);
  void Dispatch(TMessage& Message) override;
  int Painted = 0;

protected:
  void Paint() override;

private:
  TLog* FLog;
};

// A graphic control that does the same.
class TGraphicProbe : public TGraphicControl {
public:
  TGraphicProbe(TComponent* AOwner, TLog* Log, const std::string& Name);
  void Dispatch(TMessage& Message) override;
  int Painted = 0;

protected:
  void Paint() override;

private:
  TLog* FLog;
};

class TControlTest : public ::testing::Test {
protected:
  void SetUp() override;
  void TearDown() override;

  // A visible form at (100, 100), 400 by 300, without a frame.
  TForm* MakeForm(const std::string& Name = "Form1");
  TProbe* AddProbe(TWinControl* Parent, const std::string& Name, const TRect& R);
  TGraphicProbe* AddGraphic(TWinControl* Parent, const std::string& Name, const TRect& R);

  // Screen coordinates of a client point of a control.
  static TPoint At(TControl* C, int X, int Y) { return C->ClientToScreen({X, Y}); }
  void Click(TPoint P, UINT Button = VK_LBUTTON);
  void Move(TPoint P);
  void Key(UINT VirtualKey);
  void Pump() { Application->ProcessMessages(); }

  TLog Log;
  TForm* Form = nullptr;
};

} // namespace zelmar_test
