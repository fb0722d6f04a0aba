// TUniList under the random stress, once per list style with and without
// the outline and word wrap (the steps and checks are in ListStress.h).
#include "ListStress.h"

#include "platform/window/Focus.h"
#include "platform/window/native/ListBoxConsts.h"

#include <tuple>

namespace zelmar_test::stress {
namespace {

using TListConfig = std::tuple<TUniListStyle, bool, bool>; // style, outline, word wrap

// One test for each combination of style, outline and word wrap: 5 x 2 x 2, so 20 runs with a seed
// each.
class UniListStress : public ListStressTest, public ::testing::WithParamInterface<TListConfig> {};

TEST_P(UniListStress, RandomSteps) {
  const auto [Style, Outline, Wrap] = GetParam();
  auto* List = new TUniList(Form);
  List->SetName("List");
  List->SetBounds(10, 10, 200, 180);
  List->SetParent(Form);
  List->SetListStyle(Style);
  // These two are on at the start of every configuration; the outline and word wrap are added from
  // the parameters.
  TUniListOptions Options{loAutoCheck, loDrawFocus};
  if (Outline) Options.Include(loOutline);
  if (Wrap) Options.Include(loWordWrap);
  List->SetListOptions(Options);
  // Begins at x 250, right of the list, which ends at 210, so the two do not overlap.
  TProbe* Other = AddProbe(Form, "Other", Rect(250, 20, 350, 60));
  Other->SetTabStop(true);
  Pump();

  Stress(List, Other);
  TListStress& S = Lists();
  // Differs from ProgramStep only in the Input flag, which tells S whether the user or the program
  // acts. The snapshot comes first, while the list is still as the previous step left it.
  const auto InputStep = [&](auto&& Do) {
    S.Snapshot();
    S.Input = true;
    return Do();
  };
  const auto ProgramStep = [&](auto&& Do) {
    S.Snapshot();
    S.Input = false;
    return Do();
  };
  // The weights add up to 100, so each reads as a percentage: 20 for the mouse on the list, 8 for
  // raw messages.
  const std::vector<TStep> Steps = {
      {20, [&] { return InputStep([&] { return MouseStep(ScreenRect(List)); }); }},
      {3, [&] { return InputStep([&] { return MouseStep(ScreenRect(Form)); }); }},
      {14,
       [&] {
         return InputStep([&] {
           // Otherwise the key goes to whatever has the focus, which may be Other or nothing at
           // all.
           if (Random().Chance(60) && List->CanFocus()) List->SetFocus();
           return KeyStep();
         });
       }},
      {9, [&] { return ProgramStep([&] { return S.Insert(); }); }},
      {5, [&] { return ProgramStep([&] { return S.Delete(); }); }},
      {8, [&] { return ProgramStep([&] { return S.Record(); }); }},
      {7, [&] { return ProgramStep([&] { return S.Outline(); }); }},
      {6, [&] { return ProgramStep([&] { return S.Options(); }); }},
      {4, [&] { return ProgramStep([&] { return S.Burst(); }); }},
      {3, [&] { return ProgramStep([&] { return FontStep(List); }); }},
      {3, [&] { return ProgramStep([&] { return BoundsStep(List); }); }},
      {2, [&] { return ProgramStep([&] { return S.Recreate(); }); }},
      {3, [&] { return ProgramStep([&] { return S.Focus(Form); }); }},
      {3, [&] { return ProgramStep([&] { return ClockStep(); }); }},
      {8,
       [&] {
         return ProgramStep([&] {
           // An earlier raw WM_CLOSE may have destroyed the window, so there may be none to send
           // to.
           if (!List->HandleAllocated()) return std::string("raw skipped (no window)");
           return RawStep(List->Handle(), Random().Chance(50) ? WindowMessages() : ListBoxMessages());
         });
       },
       true},
      {2,
       [&] {
         return ProgramStep([&] {
           // Delivers what earlier steps left in the queue, with no new change mixed in.
           Pump();
           return std::string("pump");
         });
       }},
  };
  RunSteps(Steps, [&] { return S.Check(); });
}

std::string ConfigName(const ::testing::TestParamInfo<TListConfig>& Info) {
  // Must keep the order of the enum, whose value is the index. lsCheckBox with outline and no wrap
  // becomes lsCheckBox_outline.
  static const char* const Styles[] = {"ls3State", "lsCheckBox", "lsRadioButton", "lsPushButton", "lsStandard"};
  const auto [Style, Outline, Wrap] = Info.param;
  return std::string(Styles[Style]) + (Outline ? "_outline" : "") + (Wrap ? "_wrap" : "");
}

INSTANTIATE_TEST_SUITE_P(Styles, UniListStress,
                         ::testing::Combine(::testing::Values(ls3State, lsCheckBox, lsRadioButton, lsPushButton,
                                                              lsStandard),
                                            ::testing::Bool(), ::testing::Bool()),
                         ConfigName);

} // namespace
} // namespace zelmar_test::stress
