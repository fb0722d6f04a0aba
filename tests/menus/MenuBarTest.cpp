// The bar in the form's frame and its drop-downs, by mouse and by keys.
#include "MenuTestSupport.h"

#include "platform/controls/menus/MenuPaint.h"

#include "platform/window/Clock.h"
#include "platform/window/Focus.h"
#include "platform/window/MenuBar.h"
#include "platform/window/Styles.h"
#include "platform/window/SystemMetrics.h"
#include "platform/window/WindowData.h"

namespace zelmar_test {
namespace {

// Bar items: 0 Clear, 1 File, 2 Edit, 3 Align, 4 Ok.
// File: 0 Load, 1 Save As, 2 Recent >, 3 -, 4 Cancel.
// Edit: 0 Undo, 1 -, 2 Cut, 3 Copy, 4 Paste, 5 Delete, 6 -, 7 Select All.

TEST_F(TMenuTest, TheBarTakesABandOfTheFrameAboveTheClientArea) {
  const int Band = GetSystemMetrics(SM_CYMENU);
  const TRect Bar = GetMenuBarRect(Form->Handle());
  EXPECT_EQ(Bar.Height(), Band);
  // GetMenuBarRect answers in coordinates of the form's window, not of the screen, so the form's
  // top is added before comparing with the client origin.
  EXPECT_EQ(Form->ClientOrigin().Y, Form->GetTop() + Bar.Bottom) << "the client area starts below the bar";
  EXPECT_EQ(SendMessage(Form->Handle(), WM_NCHITTEST, 0, PointToLParam(BarItemCentre(1))), HTMENU);
  const int WithBar = Form->ClientHeight();
  // Nothing is pumped before the client height is read again, so the new layout has to be in force
  // by then. The band goes over to the client area while the outer height stays at 300.
  Form->SetMenu(nullptr);
  EXPECT_FALSE(HasMenuBar(Form->Handle()));
  EXPECT_EQ(Form->ClientHeight(), WithBar + Band) << "the form keeps its size, the client grows";
  EXPECT_EQ(Form->GetHeight(), 300);
  Form->SetMenu(Menu);
  EXPECT_EQ(Form->ClientHeight(), WithBar);
  // A bar without visible items takes no room.
  for (int I = 0; I < Menu->GetItems()->Count(); ++I) Menu->GetItems()->Items(I)->SetVisible(false);
  EXPECT_FALSE(HasMenuBar(Form->Handle()));
  EXPECT_EQ(Form->ClientHeight(), WithBar + Band);
}

TEST_F(TMenuTest, AMenuServesOneFormAtATime) {
  TForm Other(nullptr);
  auto* Own = new TMainMenu(&Other);
  Other.SetMenu(Own);
  // The refusal has to come before anything changes: had Other let go of Own first and thrown
  // afterwards, it would be left with no menu at all.
  EXPECT_THROW(Other.SetMenu(Menu), EInvalidOperation);
  EXPECT_EQ(Other.GetMenu(), Own) << "a refused menu leaves the form's own in place";
  EXPECT_EQ(Own->GetForm(), &Other);
  Other.SetMenu(nullptr);
  EXPECT_EQ(Menu->GetForm(), Form);
  Form->SetMenu(nullptr);
  Other.SetMenu(Menu);
  EXPECT_EQ(Menu->GetForm(), &Other);
  delete Menu;
  EXPECT_EQ(Other.GetMenu(), nullptr) << "a freed menu leaves its form";
}

TEST_F(TMenuTest, ANarrowFormWrapsTheBarOntoMoreRows) {
  const int Row = GetSystemMetrics(SM_CYMENU);
  const int OneRow = Form->ClientHeight();
  Form->SetWidth(110);
  const TRect Band = GetMenuBarRect(Form->Handle());
  // The rest is about a wrapped bar, so the test stops here if 110 pixels happen to hold all items
  // in one row.
  ASSERT_GE(Band.Height(), 2 * Row);
  EXPECT_EQ(Band.Height() % Row, 0);
  // The first row is already taken off in OneRow, so the client loses just the added ones: a band
  // of three rows costs it two more.
  EXPECT_EQ(Form->ClientHeight(), OneRow - (Band.Height() - Row));
  // Every item has its place in the band, and the last one opens.
  const std::vector<TRect> Layout = MenuBarLayout(*Menu->GetItems(), Band);
  for (const TRect& R : Layout) {
    EXPECT_FALSE(IsRectEmpty(R));
    EXPECT_TRUE(R.Left >= Band.Left && R.Right <= Band.Right && R.Top >= Band.Top && R.Bottom <= Band.Bottom);
  }
  Click(BarItemCentre(3));
  ASSERT_EQ(TrackedLevels(), 1);
  EXPECT_EQ(TrackedWindow(0)->ItemsShown(), Item("Align1"));
  // Layout[3].Bottom and not Band.Bottom: placed below the whole band, a drop-down could lie away
  // from an item in an upper row.
  EXPECT_EQ(TrackedWindow(0)->GetTop(), Form->GetTop() + Layout[3].Bottom) << "below its own row";
  EndMenuTracking();
  Form->SetWidth(400);
  EXPECT_EQ(GetMenuBarRect(Form->Handle()).Height(), Row);
  EXPECT_EQ(Form->ClientHeight(), OneRow);
}

// A drop-down that took the activation would take it from the form, and a bar closes when its form
// loses activation, as a later test shows. So opening one has to leave both activation and focus
// alone.
TEST_F(TMenuTest, AClickOnTheBarDropsDownAWindowThatTakesNeitherActivationNorFocus) {
  Click(BarItemCentre(1));
  ASSERT_EQ(TrackedLevels(), 1);
  TMenuWindow* Drop = TrackedWindow(0);
  EXPECT_EQ(Drop->ItemsShown(), Item("File1"));
  EXPECT_TRUE(IsWindowVisible(Drop->Handle()));
  EXPECT_EQ(GetParent(Drop->Handle()), nullptr) << "a top-level window of its own";
  EXPECT_EQ(GetActiveWindow(), Form->Handle());
  EXPECT_EQ(GetFocus(), Body->Handle());
  EXPECT_EQ(TrackedBarIndex(Form), 1);
  EXPECT_EQ(Log, TLog{"Body:cancelmode"}) << "the focused control ends what it had going";
  // Just below the bar item.
  const TRect Bar = GetMenuBarRect(Form->Handle());
  EXPECT_EQ(Drop->GetTop(), Form->GetTop() + Bar.Bottom);
  // A second click on the same item closes it.
  Click(BarItemCentre(1));
  EXPECT_FALSE(MenuTracking());
  EXPECT_TRUE(Clicks.empty());
}

TEST_F(TMenuTest, MovingOverLinesHighlightsThemAndShowsTheirHint) {
  Click(BarItemCentre(2));
  EXPECT_EQ(Application->GetHint(), "Edit the text") << "the long part of the bar item's hint";
  Move(LineCentre(0, 3));
  EXPECT_EQ(Highlight(0), 3);
  EXPECT_EQ(Application->GetHint(), "Copy selected text into clipboard");
  Move(LineCentre(0, 1)); // the separator
  // -1 stands for an open window with no line lit. Highlight gives -2 for a level that is not
  // open, so this also shows that the drop-down is still there.
  EXPECT_EQ(Highlight(0), -1);
  // Moving along the bar switches to the other drop-down.
  Move(BarItemCentre(3));
  ASSERT_EQ(TrackedLevels(), 1);
  EXPECT_EQ(TrackedWindow(0)->ItemsShown(), Item("Align1"));
  Click(LineCentre(0, 2));
  EXPECT_EQ(Clicks, (std::vector<std::string>{"JustifyCenter1"}));
  EXPECT_FALSE(MenuTracking());
  EXPECT_EQ(Application->GetHint(), "") << "the hint goes with the menu";
}

// The handler ends the menu while the mouse move that changed the hint is still being handled, so
// the code that set the hint must not go on using the window or item it had before the call.
TEST_F(TMenuTest, AnOnHintHandlerThatClosesTheMenuIsSafe) {
  std::vector<std::string> Hints;
  Application->SetOnHint([&](TObject*) {
    Hints.push_back(Application->GetHint());
    if (Application->GetHint() == "Copy selected text into clipboard") EndMenuTracking();
  });
  Click(BarItemCentre(2));
  Move(LineCentre(0, 3));
  Application->SetOnHint(nullptr);
  EXPECT_FALSE(MenuTracking());
  EXPECT_EQ(Hints, (std::vector<std::string>{"Edit the text", "Copy selected text into clipboard", ""}));
}

TEST_F(TMenuTest, AReleaseOnALineClicksItWithTheItemAsSender) {
  TObject* Sender = nullptr;
  Item("Undo2")->SetOnClick([&](TObject* S) { Sender = S; });
  InputMouseButton(VK_LBUTTON, true, BarItemCentre(2).X, BarItemCentre(2).Y);
  Pump();
  // The button is still down here: the press alone has to open the drop-down, or there would be no
  // line to release on.
  ASSERT_EQ(TrackedLevels(), 1);
  // Dragged down with the button held, released on Undo.
  const TPoint Undo = LineCentre(0, 0);
  InputMouseMove(Undo.X, Undo.Y);
  InputMouseButton(VK_LBUTTON, false, Undo.X, Undo.Y);
  Pump();
  EXPECT_EQ(Sender, Item("Undo2"));
  EXPECT_FALSE(MenuTracking());
  EXPECT_EQ(TrackedWindow(0), nullptr);
}

TEST_F(TMenuTest, ABarItemWithoutADropDownIsACommand) {
  Click(BarItemCentre(0));
  EXPECT_EQ(Clicks, (std::vector<std::string>{"ClearAll1"}));
  EXPECT_FALSE(MenuTracking());
  Key(VK_F10);
  Key(VK_RETURN);
  KeyWith(VK_MENU, 'O');
  EXPECT_EQ(Clicks, (std::vector<std::string>{"ClearAll1", "ClearAll1", "Ok"}));
  // Pressed on it and released elsewhere: no click.
  AdvanceClock(1000);
  const TPoint P = BarItemCentre(0);
  InputMouseButton(VK_LBUTTON, true, P.X, P.Y);
  // The release comes 60 pixels lower, off the item. A press on a bar command is not yet a click;
  // the release has to land on it too.
  InputMouseButton(VK_LBUTTON, false, P.X, P.Y + 60);
  Pump();
  EXPECT_EQ(Clicks.size(), 3u);
  Item("ClearAll1")->SetEnabled(false);
  // Ends whatever the abandoned press may have left tracking; the clock then moves on so that the
  // next press at the same point is not taken for a double click.
  EndMenuTracking();
  AdvanceClock(1000);
  Click(BarItemCentre(0));
  EXPECT_EQ(Clicks.size(), 3u) << "a disabled command is not clicked";
}

TEST_F(TMenuTest, DisabledLinesAndSeparatorsAreNotChosen) {
  Item("Cut1")->SetEnabled(false);
  Click(BarItemCentre(2));
  Click(LineCentre(0, 2));
  Click(LineCentre(0, 1));
  EXPECT_TRUE(Clicks.empty());
  EXPECT_TRUE(MenuTracking()) << "the menu stays open";
}

TEST_F(TMenuTest, APressElsewhereClosesTheMenuAndIsEaten) {
  Click(BarItemCentre(1));
  ASSERT_TRUE(MenuTracking());
  // Opening the menu logged a cancelmode for Body; that entry goes, so that the log speaks for the
  // next press alone.
  Log.clear();
  Click(At(Body, 10, 10));
  EXPECT_FALSE(MenuTracking());
  EXPECT_EQ(Log, TLog{}) << "the control under the press saw nothing of it";
  AdvanceClock(1000); // not a double click
  Click(At(Body, 10, 10));
  EXPECT_EQ(Log, (TLog{"Body:enter", "Body:down", "Body:up"}));
}

TEST_F(TMenuTest, HoveringOverASubMenuLineOpensItToTheRight) {
  Click(BarItemCentre(1));
  Move(LineCentre(0, 2));
  ASSERT_EQ(TrackedLevels(), 2);
  EXPECT_EQ(TrackedWindow(1)->ItemsShown(), Item("Recent1"));
  EXPECT_GE(TrackedWindow(1)->GetLeft(), TrackedWindow(0)->GetLeft() + TrackedWindow(0)->GetWidth() - 4);
  // Choosing Two1 has to close both levels. If File stayed open, the next click on its bar item
  // would shut it instead of opening it afresh.
  Click(LineCentre(1, 1));
  EXPECT_EQ(Clicks, (std::vector<std::string>{"Two1"}));
  // Moving back to another line of the first drop-down closes the sub-menu.
  Click(BarItemCentre(1));
  Move(LineCentre(0, 2));
  Move(LineCentre(0, 0));
  EXPECT_EQ(TrackedLevels(), 1);
}

// One row of the table below: the keys sent after F10 and the state they should leave. Bar and
// Levels are checked for every row, Highlight just where a drop-down is open, so the 0 in the
// other rows carries no meaning.
struct TKeyWalk {
  std::vector<UINT> Keys;
  int Bar;       // highlighted bar item afterwards
  int Levels;    // open drop-downs afterwards
  int Highlight; // highlight in the last drop-down (when one is open)
};

// F10 first, then the keys.
TEST_F(TMenuTest, KeysWalkTheBarAndTheDropDowns) {
  // Take Right, Down, Down, Down, Right: F10 lights Clear (0), Right goes to File (1), the first
  // Down opens it on Load (0), two more reach Recent (2), and the last Right opens the sub-menu on
  // its first line. That gives bar 1, two levels and highlight 0. Left straight after F10 wraps
  // from Clear round to Ok, item 4.
  const TKeyWalk Walks[] = {
      {{}, 0, 0, 0},
      {{VK_RIGHT}, 1, 0, 0},
      {{VK_LEFT}, 4, 0, 0},
      {{VK_RIGHT, VK_DOWN}, 1, 1, 0},
      {{VK_RIGHT, VK_RETURN, VK_UP}, 1, 1, 4},           // wraps to Cancel
      {{VK_RIGHT, VK_RIGHT, VK_DOWN, VK_DOWN}, 2, 1, 2}, // over the separator to Cut
      {{VK_RIGHT, VK_DOWN, VK_RIGHT}, 2, 1, 0},          // no sub-menu: next bar item
      {{VK_RIGHT, VK_DOWN, VK_DOWN, VK_DOWN, VK_RIGHT}, 1, 2, 0},
      {{VK_RIGHT, VK_DOWN, VK_DOWN, VK_DOWN, VK_RIGHT, VK_LEFT}, 1, 1, 2},
      {{VK_RIGHT, VK_DOWN, VK_LEFT}, 0, 0, 0}, // Clear has no drop-down
      {{VK_RIGHT, VK_DOWN, VK_ESCAPE}, 1, 0, 0},
      {{VK_RIGHT, VK_RIGHT, VK_DOWN, VK_END}, 2, 1, 7},
      {{VK_RIGHT, VK_RIGHT, VK_DOWN, VK_END, VK_HOME}, 2, 1, 0},
      {{'A'}, 3, 1, 0}, // the only item of that letter opens
  };
  for (const TKeyWalk& W : Walks) {
    SCOPED_TRACE(::testing::PrintToString(W.Keys));
    // A row can leave a drop-down open, so tracking is ended first and F10 starts every row from
    // the same state.
    EndMenuTracking();
    Key(VK_F10);
    ASSERT_TRUE(MenuTracking());
    for (UINT K : W.Keys) Key(K);
    EXPECT_EQ(TrackedBarIndex(Form), W.Bar);
    EXPECT_EQ(TrackedLevels(), W.Levels);
    if (W.Levels > 0) {
      EXPECT_EQ(Highlight(W.Levels - 1), W.Highlight);
    }
  }
  EXPECT_TRUE(Clicks.empty());
  EXPECT_EQ(GetFocus(), Body->Handle());
}

TEST_F(TMenuTest, EnterAndAcceleratorsChooseItems) {
  Key(VK_F10);
  Key(VK_RIGHT);
  Key(VK_RIGHT);
  Key(VK_DOWN); // Edit, Undo highlighted
  // Down from Undo (0) passes the separator (1) and lights Cut (2), which Enter then chooses.
  Key(VK_DOWN);
  Key(VK_RETURN);
  EXPECT_EQ(Clicks, (std::vector<std::string>{"Cut1"}));
  EXPECT_FALSE(MenuTracking());
  // Alt+E opens Edit; P chooses Paste.
  KeyWith(VK_MENU, 'E');
  ASSERT_EQ(TrackedLevels(), 1);
  EXPECT_EQ(TrackedWindow(0)->ItemsShown(), Item("Edit2"));
  EXPECT_EQ(Highlight(0), 0);
  Key('P');
  EXPECT_EQ(Clicks, (std::vector<std::string>{"Cut1", "Paste1"}));
  // On File, C is Cancel's letter alone.
  KeyWith(VK_MENU, 'F');
  Key('C');
  EXPECT_EQ(Clicks.back(), "Cancel2");
}

TEST_F(TMenuTest, AltPressedAndReleasedAloneHighlightsTheBar) {
  // Alt acts on its release, and just when no other key came between; otherwise letting go of Alt
  // after Alt+Q would light the bar.
  Key(VK_MENU);
  EXPECT_TRUE(MenuTracking());
  EXPECT_EQ(TrackedBarIndex(Form), 0);
  EXPECT_EQ(TrackedLevels(), 0);
  Key(VK_MENU);
  EXPECT_FALSE(MenuTracking()) << "Alt again leaves the bar";
  // Alt with another key between is not a menu key.
  KeyWith(VK_MENU, 'Q');
  EXPECT_FALSE(MenuTracking());
  Key(VK_F10);
  Key(VK_ESCAPE);
  EXPECT_FALSE(MenuTracking());
}

// A form framed in a control of another form (a designer's designed form)
// is part of that form: the outer form's menu answers its keys.
TEST_F(TMenuTest, AFramedFormsKeysAreTheOuterFormsShortCuts) {
  auto* Inner = new TForm(Form);
  Inner->SetName("Inner");
  Inner->SetBounds(10, 120, 200, 100);
  Inner->SetParent(Form);
  Inner->SetVisible(true);
  TProbe* InBody = AddProbe(Inner, "InBody", Rect(0, 0, 100, 50));
  InBody->SetTabStop(true);
  Pump();
  InBody->SetFocus();
  Pump();
  // With the focus still on Body the short cuts would be Form's own, and the test would prove
  // nothing about Inner.
  ASSERT_EQ(GetFocus(), InBody->Handle());
  ASSERT_TRUE(GetWindowLong(Inner->Handle(), GWL_STYLE) & WS_CHILD);
  KeyWith(VK_CONTROL, 'Z');
  KeyWith(VK_CONTROL, 'C');
  // Both items belong to the menu on Form. Inner was given none, so its keys had to be carried
  // outwards.
  EXPECT_EQ(Clicks, (std::vector<std::string>{"Undo2", "Copy2"}));
}

TEST_F(TMenuTest, ShortCutsAreAnsweredBeforeTheFocusedControlSeesTheKey) {
  // Both handlers write down the key and leave K as it is, so a key missing from the lists was
  // taken before it got here, not swallowed by them.
  std::vector<WORD> Seen, Previewed;
  Body->SetOnKeyDown([&](TObject*, WORD& K, TShiftState) { Seen.push_back(K); });
  Form->SetKeyPreview(true);
  Form->SetOnKeyDown([&](TObject*, WORD& K, TShiftState) { Previewed.push_back(K); });
  KeyWith(VK_CONTROL, 'Z');
  EXPECT_EQ(Clicks, (std::vector<std::string>{"Undo2"}));
  EXPECT_EQ(Seen, (std::vector<WORD>{VK_CONTROL})) << "Z went to the menu only";
  EXPECT_EQ(Previewed, Seen) << "before the form's key preview too";
  KeyWith(VK_CONTROL, VK_DELETE);
  EXPECT_EQ(Clicks.back(), "Delete1");
  // A disabled item, or one under a disabled parent, lets the key through.
  Seen.clear();
  Item("Copy2")->SetEnabled(false);
  KeyWith(VK_CONTROL, 'C');
  // Cut1 itself is still enabled; its disabled parent is what now keeps Ctrl+X from being
  // answered.
  Item("Edit2")->SetEnabled(false);
  KeyWith(VK_CONTROL, 'X');
  EXPECT_EQ(Clicks.size(), 2u);
  EXPECT_EQ(Seen, (std::vector<WORD>{VK_CONTROL, 'C', VK_CONTROL, 'X'}));
}

TEST_F(TMenuTest, AnOpenDropDownFollowsChangesOfItsItems) {
  Click(BarItemCentre(2));
  TMenuWindow* W = TrackedWindow(0);
  const int Width = W->GetWidth(), Height = W->GetHeight();
  const int Left = W->GetLeft();
  Item("Cut1")->SetCaption("Cu&t the selected text into the clipboard");
  // Nothing is pumped after the change, so the open window must already have its new size when it
  // is asked.
  EXPECT_GT(W->GetWidth(), Width + 50);
  Item("SelectAll1")->SetVisible(false);
  EXPECT_EQ(W->GetHeight(), Height - MenuMetrics::LineHeight);
  EXPECT_EQ(W->GetLeft(), Left);
}

// Two states are closed in turn: an open drop-down when another form is activated, then a bar lit
// by F10 with no drop-down when its form hides.
TEST_F(TMenuTest, TheBarClosesWhenItsFormLosesActivationOrHides) {
  TForm Other(nullptr);
  Other.SetBounds(600, 400, 100, 100);
  Click(BarItemCentre(1));
  ASSERT_TRUE(MenuTracking());
  Other.Show();
  EXPECT_FALSE(MenuTracking());
  Form->Show();
  Pump();
  Key(VK_F10);
  ASSERT_TRUE(MenuTracking());
  Form->Hide();
  EXPECT_FALSE(MenuTracking());
}

// The string-list editor's way out: its menu closes the modal window, and
// its Cancel command then sets the result.
TEST_F(TMenuTest, AModalFormIsDrivenAndClosedThroughItsMenu) {
  Form->Hide();
  Item("Ok")->SetOnClick([this](TObject*) { Form->Close(); });
  Item("Cancel2")->SetOnClick([this](TObject*) {
    // Close by itself ends the modal run with mrCancel, as the first run below shows. mrAbort is
    // set after it and so replaces that result; in the other order Close would have the last word.
    Form->Close();
    Form->SetModalResult(mrAbort);
  });
  // The keys are queued here and not pumped, so it is the loop inside ShowModal that has to read
  // them and run the menu.
  SetModalAnswerer([](TCustomForm&) {
    InputKey(VK_MENU, true);
    InputKey('O', true);
    InputKey('O', false);
    InputKey(VK_MENU, false);
  });
  EXPECT_EQ(Form->ShowModal(), mrCancel) << "Alt+O chose Ok, which closes the window";
  SetModalAnswerer([](TCustomForm&) {
    // F10 lights Clear, Right moves to File, Down opens it on Load (0), Up wraps to Cancel (4) and
    // Enter clicks it.
    for (UINT K : {UINT(VK_F10), UINT(VK_RIGHT), UINT(VK_DOWN), UINT(VK_UP), UINT(VK_RETURN)}) {
      InputKey(K, true);
      InputKey(K, false);
    }
  });
  EXPECT_EQ(Form->ShowModal(), mrAbort) << "File, up from Load wraps to Cancel";
  EXPECT_FALSE(MenuTracking());
}

TEST_F(TMenuTest, AnExceptionFromOnClickReachesTheApplication) {
  Item("Load1")->SetOnClick([](TObject*) { throw EFOpenError("Cannot open file \"missing.txt\""); });
  std::vector<std::string> Reported;
  Application->SetOnException([&](TObject*, const Exception& E) { Reported.push_back(E.Message()); });
  Click(BarItemCentre(1));
  Click(LineCentre(0, 0));
  KeyWith(VK_CONTROL, 'Z'); // the loop goes on
  Application->SetOnException(nullptr);
  EXPECT_EQ(Reported, (std::vector<std::string>{"Cannot open file \"missing.txt\""}));
  EXPECT_EQ(Clicks, (std::vector<std::string>{"Undo2"}));
  EXPECT_FALSE(MenuTracking());
}

TEST_F(TMenuTest, AHandlerThatFreesTheFormIsSafe) {
  Item("Cancel2")->SetOnClick([this](TObject*) {
    // The form goes while the click of one of its own items is still being carried out, so
    // whatever runs after the handler must not touch the form, its menu or the item again.
    delete Form;
    Form = nullptr;
  });
  Click(BarItemCentre(1));
  Click(LineCentre(0, 4));
  EXPECT_EQ(Form, nullptr);
  EXPECT_FALSE(MenuTracking());
}

TEST_F(TMenuTest, FreeingAnOpenItemClosesTheMenu) {
  Click(BarItemCentre(1));
  Move(LineCentre(0, 2));
  ASSERT_EQ(TrackedLevels(), 2);
  // Recent1 is a line of the first drop-down and also the item whose lines the second one shows,
  // so neither window may keep hold of it.
  delete Item("Recent1");
  EXPECT_FALSE(MenuTracking());
  EXPECT_EQ(Item("One1"), nullptr) << "its sub-items went with it";
  EXPECT_EQ(Item("File1")->Count(), 4);
  Move(BarItemCentre(1));
  Click(BarItemCentre(1));
  EXPECT_EQ(TrackedLevels(), 1);
}

} // namespace
} // namespace zelmar_test
