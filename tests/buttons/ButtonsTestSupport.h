#pragma once
// A form on the screen and short ways to put buttons of unit UniButton or
// StartButton on it and to count their clicks.

#include "../controls/ControlTestSupport.h"

#include "buttons/StartButton.h"
#include "buttons/UniButton.h"
#include "platform/window/native/ButtonConsts.h"

#include <string>

namespace zelmar_test {

using namespace UniButton;

class ButtonsTest : public TControlTest {
protected:
  void SetUp() override {
    TControlTest::SetUp();
    MakeForm();
  }

  template <class T = TUniButton>
  T* Make(const TRect& R = Rect(10, 10, 90, 34), const std::string& Caption = "Button") {
    auto* B = new T(Form);
    B->SetName("Button" + std::to_string(++FCount));
    B->SetBoundsRect(R);
    B->SetParent(Form);
    B->SetCaption(Caption);
    return B;
  }
  static TNotifyEvent Counter(int& Count) {
    return TNotifyEvent([&Count](TObject*) { ++Count; });
  }
  static DWORD OwnStyle(TWinControl* C) { return static_cast<DWORD>(GetWindowLong(C->Handle(), GWL_STYLE)) & 0x3FFF; }
  static LRESULT NativeCheck(TWinControl* C) { return SendMessage(C->Handle(), BM_GETCHECK, 0, 0); }
  // A click in the middle of the control, through the input entry points.
  void ClickOn(TControl* C) { Click(At(C, C->GetWidth() / 2, C->GetHeight() / 2)); }

private:
  int FCount = 0;
};

} // namespace zelmar_test
