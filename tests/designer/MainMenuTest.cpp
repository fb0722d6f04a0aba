// The main form's menu bar: its commands by shortcut, by Alt and by the
// mouse, and what the state dump says of an open menu.
#include "DesignerTestSupport.h"
#include "JsonReader.h"
#include "Process.h"

#include "apps/designer/probe/StateDump.h"

#include "platform/controls/dialogs/DialogHost.h"
#include "platform/controls/menus/MenuPaint.h"
#include "platform/controls/menus/MenuTracker.h"
#include "platform/controls/menus/MenuWindow.h"
#include "platform/core/SafeFile.h"
#include "platform/core/SysUtils.h"
#include "platform/window/Focus.h"
#include "platform/window/MenuBar.h"
#include "platform/window/MessageBox.h"
#include "platform/window/Screen.h"

namespace designer_test {
namespace {

class MainMenuTest : public DesignerTest {
protected:
  // A failed ASSERT leaves a test with its menu still open, so the tracking ends here, before the
  // base fixture takes down its own things.
  void TearDown() override {
    EndMenuTracking();
    DesignerTest::TearDown();
  }
  // The modifier is held while the key goes down and up, and released after it; Pump then lets the
  // program handle what is still waiting.
  void Chord(UINT Modifier, UINT VirtualKey) {
    InputKey(Modifier, true);
    Key(VirtualKey);
    InputKey(Modifier, false);
    Pump();
  }
  // The screen point in the middle of bar item Index.
  TPoint BarItem(int Index) const {
    // The band and the item rectangles count from the window's corner, not from the client area,
    // so adding the form's Left and Top gives screen coordinates. Index is not checked and must
    // name an existing bar item.
    const TRect Band = GetMenuBarRect(Main->Handle());
    const TRect R = MenuBarLayout(*Main->MainMenu()->GetItems(), Band)[static_cast<std::size_t>(Index)];
    return {Main->GetLeft() + (R.Left + R.Right) / 2, Main->GetTop() + (R.Top + R.Bottom) / 2};
  }
};

// The outline's Count is the number of rows now showing, so it tells whether branches are open: 17
// with all of them open, 4 with all closed.
TEST_F(MainMenuTest, ShortcutsRunTheirCommandsWhileTheFocusStaysInTheEdit) {
  UniList::TUniList* L = Example()->Outline();
  const int Before = L->GetItems()->Count();
  Example()->Calc().Edit()->SetFocus();
  Chord(VK_CONTROL, 'E');
  EXPECT_EQ(L->GetItems()->Count(), 17) << "every node of the table shows";
  EXPECT_GT(L->GetItems()->Count(), Before);
  EXPECT_EQ(Status(), "Every branch of the outline opened.");
  EXPECT_EQ(Example()->Calc().Edit()->GetText(), "2+3*4") << "the edit saw no key";
  Chord(VK_CONTROL, 'K');
  // This has to run before Ctrl+L: while every branch is open the loop reaches all 17 nodes,
  // afterwards it would see just 4.
  for (int I = 0; I < L->GetItems()->Count(); ++I) EXPECT_TRUE(L->GetChecked(I)) << I;
  Chord(VK_CONTROL, 'L');
  EXPECT_EQ(L->GetItems()->Count(), 4);
  Key(VK_F4);
  EXPECT_TRUE(Example()->FruitButton()->DroppedDown());
  EXPECT_EQ(GetFocus(), Example()->FruitButton()->Handle());
}

// Every line of every menu shows its shortcut apart from its caption: a
// run of menu face between the two inks as wide as three blanks at least
// ("About   F1"), whatever the caption's length.
TEST_F(MainMenuTest, EachShortcutStandsApartFromItsCaption) {
  TMenuItem* Root = Main->MainMenu()->GetItems();
  for (int M = 0; M < Root->Count(); ++M) {
    SCOPED_TRACE(Root->Items(M)->GetName());
    // Opens the menus one after another by their index on the bar; TrackedWindow(0) is then the
    // drop-down of that menu.
    TrackMenuBar(Main, Main->MainMenu(), M, true, true);
    Pump();
    TMenuWindow* W = TrackedWindow(0);
    ASSERT_NE(W, nullptr);
    // The window's pixels, read where its client area lies in them.
    const auto Picture = CaptureWindow(W->Handle());
    ASSERT_NE(Picture, nullptr);
    TRect Frame;
    GetWindowRect(W->Handle(), Frame);
    const TPoint C = W->ClientToScreen({0, 0});
    // The picture starts at the window's outer corner, while the line rectangles count from the
    // client area. O is the distance between the two: with the frame at 100, 50 and the client
    // area at 103, 53 it is 3, 3.
    const TPoint O{C.X - Frame.Left, C.Y - Frame.Top};
    auto Pixel = [&](int X, int Y) { return Picture->GetPixel(O.X + X, O.Y + Y); };
    const std::vector<TRect> Lines = DropDownLayout(*W->ItemsShown());
    for (int I = 0; I < W->ItemsShown()->Count(); ++I) {
      const TMenuItem* Item = W->ItemsShown()->Items(I);
      // Separators and items without a shortcut have no second text to stand apart from.
      if (Item->IsLine() || Item->GetShortCut() == 0) continue;
      SCOPED_TRACE(Item->GetCaption());
      const TRect& L = Lines[static_cast<std::size_t>(I)];
      // The widest run of face between inks on the text's part of the line.
      int Gap = 0, Run = 0;
      bool Seen = false;
      // Walks the columns between the check mark's and the arrow's. Run counts face columns since
      // the last ink, and Gap keeps the longest run that has ink on both sides. With ink, 2 face,
      // ink, 14 face, ink, Gap becomes 2 and then 14. Face before the first ink is skipped through
      // Seen, and face after the last ink is never stored, so an empty margin cannot pass for the
      // gap.
      for (int X = L.Left + MenuMetrics::CheckColumn; X < L.Right - MenuMetrics::ArrowColumn; ++X) {
        bool Ink = false;
        // A column has ink when any of its pixels differs from one near the line's top right
        // corner, which is taken as plain menu face.
        for (int Y = L.Top; Y < L.Bottom; ++Y) Ink = Ink || Pixel(X, Y) != Pixel(L.Right - 2, L.Top + 1);
        if (Ink) {
          if (Seen) Gap = std::max(Gap, Run);
          Seen = true;
          Run = 0;
        } else {
          ++Run;
        }
      }
      EXPECT_GE(Gap, 12);
    }
    // Closes this menu before the next one opens; W must not be used after this.
    EndMenuTracking();
    Pump();
  }
}

TEST_F(MainMenuTest, AltOpensTheBarAndADumpShowsTheOpenDropDown) {
  Chord(VK_MENU, 'E');
  ASSERT_TRUE(MenuTracking());
  // Open refers into D, so D has to stay alive as long as Open is read.
  const TJson D = ParseJson(DumpState(0));
  const TJson& Open = D["openMenu"];
  EXPECT_TRUE(Open["tracking"].BoolValue);
  EXPECT_EQ(Open["menu"].Str(), "MainMenu");
  // Bar indexes count from 0, so 1 is the second menu.
  EXPECT_EQ(Open["barIndex"].Int(), 1);
  ASSERT_EQ(Open["dropDowns"].Items.size(), 1u);
  EXPECT_EQ(Open["dropDowns"].Items[0]["item"].Str(), "ExampleMenu");
  EXPECT_GT(Open["dropDowns"].Items[0]["screen"]["height"].Int(), 40);
  // Down to the second line, Enter chooses it.
  Key(VK_DOWN);
  Key(VK_RETURN);
  EXPECT_FALSE(MenuTracking());
  EXPECT_EQ(Status(), "Every branch of the outline closed.");
  EXPECT_EQ(GetFocus(), Example()->Calc().Edit()->Handle()) << "the menu never took the focus";
}

TEST_F(MainMenuTest, AClickOnTheBarOpensAMenuAndTheDumpListsTheItems) {
  // Press and release fall on the same point, and the menu has to stay open after the release.
  InputMouseButton(VK_LBUTTON, true, BarItem(1).X, BarItem(1).Y);
  InputMouseButton(VK_LBUTTON, false, BarItem(1).X, BarItem(1).Y);
  Pump();
  ASSERT_TRUE(MenuTracking());
  EXPECT_EQ(TrackedBarIndex(Main), 1);
  const TJson D = ParseJson(DumpState(0));
  const TJson& Bar = D["forms"].Items[0]["mainMenu"];
  EXPECT_EQ(Bar["name"].Str(), "MainMenu");
  ASSERT_EQ(Bar["items"].Items.size(), 3u);
  const TJson& ExampleMenu = Bar["items"].Items[1];
  EXPECT_EQ(ExampleMenu["caption"].Str(), "&Example");
  const TJson& Place = ExampleMenu["screen"];
  // Both sides round alike: an item from 5 to 10 has its middle at 15 / 2 = 7 in BarItem and at 5
  // + 5 / 2 = 7 here.
  EXPECT_EQ(Place["left"].Int() + Place["width"].Int() / 2, BarItem(1).X) << "the bar item's place on the screen";
  EXPECT_EQ(Place["top"].Int() + Place["height"].Int() / 2, BarItem(1).Y);
  EXPECT_FALSE(ExampleMenu["items"].Items[0].Has("screen")) << "only the bar's items have a place";
  EXPECT_EQ(ExampleMenu["items"].Items[0]["shortCut"].Str(), "Ctrl+E");
  EXPECT_EQ(ExampleMenu["items"].Items[6]["shortCut"].Str(), "F4");
  // Two presses, since as in Windows the first may close just the drop-down and leave the bar
  // active.
  Key(VK_ESCAPE);
  Key(VK_ESCAPE);
  EXPECT_FALSE(ParseJson(DumpState(1))["openMenu"]["tracking"].BoolValue);
}

} // namespace
} // namespace designer_test

