// What the classes publish: the base and "custom" classes only the name,
// the tag and the bounds, declaring the rest for their descendants; the
// panel, the form and the timer each their own list; the inspector's list
// is the published one; HelpContext a plain integer.
#include "ControlTestSupport.h"
#include "PublishedTable.h"

#include "platform/controls/CustomPanel.h"
#include "platform/controls/Timer.h"
#include "platform/controls/stdctrls/ButtonControl.h"
#include "platform/controls/stdctrls/CustomComboBox.h"
#include "platform/controls/stdctrls/CustomListBox.h"
#include "platform/controls/stdctrls/CustomMemo.h"
#include "platform/controls/stdctrls/RadioButton.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/PropAccess.h"
#include "platform/core/Reader.h"
#include "platform/core/TypeInfoOf.h"
#include "platform/core/Writer.h"

#include <memory>

namespace zelmar_test {
namespace {

// Like the navigator: a panel whose Cursor is its editor's, of its own, and
// whose OnClick reports which button acted.
using TButtonClickEvent = TEvent<"TButtonClickEvent", void(TObject* Sender, int Button)>;

// Compares the property tables that classes publish with written-out lists: names in stream order,
// defaults, and names that must be absent. Two small classes, a panel and an edit, show how a
// descendant adds to its parent's table. Each declares ClassInfo, gets a Published specialisation
// listing its properties, and only then has ClassInfo defined, since ClassInfoOf must see the
// specialisation. The later tests turn to the library's classes, then to access by name and to
// writing a form as text and reading it back.
class TJumpPanel : public TCustomPanel {
public:
  // Declared here and defined further down, because the property table it needs can be written
  // only once the class is complete.
  static const TClassInfo& ClassInfo();
  // Lets code that holds just an object, such as SetOrdProp, reach this class's table instead of
  // the parent's.
  const TClassInfo& ClassType() const override { return ClassInfo(); }
  using TCustomPanel::TCustomPanel;
  // This accessor pair stands behind the published name "Cursor", while the inherited GetCursor
  // keeps its own value.
  int GetEditorCursor() const { return FEditorCursor; }
  void SetEditorCursor(int Value) { FEditorCursor = Value; }
  const TButtonClickEvent& GetOnButtonClick() const { return FOnButtonClick; }
  void SetOnButtonClick(const TButtonClickEvent& Value) { FOnButtonClick = Value; }

private:
  // Starts at the default given in the table; the two must agree, or an untouched panel would
  // differ from what its table calls the default.
  int FEditorCursor = 0;
  TButtonClickEvent FOnButtonClick;
};

// Like the edit that adds nothing but the publication of Align.
class TAlignedEdit : public TEdit {
public:
  static const TClassInfo& ClassInfo();
  const TClassInfo& ClassType() const override { return ClassInfo(); }
  using TEdit::TEdit;
};

} // namespace
} // namespace zelmar_test

// A specialisation has to stand in a namespace enclosing the template, so the test's namespaces
// are closed here and opened again below. The class in the unnamed namespace can still be named
// through zelmar_test within the same source file.
template <>
struct platform::Published<zelmar_test::TJumpPanel> {
  using T = zelmar_test::TJumpPanel;
  // The order here is the stream order after the parent's names. A second argument is the default;
  // Hint and OnClick have none, and the test expects them to report none.
  static constexpr auto Props = std::tuple{
      Prop<&T::GetEditorCursor, &T::SetEditorCursor>("Cursor", 0), Prop<&T::GetHint, &T::SetHint>("Hint"),
      Prop<&T::GetAlign, &T::SetAlign>("Align", alNone), Prop<&T::GetOnButtonClick, &T::SetOnButtonClick>("OnClick")};
};

template <>
struct platform::Published<zelmar_test::TAlignedEdit> {
  using T = zelmar_test::TAlignedEdit;
  // Align is inherited, accessors included; naming it here is enough to publish it for this class.
  static constexpr auto Props = std::tuple{Prop<&T::GetAlign, &T::SetAlign>("Align", alNone)};
};

