// Every published event of every published class, the platform's and the
// package's, carries the name of its event type (TNotifyEvent, TKeyEvent,
// TCloseUpEvent, ...), which form files and the inspector show, and never
// the text of its signature: events of one signature keep their own names.
#include "buttons/StartButton.h"
#include "buttons/UniButton.h"
#include "calc/Calculator.h"
#include "editors/StrEditDlg.h"
#include "navigator/ZikJump.h"
#include "platform/controls/Application.h"
#include "platform/controls/CustomPanel.h"
#include "platform/controls/Form.h"
#include "platform/controls/HintWindow.h"
#include "platform/controls/Screen.h"
#include "platform/controls/SpeedButton.h"
#include "platform/controls/Timer.h"
#include "platform/controls/dialogs/ColorDialog.h"
#include "platform/controls/dialogs/DialogParts.h"
#include "platform/controls/dialogs/FontDialog.h"
#include "platform/controls/dialogs/FontDialogForm.h"
#include "platform/controls/dialogs/OpenDialog.h"
#include "platform/controls/dialogs/SaveDialog.h"
#include "platform/controls/menus/Menu.h"
#include "platform/controls/menus/MenuItem.h"
#include "platform/controls/menus/MenuWindow.h"
#include "platform/controls/stdctrls/ButtonControl.h"
#include "platform/controls/stdctrls/CustomComboBox.h"
#include "platform/controls/stdctrls/CustomEdit.h"
#include "platform/controls/stdctrls/CustomListBox.h"
#include "platform/controls/stdctrls/CustomMemo.h"
#include "platform/controls/stdctrls/RadioButton.h"
#include "platform/core/ClassInfo.h"
#include "platform/core/PropInfo.h"
#include "platform/core/StringList.h"
#include "platform/data/DataSource.h"
#include "platform/data/MemDataSet.h"
#include "platform/data/SQLiteDataSet.h"
#include "platform/data/controls/DBEdit.h"
#include "platform/data/controls/DBText.h"
#include "platform/design/DesignIntf.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Brush.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/Pen.h"
#include "uniedit/UniEdit.h"
#include "unilist/PopupListBox.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace platform;

// Every class with a published list, the package's and the platform's.
std::vector<const TClassInfo*> PublishedClasses() {
  // The list is kept by hand, and both the lookup and the checks see only what stands in it: a
  // class left out is not tested, and no failure tells of it. The order does not matter, as each
  // class is checked on its own. The addresses are kept after ClassInfo() returns, so it must hand
  // out a reference to an object that lives on.
  return {&TComponent::ClassInfo(),
          &TStrings::ClassInfo(),
          &TStringList::ClassInfo(),
          &TGraphicsObject::ClassInfo(),
          &TFont::ClassInfo(),
          &TPen::ClassInfo(),
          &TBrush::ClassInfo(),
          &TCanvas::ClassInfo(),
          &TBitmap::ClassInfo(),
          &TControl::ClassInfo(),
          &TWinControl::ClassInfo(),
          &TGraphicControl::ClassInfo(),
          &TCustomControl::ClassInfo(),
          &THintWindow::ClassInfo(),
          &TCustomPanel::ClassInfo(),
          &TPanel::ClassInfo(),
          &TCustomForm::ClassInfo(),
          &TForm::ClassInfo(),
          &TApplication::ClassInfo(),
          &TScreen::ClassInfo(),
          &TTimer::ClassInfo(),
          &TSpeedButton::ClassInfo(),
          &TMenu::ClassInfo(),
          &TMainMenu::ClassInfo(),
          &TPopupMenu::ClassInfo(),
          &TMenuItem::ClassInfo(),
          &TMenuWindow::ClassInfo(),
          &TButtonControl::ClassInfo(),
          &TButton::ClassInfo(),
          &TCustomCheckBox::ClassInfo(),
          &TCheckBox::ClassInfo(),
          &TRadioButton::ClassInfo(),
          &TCustomEdit::ClassInfo(),
          &TEdit::ClassInfo(),
          &TCustomMemo::ClassInfo(),
          &TMemo::ClassInfo(),
          &TCustomListBox::ClassInfo(),
          &TListBox::ClassInfo(),
          &TCustomComboBox::ClassInfo(),
          &TComboBox::ClassInfo(),
          &TCommonDialog::ClassInfo(),
          &TOpenDialog::ClassInfo(),
          &TSaveDialog::ClassInfo(),
          &TFontDialog::ClassInfo(),
          &TColorDialog::ClassInfo(),
          &TDialogLabel::ClassInfo(),
          &TFontSample::ClassInfo(),
          &TDataSet::ClassInfo(),
          &TMemDataSet::ClassInfo(),
          &TSQLiteDataSet::ClassInfo(),
          &TDataSource::ClassInfo(),
          &TDBEdit::ClassInfo(),
          &TDBText::ClassInfo(),
          &TComponentList::ClassInfo(),
          &TDesigner::ClassInfo(),
          &TFormDesigner::ClassInfo(),
          &UniList::TUniList::ClassInfo(),
          &UniList::TPopupListBox::ClassInfo(),
          &UniButton::TUniButton::ClassInfo(),
          &StartButton::TStartButton::ClassInfo(),
          &UniEdit::TUniEdit::ClassInfo(),
          &ZikJump::TDBJump::ClassInfo(),
          &ZikJump::TDBJumpEditor::ClassInfo(),
          &ZikJump::TDBJumpButton::ClassInfo(),
          &Sed::TStrEditDlg::ClassInfo(),
          &calc::TCalculator::ClassInfo()};
}

