// The selection: presses on the designed form, the designer interface the
// inspector uses, and what destroying a selected component does.
#include "SurfaceTestSupport.h"

#include "platform/controls/CustomPanel.h"
#include "platform/controls/stdctrls/ButtonControl.h"
#include "platform/window/Focus.h"

namespace surface_test {
namespace {

// Gives each test a panel on the form at (200, 100), one button on the form at (16, 16) and one
// inside the panel at (8, 8), which is (208, 108) on the form. They are named Panel1, Button1 and
// Button2.
class TSelectionTest : public TSurfaceTest {
protected:
  void SetUp() override {
    TSurfaceTest::SetUp();
    // The panel has to be dropped first, as Two needs it for a parent. The order also decides what
    // the tests see later: Two stays selected, and the first undo takes Two away again.
    Panel = static_cast<TPanel*>(Surface->DropComponent(TPanel::ClassInfo(), *Form, {200, 100}));
    One = static_cast<TButton*>(Surface->DropComponent(TButton::ClassInfo(), *Form, {16, 16}));
    Two = static_cast<TButton*>(Surface->DropComponent(TButton::ClassInfo(), *Panel, {8, 8}));
    Pump();
    // The drops changed the selection themselves; counting starts after them.
    SelectionChanges = 0;
  }
  TPanel* Panel = nullptr;
  TButton* One = nullptr;
  TButton* Two = nullptr;
};

TEST_F(TSelectionTest, PressesSelectAndShiftTogglesTheSelection) {
  struct TStep {
    TPoint At; // client point of the form
    bool Shift;
    std::vector<std::string> Expected;
  };
  // Each step builds on the selection the step before has left, so the rows cannot be reordered. A
  // press with Shift adds at the end or takes out, and one without Shift replaces everything.
  const TStep Steps[] = {
      {{20, 20}, false, {"Button1"}},
      {{215, 115}, true, {"Button1", "Button2"}},           // the button inside the panel
      {{300, 130}, true, {"Button1", "Button2", "Panel1"}}, // the panel's own ground
      {{20, 20}, true, {"Button2", "Panel1"}},              // toggled off again
      {{380, 280}, false, {"Form1"}},                       // the form's ground
  };
  for (const TStep& S : Steps) {
    ClickForm(S.At.X, S.At.Y, S.Shift);
    EXPECT_EQ(Selected(), S.Expected) << S.At.X << "," << S.At.Y;
  }
  // One report for each of the five presses, whether it added, removed or replaced.
  EXPECT_EQ(SelectionChanges, 5);
}

TEST_F(TSelectionTest, APressSelectsADisabledControlWhichStillPaintsDisabled) {
  One->SetEnabled(false);
  Panel->SetEnabled(false);
  Pump();
  // A disabled window normally gets no mouse input of its own, so the surface has to find the
  // control under the point itself; otherwise the first press would select the form.
  const std::pair<TPoint, std::vector<std::string>> Steps[] = {
      {{20, 20}, {"Button1"}},   // disabled on the form
      {{215, 115}, {"Button2"}}, // enabled, inside a disabled panel
      {{300, 130}, {"Panel1"}},  // the disabled panel's own ground
  };
  for (const auto& [At, Expected] : Steps) {
    ClickForm(At.X, At.Y);
    EXPECT_EQ(Selected(), Expected) << At.X << "," << At.Y;
  }
  // Being selectable must not come from enabling the control: both the property and the window
  // still say disabled.
  EXPECT_FALSE(One->GetEnabled());
  EXPECT_FALSE(IsWindowEnabled(One->Handle())) << "the window stays disabled, so it paints so";
}

TEST_F(TSelectionTest, ThePressGivesTheKeysToTheDesignedFormAndFiresNoClick) {
  int Clicks = 0;
  One->SetOnClick([&](TObject*) { ++Clicks; });
  ClickForm(20, 20);
  EXPECT_EQ(Clicks, 0);
  // The button would take the focus from a press when running; in design the form holds it, so
  // that keys go to the surface.
  EXPECT_EQ(GetFocus(), Form->Handle());
}

TEST_F(TSelectionTest, TheInspectorsSelectionIsTheFormsSelection) {
  TComponentList List;
  Surface->GetSelections(List);
  ASSERT_EQ(List.Count(), 1);
  EXPECT_EQ(List[0], Two); // the last dropped
  // The form is put among the wanted components on purpose, and the result below has only the
  // other two.
  TComponentList Wanted;
  Wanted.Add(One);
  Wanted.Add(Panel);
  Wanted.Add(Form); // the form is the empty selection, never a member
  Surface->SetSelections(Wanted);
  EXPECT_EQ(Selected(), (std::vector<std::string>{"Button1", "Panel1"}));
  Surface->SelectComponent(Form);
  EXPECT_EQ(Selected(), (std::vector<std::string>{"Form1"}));
  TComponentList Back;
  Surface->GetSelections(Back);
  ASSERT_EQ(Back.Count(), 1);
  EXPECT_EQ(Back[0], Form);
  EXPECT_EQ(Surface->GetRoot(), Form);
  // One report for SetSelections and one for SelectComponent; reading the selection makes none.
  EXPECT_EQ(SelectionChanges, 2);
}

TEST_F(TSelectionTest, ComponentsAreFoundAndListedByNameAmongTheForms) {
  // Written in lower case to show that the lookup ignores case.
  EXPECT_EQ(Surface->GetComponent("button2"), Two);
  EXPECT_EQ(Surface->GetComponent("Nothing"), nullptr);
  std::vector<std::string> Names;
  // The type narrows the list, so Panel1 is missing from it, while Button2 is found although its
  // parent is the panel.
  Surface->GetComponentNames(TButton::ClassInfo().TypeInfo(), [&](const std::string& N) { Names.push_back(N); });
  EXPECT_EQ(Names, (std::vector<std::string>{"Button1", "Button2"}));
}

TEST_F(TSelectionTest, ADestroyedComponentLeavesTheSelection) {
  Surface->SetSelection({One, Two});
  SelectionChanges = 0;
  // A plain delete, not a command of the surface, which therefore has to notice by itself and
  // report the change once.
  delete Two;
  EXPECT_EQ(Selected(), (std::vector<std::string>{"Button1"}));
  EXPECT_EQ(SelectionChanges, 1);
}

// Sets the selection again without each component that goes, as an
// inspector watching its objects does.
class TKeeper : public TComponent {
public:
  explicit TKeeper(TDesignSurface& Surface) : TComponent(nullptr), FSurface(Surface) {}
  // Asks for word only of what is selected at this moment. Components that an undo brings back
  // need another call.
  void Watch() {
    for (TComponent* C : FSurface.Selection()) C->FreeNotification(this);
  }
  int Calls = 0;

protected:
  void Notification(TComponent* AComponent, TOperation Operation) override {
    TComponent::Notification(AComponent, Operation);
    // Notification also tells of components being inserted; only removals count here.
    if (Operation != opRemove) return;
    ++Calls;
    // The remaining components are gathered in a list of their own first, because SetSelection
    // changes the very selection the loop walks over.
    std::vector<TComponent*> Kept;
    for (TComponent* C : FSurface.Selection())
      if (C != AComponent) Kept.push_back(C);
    FSurface.SetSelection(Kept);
  }

private:
  TDesignSurface& FSurface;
};

TEST_F(TSelectionTest, AListenerThatSetsTheSelectionWhileComponentsGoIsHeardSafely) {
  TKeeper Keeper(*Surface);
  Surface->SetSelection({One, Panel, Two});
  Keeper.Watch();
  SelectionChanges = 0;
  Surface->DeleteSelection();
  // Two lies inside Panel and is selected as well, yet the keeper hears of it once: three
  // components, three calls.
  EXPECT_EQ(Keeper.Calls, 3);
  EXPECT_EQ(Selected(), (std::vector<std::string>{"Form1"}));
  // The keeper set the selection three times during the delete, but the deletion is reported as a
  // single change.
  EXPECT_EQ(SelectionChanges, 1);
  Surface->Undo();
  EXPECT_EQ(Selected(), (std::vector<std::string>{"Button1", "Panel1", "Button2"}));
  // The components came back with the undo, so the keeper has to register with them anew.
  Keeper.Watch();
  Surface->Undo(); // the drops go: the keeper hears of them on the way
  // This undoes the drop of Button2, before which Button1, the one dropped just before, was
  // selected.
  EXPECT_EQ(Selected(), (std::vector<std::string>{"Button1"}));
  EXPECT_EQ(Form->FindComponent("Button2"), nullptr);
}

TEST_F(TSelectionTest, SelectAllTakesEveryComponentOfTheForm) {
  Surface->SelectAll();
  // The components come in the order they were dropped, the button inside the panel included, and
  // the form itself is not among them.
  EXPECT_EQ(Selected(), (std::vector<std::string>{"Panel1", "Button1", "Button2"}));
}

} // namespace
} // namespace surface_test
