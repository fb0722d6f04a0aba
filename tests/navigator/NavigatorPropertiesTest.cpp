// The navigator's hints, setters, published list and form files,
// registration, handlers that free the navigator, and a picture of every
// page.
#include "NavigatorControlsSupport.h"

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

// Checks that what is set on the navigator reaches its buttons and editor, is published with the
// right defaults and comes back from a form file. Other tests let an event handler delete the
// navigator while one of its own methods is still running, and then look at the set to see how far
// the action got. In those tests the handler also sets Nav to null, so a null Nav proves that it
// ran. The picture test takes the navigator through its six pages and copies each from the screen
// into one image.
TEST_F(NavigatorControlsTest, HintsFromTheList) {
  Build(TNavSet::SQLite);
  TStringList Hints;
  Hints.Add("Go to start");
  // Lines match buttons by position, so the blank one keeps its place: Prior shows its default
  // hint and Onwards still lands on Next. Buttons beyond the end of the list keep their defaults
  // as well.
  Hints.Add("");
  Hints.Add("Onwards");
  Nav->SetHints(&Hints);
  EXPECT_EQ(Nav->Button(nbFirst)->GetHint(), "Go to start");
  EXPECT_EQ(Nav->Button(nbPrior)->GetHint(), "Prior");
  EXPECT_EQ(Nav->Button(nbNext)->GetHint(), "Onwards");
  EXPECT_EQ(Nav->Button(nbRefresh)->GetHint(), "Refresh");
  // The navigator's own list is changed in place, without SetHints, and the buttons have to follow
  // that too.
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
  Nav->SetEditorCursor(crHandPoint);
  EXPECT_EQ(Nav->Editor()->GetCursor(), crHandPoint);
  // The editor's cursor must not spill over to the navigator's own.
  EXPECT_EQ(Nav->GetCursor(), crDefault);
  ASSERT_TRUE(Nav->Editor()->HandleAllocated());
  // A border may be either of two window styles, so one is enough. The handle is asked for on each
  // call and not stored, which keeps the check right if a new border style gives the editor a new
  // window.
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
  // The defaults decide what a form file holds: a property at its default is left out, so changing
  // a default changes what forms already saved read back. Bare names such as ReadOnly are written
  // even when nobody has set them, as the form file test below shows.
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
  // Compares addresses: the name has to lead to the very same class object, not to an equal one.
  EXPECT_EQ(&FindClass("TDBJump"), &TDBJump::ClassInfo());
  EXPECT_STREQ(PalettePage, "Zelmar");
  ASSERT_EQ(PaletteClasses().size(), 1u);
  EXPECT_EQ(GetPaletteClasses("Zelmar"), PaletteClasses());
  // The framework's class editor for the editor memo, of a TDBJump only.
  std::vector<TPropertyEditorRegistration> Editors;
  // The list of registered editors is shared by all classes, so only the entries for TDBJump are
  // picked out.
  for (const TPropertyEditorRegistration& R : GetPropertyEditorRegistrations())
    if (R.ComponentClass == &TDBJump::ClassInfo()) Editors.push_back(R);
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
  // Keeps the address for the call, as the handler sets Nav to null while BtnClick is still at
  // work. After the handler returns, BtnClick may no longer touch its own object.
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
  // Worked out before the press, because by the time the button is released there is no navigator
  // left to ask.
  const TPoint P = ButtonCentre(nbNext);
  PressButton(nbNext);
  Pump();
  AdvanceClock(400);
  // One step from record 1 to 2: the move comes before OnClick, and the deleted navigator does not
  // repeat it while the mouse button stays down.
  EXPECT_EQ(CurrentId(), 2);
  EXPECT_EQ(Nav, nullptr);
  InputMouseButton(VK_LBUTTON, false, P.X, P.Y);
  AdvanceClock(500);
  EXPECT_EQ(CurrentId(), 2);
}

