// The string-list editor's window over the form whose list it edits, as
// a person sees it: its menu bar with the line count, the typed lines in
// the memo, and then its Edit menu open with the shortcuts. The pictures
// go into the build directory for people to look at; the pixels that
// show each piece is on the screen are checked.
#include "EditorsTestSupport.h"

#include "platform/window/Input.h"
#include "platform/window/Screen.h"
#include "platform/window/VirtualKeys.h"
#include "platform/window/WinApi.h"

namespace zelmar_test {
namespace {

using Sed::TStrEditDlg;

class StrEditDlgPictureTest : public TEditorsTest {
protected:
  void SetUp() override {
    TEditorsTest::SetUp();
    SetScreenSize(760, 480);
    ListBox1->GetItems()->SetText("Apples\nPears\nPlums\n");
    Memo1->GetLines()->SetText("The form whose list box is edited.");
    Pump();
  }
  // Whether any pixel of the row from X0 to X1 at Y has Colour.
  static bool RowHas(int Y, int X0, int X1, TColor Colour) {
    for (int X = X0; X < X1; ++X)
      if (GetScreenPixel(X, Y) == Colour) return true;
    return false;
  }
};

TEST_F(StrEditDlgPictureTest, TheEditorOverItsForm) {
  TPropertyEditorPtr E = Editor({ListBox1}, "Items");
  ASSERT_NE(E, nullptr);
  TRect Client, Window;
  std::string Caption;
  bool InkInMemo = false, MenuBarDrawn = false, FormBehind = false, DropDownDrawn = false;
  OnModal([&](TCustomForm& Form) {
    auto& Dlg = dynamic_cast<TStrEditDlg&>(Form);
    CtrlKey(VK_END);
    Type("Cherries\nQuinces");
    Pump();
    Window = Dlg.BoundsRect();
    const TPoint Origin = Dlg.Memo->ClientToScreen({0, 0});
    Client = Bounds(Origin.X, Origin.Y, Dlg.Memo->GetWidth(), Dlg.Memo->GetHeight());
    Caption = Dlg.Ok->GetCaption();
    SaveScreenPNG(OutPath("editors_string_list_editor.png"));
    // Black text on the memo's white, in the rows of its first lines.
    InkInMemo = RowHas(Client.Top + 8, Client.Left, Client.Left + 60, clBlack) &&
                GetScreenPixel(Client.Right - 20, Client.Bottom - 20) == clWhite;
    // The bar between the caption and the memo holds text of its items.
    MenuBarDrawn = RowHas(Client.Top - 10, Window.Left + 4, Window.Left + 200, clBlack);
    // The form shows beside the window: its face colour left of it.
    FormBehind = GetScreenPixel(Window.Left - 20, Window.Top + 130) == ColorToRGB(clBtnFace);
    // The Edit menu, opened from the keyboard.
    InputKey(VK_MENU, true);
    Key('E');
    InputKey(VK_MENU, false);
    Pump();
    SaveScreenPNG(OutPath("editors_string_list_editor_edit_menu.png"));
    // Its first item highlighted over the memo, the next ones in black.
    DropDownDrawn = GetScreenPixel(Client.Left + 100, Client.Top + 9) == ColorToRGB(clHighlight) &&
                    RowHas(Client.Top + 35, Client.Left + 80, Client.Left + 140, clBlack);
    Key(VK_ESCAPE);
    Key(VK_ESCAPE);
    Dlg.Ok->Click();
  });
  E->Edit();
  EXPECT_EQ(Window, Bounds(339, 198, 353, 244));
  EXPECT_EQ(Caption, "&Ok Lines: 5");
  EXPECT_TRUE(InkInMemo);
  EXPECT_TRUE(MenuBarDrawn);
  EXPECT_TRUE(FormBehind);
  EXPECT_TRUE(DropDownDrawn);
  EXPECT_EQ(ListBox1->GetItems()->Text(), "Apples\nPears\nPlums\nCherries\nQuinces\n");
}

} // namespace
} // namespace zelmar_test
