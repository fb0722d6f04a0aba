// Dropping components from the palette: names, sizes, parents, places.
#include "SurfaceTestSupport.h"

#include "platform/controls/CustomPanel.h"
#include "platform/controls/Timer.h"
#include "platform/controls/stdctrls/ButtonControl.h"
#include "platform/controls/stdctrls/CustomEdit.h"

namespace surface_test {
namespace {

using TDropTest = TSurfaceTest;

// Puts components on the form by click, at a given point and without a place, then checks the
// name, size, parent or position they get. The later tests delete what was dropped and count undo
// steps. Names are numbered by what the form already holds, so the order of the drops in a test
// decides which object is Button1 or Panel2.
TEST_F(TDropTest, APressWithADropClassDropsThereNamedSizedAndParented) {
  Surface->DropComponent(TPanel::ClassInfo(), *Form, {200, 96});
  struct TCase {
    const TClassInfo* Class;
    TPoint At; // client point of the form
    const char* Name;
    const char* Parent;
    TRect Bounds; // in the parent, on the grid
  };
  // Points are rounded down to the grid of 8 within the parent: 21, 13 gives 16, 8. The edit's
  // point 219, 111 lies in the panel at 200, 96, so it becomes 19, 15 there and then 16, 8. The
  // rows build on each other, as Button2 needs Button1 to exist.
  const TCase Cases[] = {
      {&TButton::ClassInfo(), {21, 13}, "Button1", "Form1", Bounds(16, 8, 75, 25)},
      {&TButton::ClassInfo(), {43, 60}, "Button2", "Form1", Bounds(40, 56, 75, 25)},
      {&TEdit::ClassInfo(), {219, 111}, "Edit1", "Panel1", Bounds(16, 8, 121, 21)},
      {&TPanel::ClassInfo(), {30, 200}, "Panel2", "Form1", Bounds(24, 200, 185, 41)},
  };
  for (const TCase& C : Cases) {
    Surface->SetDropClass(C.Class);
    ClickForm(C.At.X, C.At.Y);
    auto* Made = dynamic_cast<TControl*>(Surface->Selection().front());
    ASSERT_NE(Made, nullptr) << C.Name;
    EXPECT_EQ(Made->GetName(), C.Name);
    ASSERT_NE(Made->GetParent(), nullptr);
    EXPECT_EQ(Made->GetParent()->GetName(), C.Parent);
    EXPECT_EQ(Made->BoundsRect(), C.Bounds) << C.Name;
    EXPECT_TRUE(Made->ComponentState().Contains(csDesigning));
    EXPECT_EQ(Surface->DropClass(), nullptr); // one drop a choice
  }
}

TEST_F(TDropTest, NamesSkipTakenNumbersAndTheFormsName) {
  // Created directly with the form as owner, so the surface has to look at the form's components
  // and not just at its own drops.
  auto* Taken = new TButton(Form);
  Taken->SetName("Button1");
  EXPECT_EQ(Surface->UniqueName("TButton"), "Button2");
  EXPECT_EQ(Surface->UniqueName("TForm"), "Form2"); // Form1 is the form
  EXPECT_EQ(Surface->UniqueName("TUniList"), "UniList1");
}

TEST_F(TDropTest, ADropWithoutAPlaceGoesIntoTheSelectedContainerWhereNothingLies) {
  auto* Panel = static_cast<TPanel*>(Surface->DropComponent(TPanel::ClassInfo(), *Form, {100, 100}));
  auto* First = static_cast<TControl*>(Surface->DropComponent(TButton::ClassInfo(), *Panel, {8, 8}));
  Surface->Select(Panel);
  auto* Second = dynamic_cast<TControl*>(Surface->DropComponent(TButton::ClassInfo()));
  ASSERT_NE(Second, nullptr);
  EXPECT_EQ(Second->GetParent(), Panel);
  TRect Common;
  // Both rectangles are in the panel's coordinates, so they can be compared directly; where
  // exactly the second one lands is left open but for the grid.
  EXPECT_FALSE(IntersectRect(Common, First->BoundsRect(), Second->BoundsRect()));
  EXPECT_EQ(Second->GetLeft() % TDesignSurface::GridSize, 0);
  EXPECT_EQ(Second->GetTop() % TDesignSurface::GridSize, 0);
}

TEST_F(TDropTest, ADropIsOneStepAndTellsTheShell) {
  Surface->DropComponent(TTimer::ClassInfo());
  EXPECT_EQ(Surface->UndoDepth(), 1);
  EXPECT_TRUE(Surface->IsModified());
  EXPECT_EQ(Modifications, 1);
  EXPECT_EQ(Selected(), (std::vector<std::string>{"Timer1"}));
}

TEST_F(TDropTest, DeleteTakesTheSelectionWithWhatItHoldsAndSelectsTheParent) {
  auto* Panel = static_cast<TPanel*>(Surface->DropComponent(TPanel::ClassInfo(), *Form, {100, 100}));
  auto* Inner = static_cast<TPanel*>(Surface->DropComponent(TPanel::ClassInfo(), *Panel, {8, 8}));
  Surface->DropComponent(TButton::ClassInfo(), *Inner, {8, 8});
  Surface->DropComponent(TButton::ClassInfo(), *Form, {8, 8});
  // Button1 lies inside Inner and both are selected, so the delete has to cope with a component
  // that already goes with its panel.
  Surface->SetSelection({Inner, Form->FindComponent("Button1")});
  const int Depth = Surface->UndoDepth();
  Surface->DeleteSelection();
  EXPECT_EQ(Form->FindComponent("Panel2"), nullptr);
  EXPECT_EQ(Form->FindComponent("Button1"), nullptr);
  EXPECT_NE(Form->FindComponent("Button2"), nullptr);
  EXPECT_EQ(Selected(), (std::vector<std::string>{"Panel1"}));
  EXPECT_EQ(Surface->UndoDepth(), Depth + 1);
}

TEST_F(TDropTest, TheDeleteKeyDeletesAndTheFormItselfStays) {
  Surface->DropComponent(TButton::ClassInfo(), *Form, {8, 8});
  ClickForm(10, 10);
  Press(VK_DELETE);
  EXPECT_EQ(Form->FindComponent("Button1"), nullptr);
  EXPECT_EQ(Selected(), (std::vector<std::string>{"Form1"}));
  const int Depth = Surface->UndoDepth();
  // Now the form is what is selected, and the key adds no undo step.
  Press(VK_DELETE);
  EXPECT_EQ(Surface->UndoDepth(), Depth);
}

} // namespace
} // namespace surface_test