TEST_F(NavigatorControlsTest, TheSetsOwnEventMayFreeTheNavigator) {
  Build(TNavSet::SQLite);
  int Clicks = 0;
  Nav->SetOnClick(EDBJumpClick([&](TObject*, TNavigateBtn) { ++Clicks; }));
  // AfterScroll fires from inside the set's move, so the navigator vanishes in the middle of its
  // own jump. The jump is complete by then, but OnClick must not follow, which is why Clicks stays
  // at 0.
  Set->SetAfterScroll(TDataSetNotifyEvent([&](TDataSet*) {
    delete Nav;
    Nav = nullptr;
  }));
  Enter("50");
  EXPECT_EQ(CurrentId(), 50);
  EXPECT_EQ(Nav, nullptr);
  // The handler deletes whatever Nav points to, so it is taken off before Build makes the next
  // navigator.
  Set->SetAfterScroll({});
  Build(TNavSet::SQLite);
  Nav->SetOnClick(EDBJumpClick([&](TObject*, TNavigateBtn) { ++Clicks; }));
  Set->SetAfterScroll(TDataSetNotifyEvent([&](TDataSet*) {
    delete Nav;
    Nav = nullptr;
  }));
  // The second round takes another way in, the Down key, which goes to the control that has the
  // focus.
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
  // Each page gets a band 24 pixels high, of which 20 are copied and 4 stay white as a gap.
  // Enlarged three times, the sheet is 360 by 432.
  Sheet.SetSize(120 * Zoom, 6 * 24 * Zoom);
  Sheet.GetCanvas()->GetBrush()->SetColor(clWhite);
  Sheet.GetCanvas()->FillRect(Bounds(0, 0, 120 * Zoom, 6 * 24 * Zoom));
  for (int Page = 0; Page < 6; ++Page) {
    // Pages 3 and 4 leave the set editing; this returns it to browsing before the next page moves
    // it.
    if (Set->State() != dsBrowse) Set->Cancel();
    switch (Page) {
    case 0: GoTo(50); break;
    case 1: GoTo(1); break;
    case 2: Set->Last(); break;
    case 3: GoTo(1), Set->Edit(); break;
    case 4: GoTo(50), Set->Edit(); break;
    case 5:
      // The last page needs the pointer over the navigator and Ctrl held down. The set stays on
      // record 50 from the round before, and the clock moves on so that the change can take
      // effect.
      Move(Form->ClientToScreen({70, 20}));
      InputKey(VK_CONTROL, true);
      AdvanceClock(100);
      break;
    }
    Pump();
    ASSERT_EQ(Nav->Page(), Page);
    const TPoint Origin = Form->ClientToScreen({10, 10});
    // Every screen pixel becomes a square of 3 by 3. Pixel (5, 4) of page 2, for example, starts
    // at x = 15 and y = (2 * 24 + 4) * 3 = 156.
    for (int Y = 0; Y < 20; ++Y)
      for (int X = 0; X < 120; ++X) {
        Sheet.GetCanvas()->GetBrush()->SetColor(GetScreenPixel(Origin.X + X, Origin.Y + Y));
        Sheet.GetCanvas()->FillRect(Bounds(X * Zoom, (Page * 24 + Y) * Zoom, Zoom, Zoom));
      }
  }
  // Ctrl is still down from the last page and would affect later input.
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
  // The reader finds classes by the names in the text, so each class used on the form has to be
  // registered; Register adds TDBJump.
  RegisterClasses({&TForm::ClassInfo(), &TSQLiteDataSet::ClassInfo(), &TDataSource::ClassInfo()});
  Register();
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
  J->SetButtonWidth(30);
  J->SetFlat(false);
  J->SetFormatStr("%d of %d");
  J->SetAllowDelete(true);
  J->SetAllowInsert(false);
  // The published Cursor stands for the editor's cursor, so this value appears in the file as
  // Cursor = -21.
  J->SetEditorCursor(crHandPoint);
  J->SetAlignment(taRightJustify);
  J->GetHints()->Add("Go to start");
  // Position is written as it reads: -1 while the set is closed; reading it
  // back does nothing, as the set opens only after the whole form is read.
  const std::string Text = WriteComponentToText(Root.get());
  for (const char* Line :
       {"object Jump1: TDBJump", "DataSource = ItemsSource", "FormatStr = '%d of %d'", "AllowInsert = False",
        "AllowDelete = True", "Alignment = taRightJustify", "ButtonWidth = 30", "BorderStyle = bsSingle",
        "Cursor = -21", "Flat = False", "ReadOnly = False", "Position = -1", "'Go to start'"})
    EXPECT_NE(Text.find(Line), std::string::npos) << Line << "\n" << Text;
  // ShowCounter is at its default and so is not written. The buttons, editor and timer are made by
  // the navigator itself; if they were written too, reading the form would create them twice.
  for (const char* Absent : {"ShowCounter", "TDBJumpButton", "TDBJumpEditor", "TTimer", "Caption"})
    EXPECT_EQ(Text.find(Absent), std::string::npos) << Absent << "\n" << Text;
  std::unique_ptr<TComponent> Read(ReadComponentFromText(Text));
  auto* RJ = dynamic_cast<TDBJump*>(Read->FindComponent("Jump1"));
  ASSERT_NE(RJ, nullptr);
  // The source must be the one read along with the form, not the one on the original form.
  EXPECT_EQ(RJ->GetDataSource(), Read->FindComponent("ItemsSource"));
  EXPECT_EQ(RJ->GetButtonWidth(), 30);
  EXPECT_FALSE(RJ->GetFlat());
  EXPECT_FALSE(RJ->Button(nbFirst)->GetFlat());
  EXPECT_EQ(RJ->GetFormatStr(), "%d of %d");
  EXPECT_TRUE(RJ->GetAllowDelete());
  EXPECT_FALSE(RJ->GetAllowInsert());
  EXPECT_EQ(RJ->GetEditorCursor(), crHandPoint);
  EXPECT_EQ(RJ->Editor()->GetCursor(), crHandPoint);
  EXPECT_EQ(RJ->Button(nbFirst)->GetHint(), "Go to start");
  // Writing the copy again must give the same text, which also covers the properties not checked
  // one by one above.
  EXPECT_EQ(WriteComponentToText(Read.get()), Text);
}

} // namespace
} // namespace zelmar_test
