// One screen with the platform's application pieces side by side: a form
// with a menu bar, an open drop-down and a tool bar of speed buttons, and
// the open, save, colour and font dialog forms beside it. The dialogs are
// shown modeless here only so they can share the picture; each one's
// modal behaviour is tested with its dialog. The picture goes into the
// build directory for people to look at; the pixels that show each piece
// is really on the screen are checked.
#include "DialogTestSupport.h"

#include "platform/controls/SpeedButton.h"
#include "platform/controls/dialogs/ColorDialogForm.h"
#include "platform/controls/dialogs/FileDialogForm.h"
#include "platform/controls/dialogs/FontDialog.h"
#include "platform/controls/dialogs/FontDialogForm.h"
#include "platform/controls/dialogs/OpenDialog.h"
#include "platform/controls/dialogs/SaveDialog.h"
#include "platform/controls/menus/Menu.h"
#include "platform/controls/menus/MenuItem.h"
#include "platform/controls/menus/MenuTracker.h"
#include "platform/controls/menus/MenuWindow.h"
#include "platform/controls/menus/ShortCuts.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/window/MenuBar.h"
#include "platform/window/Screen.h"
#include "platform/window/VirtualKeys.h"
#include "platform/window/Window.h"

#include <memory>

namespace zelmar_test {
namespace {

class TGalleryPictureTest : public TDialogTest {
protected:
  void SetUp() override {
    TDialogTest::SetUp();
    SetScreenSize(1320, 700);
  }

  static TMenuItem* AddItem(TComponent* Owner, TMenuItem* Parent, const std::string& Caption, TShortCut Code = 0) {
    auto* Item = new TMenuItem(Owner);
    Item->SetCaption(Caption);
    Item->SetShortCut(Code);
    Parent->Add(Item);
    return Item;
  }

  // A 16 by 16 glyph: a coloured square on a transparent (bottom-left) olive ground.
  static std::unique_ptr<TBitmap> Glyph(TColor Ink) {
    auto Result = std::make_unique<TBitmap>();
    Result->SetSize(16, 16);
    TCanvas* Canvas = Result->GetCanvas();
    Canvas->GetBrush()->SetColor(clOlive);
    Canvas->FillRect(Rect(0, 0, 16, 16));
    Canvas->GetBrush()->SetColor(Ink);
    Canvas->FillRect(Rect(3, 3, 13, 13));
    return Result;
  }

  // Whether the top-level window under ClientPoint of Control is Control's.
  static bool OnTop(TWinControl* Control, TPoint ClientPoint) {
    HWND Hit = WindowFromPoint(Control->ClientToScreen(ClientPoint));
    while (HWND Up = GetParent(Hit)) Hit = Up;
    return Hit == Control->Handle();
  }
};

TEST_F(TGalleryPictureTest, AFormWithMenusAndSpeedButtonsBesideEveryDialog) {
  TOpenDialog Open(nullptr);
  Open.SetFilter("Text files (*.txt)|*.txt|All files (*.*)|*.*");
  TSaveDialog Save(nullptr);
  Save.SetFilter("All files (*.*)|*.*");
  Save.SetFileName("notes.md");
  TFontDialog Font(nullptr);

  TFileDialogForm OpenForm(Open, Folder);
  TFileDialogForm SaveForm(Save, Folder);
  TColorDialogForm ColorForm(clTeal);
  TFontDialogForm FontForm(Font);
  OpenForm.SetBounds(380, 10, OpenForm.GetWidth(), OpenForm.GetHeight());
  SaveForm.SetBounds(380, 350, SaveForm.GetWidth(), SaveForm.GetHeight());
  ColorForm.SetBounds(840, 10, ColorForm.GetWidth(), ColorForm.GetHeight());
  FontForm.SetBounds(840, 350, FontForm.GetWidth(), FontForm.GetHeight());
  for (TForm* F : {static_cast<TForm*>(&OpenForm), static_cast<TForm*>(&SaveForm), static_cast<TForm*>(&ColorForm),
                   static_cast<TForm*>(&FontForm)})
    F->Show();

  TForm Main(nullptr);
  Main.SetCaption("Application");
  Main.SetBounds(10, 10, 360, 240);
  auto* Menu = new TMainMenu(&Main);
  TMenuItem* File = AddItem(&Main, Menu->GetItems(), "&File");
  TMenuItem* Edit = AddItem(&Main, Menu->GetItems(), "&Edit");
  AddItem(&Main, Menu->GetItems(), "&Help");
  AddItem(&Main, File, "&Open...", ShortCut('O', {ssCtrl}));
  AddItem(&Main, File, "&Save", ShortCut('S', {ssCtrl}));
  AddItem(&Main, Edit, "Cu&t", ShortCut('X', {ssCtrl}));
  AddItem(&Main, Edit, "&Copy", ShortCut('C', {ssCtrl}));
  AddItem(&Main, Edit, "-");
  AddItem(&Main, Edit, "Select &all", ShortCut('A', {ssCtrl}));
  Main.SetMenu(Menu);
  const TColor Inks[] = {clRed, clGreen, clBlue, clPurple};
  std::vector<TSpeedButton*> Buttons;
  for (int I = 0; I < 4; ++I) {
    auto* B = new TSpeedButton(&Main);
    B->SetParent(&Main);
    B->SetBounds(200 + 25 * I, 4, 25, 25);
    auto G = Glyph(Inks[I]);
    B->SetGlyph(G.get());
    B->SetFlat(I % 2 == 1);
    Buttons.push_back(B);
  }
  Buttons[2]->SetGroupIndex(1);
  Buttons[2]->SetDown(true);
  Buttons[3]->SetEnabled(false);
  Main.Show();
  Pump();

  // Open the Edit menu with the keyboard: F10, then right to Edit and down.
  SetFocus(Main.Handle());
  Key(VK_F10);
  Key(VK_RIGHT);
  Key(VK_DOWN);
  Pump();
  ASSERT_NE(TrackedWindow(0), nullptr) << "the Edit drop-down is open";
  SaveScreenPNG(OutPath("gallery_menus_speed_buttons_dialogs.png"));

  TMenuWindow* DropDown = TrackedWindow(0);
  EXPECT_TRUE(OnTop(DropDown, {4, 4})) << "the drop-down floats above the form";
  EXPECT_TRUE(OnTop(&OpenForm, {OpenForm.ClientWidth() / 2, 4}));
  EXPECT_TRUE(OnTop(&SaveForm, {SaveForm.ClientWidth() / 2, 4}));
  EXPECT_TRUE(OnTop(&ColorForm, {ColorForm.ClientWidth() / 2, ColorForm.ClientHeight() - 4}));
  EXPECT_TRUE(OnTop(&FontForm, {FontForm.ClientWidth() / 2, FontForm.ClientHeight() - 4}));
  // The speed buttons' glyphs: the ink shows, the olive ground does not.
  for (int I = 0; I < 3; ++I) {
    const TPoint Centre = Main.ClientToScreen({200 + 25 * I + 12, 4 + 12});
    EXPECT_EQ(GetScreenPixel(Centre.X + (I == 2 ? 1 : 0), Centre.Y + (I == 2 ? 1 : 0)), ColorToRGB(Inks[I]))
        << "button " << I;
  }
  for (int X = 200; X < 300; ++X)
    for (int Y = 4; Y < 29; ++Y) {
      const TPoint P = Main.ClientToScreen({X, Y});
      ASSERT_NE(GetScreenPixel(P.X, P.Y), ColorToRGB(clOlive)) << "transparent ground drawn at " << X << "," << Y;
    }
}

} // namespace
} // namespace zelmar_test
