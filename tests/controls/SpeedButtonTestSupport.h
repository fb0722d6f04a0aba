/*
 * Gives each speed button test a form, an arrow glyph registered under a number and a name, and
 * buttons that write their events to the shared Log. Tests add a button, feed input through Press
 * and Release, which pump the queue so handlers have run on return, then check the log or read the
 * screen through Pixel.
 */
#pragma once
// The speed button tests' fixture: a form, glyph resources of an arrow by
// number and by name, buttons that log their clicks and presses.
#include "ControlTestSupport.h"

#include "platform/controls/SpeedButton.h"
#include "platform/graphics/BitmapResources.h"

#include <string>
#include <string_view>

namespace zelmar_test {

// An 8 by 8 arrow, black on silver: the bottom-left silver is transparent.
constexpr std::string_view ArrowRows[] = {
    "........", "...#....", "...##...", "...###..", "...###..", "...##...", "...#....", "........",
};
constexpr TPaletteEntry ArrowPalette[] = {{'#', clBlack}, {'.', clSilver}};
constexpr int ArrowId = 9102;

class TSpeedButtonTest : public TControlTest {
protected:
  // The base goes first here and last in TearDown, so the resources live inside its lifetime.
  void SetUp() override {
    TControlTest::SetUp();
    RegisterBitmapResource(ArrowId, 8, 8, ArrowRows, ArrowPalette);
    RegisterBitmapResource("TEST_SPEED_ARROW", 8, 8, ArrowRows, ArrowPalette);
    MakeForm();
  }
  void TearDown() override {
    UnregisterBitmapResource(ArrowId);
    UnregisterBitmapResource("TEST_SPEED_ARROW");
    TControlTest::TearDown();
  }

  // The form owns the button even under another Parent. Handlers look up the name when they fire,
  // and a test may replace them.
  TSpeedButton* AddButton(const std::string& Name, const TRect& R, TWinControl* Parent = nullptr) {
    auto* B = new TSpeedButton(Form);
    B->SetName(Name);
    B->SetBoundsRect(R);
    B->SetParent(Parent ? Parent : Form);
    B->SetOnClick([this](TObject* Sender) { Log.push_back(static_cast<TComponent*>(Sender)->GetName() + ":click"); });
    B->SetOnMouseDown([this](TObject* Sender, TMouseButton, TShiftState, int, int) {
      Log.push_back(static_cast<TComponent*>(Sender)->GetName() + ":mousedown");
    });
    B->SetOnMouseUp([this](TObject* Sender, TMouseButton, TShiftState, int, int) {
      Log.push_back(static_cast<TComponent*>(Sender)->GetName() + ":mouseup");
    });
    return B;
  }
  void Press(TPoint P) {
    InputMouseButton(VK_LBUTTON, true, P.X, P.Y);
    Pump();
  }
  void Release(TPoint P) {
    InputMouseButton(VK_LBUTTON, false, P.X, P.Y);
    Pump();
  }
  TColor Pixel(TControl* C, int X, int Y) {
    const TPoint P = At(C, X, Y);
    return GetScreenPixel(P.X, P.Y);
  }
};

} // namespace zelmar_test