namespace designer_test {
namespace {

TEST_F(MainMenuTest, TheToolBarsSpeedButtonsRunTheMenusCommands) {
  auto* Expand = dynamic_cast<TSpeedButton*>(Main->FindComponent("ExpandTool"));
  auto* Collapse = dynamic_cast<TSpeedButton*>(Main->FindComponent("CollapseTool"));
  ASSERT_NE(Expand, nullptr);
  ASSERT_NE(Collapse, nullptr);
  UniList::TUniList* L = Example()->Outline();
  // Presses and releases the left button in the middle of the control, through the same input path
  // as a real mouse.
  auto ClickOn = [&](TControl* C) {
    const TPoint P = C->ClientToScreen({C->GetWidth() / 2, C->GetHeight() / 2});
    InputMouseButton(VK_LBUTTON, true, P.X, P.Y);
    InputMouseButton(VK_LBUTTON, false, P.X, P.Y);
    Pump();
  };
  // The focus is put in the edit first, so that a button taking it would show in the check below.
  Example()->Calc().Edit()->SetFocus();
  ClickOn(Expand);
  EXPECT_EQ(L->GetItems()->Count(), 17);
  EXPECT_EQ(GetFocus(), Example()->Calc().Edit()->Handle()) << "a speed button takes no focus";
  ClickOn(Collapse);
  EXPECT_EQ(L->GetItems()->Count(), 4);
  EXPECT_EQ(Status(), "Every branch of the outline closed.");
}

// The form is hidden but still exists after the command, so its state can be read here.
TEST_F(MainMenuTest, CtrlQEndsTheProgram) {
  Chord(VK_CONTROL, 'Q');
  EXPECT_TRUE(Application->Terminated());
  EXPECT_FALSE(Main->GetVisible());
}

} // namespace
} // namespace designer_test

