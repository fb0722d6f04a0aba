// The history: every kind of change is a step, undone and redone in place.
#include "SurfaceTestSupport.h"

#include "platform/controls/CustomPanel.h"
#include "platform/controls/stdctrls/ButtonControl.h"
#include "platform/window/VirtualKeys.h"

#include <functional>

namespace surface_test {
namespace {

// Describes a moment of the design by the form's text and the names selected. Names and text can
// still be compared after an undo has put other objects in place, which pointers could not.
class TUndoTest : public TSurfaceTest {
protected:
  struct TState {
    std::string Text;
    std::vector<std::string> Selection;
  };
  TState Now() const { return {WriteDesignForm(*Form), Selected()}; }
};

TEST_F(TUndoTest, EveryKindOfChangeIsUndoneAndRedoneStepByStep) {
  // Each change with what is selected before it: a step is undone and
  // redone to its text and to what was selected when the next change began
  // (undoing a delete selects what comes back).
  struct TStep {
    const char* Name;
    std::function<void()> Prepare;
    std::function<void()> Change;
  };
  // For steps that work on whatever the step before has left selected.
  const auto Keep = [] {};
  // The order matters: the button is moved and sized because its drop selected it, and later steps
  // find Panel1 and Button1 by name. The lookups sit inside the lambdas, as the components do not
  // exist yet when the table is built.
  const TStep Steps[] = {
      {"drop a panel", Keep,
       [&] {
         Surface->DropComponent(TPanel::ClassInfo(), *Form, {120, 80});
       }},
      {"drop a button into it", Keep,
       [&] {
         Surface->DropComponent(TButton::ClassInfo(), *static_cast<TWinControl*>(Control("Panel1")), {8, 8});
       }},
      {"move it by a key", Keep, [&] { Press(VK_RIGHT, true); }},
      {"size it by a key", Keep, [&] { Press(VK_DOWN, false, true); }},
      {"change its caption", Keep,
       [&] {
         // The caption is set directly on the control, as an inspector would do it; the surface
         // makes a step of it when Modified is called.
         Control("Button1")->SetCaption("Press");
         Surface->Modified();
       }},
      {"change the form's caption to its default", [&] { Surface->Select(Form); },
       [&] {
         Form->SetCaption("");
         Surface->Modified();
       }},
      {"copy and paste the panel", [&] { Surface->Select(Control("Panel1")); },
       [&] {
         Surface->CopySelection();
         Surface->Paste();
       }},
      {"delete the first panel", [&] { Surface->Select(Control("Panel1")); }, [&] { Surface->DeleteSelection(); }},
  };
  // Gives the form a caption that the sixth step can clear. This is a step of the history too.
  Form->SetCaption("Start");
  Surface->Modified();
  std::vector<TState> States{Now()};
  for (const TStep& S : Steps) {
    S.Prepare();
    // Prepare may select something else. That belongs to the state before the change, so the last
    // state is corrected and no new one is added.
    States.back().Selection = Selected();
    S.Change();
    States.push_back(Now());
    EXPECT_NE(States.back().Text, States[States.size() - 2].Text) << S.Name;
  }
  const int Steps_ = static_cast<int>(std::size(Steps));
  // The eight steps of the table and the caption set before them make nine.
  EXPECT_EQ(Surface->UndoDepth(), Steps_ + 1);
  // States[I] is how things stood before Steps[I]: undoing the last step, number 7, has to give
  // States[7]. The loop stops at States[0], so the first caption stays and eight steps can be
  // redone.
  for (int I = Steps_ - 1; I >= 0; --I) {
    Surface->Undo();
    EXPECT_EQ(Now().Text, States[static_cast<std::size_t>(I)].Text) << "undoing " << Steps[I].Name;
    EXPECT_EQ(Now().Selection, States[static_cast<std::size_t>(I)].Selection) << "undoing " << Steps[I].Name;
    // The contents may be rebuilt, but the form object stays the same one.
    EXPECT_EQ(Surface->GetRoot(), Form);
  }
  EXPECT_EQ(Surface->RedoDepth(), Steps_);
  // Going forward the index shifts by one: redoing Steps[I - 1] leads to States[I].
  for (int I = 1; I <= Steps_; ++I) {
    Surface->Redo();
    EXPECT_EQ(Now().Text, States[static_cast<std::size_t>(I)].Text) << "redoing " << Steps[I - 1].Name;
    EXPECT_EQ(Now().Selection, States[static_cast<std::size_t>(I)].Selection) << "redoing " << Steps[I - 1].Name;
  }
  EXPECT_FALSE(Surface->CanRedo());
}

TEST_F(TUndoTest, ControlsReadBackAreDesignedAndShownOnTheSameForm) {
  Surface->DropComponent(TButton::ClassInfo(), *Form, {16, 16});
  Surface->DeleteSelection();
  Surface->Undo();
  // Found by name, since the button that was dropped has been deleted and this one was read back
  // from text.
  auto* Button = dynamic_cast<TButton*>(Control("Button1"));
  ASSERT_NE(Button, nullptr);
  EXPECT_TRUE(Button->ComponentState().Contains(csDesigning));
  EXPECT_EQ(Button->GetParent(), Form);
  EXPECT_TRUE(Button->Showing());
  EXPECT_TRUE(Form->GetVisible());
  EXPECT_EQ(Form->BoundsRect(), Bounds(100, 100, 400, 300));
  // A button read back has to be in design mode like a dropped one: the press selects it and its
  // own click handler stays silent.
  int Clicks = 0;
  Button->SetOnClick([&](TObject*) { ++Clicks; });
  Click(At(Button, 5, 5));
  EXPECT_EQ(Clicks, 0);
  EXPECT_EQ(Selected(), (std::vector<std::string>{"Button1"}));
}

TEST_F(TUndoTest, UndoingBackToTheSavedStepMakesTheDesignUnmodified) {
  EXPECT_FALSE(Surface->IsModified());
  Surface->DropComponent(TButton::ClassInfo(), *Form, {16, 16});
  // The saved step is now at depth 1. The key press goes to depth 2, the undos go back to 1 and
  // then 0, and the redo returns to 1, so only depth 1 counts as unmodified.
  Surface->MarkSaved();
  EXPECT_FALSE(Surface->IsModified());
  Press(VK_RIGHT, true);
  EXPECT_TRUE(Surface->IsModified());
  Surface->Undo();
  EXPECT_FALSE(Surface->IsModified());
  Surface->Undo();
  EXPECT_TRUE(Surface->IsModified());
  Surface->Redo();
  EXPECT_FALSE(Surface->IsModified());
  // A new change after undoing past the saved step loses the way back to it.
  Surface->Undo();
  // The depth is 1 again, as it was when saved, but with a panel in place of the button. Comparing
  // depths alone would call this design saved.
  Surface->DropComponent(TPanel::ClassInfo(), *Form, {100, 100});
  EXPECT_TRUE(Surface->IsModified());
  Surface->Undo();
  EXPECT_TRUE(Surface->IsModified());
}

TEST_F(TUndoTest, AReportOfNoChangeMakesNoStep) {
  Surface->DropComponent(TButton::ClassInfo(), *Form, {16, 16});
  Modifications = 0;
  Surface->Modified();
  // The one step is the drop. The form has not changed since, so Modified adds nothing and
  // OnModified stays silent too.
  EXPECT_EQ(Surface->UndoDepth(), 1);
  EXPECT_EQ(Modifications, 0);
}

} // namespace
} // namespace surface_test