// The type of each event, by its name; "Class.Event" where a class (and
// its descendants) gives a name another type.
const std::map<std::string, std::string>& EventTypes() {
  // A plain key such as "OnClick" is the default for a name in all classes; a qualified key such
  // as "TDBJump.OnClick" overrides it for that class and its descendants. The map is built once,
  // on the first call. Keys must be unique: with a repeated key std::map keeps one entry and drops
  // the other without a word.
  static const std::map<std::string, std::string> Types = {
      {"OnClick", "TNotifyEvent"},
      {"TDBJump.OnClick", "EDBJumpClick"},
      {"BeforeAction", "EDBJumpAction"},
      {"OnDblClick", "TNotifyEvent"},
      {"OnChange", "TNotifyEvent"},
      {"OnEnter", "TNotifyEvent"},
      {"OnExit", "TNotifyEvent"},
      {"OnKeyDown", "TKeyEvent"},
      {"OnKeyUp", "TKeyEvent"},
      {"OnKeyPress", "TKeyPressEvent"},
      {"OnMouseDown", "TMouseEvent"},
      {"OnMouseUp", "TMouseEvent"},
      {"OnMouseMove", "TMouseMoveEvent"},
      {"OnStartDrag", "TStartDragEvent"},
      {"OnDragOver", "TDragOverEvent"},
      {"OnDragDrop", "TDragDropEvent"},
      {"OnEndDrag", "TEndDragEvent"},
      {"OnDrawItem", "TDrawItemEvent"},
      {"OnMeasureItem", "TMeasureItemEvent"},
      {"OnDropDown", "TNotifyEvent"},
      {"OnEdit", "TNotifyEvent"},
      {"OnCloseUp", "TCloseUpEvent"},
      {"OnUpDown", "TUpDownEvent"},
      {"OnExpand", "TExpandEvent"},
      {"OnCollapse", "TExpandEvent"},
      {"OnClickCheck", "TClickCheckEvent"},
      {"OnTimer", "TNotifyEvent"},
      {"OnCreate", "TNotifyEvent"},
      {"OnDestroy", "TNotifyEvent"},
      {"OnShow", "TNotifyEvent"},
      {"OnHide", "TNotifyEvent"},
      {"OnActivate", "TNotifyEvent"},
      {"OnDeactivate", "TNotifyEvent"},
      {"OnPaint", "TNotifyEvent"},
      {"OnResize", "TNotifyEvent"},
      {"OnClose", "TCloseEvent"},
      {"TCommonDialog.OnClose", "TNotifyEvent"},
      {"OnCloseQuery", "TCloseQueryEvent"},
      {"OnPopup", "TNotifyEvent"},
      {"OnStateChange", "TNotifyEvent"},
      {"OnDataChange", "TDataChangeEvent"},
      {"OnUpdateData", "TNotifyEvent"},
      {"BeforeOpen", "TDataSetNotifyEvent"},
      {"AfterOpen", "TDataSetNotifyEvent"},
      {"BeforeClose", "TDataSetNotifyEvent"},
      {"AfterClose", "TDataSetNotifyEvent"},
      {"BeforeInsert", "TDataSetNotifyEvent"},
      {"AfterInsert", "TDataSetNotifyEvent"},
      {"BeforeEdit", "TDataSetNotifyEvent"},
      {"AfterEdit", "TDataSetNotifyEvent"},
      {"BeforePost", "TDataSetNotifyEvent"},
      {"AfterPost", "TDataSetNotifyEvent"},
      {"BeforeCancel", "TDataSetNotifyEvent"},
      {"AfterCancel", "TDataSetNotifyEvent"},
      {"BeforeDelete", "TDataSetNotifyEvent"},
      {"AfterDelete", "TDataSetNotifyEvent"},
      {"BeforeScroll", "TDataSetNotifyEvent"},
      {"AfterScroll", "TDataSetNotifyEvent"},
      {"OnNewRecord", "TDataSetNotifyEvent"},
      {"OnCalcFields", "TDataSetNotifyEvent"},
      {"BeforeRefresh", "TDataSetNotifyEvent"},
      {"AfterRefresh", "TDataSetNotifyEvent"},
  };
  // Callers compare iterators from separate calls, find() of one against end() of another. That
  // holds only because each call returns a reference to the same static map; a copy returned by
  // value would leave them with iterators into different, destroyed maps.
  return Types;
}

