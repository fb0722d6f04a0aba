// The form properties that go with menus and dialogs: BorderIcons, the
// client size, Position, and what a form publishes of them.
#include "ControlTestSupport.h"

#include "platform/core/PropAccess.h"
#include "platform/window/Screen.h"
#include "platform/window/Styles.h"
#include "platform/window/WindowData.h"

namespace zelmar_test {
namespace {

// Adds nothing to the shared fixture and only gives these tests a suite name of their own.
class TFormPropertyTest : public TControlTest {};

TEST_F(TFormPropertyTest, BorderIconsChooseTheCaptionBoxes) {
  // All bits of Set must be present and all bits of Clear absent. ExSet is the exact state
  // expected of the help bit, so a zero there means no help box.
  struct TCase {
    TFormBorderStyle Border;
    TBorderIcons Icons;
    DWORD Set;
    DWORD Clear;
    DWORD ExSet;
  };
  // The icons are a wish that the border style can overrule: a tool window ignores biHelp, and a
  // form without a border has neither caption nor system menu even when biSystemMenu is asked for.
  const TCase Cases[] = {
      {bsSizeable, {biSystemMenu, biMinimize, biMaximize}, WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX, 0, 0},
      {bsSizeable, {biSystemMenu}, WS_SYSMENU, WS_MINIMIZEBOX | WS_MAXIMIZEBOX, 0},
      {bsSingle, {biMinimize}, WS_MINIMIZEBOX, WS_SYSMENU | WS_MAXIMIZEBOX, 0},
      {bsSingle, {}, 0, WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX, 0},
      // A dialog has no minimize or maximize box; only it shows help.
      {bsDialog,
       {biSystemMenu, biMinimize, biMaximize, biHelp},
       WS_SYSMENU,
       WS_MINIMIZEBOX | WS_MAXIMIZEBOX,
       WS_EX_CONTEXTHELP},
      {bsToolWindow, {biSystemMenu, biHelp}, WS_SYSMENU, WS_MINIMIZEBOX | WS_MAXIMIZEBOX, 0},
      {bsNone, {biSystemMenu}, 0, WS_SYSMENU | WS_CAPTION, 0},
  };
  for (const TCase& C : Cases) {
    SCOPED_TRACE(static_cast<int>(C.Border));
    TForm F(nullptr);
    F.SetBorderStyle(C.Border);
    F.SetBorderIcons(C.Icons);
    // The handle is asked for only after both properties are set, so the window is made with them.
    const DWORD Style = static_cast<DWORD>(GetWindowLong(F.Handle(), GWL_STYLE));
    const DWORD Ex = static_cast<DWORD>(GetWindowLong(F.Handle(), GWL_EXSTYLE));
    EXPECT_EQ(Style & C.Set, C.Set);
    EXPECT_EQ(Style & C.Clear, 0u);
    EXPECT_EQ(Ex & WS_EX_CONTEXTHELP, C.ExSet);
    // Changed on a form with a window, the window is made again.
    F.SetBorderIcons({});
    F.Perform(CM_RECREATEWND);
    // The handle is fetched again, because the old one went with the old window.
    EXPECT_EQ(static_cast<DWORD>(GetWindowLong(F.Handle(), GWL_STYLE)) & (WS_SYSMENU | WS_MINIMIZEBOX), 0u);
  }
}

TEST_F(TFormPropertyTest, ClientSizeSetsTheFrameAroundIt) {
  TForm F(nullptr);
  F.SetBorderStyle(bsSizeable);
  F.SetClientWidth(200);
  F.SetClientHeight(100);
  // No window has been shown yet, so these sizes rest on a computed frame. After Show the same
  // numbers must come from the real window.
  EXPECT_EQ(F.GetClientWidth(), 200);
  EXPECT_EQ(F.GetClientHeight(), 100);
  EXPECT_GT(F.GetWidth(), 200);
  F.Show();
  EXPECT_EQ(F.GetClientWidth(), 200) << "the window agrees with the estimate made before it existed";
  EXPECT_EQ(F.GetClientHeight(), 100);
}

TEST_F(TFormPropertyTest, PositionPlacesTheFormWhenItIsShown) {
  const TSize Screen = GetScreenSize();
  TForm Main(nullptr);
  Main.SetBounds(10, 20, 300, 200);
  // Two of the cases below centre on the main form, so it has to be set and shown before they run.
  Application->SetMainForm(&Main);
  Main.Show();
  struct TCase {
    TPosition Position;
    TComponent* Owner;
    TRect Expected;
  };
  TForm OwnerForm(nullptr);
  // Centred on this owner, a form of 100 by 80 starts at Screen.cx - 150 + 50 and 400 + 10, so its
  // right edge meets the screen's.
  OwnerForm.SetBounds(Screen.cx - 150, 400, 200, 100); // partly off the screen's right edge
  // Main is 300 by 200 at 10, 20, which leaves 200 / 2 = 100 and 120 / 2 = 60 as offsets for a
  // form of 100 by 80. poDefaultSizeOnly keeps the position and replaces the size.
  const TCase Cases[] = {
      {poDesigned, nullptr, Bounds(5, 6, 100, 80)},
      {poScreenCenter, nullptr, Bounds((Screen.cx - 100) / 2, (Screen.cy - 80) / 2, 100, 80)},
      {poDesktopCenter, nullptr, Bounds((Screen.cx - 100) / 2, (Screen.cy - 80) / 2, 100, 80)},
      {poMainFormCenter, nullptr, Bounds(10 + 100, 20 + 60, 100, 80)},
      {poOwnerFormCenter, &OwnerForm, Bounds(Screen.cx - 100, 410, 100, 80)}, // kept on the screen
      {poOwnerFormCenter, nullptr, Bounds(10 + 100, 20 + 60, 100, 80)},       // no owner form: the main form
      {poDefaultSizeOnly, nullptr, Bounds(5, 6, Screen.cx * 3 / 4, Screen.cy * 3 / 4)},
  };
  for (const TCase& C : Cases) {
    SCOPED_TRACE(static_cast<int>(C.Position));
    // A new form for each case, because the position takes effect on showing. It is freed within
    // the pass, before its owner goes out of scope.
    auto* F = new TForm(C.Owner);
    F->SetBounds(5, 6, 100, 80);
    F->SetPosition(C.Position);
    F->Show();
    EXPECT_EQ(F->BoundsRect(), C.Expected);
    delete F;
  }
  // Default positions cascade.
  TForm A(nullptr), B(nullptr);
  A.SetPosition(poDefaultPosOnly);
  B.SetPosition(poDefaultPosOnly);
  // Both forms ask for the same place, so a difference after showing can only come from the
  // default placement. The size is kept.
  A.SetBounds(300, 300, 100, 80);
  B.SetBounds(300, 300, 100, 80);
  A.Show();
  B.Show();
  EXPECT_GT(B.GetLeft(), A.GetLeft());
  EXPECT_GT(B.GetTop(), A.GetTop());
  EXPECT_EQ(A.GetWidth(), 100);
  // Main is a local variable, so the application must let go of it before the test returns.
  Application->SetMainForm(nullptr);
}

TEST_F(TFormPropertyTest, TheFormPublishesItsWindowProperties) {
  for (const char* Name :
       {"ActiveControl", "BorderIcons", "BorderStyle", "ClientHeight", "ClientWidth", "KeyPreview", "Menu", "Position"})
    EXPECT_NE(GetPropInfo(TForm::ClassInfo(), Name), nullptr) << Name;
  // The property's declared class limits what may be assigned to it, so the exact class is
  // compared and not merely that there is one.
  const TPropInfo* Menu = GetPropInfo(TForm::ClassInfo(), "Menu");
  EXPECT_EQ(Menu->PropType().ClassData, &TMainMenu::ClassInfo()) << "only a main menu can be the form's menu";
  TForm F(nullptr);
  // This is also the default of a new form: biHelp is not in the set. The last argument asks for
  // the brackets.
  EXPECT_EQ(GetSetProp(&F, GetPropInfo(&F, "BorderIcons"), true), "[biSystemMenu,biMinimize,biMaximize]");
}

} // namespace
} // namespace zelmar_test
