// TUniButton in each style, and TStartButton, under the random stress.
// After each step: the check state is one of the kind's, a grayed state in
// a two-state kind is only ever kept from before, never entered; and a
// TStartButton still holds both of its captions, one shown and one aside.
#include "StressSupport.h"

#include "buttons/StartButton.h"
#include "buttons/UniButton.h"
#include "platform/controls/ControlMessages.h"
#include "platform/window/native/ButtonConsts.h"

#include <algorithm>
#include <utility>

namespace zelmar_test::stress {
namespace {

using namespace UniButton;

// Style, and whether the button is a TStartButton.
using TButtonConfig = std::pair<TButtonStyle, bool>;

// Puts one button on a form, hits it with random steps and checks its state after each one. A
// parameter gives the starting style and the class, and the steps then change style, options,
// captions, focus and window at will. Each step runs through Step, which notes the check state
// beforehand, while the caption steps also update Captions, the expected pair. The final lambda
// compares the button with both and returns an empty string when all is well, or else a
// description of the failure.
class ButtonStress : public StressTest, public ::testing::WithParamInterface<TButtonConfig> {};

TEST_P(ButtonStress, RandomSteps) {
  const auto [Style, Start] = GetParam();
  TUniButton* B = Start ? new StartButton::TStartButton(Form) : new TUniButton(Form);
  // SB is null for a plain button and so doubles as the flag for all that concerns the second
  // caption. The cast is valid because the same Start chose the class.
  auto* SB = Start ? static_cast<StartButton::TStartButton*>(B) : nullptr;
  B->SetName("Button");
  B->SetBounds(20, 20, 120, 40);
  B->SetParent(Form);
  B->SetStyle(Style);
  B->SetCaption("first");
  if (SB) SB->SetCaption2("second");
  // A second control that can take the focus lets the steps move it away from the button and back.
  TProbe* Other = AddProbe(Form, "Other", Rect(250, 200, 350, 240));
  Other->SetTabStop(true);
  Pump();

  // The captions a TStartButton must hold, in either order.
  std::pair<std::string, std::string> Captions{"first", "second"};
  int Serial = 0;
  TCheckBoxState Before = cbUnchecked;
  // A step that bypassed this would leave Before stale, and the grayed check would then compare
  // with the state of some earlier step.
  const auto Step = [&](auto&& Do) {
    Before = B->GetCheckState();
    return Do();
  };
  // The kind is read at each call, since the style and options steps can change it. Below(3) can
  // give cbGrayed, while Below(2) gives only unchecked or checked; a TStartButton may be given all
  // three.
  const auto LegalState = [&] {
    const unsigned Kind = B->GetCtrlStyle() & 0x0F;
    return static_cast<TCheckBoxState>(Random().Below(Kind == BS_3STATE || Kind == BS_AUTO3STATE || SB ? 3 : 2));
  };
  const std::vector<TStep> Steps = {
      {25, [&] { return Step([&] { return MouseStep(ScreenRect(B)); }); }},
      {3, [&] { return Step([&] { return MouseStep(ScreenRect(Form)); }); }},
      {14,
       [&] {
         return Step([&] {
           // Focusing first in 60 of 100 cases sends many keys to the button; the others go
           // wherever the focus happens to be.
           if (Random().Chance(60) && B->CanFocus()) B->SetFocus();
           return KeyStep();
         });
       }},
      {3,
       [&] {
         return Step([&] {
           // Any of the six styles can follow, so the configured one is only where the run begins.
           const auto S = static_cast<TButtonStyle>(Random().Below(6));
           B->SetStyle(S);
           return "style " + std::to_string(S);
         });
       }},
      {3,
       [&] {
         return Step([&] {
           // The image kinds want an image, which the stress does not give.
           const auto O = TButtonOptions::FromRaw(static_cast<std::uint8_t>(Random().Below(32)));
           B->SetButtonOptions(O);
           return "options " + std::to_string(O.Raw());
         });
       }},
      {2,
       [&] {
         return Step([&] {
           const auto A = static_cast<TButtonTextAlign>(Random().Below(10));
           B->SetTextAlign(A);
           return "text align " + std::to_string(A);
         });
       }},
      {5,
       [&] {
         return Step([&] {
           const TCheckBoxState S = LegalState();
           B->SetCheckState(S);
           return "check state " + std::to_string(S);
         });
       }},
      {2,
       [&] {
         return Step([&] {
           B->SetChecked(Random().Chance(50));
           return std::string("checked");
         });
       }},
      {2,
       [&] {
         return Step([&] {
           B->Toggle();
           return std::string("toggle");
         });
       }},
      {2,
       [&] {
         return Step([&] {
           // The growing number keeps every new caption different from the other one, and the text
           // comparisons below need that to tell the two apart.
           const std::string Text = "caption " + std::to_string(++Serial);
           if (SB && Random().Chance(50)) {
             // The one aside is whichever the button does not show.
             (Captions.first == B->GetCaption() ? Captions.second : Captions.first) = Text;
             SB->SetCaption2(Text);
             return "caption2 " + Text;
           }
           (Captions.first == B->GetCaption() ? Captions.first : Captions.second) = Text;
           // The expected pair is updated before the button. Afterwards GetCaption would return
           // the new text, match neither entry, and the wrong one would be chosen.
           B->SetCaption(Text);
           return "caption " + Text;
         });
       }},
      {2, [&] { return Step([&] { return FontStep(B); }); }},
      {2, [&] { return Step([&] { return BoundsStep(B); }); }},
      {2,
       [&] {
         return Step([&] {
           if (Random().Chance(50)) {
             // Perform handles the recreation within the call, while RecreateWnd posts it. Half of
             // the posted ones get no pump here.
             B->Perform(platform::CM_RECREATEWND, 0, 0);
             return std::string("recreate now");
           }
           B->RecreateWnd();
           if (Random().Chance(50)) Pump();
           return std::string("recreate posted");
         });
       }},
      {3,
       [&] {
         return Step([&] {
           switch (Random().Below(4)) {
           case 0:
             if (Other->CanFocus()) Other->SetFocus();
             return std::string("focus other");
           case 1:
             // A disabled button is always enabled again, while an enabled one stays so in 70 of
             // 100 cases. This keeps it able to take input for most of the run; the visible step
             // works alike.
             B->SetEnabled(!B->GetEnabled() || Random().Chance(70));
             return std::string("enabled ") + (B->GetEnabled() ? "on" : "off");
           case 2:
             B->SetVisible(!B->GetVisible() || Random().Chance(70));
             return std::string("visible ") + (B->GetVisible() ? "on" : "off");
           default:
             if (B->CanFocus()) B->SetFocus();
             return std::string("focus button");
           }
         });
       }},
      {3, [&] { return Step([&] { return ClockStep(); }); }},
      {10,
       [&] {
         // Messages go straight to the window handle, past the simulated mouse and keys, so they
         // may come in orders no user could produce.
         return Step([&] { return RawStep(B->Handle(), Random().Chance(40) ? WindowMessages() : ButtonMessages()); });
       },
       true},
  };
  RunSteps(Steps, [&] {
    const TCheckBoxState S = B->GetCheckState();
    if (S > cbGrayed) return "check state " + std::to_string(S);
    // The kind is the window's: boDefault ORs a bit into the code, so a
    // radio button with it is a three-state box.
    const unsigned Kind = B->GetCtrlStyle() & 0x0F;
    const bool ThreeState = Kind == BS_3STATE || Kind == BS_AUTO3STATE;
    // A radio button going from checked to grayed is reported. One grayed as a three-state box and
    // then switched to a two-state style passes, because Before was grayed already.
    if (S == cbGrayed && !SB && !ThreeState && Before != cbGrayed)
      return "a two-state kind (" + std::to_string(Kind) + ") became grayed";
    if (SB) {
      const std::pair<std::string, std::string> Held{B->GetCaption(), SB->GetCaption2()};
      // With "first" and "second" expected, the button may show either one as long as the other is
      // aside. A lost or doubled caption matches neither order.
      if (Held != Captions && Held != std::make_pair(Captions.second, Captions.first))
        return "captions \"" + Held.first + "\" and \"" + Held.second + "\", not \"" + Captions.first + "\" and \"" +
               Captions.second + "\"";
    }
    return std::string();
  });
}

// The style value indexes the table directly, so the table must follow the order of the
// enumeration. The prefix keeps the two bsPushButton configurations apart, as test names must be
// unique.
std::string ConfigName(const ::testing::TestParamInfo<TButtonConfig>& Info) {
  static const char* const Styles[] = {"bs3State",     "bsCheckBox",  "bsRadioButton",
                                       "bsPushButton", "bsOwnerDraw", "bsGroupBox"};
  return std::string(Info.param.second ? "StartButton_" : "UniButton_") + Styles[Info.param.first];
}

// TStartButton has one configuration, starting as a push button; it meets the other styles through
// the style step.
INSTANTIATE_TEST_SUITE_P(Kinds, ButtonStress,
                         ::testing::Values(TButtonConfig{bs3State, false}, TButtonConfig{bsCheckBox, false},
                                           TButtonConfig{bsRadioButton, false}, TButtonConfig{bsPushButton, false},
                                           TButtonConfig{bsOwnerDraw, false}, TButtonConfig{bsGroupBox, false},
                                           TButtonConfig{bsPushButton, true}),
                         ConfigName);

} // namespace
} // namespace zelmar_test::stress
