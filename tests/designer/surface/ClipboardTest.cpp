// Cut, copy and paste of components as form-file text.
#include "SurfaceTestSupport.h"

#include "platform/controls/CustomPanel.h"
#include "platform/controls/menus/Menu.h"
#include "platform/controls/stdctrls/ButtonControl.h"
#include "platform/window/native/Clipboard.h"

namespace surface_test {
namespace {

// Drives copy, cut and paste on the design surface and looks at three outcomes: the clipboard's
// text, the components on the form and the status lines. Components are first dropped on the
// fixture's form, and names such as Button1 follow from the order of those drops. SetUp empties
// the clipboard after the base has set up, so that no test pastes what another one left.
class TClipboardTest : public TSurfaceTest {
protected:
  void SetUp() override {
    TSurfaceTest::SetUp();
    EmptyClipboard();
  }
};

TEST_F(TClipboardTest, ACopyPastesBackRenamedOffsetAndSelected) {
  auto* Panel = static_cast<TPanel*>(Surface->DropComponent(TPanel::ClassInfo(), *Form, {24, 24}));
  Surface->DropComponent(TButton::ClassInfo(), *Panel, {8, 8});
  Control("Button1")->SetCaption("Go");
  Surface->Select(Panel);
  Surface->CopySelection();
  const std::string Text = GetClipboardText();
  // rfind with position 0 matches at the very start or not at all, so this asks that the text
  // begin with the panel.
  EXPECT_EQ(Text.rfind("object Panel1: TPanel\n", 0), 0u) << Text;
  EXPECT_NE(Text.find("  object Button1: TButton\n"), std::string::npos) << Text;
  // With the panel still selected the paste would go into it; selecting the form makes the copy a
  // sibling.
  Surface->Select(Form);
  ASSERT_TRUE(Surface->Paste());
  EXPECT_EQ(Selected(), (std::vector<std::string>{"Panel2"}));
  auto* Copy = dynamic_cast<TPanel*>(Control("Panel2"));
  ASSERT_NE(Copy, nullptr);
  EXPECT_EQ(Copy->GetParent(), Form);
  // The original lies at 24, 24 and the copy is shifted by 8 each way, to 32, 32.
  EXPECT_EQ(Copy->BoundsRect(), Bounds(32, 32, Panel->GetWidth(), Panel->GetHeight()));
  auto* Inner = dynamic_cast<TButton*>(Control("Button2"));
  ASSERT_NE(Inner, nullptr);
  EXPECT_EQ(Inner->GetParent(), Copy);
  EXPECT_EQ(Inner->GetCaption(), "Go");
  EXPECT_TRUE(Inner->ComponentState().Contains(csDesigning));
  EXPECT_EQ(StatusLines.back(), "Pasted 1 component");
  // With the copy selected, the next paste goes into it.
  ASSERT_TRUE(Surface->Paste());
  ASSERT_NE(Control("Panel3"), nullptr);
  EXPECT_EQ(Control("Panel3")->GetParent(), Copy);
}

TEST_F(TClipboardTest, APasteGoesIntoTheSelectedContainerAndKeepsReferencesWithinThePiece) {
  auto* Panel = static_cast<TPanel*>(Surface->DropComponent(TPanel::ClassInfo(), *Form, {200, 100}));
  Surface->DropComponent(TPopupMenu::ClassInfo(), *Form, {8, 8}); // takes the name PopupMenu1
  const char* const Piece = "object PopupMenu1: TPopupMenu\n"
                            "end\n"
                            "object Button1: TButton\n"
                            "  Left = 8\n"
                            "  Top = 24\n"
                            "  PopupMenu = PopupMenu1\n"
                            "end\n";
  Surface->Select(Panel);
  ASSERT_TRUE(Surface->PasteText(Piece));
  // PopupMenu1 is taken on the form, so the pasted menu becomes PopupMenu2, while Button1 is free
  // and stays.
  EXPECT_EQ(Selected(), (std::vector<std::string>{"PopupMenu2", "Button1"}));
  TControl* Button = Control("Button1");
  ASSERT_NE(Button, nullptr);
  EXPECT_EQ(Button->GetParent(), Panel);
  EXPECT_EQ(Button->BoundsRect(), Bounds(8, 24, 75, 25));
  // The reference follows the rename: it leads to the menu pasted along with the button, not to
  // the form's older PopupMenu1.
  EXPECT_EQ(Button->GetPopupMenu(), Form->FindComponent("PopupMenu2"));
}

TEST_F(TClipboardTest, ATextThatHoldsNoComponentsPastesNothingAndSaysSo) {
  const char* const Cases[] = {
      "",
      "just some words",
      "object Button1: TButton\n  Left = 8\n", // cut short
      "object Thing1: TNoSuchClass\nend\n",
      "object Other: TForm\nend\n", // a whole form
      "object TButton\nend\n",      // no name
      "object Button1: TButton\n  Nonsense = 1\nend\n",
  };
  Surface->DropComponent(TButton::ClassInfo(), *Form, {8, 8});
  const int Count = Form->ComponentCount();
  const int Depth = Surface->UndoDepth();
  for (const char* Text : Cases) {
    StatusLines.clear();
    SetClipboardText(Text);
    EXPECT_FALSE(Surface->Paste()) << Text;
    EXPECT_EQ(Form->ComponentCount(), Count) << Text;
    ASSERT_EQ(StatusLines.size(), 1u) << Text;
    EXPECT_EQ(StatusLines.front().find("The clipboard holds no components"), 0u) << StatusLines.front();
  }
  // A piece the reader refuses says where.
  EXPECT_NE(StatusLines.front().find("Line 2, column 3"), std::string::npos) << StatusLines.front();
  EmptyClipboard();
  EXPECT_FALSE(Surface->Paste());
  EXPECT_EQ(Surface->UndoDepth(), Depth);
}

TEST_F(TClipboardTest, ACutTakesTheComponentsAwayAndAPasteBringsThemBackUnderTheirNames) {
  Surface->DropComponent(TButton::ClassInfo(), *Form, {8, 8});
  // A drop leaves its component selected, so the button is cut without a Select. Cutting also
  // frees the name Button1 for the paste.
  Surface->CutSelection();
  EXPECT_EQ(Control("Button1"), nullptr);
  ASSERT_TRUE(Surface->Paste());
  ASSERT_NE(Control("Button1"), nullptr);
  EXPECT_EQ(Control("Button1")->BoundsRect(), Bounds(8, 8, 75, 25));
}

TEST_F(TClipboardTest, CopyingTheFormAloneCopiesNothing) {
  SetClipboardText("kept");
  Surface->CopySelection();
  EXPECT_EQ(GetClipboardText(), "kept");
  EXPECT_FALSE(StatusLines.empty());
}

} // namespace
} // namespace surface_test