namespace zelmar_test {
namespace {

// The second template argument names the parent whose published list comes first. The string is
// the class's name at run time.
const TClassInfo& TJumpPanel::ClassInfo() { return ClassInfoOf<TJumpPanel, TCustomPanel>("TJumpPanel"); }
const TClassInfo& TAlignedEdit::ClassInfo() { return ClassInfoOf<TAlignedEdit, TEdit>("TAlignedEdit"); }

TEST(PublishedRule, AClassPublishesItsOwnPropertiesUnderInheritedNames) {
  // Ten names are expected: the six from BaseProps, then the four of the table. An extra, missing
  // or reordered name fails, because whole lists are compared.
  ExpectPublished(TJumpPanel::ClassInfo(),
                  Concat(BaseProps(), {{"Cursor", Ord(0)}, {"Hint"}, {"Align", Ord(alNone)}, {"OnClick"}}));
  EXPECT_EQ(TJumpPanel::ClassInfo().FindProp("OnClick")->PropType().Kind, tkMethod);
  TJumpPanel Panel(nullptr);
  // Goes through the published name and so ends in SetEditorCursor. The two checks that follow
  // show which of the two cursors was changed.
  SetOrdProp(&Panel, "Cursor", crHandPoint);
  EXPECT_EQ(Panel.GetEditorCursor(), crHandPoint);
  EXPECT_EQ(Panel.GetCursor(), crDefault) << "the control's own cursor is another property";
  // Its OnClick is of its own type, not the plain click's.
  EXPECT_NE(&TJumpPanel::ClassInfo().FindProp("OnClick")->PropType(), &TypeInfoOf<TNotifyEvent>());
}

TEST(PublishedRule, ATableOfOneNameAddsItAfterWhatTheParentPublishes) {
  std::vector<TExpectedProp> Expected;
  // The expectation is built from the parent's current list, so a change to the plain edit's table
  // needs no change here. TExpectedProp stores just the character pointer, so the name strings
  // must outlive the vector.
  for (const TPropInfo* P : TEdit::ClassInfo().Props()) Expected.push_back({P->Name().c_str()});
  Expected.push_back({"Align", Ord(alNone)});
  std::vector<std::string> Names;
  for (const TPropInfo* P : TAlignedEdit::ClassInfo().Props()) Names.push_back(P->Name());
  // Stops the test when the lengths differ, because the loop below indexes both lists with one
  // counter.
  ASSERT_EQ(Names.size(), Expected.size());
  for (std::size_t I = 0; I < Names.size(); ++I) EXPECT_EQ(Names[I], Expected[I].Name);
  // Publishing in a descendant must leave the parent's table as it was.
  EXPECT_EQ(TEdit::ClassInfo().FindProp("Align"), nullptr) << "the plain edit does not publish it";
}

TEST(PublishedRule, BaseAndCustomClassesPublishOnlyNameTagAndBounds) {
  for (const TClassInfo* C : {&TControl::ClassInfo(), &TWinControl::ClassInfo(), &TCustomControl::ClassInfo(),
                              &TGraphicControl::ClassInfo(), &TCustomListBox::ClassInfo(), &TCustomEdit::ClassInfo(),
                              &TCustomMemo::ClassInfo(), &TCustomComboBox::ClassInfo(), &TButtonControl::ClassInfo(),
                              &TCustomCheckBox::ClassInfo(), &TCustomPanel::ClassInfo(), &TCustomForm::ClassInfo()}) {
    // Adds the class's name to a failure message, since one loop covers twelve classes.
    SCOPED_TRACE(C->Name());
    // BaseProps is the full list, not a minimum: a class here that published Caption as well would
    // fail.
    ExpectPublished(*C, BaseProps());
  }
}

TEST(PublishedRule, BaseClassesDeclareWhatTheirDescendantsPublish) {
  struct TCase {
    // The class is held by pointer, and the names are in the order of declaration.
    const TClassInfo* Class;
    std::vector<const char*> Names;
  };
  // Each list holds what that class itself declares, without its parent's part: TWinControl's
  // begins with TabOrder and has no Align. Declared names are apart from published ones, so Left
  // and Top, which TControl publishes, are not in its list.
  const std::vector<TCase> Cases{
      {&TControl::ClassInfo(),
       {"Align",          "Caption",   "Color",       "Ctl3D",       "Cursor",      "DragCursor",  "DragMode",
        "Enabled",        "Font",      "HelpContext", "Hint",        "ParentColor", "ParentCtl3D", "ParentFont",
        "ParentShowHint", "PopupMenu", "ShowHint",    "Visible",     "OnClick",     "OnDblClick",  "OnDragDrop",
        "OnDragOver",     "OnEndDrag", "OnMouseDown", "OnMouseMove", "OnMouseUp",   "OnResize",    "OnStartDrag"}},
      {&TWinControl::ClassInfo(), {"TabOrder", "TabStop", "OnEnter", "OnExit", "OnKeyDown", "OnKeyUp", "OnKeyPress"}},
      {&TCustomListBox::ClassInfo(),
       {"IntegralHeight", "ItemHeight", "Items", "Sorted", "Style", "OnDrawItem", "OnMeasureItem"}},
      {&TCustomEdit::ClassInfo(), {"HideSelection", "MaxLength", "ReadOnly", "Text", "OnChange"}},
      {&TCustomMemo::ClassInfo(), {"Alignment", "Lines", "ScrollBars", "WantReturns", "WantTabs", "WordWrap"}},
      {&TCustomComboBox::ClassInfo(), {"Items", "Sorted", "Style", "Text", "OnChange", "OnDropDown"}},
      {&TCustomCheckBox::ClassInfo(), {"AllowGrayed", "Checked", "State"}},
      {&TCustomPanel::ClassInfo(), {"BevelInner", "BevelOuter", "BevelWidth", "BorderWidth", "BorderStyle"}},
      {&TCustomForm::ClassInfo(),
       {"ActiveControl", "BorderIcons", "BorderStyle", "ClientHeight", "ClientWidth", "KeyPreview", "Menu", "Position",
        "OnActivate", "OnClose", "OnCloseQuery", "OnCreate", "OnDeactivate", "OnHide", "OnShow"}},
  };
  for (const TCase& C : Cases) {
    SCOPED_TRACE(C.Class->Name());
    std::vector<std::string> Declared;
    // DeclaredProps yields the entries themselves, whereas Props yields pointers to them.
    for (const TPropInfo& P : C.Class->DeclaredProps()) Declared.push_back(P.Name());
    // The literals are turned into strings so that contents are compared rather than addresses;
    // order counts as well.
    EXPECT_EQ(Declared, std::vector<std::string>(C.Names.begin(), C.Names.end()));
  }
}

TEST(PublishedRule, PanelFormAndTimerPublishTheirOwnLists) {
  // An entry with Ord must have exactly that default, and an entry without it must have none, so
  // Ctl3D and ShowHint fail if they gain one. The last list names properties that must not be
  // found: key events and Text stay unpublished on a panel.
  ExpectPublished(TPanel::ClassInfo(),
                  Concat(BaseProps(), {{"Align", Ord(alNone)},
                                       {"BevelInner", Ord(bvNone)},
                                       {"BevelOuter", Ord(bvRaised)},
                                       {"BevelWidth", Ord(1)},
                                       {"BorderWidth", Ord(0)},
                                       {"BorderStyle", Ord(bsNone)},
                                       {"Caption"},
                                       {"Color", Ord(clBtnFace)},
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
                                       {"TabStop", Ord(0)},
                                       {"Visible", Ord(1)},
                                       {"OnClick"},
                                       {"OnDblClick"},
                                       {"OnDragDrop"},
                                       {"OnDragOver"},
                                       {"OnEndDrag"},
                                       {"OnEnter"},
                                       {"OnExit"},
                                       {"OnMouseDown"},
                                       {"OnMouseMove"},
                                       {"OnMouseUp"},
                                       {"OnResize"},
                                       {"OnStartDrag"}}),
                  {"OnKeyDown", "Text"});
  // Some defaults differ from the panel's: Visible and ParentFont are 0 here and 1 there.
  // BorderIcons is a set, so its default is compared as the raw bits of its three members.
  ExpectPublished(TForm::ClassInfo(),
                  Concat(BaseProps(), {{"ActiveControl"},
                                       {"BorderIcons", Ord(TBorderIcons{biSystemMenu, biMinimize, biMaximize}.Raw())},
                                       {"BorderStyle", Ord(bsSizeable)},
                                       {"Caption"},
                                       {"ClientHeight"},
                                       {"ClientWidth"},
                                       {"Color", Ord(clBtnFace)},
                                       {"Ctl3D"},
                                       {"Cursor", Ord(crDefault)},
                                       {"Enabled", Ord(1)},
                                       {"Font"},
                                       {"HelpContext", Ord(0)},
                                       {"Hint"},
                                       {"KeyPreview", Ord(0)},
                                       {"Menu"},
                                       {"ParentFont", Ord(0)},
                                       {"Position", Ord(poDesigned)},
                                       {"ShowHint"},
                                       {"Visible", Ord(0)},
                                       {"OnActivate"},
                                       {"OnClick"},
                                       {"OnClose"},
                                       {"OnCloseQuery"},
                                       {"OnCreate"},
                                       {"OnDblClick"},
                                       {"OnDeactivate"},
                                       {"OnDragDrop"},
                                       {"OnDragOver"},
                                       {"OnHide"},
                                       {"OnKeyDown"},
                                       {"OnKeyPress"},
                                       {"OnKeyUp"},
                                       {"OnMouseDown"},
                                       {"OnMouseMove"},
                                       {"OnMouseUp"},
                                       {"OnResize"},
                                       {"OnShow"}}),
                  {"Align", "TabOrder", "TabStop", "DragMode", "ParentColor"});
  // Starts from Name and Tag alone instead of BaseProps, because a timer publishes no bounds.
  ExpectPublished(TTimer::ClassInfo(),
                  {{"Name"}, {"Tag", Ord(0)}, {"Enabled", Ord(1)}, {"Interval", Ord(1000)}, {"OnTimer"}});
}

TEST_F(TControlTest, TheInspectorsListIsThePublishedOne) {
  MakeForm();
  auto* Button = new TButton(Form);
  Button->SetParent(Form);
  const auto List = GetPropList(Button);
  const auto Props = Button->ClassType().Props();
  // Both sequences hold pointers, so this asks for the very same property entries in the same
  // order, not just equal names.
  EXPECT_TRUE(std::equal(List.begin(), List.end(), Props.begin(), Props.end()));
  for (const TPropInfo* P : List) EXPECT_NE(P->Name(), "Color") << "a button publishes no colour";
  // Generic access by name is for what is published.
  EXPECT_EQ(GetPropInfo(Button, "Color"), nullptr);
  // An unpublished name is treated in two ways: looking it up gives null, while setting it by name
  // throws.
  EXPECT_THROW(SetOrdProp(Button, "Color", clRed), EConvertError);
  EXPECT_EQ(GetPropInfo(Button, "Caption")->Kind(), tkLString);
}

TEST_F(TControlTest, HelpContextIsAPlainPublishedInteger) {
  MakeForm();
  // The reader creates objects from the class names in the text, so both classes must be
  // registered before the form is read back.
  RegisterClass(TForm::ClassInfo());
  RegisterClass(TPanel::ClassInfo());
  auto* Panel = new TPanel(Form);
  Panel->SetName("Panel1");
  Panel->SetParent(Form);
  EXPECT_EQ(Panel->GetHelpContext(), 0);
  EXPECT_EQ(GetPropInfo(Panel, "HelpContext")->PropType().Kind, tkInteger);
  std::string Text = WriteComponentToText(Form);
  // The search covers the whole text, so neither the form nor the panel may write the property
  // while it is at its default of 0.
  EXPECT_EQ(Text.find("HelpContext"), std::string::npos) << Text;
  // These three values differ from the defaults 0, dmManual and crDrag; a value left at its
  // default would not be written, and reading it back would prove nothing.
  SetOrdProp(Panel, "HelpContext", 1205);
  Panel->SetDragMode(dmAutomatic);
  Panel->SetDragCursor(crHandPoint);
  Text = WriteComponentToText(Form);
  EXPECT_NE(Text.find("HelpContext = 1205"), std::string::npos) << Text;
  EXPECT_NE(Text.find("DragMode = dmAutomatic"), std::string::npos) << Text;
  std::unique_ptr<TComponent> Read(ReadComponentFromText(Text));
  // The panel is found by the name it was given above, in the new tree that the smart pointer
  // owns. The cast gives null if the object has another class, which the next check catches.
  auto* Back = dynamic_cast<TPanel*>(Read->FindComponent("Panel1"));
  ASSERT_NE(Back, nullptr);
  EXPECT_EQ(Back->GetHelpContext(), 1205);
  EXPECT_EQ(Back->GetDragMode(), dmAutomatic);
  EXPECT_EQ(Back->GetDragCursor(), crHandPoint);
}

} // namespace
} // namespace zelmar_test
