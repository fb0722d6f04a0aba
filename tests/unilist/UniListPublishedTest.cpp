// TUniList's published properties and its registration: defaults stay out
// of form files, other values go through a write and a read unchanged.
#include "UniListTestSupport.h"

#include "tests/controls/PublishedTable.h"
#include "unilist/PopupListBox.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/PropAccess.h"
#include "platform/core/Reader.h"
#include "platform/core/Writer.h"
#include "platform/window/native/ListBoxConsts.h"

#include <memory>

namespace zelmar_test {
namespace {

TEST_F(UniListTest, ConstructionDefaults) {
  // MakeList sets just a name, bounds and a parent, so the values read here come from the
  // constructor.
  auto* L = MakeList();
  EXPECT_EQ(L->GetListStyle(), lsStandard);
  EXPECT_EQ(L->GetListOptions(), TUniListOptions({loAutoCheck, loDrawFocus}));
  EXPECT_EQ(L->GetOpenChar(), ' ');
  EXPECT_EQ(L->RecordCount(), 0);
  EXPECT_NE(GetWindowLong(L->Handle(), GWL_STYLE) & LBS_OWNERDRAWFIXED, 0) << "owner-drawn even as lbStandard";
}

TEST_F(UniListTest, RegisterPutsTheListOnThePageAndMakesItReadable) {
  UniList::Register();
  ASSERT_EQ(UniList::PaletteClasses().size(), 1u);
  // Addresses are compared, so the page and the class registry must both hold the very same class
  // object, not an equal copy.
  EXPECT_EQ(UniList::PaletteClasses()[0], &TUniList::ClassInfo());
  EXPECT_EQ(&FindClass("TUniList"), &TUniList::ClassInfo());
}

TEST_F(UniListTest, FormFileRoundTripWritesOnlyWhatDiffersFromTheDefaults) {
  // Reading the text back creates the objects from their class names, so the form's class and the
  // list's must both be registered before that.
  UniList::Register();
  RegisterClass(TForm::ClassInfo());
  auto* Plain = MakeList();
  auto* Styled = MakeList();
  Styled->SetListStyle(lsRadioButton);
  // Neither option is among the defaults and both defaults are left out, so a reader that merged
  // the stored set with the default one would be caught.
  Styled->SetListOptions({loOutline, loWordWrap});
  Styled->SetOpenChar('.');
  // The form is written as a whole, with both lists as its children, so one text shows a list with
  // default values beside one with changed values.
  const std::string Text = WriteComponentToText(Form);
  EXPECT_NE(Text.find("ListStyle = lsRadioButton"), std::string::npos) << Text;
  EXPECT_NE(Text.find("ListOptions = [loOutline, loWordWrap]"), std::string::npos) << Text;
  EXPECT_NE(Text.find("OpenChar = "), std::string::npos) << Text;
  const auto PlainAt = Text.find("object " + Plain->GetName());
  const auto StyledAt = Text.find("object " + Styled->GetName());
  ASSERT_NE(PlainAt, std::string::npos);
  // The cut relies on the plain list being written before the styled one, in the order they were
  // made.
  const std::string PlainPart = Text.substr(PlainAt, StyledAt - PlainAt);
  EXPECT_EQ(PlainPart.find("List"), PlainPart.find(Plain->GetName())) << "nothing of TUniList's own\n" << PlainPart;
  EXPECT_EQ(PlainPart.find("OpenChar"), std::string::npos);

  // The form that was read owns the lists found in it, so the two pointers below are valid for as
  // long as Read is.
  std::unique_ptr<TComponent> Read(ReadComponentFromText(Text));
  auto* ReadStyled = dynamic_cast<TUniList*>(Read->FindComponent(Styled->GetName()));
  auto* ReadPlain = dynamic_cast<TUniList*>(Read->FindComponent(Plain->GetName()));
  // A null here means the component was not found by name or came back as another class; the lines
  // after it would then use a null pointer.
  ASSERT_TRUE(ReadStyled && ReadPlain);
  EXPECT_EQ(ReadStyled->GetListStyle(), lsRadioButton);
  EXPECT_EQ(ReadStyled->GetListOptions(), TUniListOptions({loOutline, loWordWrap}));
  EXPECT_EQ(ReadStyled->GetOpenChar(), '.');
  // Nothing was stored for this list, so its options must come from the constructor again. The
  // constructor's value and the declared default have to agree, or a default list would change on
  // reading.
  EXPECT_EQ(ReadPlain->GetListOptions(), TUniListOptions({loAutoCheck, loDrawFocus}));
  // Writing the read form again must give the same text, which also covers the properties not
  // compared one by one above.
  EXPECT_EQ(WriteComponentToText(Read.get()), Text);
}

// What TListBox publishes, which the outline list keeps in its order.
std::vector<TExpectedProp> ListBoxProps() {
  // The order counts: the base properties, then these, with the events after the values. An entry
  // with a second part also names the declared default; one with just a name has none.
  return Concat(BaseProps(), {{"Align", Ord(alNone)},
                              {"Color", Ord(clWindow)},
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
                              {"ParentColor", Ord(0)},
                              {"ParentCtl3D", Ord(1)},
                              {"ParentFont", Ord(1)},
                              {"ParentShowHint", Ord(1)},
                              {"PopupMenu"},
                              {"ShowHint"},
                              {"Sorted", Ord(0)},
                              {"Style", Ord(lbStandard)},
                              {"TabOrder", Ord(-1)},
                              {"TabStop", Ord(1)},
                              {"Visible", Ord(1)},
                              {"OnClick"},
                              {"OnDblClick"},
                              {"OnDragDrop"},
                              {"OnDragOver"},
                              {"OnDrawItem"},
                              {"OnEndDrag"},
                              {"OnEnter"},
                              {"OnExit"},
                              {"OnKeyDown"},
                              {"OnKeyPress"},
                              {"OnKeyUp"},
                              {"OnMeasureItem"},
                              {"OnMouseDown"},
                              {"OnMouseMove"},
                              {"OnMouseUp"},
                              {"OnStartDrag"}});
}

std::vector<TExpectedProp> UniListOwnProps() {
  // Defaults are ordinals whatever the type, so the set is given as its raw bits, 33, and the
  // character as its code.
  return {{"ListStyle", Ord(lsStandard)},
          {"ListOptions", Ord(TUniListOptions{loAutoCheck, loDrawFocus}.Raw())},
          {"OpenChar", Ord(' ')},
          {"OnClickCheck"},
          {"OnExpand"},
          {"OnCollapse"}};
}

TEST_F(UniListTest, PublishesTheListBoxsPropertiesThenItsOwn) {
  // The list's own properties follow the inherited ones, so a property added to TUniList belongs
  // at the end of its own table, not in alphabetical place.
  ExpectPublished(TUniList::ClassInfo(), Concat(ListBoxProps(), UniListOwnProps()), {"Caption", "Text", "OnResize"});
  EXPECT_EQ(TUniListOptions({loAutoCheck, loDrawFocus}).Raw(), 33u) << "the stored value of the default";
}

TEST_F(UniListTest, PopupListBoxRepublishesItemHeightLastWithoutADefault) {
  // Built from the same two tables, so a property added to either is expected of the popup list
  // too, without a second list to keep up.
  std::vector<TExpectedProp> Expected;
  for (const TExpectedProp& P : Concat(ListBoxProps(), UniListOwnProps()))
    if (std::string(P.Name) != "ItemHeight") Expected.push_back(P);
  // Publishing the property again moves it from its place among the list box's own to the end, and
  // the default of 16 given there must not come along.
  Expected.push_back({"ItemHeight"});
  ExpectPublished(TPopupListBox::ClassInfo(), Expected);
}

TEST_F(UniListTest, EveryPublishedPropertyTakesItsTypedValueGenerically) {
  auto* L = MakeList({"a", "b"});
  // The values go in by property name, as a form reader or an inspector would set them, and are
  // read back through the typed getters, so a property wired to the wrong setter shows.
  SetOrdProp(L, "ListStyle", lsCheckBox);
  // The text stands for the whole set: loAutoCheck and loDrawFocus, on by default, must be gone
  // afterwards.
  SetSetProp(L, GetPropInfo(L, "ListOptions"), "[loOutline]");
  SetOrdProp(L, "OpenChar", '.');
  SetOrdProp(L, "HelpContext", 42);
  SetOrdProp(L, "DragMode", dmAutomatic);
  EXPECT_EQ(L->GetListStyle(), lsCheckBox);
  EXPECT_EQ(L->GetListOptions(), TUniListOptions{loOutline});
  EXPECT_EQ(L->GetOpenChar(), '.');
  EXPECT_EQ(L->GetHelpContext(), 42);
  EXPECT_EQ(L->GetDragMode(), dmAutomatic);
  // For the events just the type name is checked; no handler is assigned here.
  EXPECT_EQ(GetPropInfo(L, "OnClickCheck")->PropType().Name, "TClickCheckEvent");
  EXPECT_EQ(GetPropInfo(L, "OnExpand")->PropType().Name, "TExpandEvent");
  EXPECT_EQ(GetPropInfo(L, "OnDragOver")->PropType().Name, "TDragOverEvent");
}

} // namespace
} // namespace zelmar_test