// Each class's own events and the inherited ones it publishes.
TEST(PublishedEvents, EveryEventCarriesTheNameOfItsType) {
  // Counts the event properties met, known to the table or not, for the check after the loops.
  int Events = 0;
  for (const TClassInfo* Class : PublishedClasses()) {
    for (const TPropInfo* P : Class->Props()) {
      const TTypeInfo& Type = P->PropType();
      // Only method-typed properties are events; the others have no entry in the table and would
      // be reported as unknown.
      if (Type.Kind != tkMethod) continue;
      ++Events;
      // Names the class whose list is being walked, even where the expected type comes from an
      // ancestor's key.
      const std::string Where = Class->Name() + "." + P->Name();
      // end() stands for "not found yet"; the loop below runs on while it holds, and so do the two
      // fallbacks after it.
      auto It = EventTypes().end();
      // Looks for a qualified key from the class itself up through its ancestors and stops at the
      // first hit, so the nearest class wins. For OnClick of TDBJump the first turn finds
      // "TDBJump.OnClick" and gives EDBJumpClick. A class without any qualified key runs out of
      // parents, and It stays at end().
      for (const TClassInfo* C = Class; C && It == EventTypes().end(); C = C->Parent())
        It = EventTypes().find(C->Name() + "." + P->Name());
      // The plain name comes last: tried first, it would give TDBJump's OnClick the general
      // TNotifyEvent and the qualified entry would never be reached.
      if (It == EventTypes().end()) It = EventTypes().find(P->Name());
      if (It == EventTypes().end()) {
        // A new published event fails here until its type is entered in EventTypes(). The failure
        // is not fatal, so one run reports every unknown event.
        ADD_FAILURE() << Where << " (" << Type.Name << ") is an event this test does not know";
        // It is still end() here and must not be dereferenced by the comparison below.
        continue;
      }
      EXPECT_EQ(Type.Name, It->second) << Where;
      // Not implied by the comparison above: if a signature's text had been entered in the table
      // as the expected name, that one would pass and this one fail.
      EXPECT_NE(Type.Name, Type.MethodParams) << Where << " is named by its signature";
    }
  }
  // With no event found, the loops would check nothing and the test would pass empty; this makes
  // that a failure.
  EXPECT_GT(Events, 0);
}

// The events of one signature the package publishes are still told apart.
TEST(PublishedEvents, EventsOfOneSignatureKeepTheirOwnTypes) {
  // The first two rows, OnCloseUp and OnUpDown, are the pair whose signatures are compared after
  // the loop; keep them if the table is changed.
  const struct {
    const TClassInfo* Class;
    const char* Event;
    const char* Type;
  } Cases[] = {
      {&UniEdit::TUniEdit::ClassInfo(), "OnCloseUp", "TCloseUpEvent"},
      {&UniEdit::TUniEdit::ClassInfo(), "OnUpDown", "TUpDownEvent"},
      {&UniEdit::TUniEdit::ClassInfo(), "OnEndDrag", "TEndDragEvent"},
      {&UniEdit::TUniEdit::ClassInfo(), "OnDragDrop", "TDragDropEvent"},
      {&ZikJump::TDBJump::ClassInfo(), "OnEndDrag", "TEndDragEvent"},
      {&ZikJump::TDBJump::ClassInfo(), "OnClick", "EDBJumpClick"},
      {&UniList::TPopupListBox::ClassInfo(), "OnClickCheck", "TClickCheckEvent"},
  };
  for (const auto& C : Cases) {
    const TPropInfo* P = C.Class->FindProp(C.Event);
    // Fatal, unlike the checks in the test above, because P is dereferenced next. It ends the
    // whole test, so later rows are not tried after a missing event.
    ASSERT_NE(P, nullptr) << C.Class->Name() << " publishes no " << C.Event;
    EXPECT_EQ(P->PropType().Name, C.Type) << C.Class->Name() << "." << C.Event;
  }
  // FindProp's result is used here without a null check: the loop has already asserted that
  // TUniEdit publishes both OnCloseUp and OnUpDown.
  const TTypeInfo& CloseUp = UniEdit::TUniEdit::ClassInfo().FindProp("OnCloseUp")->PropType();
  const TTypeInfo& UpDown = UniEdit::TUniEdit::ClassInfo().FindProp("OnUpDown")->PropType();
  // Gives the loop its meaning: the two names differ there, TCloseUpEvent and TUpDownEvent, while
  // the parameters are equal here. If the signatures differed, separate names would prove nothing
  // about events that share one.
  EXPECT_EQ(CloseUp.MethodParams, UpDown.MethodParams) << "the same signature";
}

} // namespace
