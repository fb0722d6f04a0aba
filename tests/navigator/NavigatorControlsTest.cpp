// The navigator's visible side: construction and glyphs, the layout of
// each page, actions with their events, keys, auto-repeat, page polling
// with Ctrl, hints, setters, the published list, registration, handlers
// that free the navigator, and a picture of every page.
#include "NavigatorTestSupport.h"

#include "../controls/PublishedTable.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Reader.h"
#include "platform/core/Writer.h"
#include "platform/design/Palette.h"
#include "platform/design/PropEdits.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/BitmapResources.h"
#include "platform/window/Capture.h"
#include "platform/window/Clock.h"
#include "platform/window/Input.h"
#include "platform/window/Screen.h"
#include "platform/window/Styles.h"
#include "platform/window/VirtualKeys.h"
#include "platform/window/Window.h"

namespace zelmar_test {
namespace {

using namespace ZikJump;

// Horizontal place of a child within the navigator. Top and height are left out because each
// listed button stands at top 0 with height 20; the layout test checks those two apart. The
// defaulted comparison lets a whole box be compared in one EXPECT_EQ.
struct TBox {
  int Left, Width;
  bool operator==(const TBox&) const = default;
};

TBox BoxOf(TControl* C) { return {C->GetLeft(), C->GetWidth()}; }

// Drives the navigator through the input queue, by screen position and focus, so hit testing and
// focus take part in the result. Tests that call BtnClick go straight to the action and skip that
// path.
class NavigatorControlsTest : public TNavigatorTest {
protected:
  // The centre is worked out at the moment of the press, from the layout of the page then showing.
  // Nav must still exist; a test whose handler frees it has to keep the point beforehand.
  void PressButton(TNavigateBtn B) { InputMouseButton(VK_LBUTTON, true, ButtonCentre(B).X, ButtonCentre(B).Y); }
  void ReleaseButton(TNavigateBtn B) { InputMouseButton(VK_LBUTTON, false, ButtonCentre(B).X, ButtonCentre(B).Y); }
  TPoint ButtonCentre(TNavigateBtn B) {
    TControl* C = Nav->Button(B);
    // A button's Left counts from the navigator and the form's ClientToScreen wants form
    // coordinates, so the navigator's own place is added. Next at Left 84 and width 18, in a
    // navigator at (10, 10), gives 84 + 10 + 9 = 103 across and 10 + 10 = 20 down, half of the
    // 20-pixel height.
    return Form->ClientToScreen({C->GetLeft() + Nav->GetLeft() + C->GetWidth() / 2, Nav->GetTop() + 10});
  }
  // Presses a key in the editor with the modifiers held around it.
  void KeyWith(UINT VirtualKey, const std::vector<UINT>& Held = {}) {
    // Focus comes first, since keys go to the focused window and a modifier pressed earlier would
    // reach some other control.
    Nav->Editor()->SetFocus();
    for (UINT H : Held) InputKey(H, true);
    Key(VirtualKey);
    // The modifiers are let go only after the key has been sent, so that the key finds them down.
    // The pump that follows handles what is still queued before the caller looks at the result.
    for (UINT H : Held) InputKey(H, false);
    Pump();
  }
};

TEST_F(NavigatorControlsTest, ANewNavigator) {
  Build(TNavSet::SQLite);
  // A record in the middle of the 120 gives page 0, the one with First, Prior, Next and Last; the
  // visibility checks in the loop below rely on it.
  GoTo(50);
  EXPECT_EQ(Nav->GetWidth(), 120);
  EXPECT_EQ(Nav->GetHeight(), 20);
  EXPECT_EQ(Nav->GetButtonWidth(), 18);
  EXPECT_TRUE(Nav->GetFlat());
  EXPECT_FALSE(Nav->GetReadOnly());
  EXPECT_EQ(Nav->GetAlignment(), taCenter);
  EXPECT_EQ(Nav->GetBorderStyle(), bsSingle);
  EXPECT_FALSE(Nav->GetControlStyle().Contains(csAcceptsControls));
  EXPECT_FALSE(Nav->GetControlStyle().Contains(csSetCaption));
  EXPECT_FALSE(Nav->Timer()->GetEnabled());
  EXPECT_EQ(Nav->Editor()->GetAlignment(), taCenter);
  EXPECT_FALSE(Nav->Editor()->GetWantReturns());
  EXPECT_TRUE(Nav->Editor()->GetHideSelection());
  // The enumerators from nbFirst to nbRefresh are used as plain numbers: the same value is the
  // button's Tag and its index in ButtonNames. The order of the two must therefore stay in step.
  for (int B = nbFirst; B <= nbRefresh; ++B) {
    TSpeedButton* Btn = Nav->Button(TNavigateBtn(B));
    EXPECT_EQ(Btn->GetTag(), B);
    EXPECT_EQ(Btn->GetHint(), ButtonNames[B]);
    EXPECT_TRUE(Btn->GetFlat());
    // The buttons up to nbLast are the four of page 0. Those after it start hidden and also carry
    // csNoDesignVisible, which the next check ties to the same boundary.
    EXPECT_EQ(Btn->GetVisible(), B <= nbLast) << ButtonNames[B];
    EXPECT_EQ(Btn->GetControlStyle().Contains(csNoDesignVisible), B > nbLast) << ButtonNames[B];
    EXPECT_EQ(Btn->GetGlyph()->GetWidth(), 8);
    EXPECT_EQ(Btn->GetGlyph()->GetHeight(), 8);
  }
}

TEST_F(NavigatorControlsTest, GlyphsAreTheRegisteredPictures) {
  Build(TNavSet::SQLite);
  for (const char* Name : ButtonNames) EXPECT_TRUE(HasBitmapResource(std::string("MSB_") + Name)) << Name;
  // Next: "...#....", "...##...", "...###..", "...####."
  TBitmap* G = Nav->Button(nbNext)->GetGlyph();
  const char* Rows[] = {"...#....", "...##...", "...###..", "...####.", "...####.", "...###..", "...##...", "...#...."};
  // Each '#' in Rows stands for a black pixel and each other character for a white one, so the
  // whole 8 by 8 picture is compared, not just its outline.
  for (int Y = 0; Y < 8; ++Y)
    for (int X = 0; X < 8; ++X)
      EXPECT_EQ(G->GetCanvas()->GetPixels(X, Y), Rows[Y][X] == '#' ? clBlack : clWhite) << X << "," << Y;
  TBitmap* Del = Nav->Button(nbDelete)->GetGlyph();
  EXPECT_EQ(Del->GetCanvas()->GetPixels(0, 0), clBlack);
  EXPECT_EQ(Del->GetCanvas()->GetPixels(2, 0), clWhite);
  EXPECT_EQ(Del->GetCanvas()->GetPixels(0, 7), clWhite);
}

// The closed row of each page: the visible children's places.
struct TLayoutCase {
  const char* Name;
  // The value handed to SetButtonWidth, which may differ from the width that results: the case
  // with -5 ends up with buttons 0 wide.
  int Width; // ButtonWidth
  // Serves twice: it selects the steps that bring the page up, and it is the page number expected
  // afterwards.
  int Page;
  // Buttons that must be shown, each with its box. One that is left out is not checked at all, so
  // a row may name just some of them, as the case with the negative width does.
  std::vector<std::pair<TNavigateBtn, TBox>> Buttons;
  TBox Editor;
};
// GoogleTest finds this by argument lookup and prints the case's name in its messages, instead of
// the raw bytes of the struct.
void PrintTo(const TLayoutCase& Case, std::ostream* Out) { *Out << Case.Name; }

// Joins the navigator fixture with GoogleTest's parameter interface, so a TEST_P body has both
// GetParam and the mouse and key helpers.
class LayoutTest : public NavigatorControlsTest, public ::testing::WithParamInterface<TLayoutCase> {};

TEST_P(LayoutTest, EachPageIsAClosedRow) {
  const TLayoutCase& C = GetParam();
  Build(TNavSet::SQLite);
  Nav->SetButtonWidth(C.Width);
  // No page is set directly; each follows from the state of the set. Browsing gives 0 in the
  // middle, 1 at the first record and 2 at the last; editing gives 3 at the first record and 4 in
  // the middle. Page 5 needs Ctrl with the mouse over the navigator.
  switch (C.Page) {
  case 0: GoTo(50); break;
  case 1: GoTo(1); break;
  case 2: Set->Last(); break;
  case 3: GoTo(1), Set->Edit(); break;
  case 4: GoTo(50), Set->Edit(); break;
  // The order matters: the mouse has to be over the navigator for its timer to poll, then Ctrl
  // goes down, and the 100 ms let one poll see it.
  case 5:
    GoTo(50);
    Move(ButtonCentre(nbFirst));
    InputKey(VK_CONTROL, true);
    AdvanceClock(100);
    break;
  }
  // Stops the case here if the page is wrong, as the boxes below would then be compared with
  // another page's layout.
  ASSERT_EQ(Nav->Page(), C.Page);
  for (const auto& [B, Box] : C.Buttons) {
    EXPECT_TRUE(Shown(B)) << ButtonNames[B];
    EXPECT_EQ(BoxOf(Nav->Button(B)), Box) << ButtonNames[B];
    EXPECT_EQ(Nav->Button(B)->GetTop(), 0);
    EXPECT_EQ(Nav->Button(B)->GetHeight(), 20);
  }
  EXPECT_EQ(BoxOf(Nav->Editor()), C.Editor);
  EXPECT_EQ(Nav->Editor()->GetHeight(), 20);
  // Lets Ctrl go again, so that the key does not stay down past the end of the case.
  if (C.Page == 5) InputKey(VK_CONTROL, false);
}

// The boxes in a row add up to the navigator's width of 120. With 18 there are two places on each
// side and the editor gets 120 - 4 * 18 = 48, starting at 36. Insert and Delete stand alone on
// their side and take two places, 36. With 30 the four places use up all 120, so the editor has
// width 0. With -5 the buttons have no width and the editor takes the full 120. The names become
// part of the test names, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Pages, LayoutTest,
    ::testing::Values(
        TLayoutCase{"Page0",
                    18,
                    0,
                    {{nbFirst, {0, 18}}, {nbPrior, {18, 18}}, {nbNext, {84, 18}}, {nbLast, {102, 18}}},
                    {36, 48}},
        TLayoutCase{"Page1", 18, 1, {{nbInsert, {0, 36}}, {nbNext, {84, 18}}, {nbLast, {102, 18}}}, {36, 48}},
        TLayoutCase{"Page2", 18, 2, {{nbFirst, {0, 18}}, {nbPrior, {18, 18}}, {nbInsert, {84, 36}}}, {36, 48}},
        TLayoutCase{"Page3",
                    18,
                    3,
                    {{nbPost, {0, 18}}, {nbCancel, {18, 18}}, {nbNext, {84, 18}}, {nbLast, {102, 18}}},
                    {36, 48}},
        TLayoutCase{"Page4",
                    18,
                    4,
                    {{nbFirst, {0, 18}}, {nbPrior, {18, 18}}, {nbCancel, {84, 18}}, {nbPost, {102, 18}}},
                    {36, 48}},
        TLayoutCase{"Page5", 18, 5, {{nbDelete, {0, 36}}, {nbEdit, {84, 18}}, {nbRefresh, {102, 18}}}, {36, 48}},
        TLayoutCase{"Page0Width30",
                    30,
                    0,
                    {{nbFirst, {0, 30}}, {nbPrior, {30, 30}}, {nbNext, {60, 30}}, {nbLast, {90, 30}}},
                    {60, 0}},
        TLayoutCase{"Page1Width30", 30, 1, {{nbInsert, {0, 60}}, {nbNext, {60, 30}}, {nbLast, {90, 30}}}, {60, 0}},
        TLayoutCase{"Page2Width30", 30, 2, {{nbFirst, {0, 30}}, {nbPrior, {30, 30}}, {nbInsert, {60, 60}}}, {60, 0}},
        TLayoutCase{"Page3Width30",
                    30,
                    3,
                    {{nbPost, {0, 30}}, {nbCancel, {30, 30}}, {nbNext, {60, 30}}, {nbLast, {90, 30}}},
                    {60, 0}},
        TLayoutCase{"Page4Width30",
                    30,
                    4,
                    {{nbFirst, {0, 30}}, {nbPrior, {30, 30}}, {nbCancel, {60, 30}}, {nbPost, {90, 30}}},
                    {60, 0}},
        TLayoutCase{"Page5Width30", 30, 5, {{nbDelete, {0, 60}}, {nbEdit, {60, 30}}, {nbRefresh, {90, 30}}}, {60, 0}},
        TLayoutCase{"NegativeWidth", -5, 0, {{nbFirst, {0, 0}}, {nbLast, {120, 0}}}, {0, 120}}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(NavigatorControlsTest, ButtonWidthAndResize) {
  Build(TNavSet::SQLite);
  // A negative width is raised to 0 and reads back as 0, not as the value that was passed.
  Nav->SetButtonWidth(-5);
  EXPECT_EQ(Nav->GetButtonWidth(), 0);
  Nav->SetButtonWidth(40); // no room: the editor keeps no width at all
  EXPECT_EQ(Nav->Editor()->GetWidth(), 0);
  Nav->SetButtonWidth(18);
  // A resize moves the right-hand buttons and stretches the editor, while button widths stay: Last
  // goes to 200 - 18 = 182 and the editor gets 200 - 4 * 18 = 128.
  Nav->SetWidth(200);
  Pump();
  EXPECT_EQ(BoxOf(Nav->Button(nbLast)), (TBox{182, 18}));
  EXPECT_EQ(BoxOf(Nav->Editor()), (TBox{36, 128}));
}

TEST_F(NavigatorControlsTest, ButtonsCarryOutTheirActions) {
  Build(TNavSet::SQLite);
  std::vector<TNavigateBtn> Clicked;
  Nav->SetOnClick(EDBJumpClick([&](TObject* Sender, TNavigateBtn B) {
    EXPECT_EQ(Sender, Nav);
    Clicked.push_back(B);
  }));
  // Delete is off by default, and without this the nbDelete step further down would do nothing.
  Nav->SetAllowDelete(true);
  Nav->BtnClick(nbNext);
  EXPECT_EQ(CurrentId(), 2);
  Nav->BtnClick(nbLast);
  EXPECT_EQ(CurrentId(), 120);
  Nav->BtnClick(nbPrior);
  EXPECT_EQ(CurrentId(), 119);
  Nav->BtnClick(nbFirst);
  EXPECT_EQ(CurrentId(), 1);
  Nav->BtnClick(nbEdit);
  EXPECT_EQ(Set->State(), dsEdit);
  Set->FieldByName("Name")->SetAsString("changed");
  Nav->BtnClick(nbPost);
  EXPECT_EQ(Set->State(), dsBrowse);
  // Reads the database file itself with a separate query, so the check shows that Post reached the
  // table and not just the record in memory.
  EXPECT_EQ(QuerySql(Dir.File("nav.db"), "SELECT Name FROM items WHERE ID = 1"), "changed");
  Nav->BtnClick(nbEdit);
  Set->FieldByName("Name")->SetAsString("dropped");
  Nav->BtnClick(nbCancel);
  EXPECT_EQ(Set->FieldByName("Name")->AsString(), "changed");
  Nav->BtnClick(nbInsert);
  EXPECT_EQ(Set->State(), dsInsert);
  // The new record needs a key of its own; the existing ones run from 1 to 120. Posting it brings
  // the count to 121, and the delete that follows takes it back to 120.
  Set->FieldByName("ID")->SetAsInteger(500);
  Nav->BtnClick(nbPost);
  EXPECT_EQ(Set->RecordCount(), 121);
  Nav->BtnClick(nbDelete); // no question asked
  EXPECT_EQ(Set->RecordCount(), 120);
  Nav->BtnClick(nbRefresh);
  // Each action reports once, in the order carried out. The extra parentheses keep the macro from
  // splitting its arguments at the commas inside the braces.
  EXPECT_EQ((std::vector<TNavigateBtn>{nbNext, nbLast, nbPrior, nbFirst, nbEdit, nbPost, nbEdit, nbCancel, nbInsert,
                                       nbPost, nbDelete, nbRefresh}),
            Clicked);
  // A disabled button does nothing, even though a key could reach it.
  Clicked.clear();
  // Moves to the first record, which is also what disables First for the last step of the test.
  // This click still counts, so Clicked holds one entry from here on.
  Nav->BtnClick(nbFirst);
  Nav->SetAllowDelete(false);
  Nav->BtnClick(nbDelete);
  EXPECT_EQ(Set->RecordCount(), 120);
  EXPECT_EQ(Clicked, std::vector<TNavigateBtn>{nbFirst});
  Nav->BtnClick(nbFirst); // at the first record: disabled
  EXPECT_EQ(Clicked, std::vector<TNavigateBtn>{nbFirst});
}

TEST_F(NavigatorControlsTest, BeforeActionRefusesADelete) {
  Build(TNavSet::SQLite);
  Nav->SetAllowDelete(true);
  GoTo(10);
  int Clicks = 0;
  std::vector<TNavigateBtn> Asked;
  // Enable comes in true and the handler may turn it off. That cancels both the action and
  // OnClick: the record stays, the count stays and Clicks is still 0.
  Nav->SetBeforeAction(EDBJumpAction([&](TObject*, TNavigateBtn B, bool& Enable) {
    Asked.push_back(B);
    EXPECT_TRUE(Enable);
    if (B == nbDelete) Enable = false;
  }));
  Nav->SetOnClick(EDBJumpClick([&](TObject*, TNavigateBtn) { ++Clicks; }));
  Nav->BtnClick(nbDelete);
  EXPECT_EQ(Set->RecordCount(), 120);
  EXPECT_EQ(CurrentId(), 10);
  EXPECT_EQ(Clicks, 0);
  // The refusal holds for that one call only; the next action asks again and goes through.
  Nav->BtnClick(nbNext);
  EXPECT_EQ(CurrentId(), 11);
  EXPECT_EQ(Clicks, 1);
  EXPECT_EQ(Asked, (std::vector<TNavigateBtn>{nbDelete, nbNext}));
}

TEST_F(NavigatorControlsTest, DesignModeActsWithoutEvents) {
  Build(TNavSet::SQLite);
  int Events = 0;
  Nav->SetBeforeAction(EDBJumpAction([&](TObject*, TNavigateBtn, bool&) { ++Events; }));
  Nav->SetOnClick(EDBJumpClick([&](TObject*, TNavigateBtn) { ++Events; }));
  // While designing, the action is still carried out but neither handler runs, so Events stays 0.
  Nav->SetDesigning(true);
  Nav->BtnClick(nbLast);
  EXPECT_EQ(CurrentId(), 120);
  EXPECT_EQ(Events, 0);
  Nav->SetDesigning(false);
  Nav->BtnClick(nbFirst);
  // One ordinary click makes two events, BeforeAction and then OnClick.
  EXPECT_EQ(Events, 2);
}

TEST_F(NavigatorControlsTest, AFailingActionSkipsOnClick) {
  Build(TNavSet::SQLite);
  int Clicks = 0;
  Nav->SetOnClick(EDBJumpClick([&](TObject*, TNavigateBtn) { ++Clicks; }));
  Nav->BtnClick(nbEdit);
  // Record 1 gets the key 2, which is taken, so the post must fail in the database.
  Set->FieldByName("ID")->SetAsInteger(2); // the key of the next record
  // The error passes out through BtnClick to the caller, and OnClick is skipped on the way. The
  // one click counted is that of nbEdit.
  EXPECT_THROW(Nav->BtnClick(nbPost), EDatabaseError);
  EXPECT_EQ(Clicks, 1);
  EXPECT_EQ(Set->State(), dsEdit);
  // The failed post leaves the set in edit state, where the counter shows stars in place of the
  // record number.
  EXPECT_EQ(Counter(), "***:120");
}

TEST_F(NavigatorControlsTest, ClickingAButtonMoves) {
  Build(TNavSet::SQLite);
  Click(ButtonCentre(nbNext));
  EXPECT_EQ(CurrentId(), 2);
  Click(ButtonCentre(nbLast));
  EXPECT_EQ(CurrentId(), 120);
  // On page 2 Insert takes the places that Next and Last had, 84 to 120, so the button must be
  // shown there before the next click can hit it.
  EXPECT_EQ(Nav->Page(), 2); // First, Prior, Insert
  Click(ButtonCentre(nbInsert));
  EXPECT_EQ(Set->State(), dsInsert);
}

// Each key of the editor's map, with its condition.
struct TKeyCase {
  const char* Name;
  UINT Key;
  std::vector<UINT> Held;
  bool AllowDelete;
  // Read-only on the data set, not on the navigator, whose own ReadOnly is a separate property.
  bool ReadOnlySet;
  int StartRecord;
  int EndRecord;       // the record after the key
  TDataSetState State; // the set's state after the key
  int Count;           // the record count after the key
};
void PrintTo(const TKeyCase& Case, std::ostream* Out) { *Out << Case.Name; }

class KeyMapTest : public NavigatorControlsTest, public ::testing::WithParamInterface<TKeyCase> {};

TEST_P(KeyMapTest, KeyActs) {
  const TKeyCase& C = GetParam();
  Build(TNavSet::SQLite);
  Nav->SetAllowDelete(C.AllowDelete);
  Set->SetReadOnly(C.ReadOnlySet);
  Set->Refresh();
  GoTo(C.StartRecord);
  KeyWith(C.Key, C.Held);
  EXPECT_EQ(Set->State(), C.State);
  // The current ID is compared only while browsing. For the rows that end in insert or edit state
  // EndRecord is just a filler; the state and the count decide there.
  if (C.State == dsBrowse) {
    EXPECT_EQ(CurrentId(), C.EndRecord);
  }
  EXPECT_EQ(Set->RecordCount(), C.Count);
}

// Up and Page Up both step back one record, Down and Page Down one forward; Home and End move only
// with Ctrl. Insert leaves the count at 120, as the new record is not posted yet. F8 with deleting
// allowed removes record 10, so 11 becomes current and 119 remain. Shift+Insert and Ctrl+Insert,
// the usual paste and copy keys of an edit, must not start a new record.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyMapTest,
    ::testing::Values(TKeyCase{"Up", VK_UP, {}, false, false, 10, 9, dsBrowse, 120},
                      TKeyCase{"PageUp", VK_PRIOR, {}, false, false, 10, 9, dsBrowse, 120},
                      TKeyCase{"Down", VK_DOWN, {}, false, false, 10, 11, dsBrowse, 120},
                      TKeyCase{"PageDown", VK_NEXT, {}, false, false, 10, 11, dsBrowse, 120},
                      TKeyCase{"Home", VK_HOME, {}, false, false, 10, 10, dsBrowse, 120},
                      TKeyCase{"CtrlHome", VK_HOME, {VK_CONTROL}, false, false, 10, 1, dsBrowse, 120},
                      TKeyCase{"End", VK_END, {}, false, false, 10, 10, dsBrowse, 120},
                      TKeyCase{"CtrlEnd", VK_END, {VK_CONTROL}, false, false, 10, 120, dsBrowse, 120},
                      TKeyCase{"Insert", VK_INSERT, {}, false, false, 10, 10, dsInsert, 120},
                      TKeyCase{"ShiftInsert", VK_INSERT, {VK_SHIFT}, false, false, 10, 10, dsBrowse, 120},
                      TKeyCase{"CtrlInsert", VK_INSERT, {VK_CONTROL}, false, false, 10, 10, dsBrowse, 120},
                      TKeyCase{"InsertReadOnly", VK_INSERT, {}, false, true, 10, 10, dsBrowse, 120},
                      TKeyCase{"F2", VK_F2, {}, false, false, 10, 10, dsEdit, 120},
                      TKeyCase{"F2ReadOnly", VK_F2, {}, false, true, 10, 10, dsBrowse, 120},
                      TKeyCase{"F8", VK_F8, {}, false, false, 10, 10, dsBrowse, 120},
                      TKeyCase{"F8AllowDelete", VK_F8, {}, true, false, 10, 11, dsBrowse, 119},
                      TKeyCase{"F8AllowDeleteReadOnly", VK_F8, {}, true, true, 10, 10, dsBrowse, 120},
                      TKeyCase{"F5", VK_F5, {}, false, false, 10, 10, dsBrowse, 120}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(NavigatorControlsTest, InsertKeyNeedsAllowInsertAndNoMouseButtonHeld) {
  Build(TNavSet::SQLite);
  // With a mouse button held (pressed on the editor, which keeps the
  // focus) Insert does nothing either.
  const TPoint OnEditor = Form->ClientToScreen({70, 20});
  Nav->Editor()->SetFocus();
  InputMouseButton(VK_LBUTTON, true, OnEditor.X, OnEditor.Y);
  Pump();
  // If the press had moved the focus away, the Insert key would go elsewhere and the set would
  // stay in browse state for the wrong reason.
  ASSERT_TRUE(Nav->Editor()->Focused());
  Key(VK_INSERT);
  InputMouseButton(VK_LBUTTON, false, OnEditor.X, OnEditor.Y);
  Pump();
  EXPECT_EQ(Set->State(), dsBrowse);
  // The mouse button is up again here, so AllowInsert alone is what stops the key.
  Nav->SetAllowInsert(false);
  KeyWith(VK_INSERT);
  EXPECT_EQ(Set->State(), dsBrowse);
  // Allowed again, and nothing held: it inserts.
  Nav->SetAllowInsert(true);
  Nav->CheckPage(nullptr);
  KeyWith(VK_INSERT);
  EXPECT_EQ(Set->State(), dsInsert);
}

TEST_F(NavigatorControlsTest, PostCancelEscapeAndEnterKeys) {
  Build(TNavSet::SQLite);
  GoTo(3);
  KeyWith(VK_F2);
  Set->FieldByName("Name")->SetAsString("typed");
  // F3 posts what F2 opened, and the query below confirms it in the file; the second F2 is ended
  // by F4, which cancels.
  KeyWith(VK_F3);
  EXPECT_EQ(Set->State(), dsBrowse);
  EXPECT_EQ(QuerySql(Dir.File("nav.db"), "SELECT Name FROM items WHERE ID = 3"), "typed");
  KeyWith(VK_F2);
  KeyWith(VK_F4);
  EXPECT_EQ(Set->State(), dsBrowse);
  // Esc shows the true counter again over what was typed.
  Nav->Editor()->SetText("77");
  // The typed 77 must not lead to a move: the counter and the record both stay at 3. The same
  // number followed by Enter does go to record 77.
  KeyWith(VK_ESCAPE);
  EXPECT_EQ(Counter(), "3:120");
  EXPECT_EQ(CurrentId(), 3);
  Enter("77");
  EXPECT_EQ(CurrentId(), 77);
}

TEST_F(NavigatorControlsTest, HoldingNextRepeats) {
  Build(TNavSet::SQLite);
  GoTo(10);
  // Short: only the click of the release.
  PressButton(nbNext);
  Pump();
  // The press only notes the button and starts the timer; nothing moves yet. The first interval is
  // 400 ms, the delay before repeating begins.
  EXPECT_EQ(Nav->RepeatButton(), Nav->Button(nbNext));
  EXPECT_TRUE(Nav->Timer()->GetEnabled());
  EXPECT_EQ(Nav->Timer()->GetInterval(), 400u);
  // One millisecond short of the delay, so no repeat happens and the single step from 10 to 11
  // comes from the click at release.
  AdvanceClock(399);
  EXPECT_EQ(CurrentId(), 10);
  ReleaseButton(nbNext);
  Pump();
  EXPECT_EQ(CurrentId(), 11);
  // After the release the timer polls the page.
  EXPECT_EQ(Nav->Timer()->GetInterval(), 100u);
  // The same timer is still running, but with no button held its ticks check the page and leave
  // the record alone.
  AdvanceClock(1000);
  EXPECT_EQ(CurrentId(), 11);
  // Long: at 400 ms, then every 100 ms, then once on release.
  PressButton(nbNext);
  Pump();
  AdvanceClock(400);
  EXPECT_EQ(CurrentId(), 12);
  AdvanceClock(99);
  EXPECT_EQ(CurrentId(), 12);
  AdvanceClock(1);
  EXPECT_EQ(CurrentId(), 13);
  // Two more ticks, at 600 and 700 ms after the press, take 13 to 15. The release adds its own
  // click and makes it 16.
  AdvanceClock(200);
  EXPECT_EQ(CurrentId(), 15);
  ReleaseButton(nbNext);
  Pump();
  EXPECT_EQ(CurrentId(), 16);
  AdvanceClock(500);
  EXPECT_EQ(CurrentId(), 16);
  // Prior repeats the same way.
  PressButton(nbPrior);
  Pump();
  // Ticks at 400, 500 and 600 ms step from 16 to 13, and the click of the release goes to 12.
  AdvanceClock(600);
  ReleaseButton(nbPrior);
  Pump();
  EXPECT_EQ(CurrentId(), 12);
}

TEST_F(NavigatorControlsTest, RepeatStopsWhenThePressEndsElsewhere) {
  Build(TNavSet::SQLite);
  GoTo(117);
  PressButton(nbNext);
  Pump();
  // Ticks at 400, 500 and 600 ms reach 118, 119 and 120. Page 2 then has no Next, so the tick at
  // 700 ms has nothing left to do.
  AdvanceClock(700); // 400, 500, 600 and 700 ms: the last record, Next goes
  EXPECT_EQ(CurrentId(), 120);
  EXPECT_EQ(Nav->Page(), 2);
  ReleaseButton(nbNext);
  Pump();
  // Going back to 118 makes Next possible again. A repeat that was still alive would run to the
  // end within the following second, so the record has to stay at 118.
  Nav->BtnClick(nbPrior);
  Nav->BtnClick(nbPrior);
  AdvanceClock(1000);
  EXPECT_EQ(CurrentId(), 118) << "no press is held: nothing repeats";
}

TEST_F(NavigatorControlsTest, CtrlOverTheNavigatorShowsPageFive) {
  Build(TNavSet::SQLite);
  GoTo(50);
  // Outside: Ctrl changes nothing, the timer is off.
  Move(Form->ClientToScreen({300, 200}));
  InputKey(VK_CONTROL, true);
  AdvanceClock(300);
  EXPECT_EQ(Nav->Page(), 0);
  EXPECT_FALSE(Nav->Timer()->GetEnabled());
  InputKey(VK_CONTROL, false);
  Pump();
  // The keys go elsewhere, so only the polling can see Ctrl.
  TProbe* Other = AddProbe(Form, "Other", Bounds(200, 100, 50, 50));
  Other->SetFocus();
  Pump();
  // Over it (on the editor, on a button): polled every 100 ms.
  Move(Form->ClientToScreen({70, 20}));
  // The timer runs while the mouse is over the navigator or one of its children, and is off
  // elsewhere.
  EXPECT_TRUE(Nav->Timer()->GetEnabled());
  EXPECT_EQ(Nav->Timer()->GetInterval(), 100u);
  InputKey(VK_CONTROL, true);
  Pump();
  EXPECT_EQ(Nav->Page(), 0);
  AdvanceClock(99);
  EXPECT_EQ(Nav->Page(), 0) << "the next poll is not due yet";
  AdvanceClock(1);
  EXPECT_EQ(Nav->Page(), 5);
  EXPECT_TRUE(Shown(nbDelete));
  EXPECT_TRUE(Shown(nbEdit));
  EXPECT_TRUE(Shown(nbRefresh));
  EXPECT_FALSE(Shown(nbFirst));
  // Going from the editor to a button crosses from one child to another; the timer must keep
  // running through that, or the release of Ctrl would go unseen.
  Move(ButtonCentre(nbRefresh));
  EXPECT_TRUE(Nav->Timer()->GetEnabled());
  InputKey(VK_CONTROL, false);
  AdvanceClock(100);
  EXPECT_EQ(Nav->Page(), 0);
  EXPECT_TRUE(Shown(nbFirst));
  // At the first record, page 5 gives way to page 1.
  GoTo(1);
  InputKey(VK_CONTROL, true);
  AdvanceClock(100);
  EXPECT_EQ(Nav->Page(), 5);
  InputKey(VK_CONTROL, false);
  AdvanceClock(100);
  EXPECT_EQ(Nav->Page(), 1);
  // Leaving stops the polling.
  Move(Form->ClientToScreen({300, 200}));
  EXPECT_FALSE(Nav->Timer()->GetEnabled());
}

TEST_F(NavigatorControlsTest, CtrlKeyInTheEditorChecksThePage) {
  Build(TNavSet::SQLite);
  GoTo(50);
  Move(Form->ClientToScreen({70, 20}));
  // This must come after the Move, because moving over the navigator is what switches the timer
  // on.
  Nav->Timer()->SetEnabled(false); // only the key may switch the page now
  Nav->Editor()->SetFocus();
  InputKey(VK_CONTROL, true);
  Pump();
  EXPECT_EQ(Nav->Page(), 5);
  InputKey(VK_CONTROL, false);
  Pump();
}

TEST_F(NavigatorControlsTest, HintsFromTheList) {
  Build(TNavSet::SQLite);
  TStringList Hints;
  Hints.Add("Go to start");
  Hints.Add("");
  Hints.Add("Onwards");
  // Entry i of the list goes to button i. An empty entry keeps the button's own name, and so does
  // a button past the end of the list: Refresh has no entry here.
  Nav->SetHints(&Hints);
  EXPECT_EQ(Nav->Button(nbFirst)->GetHint(), "Go to start");
  EXPECT_EQ(Nav->Button(nbPrior)->GetHint(), "Prior");
  EXPECT_EQ(Nav->Button(nbNext)->GetHint(), "Onwards");
  EXPECT_EQ(Nav->Button(nbRefresh)->GetHint(), "Refresh");
  // Changing the navigator's list in place is enough for the buttons to follow; no second SetHints
  // is needed, and their default names come back.
  Nav->GetHints()->Clear();
  EXPECT_EQ(Nav->Button(nbFirst)->GetHint(), "First");
}

TEST_F(NavigatorControlsTest, SettersReachTheChildren) {
  Build(TNavSet::SQLite);
  Nav->SetFlat(false);
  for (int B = nbFirst; B <= nbRefresh; ++B) EXPECT_FALSE(Nav->Button(TNavigateBtn(B))->GetFlat());
  Nav->SetAlignment(taRightJustify);
  EXPECT_EQ(Nav->Editor()->GetAlignment(), taRightJustify);
  Nav->SetReadOnly(true);
  EXPECT_TRUE(Nav->Editor()->GetReadOnly());
  // The editor's cursor is kept apart from the navigator's own, which stays at crDefault.
  Nav->SetEditorCursor(crHandPoint);
  EXPECT_EQ(Nav->Editor()->GetCursor(), crHandPoint);
  EXPECT_EQ(Nav->GetCursor(), crDefault);
  // The border is read from the window's styles below, which needs a real window.
  ASSERT_TRUE(Nav->Editor()->HandleAllocated());
  // Either style counts as an edge, the sunken one or the plain line. The handle is asked for on
  // each call, so a window made anew by a border change is read by its new handle.
  const auto Edged = [&] {
    return (GetWindowLong(Nav->Editor()->Handle(), GWL_EXSTYLE) & WS_EX_CLIENTEDGE) != 0 ||
           (GetWindowLong(Nav->Editor()->Handle(), GWL_STYLE) & WS_BORDER) != 0;
  };
  EXPECT_TRUE(Edged());
  Nav->SetBorderStyle(bsNone);
  Pump();
  EXPECT_FALSE(Edged());
  Nav->SetBorderStyle(bsSingle);
  Pump();
  EXPECT_TRUE(Edged());
}

TEST_F(NavigatorControlsTest, PublishedList) {
  // An entry with Ord also gives the property's default. Those defaults decide what a form file
  // leaves out: ShowCounter at 1 is not written there, while BorderStyle and ReadOnly, listed
  // without one, are. Cursor here is the editor's cursor, as the form file test shows.
  ExpectPublished(TDBJump::ClassInfo(),
                  {"Name",
                   {"Tag", Ord(0)},
                   "Left",
                   "Top",
                   "Width",
                   "Height",
                   "DataSource",
                   {"Position", Ord(0)},
                   "FormatStr",
                   {"ShowCounter", Ord(1)},
                   {"AllowInsert", Ord(1)},
                   {"AllowDelete", Ord(0)},
                   "Alignment",
                   {"ButtonWidth", Ord(18)},
                   "BorderStyle",
                   {"Cursor", Ord(crDefault)},
                   {"Flat", Ord(1)},
                   "ReadOnly",
                   "Hints",
                   "BeforeAction",
                   "OnClick",
                   "Hint",
                   {"Align", Ord(alNone)},
                   {"Color", Ord(clBtnFace)},
                   "Ctl3D",
                   {"DragCursor", Ord(crDrag)},
                   {"DragMode", Ord(dmManual)},
                   {"Enabled", Ord(1)},
                   "Font",
                   {"ParentCtl3D", Ord(1)},
                   {"ParentShowHint", Ord(1)},
                   "PopupMenu",
                   "ShowHint",
                   {"TabOrder", Ord(-1)},
                   {"TabStop", Ord(0)},
                   {"Visible", Ord(1)},
                   "OnDblClick",
                   "OnStartDrag",
                   "OnDragDrop",
                   "OnDragOver",
                   "OnEndDrag",
                   "OnEnter",
                   "OnExit"},
                  {"Caption", "BevelOuter", "OnMouseDown", "OnResize", "Editor"});
  EXPECT_EQ(TDBJump::ClassInfo().FindProp("OnClick")->PropType().Name, "EDBJumpClick");
  EXPECT_EQ(TDBJump::ClassInfo().FindProp("BeforeAction")->PropType().Name, "EDBJumpAction");
}

TEST_F(NavigatorControlsTest, Registration) {
  Register();
  // Compares addresses: the registry must give back the very same class object, not one that looks
  // alike.
  EXPECT_EQ(&FindClass("TDBJump"), &TDBJump::ClassInfo());
  EXPECT_STREQ(PalettePage, "Zelmar");
  ASSERT_EQ(PaletteClasses().size(), 1u);
  EXPECT_EQ(GetPaletteClasses("Zelmar"), PaletteClasses());
  // The framework's class editor for the editor memo, of a TDBJump only.
  std::vector<TPropertyEditorRegistration> Editors;
  for (const TPropertyEditorRegistration& R : GetPropertyEditorRegistrations())
    if (R.ComponentClass == &TDBJump::ClassInfo()) Editors.push_back(R);
  // Guards the uses of Editors[0] below, and makes sure that a single editor is registered for
  // this class.
  ASSERT_EQ(Editors.size(), 1u);
  EXPECT_EQ(Editors[0].PropertyType, &TypeInfoOf<TMemo*>());
  EXPECT_EQ(Editors[0].PropertyName, "Editor");
  EXPECT_EQ(Editors[0].Editor, EditorClassOf<TClassProperty>());
  UnregisterUnit("");
}

// ---- handlers that free the navigator

TEST_F(NavigatorControlsTest, BeforeActionMayFreeTheNavigator) {
  Build(TNavSet::SQLite);
  Nav->SetBeforeAction(EDBJumpAction([&](TObject*, TNavigateBtn, bool&) {
    delete Nav;
    Nav = nullptr;
  }));
  // The handler sets Nav to null in the middle of the call, so the call goes through a pointer of
  // its own. BtnClick must not touch its object once the handler has returned.
  TDBJump* Doomed = Nav;
  Doomed->BtnClick(nbNext);
  EXPECT_EQ(Nav, nullptr);
  EXPECT_EQ(CurrentId(), 1) << "the action of a freed navigator is not carried out";
}

TEST_F(NavigatorControlsTest, OnClickMayFreeTheNavigatorWhileRepeating) {
  Build(TNavSet::SQLite);
  Nav->SetOnClick(EDBJumpClick([&](TObject*, TNavigateBtn) {
    delete Nav;
    Nav = nullptr;
  }));
  // Kept now because the release comes after the navigator is gone, when ButtonCentre would have
  // nothing to ask.
  const TPoint P = ButtonCentre(nbNext);
  PressButton(nbNext);
  Pump();
  // The first repeat carries out the action, from 1 to 2, and then OnClick frees the navigator
  // from within its own timer tick.
  AdvanceClock(400);
  EXPECT_EQ(CurrentId(), 2);
  EXPECT_EQ(Nav, nullptr);
  InputMouseButton(VK_LBUTTON, false, P.X, P.Y);
  // Time for several more ticks: a timer that outlived its owner would show up here as a further
  // move.
  AdvanceClock(500);
  EXPECT_EQ(CurrentId(), 2);
}

TEST_F(NavigatorControlsTest, TheSetsOwnEventMayFreeTheNavigator) {
  Build(TNavSet::SQLite);
  int Clicks = 0;
  Nav->SetOnClick(EDBJumpClick([&](TObject*, TNavigateBtn) { ++Clicks; }));
  // AfterScroll comes from inside the set's move, which the navigator itself asked for. The
  // navigator is therefore gone when that call returns to it, and must end without calling
  // OnClick.
  Set->SetAfterScroll(TDataSetNotifyEvent([&](TDataSet*) {
    delete Nav;
    Nav = nullptr;
  }));
  Enter("50");
  EXPECT_EQ(CurrentId(), 50);
  EXPECT_EQ(Nav, nullptr);
  // Takes the old handler off before a new navigator is built, so that a scroll during Build
  // cannot free it too soon.
  Set->SetAfterScroll({});
  Build(TNavSet::SQLite);
  Nav->SetOnClick(EDBJumpClick([&](TObject*, TNavigateBtn) { ++Clicks; }));
  Set->SetAfterScroll(TDataSetNotifyEvent([&](TDataSet*) {
    delete Nav;
    Nav = nullptr;
  }));
  // The second round takes the key path instead of the typed number, so the editor's key handling
  // is what has to survive the loss. Clicks is not reset between the rounds, and its final 0
  // covers both.
  Nav->Editor()->SetFocus();
  Key(VK_DOWN);
  EXPECT_EQ(Nav, nullptr);
  EXPECT_EQ(Clicks, 0);
}

// ---- a picture of every page

TEST_F(NavigatorControlsTest, PictureOfEveryPage) {
  Build(TNavSet::SQLite);
  const int Zoom = 3;
  TBitmap Sheet;
  // Each page gets a band of 24 rows, 20 for the navigator and 4 left white as a gap. Six bands at
  // three times the size make a sheet of 360 by 432.
  Sheet.SetSize(120 * Zoom, 6 * 24 * Zoom);
  Sheet.GetCanvas()->GetBrush()->SetColor(clWhite);
  Sheet.GetCanvas()->FillRect(Bounds(0, 0, 120 * Zoom, 6 * 24 * Zoom));
  for (int Page = 0; Page < 6; ++Page) {
    // Pages 3 and 4 leave the set in edit state; this drops the edit before the next page moves
    // the record.
    if (Set->State() != dsBrowse) Set->Cancel();
    switch (Page) {
    case 0: GoTo(50); break;
    case 1: GoTo(1); break;
    case 2: Set->Last(); break;
    case 3: GoTo(1), Set->Edit(); break;
    case 4: GoTo(50), Set->Edit(); break;
    case 5:
      Move(Form->ClientToScreen({70, 20}));
      InputKey(VK_CONTROL, true);
      AdvanceClock(100);
      break;
    }
    // The changed page must be painted before its pixels are read from the screen.
    Pump();
    ASSERT_EQ(Nav->Page(), Page);
    const TPoint Origin = Form->ClientToScreen({10, 10});
    for (int Y = 0; Y < 20; ++Y)
      for (int X = 0; X < 120; ++X) {
        Sheet.GetCanvas()->GetBrush()->SetColor(GetScreenPixel(Origin.X + X, Origin.Y + Y));
        // One screen pixel becomes a block of 3 by 3. Pixel (5, 2) of page 1 lands at 5 * 3 = 15
        // across and (24 + 2) * 3 = 78 down.
        Sheet.GetCanvas()->FillRect(Bounds(X * Zoom, (Page * 24 + Y) * Zoom, Zoom, Zoom));
      }
  }
  // Page 5 comes last in the loop, so Ctrl can stay down until all the pixels have been copied.
  InputKey(VK_CONTROL, false);
  Sheet.SaveToPNG(std::string(ZELMAR_NAVIGATOR_TEST_OUT) + "/navigator_pages.png");
  // The glyph of First stands drawn on page 0's row.
  EXPECT_NE(Sheet.GetCanvas()->GetPixels(9 * Zoom, 10 * Zoom), Sheet.GetCanvas()->GetPixels(1 * Zoom, 10 * Zoom));
}

} // namespace
} // namespace zelmar_test

namespace zelmar_test {
namespace {

TEST_F(NavigatorControlsTest, AFormFileKeepsTheNavigatorsProperties) {
  Build(TNavSet::SQLite);
  // The reader makes its objects from the class names in the text, so these classes must be known
  // before the form is read back; Register adds TDBJump.
  RegisterClasses({&TForm::ClassInfo(), &TSQLiteDataSet::ClassInfo(), &TDataSource::ClassInfo()});
  Register();
  // The form owns the components created below with it as owner and frees them, which is why they
  // are held by plain pointers.
  std::unique_ptr<TForm> Root(new TForm(nullptr));
  Root->SetName("NavForm");
  auto* S = new TSQLiteDataSet(Root.get());
  S->SetName("Items");
  S->SetDatabaseName(Dir.File("nav.db"));
  S->SetTableName("items");
  auto* Src = new TDataSource(Root.get());
  Src->SetName("ItemsSource");
  Src->SetDataSet(S);
  auto* J = new TDBJump(Root.get());
  J->SetName("Jump1");
  J->SetParent(Root.get());
  J->SetDataSource(Src);
  // Most values from here on differ from the defaults, so that they appear in the text and a
  // property lost in reading shows up as a difference.
  J->SetButtonWidth(30);
  J->SetFlat(false);
  J->SetFormatStr("%d of %d");
  J->SetAllowDelete(true);
  J->SetAllowInsert(false);
  J->SetEditorCursor(crHandPoint);
  J->SetAlignment(taRightJustify);
  J->GetHints()->Add("Go to start");
  // Position is written as it reads: -1 while the set is closed; reading it
  // back does nothing, as the set opens only after the whole form is read.
  const std::string Text = WriteComponentToText(Root.get());
  // Cursor is written as a number, and -21 is crHandPoint. The data source is written by its name,
  // which the reader has to resolve again.
  for (const char* Line :
       {"object Jump1: TDBJump", "DataSource = ItemsSource", "FormatStr = '%d of %d'", "AllowInsert = False",
        "AllowDelete = True", "Alignment = taRightJustify", "ButtonWidth = 30", "BorderStyle = bsSingle",
        "Cursor = -21", "Flat = False", "ReadOnly = False", "Position = -1", "'Go to start'"})
    EXPECT_NE(Text.find(Line), std::string::npos) << Line << "\n" << Text;
  // ShowCounter is missing because it stands at its default. The navigator makes its buttons,
  // editor and timer itself, so they must not be stored as components of the form.
  for (const char* Absent : {"ShowCounter", "TDBJumpButton", "TDBJumpEditor", "TTimer", "Caption"})
    EXPECT_EQ(Text.find(Absent), std::string::npos) << Absent << "\n" << Text;
  std::unique_ptr<TComponent> Read(ReadComponentFromText(Text));
  auto* RJ = dynamic_cast<TDBJump*>(Read->FindComponent("Jump1"));
  ASSERT_NE(RJ, nullptr);
  // The reference must lead to the data source of the form just read, not to the one in Root,
  // which is still alive.
  EXPECT_EQ(RJ->GetDataSource(), Read->FindComponent("ItemsSource"));
  EXPECT_EQ(RJ->GetButtonWidth(), 30);
  EXPECT_FALSE(RJ->GetFlat());
  // The value has to reach the buttons as well, not just the navigator's own property; the cursor
  // check on the editor below does the same.
  EXPECT_FALSE(RJ->Button(nbFirst)->GetFlat());
  EXPECT_EQ(RJ->GetFormatStr(), "%d of %d");
  EXPECT_TRUE(RJ->GetAllowDelete());
  EXPECT_FALSE(RJ->GetAllowInsert());
  EXPECT_EQ(RJ->GetEditorCursor(), crHandPoint);
  EXPECT_EQ(RJ->Editor()->GetCursor(), crHandPoint);
  EXPECT_EQ(RJ->Button(nbFirst)->GetHint(), "Go to start");
  // Writing the form again must give the same text, which also covers written properties that have
  // no check of their own above.
  EXPECT_EQ(WriteComponentToText(Read.get()), Text);
}

} // namespace
} // namespace zelmar_test
