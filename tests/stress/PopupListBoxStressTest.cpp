// TPopupListBox under the random stress, dropped down from an owner that
// does what the drop-down's owners do (creates it as its child, fills and
// places it, passes its own messages through IsPopupMessage). Besides the
// list's checks: the list never has the focus, and while it shows, its
// owner keeps the focus.
#include "ListStress.h"

#include "platform/window/Focus.h"
#include "platform/window/Window.h"
#include "unilist/PopupListBox.h"

namespace zelmar_test::stress {
namespace {

// Hands its messages to the list before its own handling, so keys and mouse input meant for an
// open drop-down reach it although the focus stays here.
class TStressOwner : public platform::TCustomControl {
public:
  explicit TStressOwner(platform::TComponent* AOwner) : TCustomControl(AOwner) {
    SetName("Owner");
    SetTabStop(true);
    List = new TPopupListBox(this);
    List->SetName("Popup");
    List->SetParent(this);
  }
  void WndProc(platform::TMessage& Message) override {
    // List is still null while the constructor sets the name and tab stop, so a message arriving
    // then goes straight to the base. A true result means the list took the message, and the base
    // does not see it.
    if (List && List->IsPopupMessage(Message)) return;
    TCustomControl::WndProc(Message);
  }
  TPopupListBox* List = nullptr;

protected:
  void Paint() override { GetCanvas()->FillRect(GetClientRect()); }
};

class PopupListBoxStress : public ListStressTest, public ::testing::WithParamInterface<TUniListStyle> {};

TEST_P(PopupListBoxStress, RandomSteps) {
  auto* Owner = new TStressOwner(Form);
  Owner->SetBounds(20, 20, 150, 22);
  Owner->SetParent(Form);
  TPopupListBox* List = Owner->List;
  List->SetListStyle(GetParam());
  // Stands clear of the owner, which covers x 20 to 170 and y 20 to 42, and takes a tab stop, so
  // it can draw the focus away.
  TProbe* Other = AddProbe(Form, "Other", Rect(250, 200, 350, 240));
  Other->SetTabStop(true);
  Pump();

  Stress(List, Other);
  TListStress& S = Lists();
  List->SetOnCloseUp(TCloseUpEvent([&S](bool) { S.FromHandler(); }));
  // Snapshot and Input are set before Do runs, so S holds the state ahead of the step. Taken
  // afterwards, the snapshot would already contain the step's own changes.
  const auto Step = [&](bool Input, auto&& Do) {
    S.Snapshot();
    S.Input = Input;
    return Do();
  };
  // Skips when the owner cannot take the focus: the check below demands the owner's focus while
  // the list shows, so dropping down anyway would fail through the test's own doing.
  const auto DropDown = [&] {
    if (List->GetVisible()) return std::string("drop down skipped (shown)");
    if (!Owner->CanFocus()) return std::string("drop down skipped (owner cannot focus)");
    // Half the time the items of the previous drop-down stay; otherwise 0 to 19 inserts refill the
    // list, so it can also drop down empty.
    if (Random().Chance(50)) {
      List->GetItems()->Clear();
      for (int I = Random().Below(20); I > 0; --I) S.Insert();
    }
    // -1 is no selection. With 3 items the draw is -1 to 2; an empty list gets -1.
    List->SetItemIndex(List->GetItems()->Count() > 0 ? Random().Between(-1, List->GetItems()->Count() - 1) : -1);
    // The list is placed in screen coordinates, so the owner's bottom left corner is converted
    // first.
    const platform::TPoint Below = Owner->ClientToScreen({0, Owner->GetHeight()});
    List->SetBounds(Below.X, Below.Y, Random().Pick<int>({60, 150, 220}), Random().Pick<int>({20, 100, 180}));
    // Focus goes to the owner before the list shows, since the check allows no visible list
    // without it.
    Owner->SetFocus();
    List->SetVisible(true);
    if (Random().Chance(80)) Pump();
    return "drop down, " + std::to_string(List->GetItems()->Count()) + " items";
  };
  const auto Focus = [&] {
    switch (Random().Below(4)) {
    case 0:
      if (Other->CanFocus()) Other->SetFocus();
      Pump();
      return std::string("focus other");
    case 1:
      if (Owner->CanFocus()) Owner->SetFocus();
      Pump();
      return std::string("focus owner");
    // This case can leave the form hidden for many steps; the default case brings it back.
    case 2:
      if (Form->GetVisible())
        Form->Hide();
      else
        Form->Show();
      Pump();
      return std::string("form ") + (Form->GetVisible() ? "shown" : "hidden");
    default:
      if (!Form->GetVisible()) Form->Show();
      Pump();
      return std::string("form shown");
    }
  };
  const auto Bounds = [&] {
    const int X = Random().Between(0, 600), Y = Random().Between(0, 440);
    // Zero width and height are drawn on purpose, and the place ignores the owner.
    const int W = Random().Pick<int>({0, 30, 150, 300}), H = Random().Pick<int>({0, 16, 100, 260});
    List->SetBounds(X, Y, W, H);
    if (Random().Chance(60)) Pump();
    return "list bounds " + std::to_string(X) + "," + std::to_string(Y) + " " + std::to_string(W) + "x" +
           std::to_string(H);
  };
  // The weights are relative and add up to 90, so a drop down comes 8 times in 90. Only the raw
  // step may raise.
  const std::vector<TStep> Steps = {
      {8, [&] { return Step(false, DropDown); }},
      {2,
       [&] {
         return Step(false, [&] {
           const bool Accept = Random().Chance(50);
           List->CloseUp(Accept);
           return std::string("close up ") + (Accept ? "accept" : "cancel");
         });
       }},
      {14, [&] { return Step(true, [&] { return MouseStep(ScreenRect(List)); }); }},
      {4, [&] { return Step(true, [&] { return MouseStep(ScreenRect(Form)); }); }},
      {16, [&] { return Step(true, [&] { return KeyStep(); }); }},
      {5, [&] { return Step(false, [&] { return S.Insert(); }); }},
      {3, [&] { return Step(false, [&] { return S.Delete(); }); }},
      {6, [&] { return Step(false, [&] { return S.Record(); }); }},
      {5, [&] { return Step(false, [&] { return S.Outline(); }); }},
      {4, [&] { return Step(false, [&] { return S.Options(); }); }},
      {3, [&] { return Step(false, [&] { return S.Burst(); }); }},
      {2, [&] { return Step(false, [&] { return FontStep(List); }); }},
      {2, [&] { return Step(false, Bounds); }},
      {2, [&] { return Step(false, [&] { return S.Recreate(); }); }},
      {3, [&] { return Step(false, Focus); }},
      {4, [&] { return Step(false, [&] { return ClockStep(); }); }},
      {7,
       [&] {
         return Step(false, [&] {
           // A raw WM_CLOSE in an earlier step can have destroyed the window, leaving nothing to
           // send to.
           if (!List->HandleAllocated()) return std::string("raw skipped (no window)");
           return RawStep(List->Handle(), Random().Chance(50) ? WindowMessages() : ListBoxMessages());
         });
       },
       true},
  };
  RunSteps(Steps, [&] {
    std::string Broken = S.Check();
    if (!Broken.empty()) return Broken;
    const platform::HWND Focused = platform::GetFocus();
    // Tested even while the list is hidden, unlike the two rules below it.
    if (List->HandleAllocated() && Focused == List->Handle()) return std::string("the list has the focus");
    if (List->GetVisible() && Focused != Owner->Handle())
      return std::string("the list shows, the owner lost the focus");
    // HandleAllocated is the control's own belief, IsWindow the system's answer. Asking both
    // catches a control that still holds the handle of a destroyed window.
    if (List->GetVisible() && !(List->HandleAllocated() && platform::IsWindow(List->WindowHandle())))
      return std::string("the list shows without its window");
    return std::string();
  });
}

std::string StyleName(const ::testing::TestParamInfo<TUniListStyle>& Info) {
  // Indexed by the style's value, so the order must follow the enum's.
  static const char* const Styles[] = {"ls3State", "lsCheckBox", "lsRadioButton", "lsPushButton", "lsStandard"};
  return Styles[Info.param];
}

INSTANTIATE_TEST_SUITE_P(Styles, PopupListBoxStress,
                         ::testing::Values(ls3State, lsCheckBox, lsRadioButton, lsPushButton, lsStandard), StyleName);

} // namespace
} // namespace zelmar_test::stress
