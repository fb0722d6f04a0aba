// The published lists of the standard controls and the label, name by
// name in stream order with their defaults; their items and lines through
// a form file; a form file written by the older order still reads.
#include "../controls/ControlTestSupport.h"

#include "platform/controls/stdctrls/ButtonControl.h"
#include "platform/controls/stdctrls/CustomComboBox.h"
#include "platform/controls/stdctrls/CustomListBox.h"
#include "platform/controls/stdctrls/CustomMemo.h"
#include "platform/controls/stdctrls/Label.h"
#include "platform/controls/stdctrls/RadioButton.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/PropAccess.h"
#include "platform/core/Reader.h"
#include "platform/core/Writer.h"
#include "tests/controls/PublishedTable.h"

#include <memory>

namespace zelmar_test {
namespace {

// Each test starts with a live form on which real controls sit, and with the classes a form text
// may name already registered. The expected lists are kept as data in Tables, apart from the
// tests: the first test holds each class's declared properties against them, the second holds
// fresh controls against their declared defaults, and the last two take whole forms through text
// and back.
class StdCtrlsPublishedTest : public TControlTest {
protected:
  // The base set-up runs first, then MakeForm gives the form that Make uses as owner and parent.
  void SetUp() override {
    TControlTest::SetUp();
    MakeForm();
    // A form text names its classes as plain words, such as TListBox, and the reader can only
    // create an object for a word it finds registered. A test that reads another class back has to
    // see that it is registered first; TLabel is not in this list, and no test here reads one.
    for (const TClassInfo* C :
         {&TForm::ClassInfo(), &TListBox::ClassInfo(), &TEdit::ClassInfo(), &TMemo::ClassInfo(),
          &TComboBox::ClassInfo(), &TButton::ClassInfo(), &TCheckBox::ClassInfo(), &TRadioButton::ClassInfo()})
      RegisterClass(*C);
  }
  // Makes a named control on the test form. The form is both owner and parent: as owner it finds
  // the control by name and frees it, as parent it shows it. The parent is set last, so the
  // control already has its name and bounds when it joins the form.
  template <class T>
  T* Make(const TRect& R, const std::string& Name) {
    auto* C = new T(Form);
    C->SetName(Name);
    C->SetBoundsRect(R);
    C->SetParent(Form);
    return C;
  }
};

// Rows that several tables share. WindowColor and NoParentColor belong together: a control whose
// colour defaults to clWindow does not take its parent's, so its ParentColor defaults to 0. The
// check box, radio button and label go the other way, with ParentColor at 1 and no default given
// for Color.
const TExpectedProp WindowColor{"Color", Ord(clWindow)};
const TExpectedProp NoParentColor{"ParentColor", Ord(0)};
const TExpectedProp Tabbed{"TabStop", Ord(1)};

// Turns bare names into rows without a default, in the order given. The events go through here,
// since an event has no ordinal default to compare.
std::vector<TExpectedProp> Named(std::initializer_list<const char*> Names) {
  std::vector<TExpectedProp> Out;
  for (const char* N : Names) Out.push_back({N});
  return Out;
}

// The events of a windowed control with the keyboard, by name.
std::vector<TExpectedProp> WindowedEvents() {
  // The order is part of the expectation, so a new event goes in at its place in the stream order,
  // not at the end. The edit and the memo use this list and put OnChange in front of it. The radio
  // button's table spells out the same names itself, so a change here does not reach it.
  return Named({"OnClick", "OnDblClick", "OnDragDrop", "OnDragOver", "OnEndDrag", "OnEnter", "OnExit", "OnKeyDown",
                "OnKeyPress", "OnKeyUp", "OnMouseDown", "OnMouseMove", "OnMouseUp", "OnStartDrag"});
}

// The same list as WindowedEvents without OnDblClick, for the button and the check box. Both
// tables also name OnDblClick among their absent properties.
std::vector<TExpectedProp> ButtonEvents() {
  return Named({"OnClick", "OnDragDrop", "OnDragOver", "OnEndDrag", "OnEnter", "OnExit", "OnKeyDown", "OnKeyPress",
                "OnKeyUp", "OnMouseDown", "OnMouseMove", "OnMouseUp", "OnStartDrag"});
}

// What one class is expected to publish. Props is the full list in stream order, and Absent holds
// names that must not be found on the class at all.
struct TClassTable {
  // Serves twice: as the label of a failing round and as the name the class info itself must
  // report.
  const char* Class;
  const TClassInfo* Info;
  std::vector<TExpectedProp> Props;
  // Names a reader of the table might expect from a related control, such as Text on a list box or
  // Caption on an edit.
  std::vector<const char*> Absent;
};

// Builds one table for each class: the rows common to components first, then the class's own
// properties, then its events. A row with a value states the default the property declares, and a
// row with a name alone states none. The difference matters: Checked has no default on the check
// box, where State carries cbUnchecked, while on the radio button, which has no State, Checked
// defaults to 0.
std::vector<TClassTable> Tables() {
  // The order of the rows is the order in which a form file is written, and so the order in which
  // it is read back. The combo box depends on it: Style stands first, and Items stands before
  // Text, because a drop-down list can only take a text that is already among its items. Sorting
  // its rows by name would still put Items before Text but would move Style behind both.
  return {
      {"TListBox",
       &TListBox::ClassInfo(),
       Concat(BaseProps(), Concat({{"Align", Ord(alNone)},
                                   WindowColor,
                                   {"Ctl3D"},
                                   {"Cursor", Ord(crDefault)},
                                   {"DragCursor", Ord(crDrag)},
                                   {"DragMode", Ord(dmManual)},
                                   {"Enabled", Ord(1)},
                                   {"Font"},
                                   {"HelpContext", Ord(0)},
                                   {"Hint"},
                                   {"IntegralHeight", Ord(0)},
                                   {"ItemHeight", Ord(16)},
                                   {"Items"},
                                   NoParentColor,
                                   {"ParentCtl3D", Ord(1)},
                                   {"ParentFont", Ord(1)},
                                   {"ParentShowHint", Ord(1)},
                                   {"PopupMenu"},
                                   {"ShowHint"},
                                   {"Sorted", Ord(0)},
                                   {"Style", Ord(lbStandard)},
                                   {"TabOrder", Ord(-1)},
                                   Tabbed,
                                   {"Visible", Ord(1)}},
                                  Named({"OnClick", "OnDblClick", "OnDragDrop", "OnDragOver", "OnDrawItem", "OnEndDrag",
                                         "OnEnter", "OnExit", "OnKeyDown", "OnKeyPress", "OnKeyUp", "OnMeasureItem",
                                         "OnMouseDown", "OnMouseMove", "OnMouseUp", "OnStartDrag"}))),
       {"Caption", "Text", "OnResize"}},
      {"TEdit",
       &TEdit::ClassInfo(),
       Concat(BaseProps(), Concat({WindowColor,
                                   {"Ctl3D"},
                                   {"Cursor", Ord(crDefault)},
                                   {"DragCursor", Ord(crDrag)},
                                   {"DragMode", Ord(dmManual)},
                                   {"Enabled", Ord(1)},
                                   {"Font"},
                                   {"HelpContext", Ord(0)},
                                   {"Hint"},
                                   {"HideSelection", Ord(1)},
                                   {"MaxLength", Ord(0)},
                                   NoParentColor,
                                   {"ParentCtl3D", Ord(1)},
                                   {"ParentFont", Ord(1)},
                                   {"ParentShowHint", Ord(1)},
                                   {"PopupMenu"},
                                   {"ReadOnly", Ord(0)},
                                   {"ShowHint"},
                                   {"TabOrder", Ord(-1)},
                                   Tabbed,
                                   {"Text"},
                                   {"Visible", Ord(1)},
                                   {"OnChange"}},
                                  WindowedEvents())),
       {"Align", "Caption", "Lines", "OnResize"}},
      {"TMemo",
       &TMemo::ClassInfo(),
       Concat(BaseProps(), Concat({{"Align", Ord(alNone)},
                                   {"Alignment", Ord(taLeftJustify)},
                                   WindowColor,
                                   {"Ctl3D"},
                                   {"Cursor", Ord(crDefault)},
                                   {"DragCursor", Ord(crDrag)},
                                   {"DragMode", Ord(dmManual)},
                                   {"Enabled", Ord(1)},
                                   {"Font"},
                                   {"HelpContext", Ord(0)},
                                   {"Hint"},
                                   {"HideSelection", Ord(1)},
                                   {"Lines"},
                                   {"MaxLength", Ord(0)},
                                   NoParentColor,
                                   {"ParentCtl3D", Ord(1)},
                                   {"ParentFont", Ord(1)},
                                   {"ParentShowHint", Ord(1)},
                                   {"PopupMenu"},
                                   {"ReadOnly", Ord(0)},
                                   {"ScrollBars", Ord(ssNone)},
                                   {"ShowHint"},
                                   {"TabOrder", Ord(-1)},
                                   Tabbed,
                                   {"Visible", Ord(1)},
                                   {"WantReturns", Ord(1)},
                                   {"WantTabs", Ord(0)},
                                   {"WordWrap", Ord(1)},
                                   {"OnChange"}},
                                  WindowedEvents())),
       {"Caption", "Text", "OnResize"}},
      {"TComboBox",
       &TComboBox::ClassInfo(),
       Concat(BaseProps(),
              Concat({{"Style", Ord(csDropDown)},
                      WindowColor,
                      {"Ctl3D"},
                      {"Cursor", Ord(crDefault)},
                      {"DragCursor", Ord(crDrag)},
                      {"DragMode", Ord(dmManual)},
                      {"Enabled", Ord(1)},
                      {"Font"},
                      {"HelpContext", Ord(0)},
                      {"Hint"},
                      NoParentColor,
                      {"ParentCtl3D", Ord(1)},
                      {"ParentFont", Ord(1)},
                      {"ParentShowHint", Ord(1)},
                      {"PopupMenu"},
                      {"ShowHint"},
                      {"Sorted", Ord(0)},
                      {"TabOrder", Ord(-1)},
                      Tabbed,
                      {"Visible", Ord(1)},
                      {"Items"},
                      {"Text"}},
                     Named({"OnChange", "OnClick", "OnDblClick", "OnDragDrop", "OnDragOver", "OnDropDown", "OnEndDrag",
                            "OnEnter", "OnExit", "OnKeyDown", "OnKeyPress", "OnKeyUp", "OnStartDrag"}))),
       {"Align", "Caption", "OnMouseDown", "OnResize"}},
      {"TButton",
       &TButton::ClassInfo(),
       Concat(BaseProps(), Concat({{"Cancel", Ord(0)},
                                   {"Caption"},
                                   {"Cursor", Ord(crDefault)},
                                   {"Default", Ord(0)},
                                   {"DragCursor", Ord(crDrag)},
                                   {"DragMode", Ord(dmManual)},
                                   {"Enabled", Ord(1)},
                                   {"Font"},
                                   {"HelpContext", Ord(0)},
                                   {"Hint"},
                                   {"ModalResult", Ord(0)},
                                   {"ParentFont", Ord(1)},
                                   {"ParentShowHint", Ord(1)},
                                   {"PopupMenu"},
                                   {"ShowHint"},
                                   {"TabOrder", Ord(-1)},
                                   Tabbed,
                                   {"Visible", Ord(1)}},
                                  ButtonEvents())),
       {"Color", "ParentColor", "Ctl3D", "Align", "OnDblClick"}},
      {"TCheckBox",
       &TCheckBox::ClassInfo(),
       Concat(BaseProps(), Concat({{"AllowGrayed", Ord(0)},
                                   {"Caption"},
                                   {"Checked"},
                                   {"Color"},
                                   {"Ctl3D"},
                                   {"Cursor", Ord(crDefault)},
                                   {"DragCursor", Ord(crDrag)},
                                   {"DragMode", Ord(dmManual)},
                                   {"Enabled", Ord(1)},
                                   {"Font"},
                                   {"HelpContext", Ord(0)},
                                   {"Hint"},
                                   {"ParentColor", Ord(1)},
                                   {"ParentCtl3D", Ord(1)},
                                   {"ParentFont", Ord(1)},
                                   {"ParentShowHint", Ord(1)},
                                   {"PopupMenu"},
                                   {"ShowHint"},
                                   {"State", Ord(cbUnchecked)},
                                   {"TabOrder", Ord(-1)},
                                   Tabbed,
                                   {"Visible", Ord(1)}},
                                  ButtonEvents())),
       {"Align", "OnDblClick"}},
      {"TRadioButton",
       &TRadioButton::ClassInfo(),
       Concat(BaseProps(), Concat({{"Caption"},
                                   {"Checked", Ord(0)},
                                   {"Color"},
                                   {"Ctl3D"},
                                   {"Cursor", Ord(crDefault)},
                                   {"DragCursor", Ord(crDrag)},
                                   {"DragMode", Ord(dmManual)},
                                   {"Enabled", Ord(1)},
                                   {"Font"},
                                   {"HelpContext", Ord(0)},
                                   {"Hint"},
                                   {"ParentColor", Ord(1)},
                                   {"ParentCtl3D", Ord(1)},
                                   {"ParentFont", Ord(1)},
                                   {"ParentShowHint", Ord(1)},
                                   {"PopupMenu"},
                                   {"ShowHint"},
                                   {"TabOrder", Ord(-1)},
                                   Tabbed,
                                   {"Visible", Ord(1)}},
                                  Named({"OnClick", "OnDblClick", "OnDragDrop", "OnDragOver", "OnEndDrag", "OnEnter",
                                         "OnExit", "OnKeyDown", "OnKeyPress", "OnKeyUp", "OnMouseDown", "OnMouseMove",
                                         "OnMouseUp", "OnStartDrag"}))),
       {"Align", "State", "AllowGrayed"}},
      {"TLabel",
       &TLabel::ClassInfo(),
       Concat(BaseProps(), Concat({{"Align", Ord(alNone)},
                                   {"Caption"},
                                   {"Color"},
                                   {"Enabled", Ord(1)},
                                   {"Font"},
                                   {"ParentColor", Ord(1)},
                                   {"ParentFont", Ord(1)},
                                   {"ParentShowHint", Ord(1)},
                                   {"PopupMenu"},
                                   {"ShowHint"},
                                   {"Visible", Ord(1)}},
                                  Named({"OnClick", "OnDblClick", "OnMouseDown", "OnMouseMove", "OnMouseUp"}))),
       {"Alignment", "TabStop", "TabOrder", "Text"}},
  };
}

// Checks the declarations alone, without making a control. The trace names the class of the round,
// since each class runs through the same lines.
TEST_F(StdCtrlsPublishedTest, EachControlPublishesItsOwnListInItsOrder) {
  for (const TClassTable& T : Tables()) {
    SCOPED_TRACE(T.Class);
    // Catches a table that pairs one class's name with another's class info, which would make the
    // later messages misleading.
    EXPECT_EQ(T.Info->Name(), T.Class);
    ExpectPublished(*T.Info, T.Props, {});
    // The full list above already leaves these names out. Asking for each by name also proves that
    // a lookup does not find it by another way.
    for (const char* Name : T.Absent) EXPECT_EQ(T.Info->FindProp(Name), nullptr) << Name;
  }
}

// A fresh control holds every default its table names, so a form file of
// new controls carries little more than the bounds. Two values are the
// parent's and the window's to give: the tab order a parent hands out, and
// a standard list's item height, which its font decides.
TEST_F(StdCtrlsPublishedTest, NewControlsHoldTheirTablesDefaults) {
  // One control of each class in Tables, all on the same form. They are left as they come apart
  // from owner, name, bounds and parent, so a value that differs from its default was set by the
  // constructor or by joining the form.
  std::vector<TControl*> Made{
      Make<TListBox>(Rect(10, 10, 100, 60), "L"),      Make<TEdit>(Rect(10, 70, 100, 90), "E"),
      Make<TMemo>(Rect(110, 10, 200, 60), "M"),        Make<TComboBox>(Rect(110, 70, 200, 90), "C"),
      Make<TButton>(Rect(210, 10, 280, 35), "B"),      Make<TCheckBox>(Rect(210, 40, 280, 57), "K"),
      Make<TRadioButton>(Rect(210, 60, 280, 77), "R"), Make<TLabel>(Rect(10, 100, 100, 116), "T")};
  for (TControl* C : Made) {
    SCOPED_TRACE(C->ClassName());
    // Walks the properties the class declares, not the rows of Tables, so a property added to a
    // class is checked here at once. The test above is what ties the declared defaults to the
    // tables.
    for (const TPropInfo* P : C->ClassType().Props()) {
      // The two exceptions go by name for every class. In the tables TabOrder defaults to -1,
      // which a control with a place in its parent's tab order no longer holds, and the list box's
      // ItemHeight to 16.
      if (!P->HasDefault() || P->Name() == "TabOrder" || P->Name() == "ItemHeight") continue;
      // Reads the property from the live control and compares it with the default in its own
      // property info. A mismatch would show up in form files as an extra line for an untouched
      // control, or would let a reader that finds no line assume the wrong value.
      EXPECT_TRUE(IsDefaultPropValue(C, P)) << P->Name();
    }
  }
}

// Fills four controls, writes the form as text, reads that text into a second form and writes it
// again. Single values are checked on both sides, and the last comparison covers what is not
// named.
TEST_F(StdCtrlsPublishedTest, ItemsLinesAndTextGoThroughAFormFile) {
  auto* L = Make<TListBox>(Rect(10, 10, 100, 60), "List");
  L->GetItems()->Add("one");
  L->GetItems()->Add("two");
  auto* M = Make<TMemo>(Rect(110, 10, 200, 60), "Memo");
  M->GetLines()->Add("first line");
  M->GetLines()->Add("second");
  auto* E = Make<TEdit>(Rect(10, 70, 100, 90), "Edit");
  E->SetText("typed");
  auto* C = Make<TComboBox>(Rect(110, 70, 200, 90), "Combo");
  // With this style the text is not free: it has to be one of the items. That makes the combo box
  // the control here whose reading depends on the order of its properties.
  C->SetStyle(csDropDownList);
  C->GetItems()->Add("red");
  C->GetItems()->Add("green");
  // Index 1 is the second item, "green". The combo box's table holds no ItemIndex, so the choice
  // travels as its Text and has to be found again among the items on reading.
  C->SetItemIndex(1);
  const std::string Text = WriteComponentToText(Form);
  // The expected piece shows the layout as well as the words. The list box is one level inside the
  // form, so its properties are indented by four and its strings by six, and the closing bracket
  // follows the last string directly.
  EXPECT_NE(Text.find("Items.Strings = (\n      'one'\n      'two')"), std::string::npos) << Text;
  EXPECT_NE(Text.find("Text = 'typed'"), std::string::npos) << Text;
  // An edit's text must appear once, under Text. A second copy under Caption would mean that the
  // edit again publishes what its table lists as absent.
  EXPECT_EQ(Text.find("Caption = 'typed'"), std::string::npos) << Text;

  // Read owns the second form, and with it the controls found below; those pointers are only
  // borrowed. The first form stays alive beside it, and both hold controls of the same names.
  std::unique_ptr<TComponent> Read(ReadComponentFromText(Text));
  // The cast gives null both when the name is missing and when the control came back as another
  // class. The assertion after the four lookups stops the test before such a null is used.
  auto* L2 = dynamic_cast<TListBox*>(Read->FindComponent("List"));
  auto* M2 = dynamic_cast<TMemo*>(Read->FindComponent("Memo"));
  auto* E2 = dynamic_cast<TEdit*>(Read->FindComponent("Edit"));
  auto* C2 = dynamic_cast<TComboBox*>(Read->FindComponent("Combo"));
  ASSERT_TRUE(L2 && M2 && E2 && C2);
  // The joined text ends each line with a line feed, the last one too.
  EXPECT_EQ(L2->GetItems()->Text(), "one\ntwo\n");
  EXPECT_EQ(M2->GetLines()->Count(), 2);
  EXPECT_EQ(M2->GetLines()->Strings(0), "first line");
  EXPECT_EQ(E2->GetText(), "typed");
  EXPECT_EQ(C2->GetStyle(), csDropDownList);
  EXPECT_EQ(C2->GetItems()->Count(), 2);
  EXPECT_EQ(C2->GetText(), "green") << "the text is picked from the items read before it";
  // Equal texts mean that the round trip neither lost nor added anything that is written,
  // including bounds and tab orders, which have no check of their own here.
  EXPECT_EQ(WriteComponentToText(Read.get()), Text);
}

// Written when every control published all that TControl and TWinControl
// have: an edit's text as its Caption, a button's colour, a list box's
// parent-colour flag and key events.
constexpr const char* OldFormText = R"(object Form1: TForm
  Left = 100
  Top = 100
  Width = 400
  Height = 300
  object Edit: TEdit
    Left = 10
    Top = 10
    Width = 100
    Height = 21
    Caption = 'typed'
    Color = clRed
    Ctl3D = False
    ParentCtl3D = False
    TabOrder = 0
    TabStop = True
    MaxLength = 8
  end
  object Go: TButton
    Left = 10
    Top = 40
    Width = 75
    Height = 25
    Align = alBottom
    Caption = 'Go'
    Color = clLime
    ParentColor = False
    TabOrder = 1
    Default = True
  end
  object List: TListBox
    Left = 120
    Top = 10
    Width = 100
    Height = 60
    Caption = 'ignored by the list'
    ParentColor = False
    TabOrder = 2
    Style = lbOwnerDrawFixed
  end
end
)";

// Reads names that the classes no longer publish and checks three things: the values still reach
// the controls, writing puts them out under today's names or not at all, and the new text is
// stable.
TEST_F(StdCtrlsPublishedTest, FormFilesOfTheOlderOrderStillRead) {
  std::unique_ptr<TComponent> Read(ReadComponentFromText(OldFormText));
  auto* E = dynamic_cast<TEdit*>(Read->FindComponent("Edit"));
  auto* B = dynamic_cast<TButton*>(Read->FindComponent("Go"));
  auto* L = dynamic_cast<TListBox*>(Read->FindComponent("List"));
  ASSERT_TRUE(E && B && L);
  // The old text gives this value as Caption, which the edit does not publish today. It has to
  // land in the edit's text and not be dropped.
  EXPECT_EQ(E->GetText(), "typed");
  EXPECT_EQ(E->GetColor(), clRed);
  EXPECT_FALSE(E->GetCtl3D());
  EXPECT_EQ(E->GetMaxLength(), 8);
  EXPECT_EQ(B->GetColor(), clLime) << "no longer published, still applied";
  // Align is on the button's absent list as well, so reading has to accept more names than the
  // class publishes.
  EXPECT_EQ(B->GetAlign(), alBottom);
  EXPECT_TRUE(B->GetDefault());
  EXPECT_EQ(L->GetStyle(), lbOwnerDrawFixed);
  // The list box's ParentColor defaults to 0, so this shows that reading the old line leaves the
  // flag as it should be, not that the line was needed.
  EXPECT_FALSE(L->GetParentColor());

  // Writing what was read brings the form into the present order, with the present names only.
  const std::string Text = WriteComponentToText(Read.get());
  EXPECT_NE(Text.find("Text = 'typed'"), std::string::npos) << Text;
  EXPECT_NE(Text.find("Color = clRed"), std::string::npos) << "the edit publishes its colour\n" << Text;
  // Each piece is cut so that it matches just the line meant. The button still publishes its
  // Caption, so 'Go' may stay and the search names the edit's and the list box's captions only.
  // The last piece stops before the closing quote, because the start of the string is enough.
  for (const char* Gone : {"Caption = 'typed'", "Color = clLime", "Align = alBottom", "Caption = 'ignored"})
    EXPECT_EQ(Text.find(Gone), std::string::npos) << Gone << "\n" << Text;
  // One pass is enough to bring an old file up to date: reading the new text and writing it again
  // changes nothing more.
  std::unique_ptr<TComponent> Again(ReadComponentFromText(Text));
  EXPECT_EQ(WriteComponentToText(Again.get()), Text);
}

} // namespace
} // namespace zelmar_test