namespace designer_test {
namespace {

// The File and Example menus' dialogs, answered by a script as a user
// would answer them.
class MainMenuDialogTest : public MainMenuTest {
protected:
  // The tests count the entries of DialogLog from an empty log, so scripted answers and logged
  // calls must not outlive a test.
  void TearDown() override {
    ResetDialogHost();
    MainMenuTest::TearDown();
  }
  std::string Memo() const { return Example()->Notes()->GetText(); }
};

TEST_F(MainMenuDialogTest, OpenAndSaveTheMemoThroughTheFileDialogs) {
  TTempDir Dir;
  const std::string Saved = Dir / "memo";
  // The answer is queued before the shortcut, because the dialog opens and is answered while Chord
  // runs.
  ScriptDialogAnswer(TDialogAnswer::File(Saved));
  Chord(VK_CONTROL, 'S');
  // The memo holds CR LF breaks and the file LF alone, so the memo's text is adjusted before
  // comparing. The next check looks for a CR in the file itself and does not depend on that
  // conversion.
  EXPECT_EQ(ReadFileText(Saved + ".txt"), AdjustLineBreaks(Memo())) << "the default extension is added";
  EXPECT_EQ(ReadFileText(Saved + ".txt").find('\r'), std::string::npos) << "the file has Linux line breaks";
  EXPECT_EQ(Status(), "Saved the memo to " + Saved + ".txt.");
  ASSERT_EQ(DialogLog().size(), 1u);
  EXPECT_EQ(DialogLog()[0].Kind, dkSave);

  ReplaceFile(Saved + ".txt", "first line\nsecond line\n");
  ScriptDialogAnswer(TDialogAnswer::File(Saved + ".txt"));
  Chord(VK_CONTROL, 'O');
  // The way back: each LF of the file becomes CR LF in the memo.
  EXPECT_EQ(Memo(), "first line\r\nsecond line\r\n");
  EXPECT_EQ(Status(), "Opened " + Saved + ".txt into the memo.");

  // Cancelled, nothing changes.
  ScriptDialogAnswer(TDialogAnswer::Cancel());
  Chord(VK_CONTROL, 'O');
  EXPECT_EQ(Memo(), "first line\r\nsecond line\r\n");
}

TEST_F(MainMenuDialogTest, TheSaveDialogOpensInTheFolderOfTheFileLastOpenedWithItsName) {
  TTempDir Dir;
  const std::string Opened = Dir / "notes.txt";
  ReplaceFile(Opened, "some notes\n");
  ScriptDialogAnswer(TDialogAnswer::File(Opened));
  Chord(VK_CONTROL, 'O');
  ASSERT_EQ(Memo(), "some notes\r\n");
  ScriptDialogAnswer(TDialogAnswer::Cancel());
  Chord(VK_CONTROL, 'S');
  // A cancelled dialog is logged too: entry 0 is the open dialog, entry 1 the save dialog.
  ASSERT_EQ(DialogLog().size(), 2u);
  const TDialogCall& Save = DialogLog()[1];
  EXPECT_EQ(Save.Kind, dkSave);
  EXPECT_EQ(Save.Folder, Dir.Path());
  EXPECT_EQ(Save.FileName, "notes.txt");
  // Accepted as it is, the text goes back into the file it came from.
  ScriptDialogAnswer(TDialogAnswer::File("notes.txt"));
  // The scripted answer is a bare name, so the full path in the status line shows that it was
  // completed with the folder the dialog opened in.
  Main->MenuItem("SaveItem")->Click();
  EXPECT_EQ(Status(), "Saved the memo to " + Opened + ".");
}

TEST_F(MainMenuDialogTest, AFileThatIsNotThereIsRefusedByTheDialog) {
  TTempDir Dir;
  ScriptDialogAnswer(TDialogAnswer::File(Dir / "no-such-file.txt"));
  int Boxes = 0;
  // The handler answers the message box in place of a user and counts it. It holds a reference to
  // the local Boxes, so it is removed before the test returns.
  SetMessageBoxHandler([&](const TMessageBoxCall&) {
    ++Boxes;
    return IDOK;
  });
  const std::string Before = Memo();
  Chord(VK_CONTROL, 'O');
  SetMessageBoxHandler(nullptr);
  EXPECT_EQ(Boxes, 1) << "the dialog says why it refuses";
  EXPECT_EQ(Memo(), Before);
}

TEST_F(MainMenuDialogTest, ColourAndFontDialogsChangeTheExampleFormAndTheMemo) {
  ScriptDialogAnswer(TDialogAnswer::WithColor(clTeal));
  // Click runs the item's command directly, without opening the menu.
  Main->MenuItem("ColourItem")->Click();
  EXPECT_EQ(Example()->GetColor(), clTeal);
  EXPECT_EQ(Example()->Status()->GetColor(), clTeal) << "the labels follow their parent's colour";
  ScriptDialogAnswer(TDialogAnswer::WithFont("Courier New", 10));
  Main->MenuItem("FontItem")->Click();
  EXPECT_EQ(Example()->Notes()->GetFont()->GetName(), "Courier New");
  EXPECT_EQ(Example()->Notes()->GetFont()->GetSize(), 10);
  EXPECT_EQ(Status(), "The memo has a new font: Courier New.");
}

} // namespace
} // namespace designer_test
