// The unit's TComponentProperty driven as an inspector drives it: every
// reference to a component gets it, its value list holds only fitting
// components, a typed name is looked up (an empty one clears), the dialog
// button selects the referenced component, and the referenced
// component's properties but its events are its sub-properties.
#include "EditorsTestSupport.h"

#include "platform/core/Exceptions.h"
#include "platform/core/PropAccess.h"

namespace zelmar_test {
namespace {

using Sed::TComponentProperty;

// Adds to the shared fixture one checked way to fetch an editor, so that a property served by some
// other editor class is reported under the property's name.
class ComponentPropertyTest : public TEditorsTest {
protected:
  // The check is a non-fatal EXPECT, and dynamic_cast on a null pointer gives null, so a missing
  // editor and one of the wrong class both report a failure here while the pointer is still
  // returned.
  TPropertyEditorPtr Reference(TPersistent* Object, const std::string& Name) {
    TPropertyEditorPtr E = Editor({Object}, Name);
    EXPECT_NE(dynamic_cast<TComponentProperty*>(E.get()), nullptr) << Name << " gets the unit's reference editor";
    return E;
  }
};

TEST_F(ComponentPropertyTest, EveryComponentReferenceGetsItWithItsAttributes) {
  const std::pair<TPersistent*, const char*> References[] = {
      {Memo1, "PopupMenu"}, {ListBox1, "PopupMenu"}, {Form1, "Menu"}, {Form1, "ActiveControl"}};
  for (const auto& [Object, Name] : References) {
    SCOPED_TRACE(Name);
    TPropertyEditorPtr E = Reference(Object, Name);
    ASSERT_NE(E, nullptr);
    // The whole set is compared, so an extra attribute fails as well. paMultiSelect is not in it,
    // in keeping with the null editor expected below for two list boxes.
    EXPECT_EQ(E->GetAttributes(), (TPropertyAttributes{paValueList, paSubProperties, paDialog}));
  }
  // Not offered for two objects at once.
  EXPECT_EQ(Editor({ListBox1, ListBox2}, "PopupMenu"), nullptr);
  // Shows that the pair of list boxes does yield editors, so the null above concerns the reference
  // and not an empty result.
  EXPECT_NE(Editor({ListBox1, ListBox2}, "Items"), nullptr) << "while the common list is";
}

TEST_F(ComponentPropertyTest, WithoutTheUnitTheFrameworksOwnEditorServes) {
  // Sed is a started-and-stopped unit shared by the process. It has to be started again further
  // down, because TearDown finalizes it once more.
  Sed::Finalize();
  TPropertyEditorPtr E = Editor({Memo1}, "PopupMenu");
  ASSERT_NE(E, nullptr);
  EXPECT_EQ(dynamic_cast<TComponentProperty*>(E.get()), nullptr);
  // The qualification matters: the using-declaration above makes the plain name mean Sed's class,
  // which hides the framework's class of the same name.
  EXPECT_NE(dynamic_cast<platform::TComponentProperty*>(E.get()), nullptr);
  Sed::Initialize();
  EXPECT_NE(dynamic_cast<TComponentProperty*>(Editor({Memo1}, "PopupMenu").get()), nullptr);
}

// Form1 is missing from the ActiveControl list because the designer's GetComponentNames walks only
// the components Form1 owns, never the root itself.
TEST_F(ComponentPropertyTest, TheValueListOffersOnlyComponentsOfThePropertysClass) {
  const std::pair<const char*, std::vector<std::string>> Cases[] = {
      {"PopupMenu", {"PopupMenu1", "PopupMenu2"}}, // not the main menu, though both are menus
      {"Menu", {"MainMenu1"}},
      {"ActiveControl", {"ListBox1", "ListBox2", "Memo1"}}, // descendants of TWinControl
  };
  for (const auto& [Name, Expected] : Cases) {
    SCOPED_TRACE(Name);
    // The cast gives both arms of the conditional a common type, since TMemo* and TForm* do not
    // convert to each other. Wrapping Name in a string compares the text, not the addresses.
    TPersistent* Object = std::string(Name) == "PopupMenu" ? static_cast<TPersistent*>(Memo1) : Form1;
    EXPECT_EQ(Values(*Reference(Object, Name)), Expected);
  }
}

TEST_F(ComponentPropertyTest, TheValueIsTheDesignersNameOfTheComponent) {
  TPropertyEditorPtr E = Reference(Memo1, "PopupMenu");
  EXPECT_EQ(E->GetValue(), "") << "a reference to nothing";
  // The editor was made before this change, so the next check also proves that GetValue reads the
  // property afresh.
  Memo1->SetPopupMenu(PopupMenu2);
  EXPECT_EQ(E->GetValue(), "PopupMenu2");
  // One of another form is named as the designer names it.
  TForm Other(nullptr);
  Other.SetName("Other");
  auto* Foreign = new TPopupMenu(&Other);
  Foreign->SetName("Shared");
  Memo1->SetPopupMenu(Foreign);
  // Foreign's owner is Other and not the designer's Form1, so GetComponentName joins the owner's
  // name, a dot and the component's name.
  EXPECT_EQ(E->GetValue(), "Other.Shared");
  // Other owns Foreign and takes it along at the end of this scope, so Memo1 must let go of the
  // menu first.
  Memo1->SetPopupMenu(nullptr);
}

TEST_F(ComponentPropertyTest, ATypedNameIsLookedUpAndAnEmptyOneClears) {
  TPropertyEditorPtr E = Reference(Memo1, "PopupMenu");
  E->SetValue("PopupMenu1");
  EXPECT_EQ(Memo1->GetPopupMenu(), PopupMenu1);
  EXPECT_EQ(Designer->ModifiedCount, 1);
  E->SetValue("popupmenu2"); // the designer ignores letter case
  EXPECT_EQ(Memo1->GetPopupMenu(), PopupMenu2);
  E->SetValue("");
  EXPECT_EQ(Memo1->GetPopupMenu(), nullptr);
  // Three accepted values, the clearing one included, make three reports to the designer.
  EXPECT_EQ(Designer->ModifiedCount, 3);
}

TEST_F(ComponentPropertyTest, AnUnknownNameOrAWrongClassIsRefusedAndNothingChanges) {
  Memo1->SetPopupMenu(PopupMenu1);
  TPropertyEditorPtr E = Reference(Memo1, "PopupMenu");
  // In turn: a menu of the wrong class, a control, the root (which GetComponent does find by
  // name), a name nobody has, and a fitting name with a leading space, which shows that names are
  // not trimmed.
  for (const char* Name : {"MainMenu1", "ListBox1", "Form1", "Nobody", " PopupMenu2"}) {
    SCOPED_TRACE(Name);
    try {
      E->SetValue(Name);
      ADD_FAILURE() << "taken";
    } catch (const EPropertyError& Error) {
      EXPECT_EQ(Error.Message(), "Invalid property value");
    }
    EXPECT_EQ(Memo1->GetPopupMenu(), PopupMenu1);
  }
  // The refusal comes before the designer is told, so five failed attempts leave the count at
  // zero.
  EXPECT_EQ(Designer->ModifiedCount, 0);
}

TEST_F(ComponentPropertyTest, TheDialogButtonSelectsTheReferencedComponent) {
  TPropertyEditorPtr E = Reference(Memo1, "PopupMenu");
  E->Edit();
  EXPECT_TRUE(Designer->SelectLog.empty()) << "a reference to nothing selects nothing";
  Memo1->SetPopupMenu(PopupMenu2);
  E->Edit();
  // Edit ran twice but only one entry is logged, so the first call did not pass on a null
  // selection.
  EXPECT_EQ(Designer->SelectLog, std::vector<TPersistent*>{PopupMenu2});
  EXPECT_EQ(Designer->Selection, std::vector<TPersistent*>{PopupMenu2});
  EXPECT_EQ(Designer->ModifiedCount, 0);
}

TEST_F(ComponentPropertyTest, TheReferencedComponentsPropertiesButEventsAreSubProperties) {
  TPropertyEditorPtr E = Reference(Memo1, "PopupMenu");
  EXPECT_TRUE(SubProperties(*E).empty()) << "a reference to nothing has none";
  Memo1->SetPopupMenu(PopupMenu1);
  std::vector<TPropertyEditorPtr> Subs = SubProperties(*E);
  EXPECT_EQ(Names(Subs), (std::vector<std::string>{"Name", "Tag", "Alignment", "AutoPopup"})) << "OnPopup is left out";
  for (const TPropertyEditorPtr& Sub : Subs) {
    // Each sub-editor works on the one referenced menu, not on Memo1, and shares the outer
    // editor's designer, so its edits are reported to the same place.
    EXPECT_EQ(Sub->PropCount(), 1);
    EXPECT_EQ(Sub->GetComponent(0), PopupMenu1);
    EXPECT_EQ(Sub->Designer(), Designer.get());
  }
  // A sub-property edits the referenced component itself.
  Subs[3]->SetValue("False");
  // The indexes follow the name list checked above: 3 is AutoPopup and 1 is Tag.
  EXPECT_FALSE(PopupMenu1->GetAutoPopup());
  EXPECT_EQ(Subs[1]->GetValue(), "0");
  // Nested: the form's active control's own references open the same way.
  Form1->SetActiveControl(Memo1);
  std::vector<TPropertyEditorPtr> Control = SubProperties(*Reference(Form1, "ActiveControl"));
  // Borrowed from Control, which has to stay alive as long as Popup is used. It stays null when no
  // row is called PopupMenu, and the ASSERT then stops the test before it is dereferenced.
  TPropertyEditor* Popup = nullptr;
  for (const TPropertyEditorPtr& Sub : Control)
    if (Sub->GetName() == "PopupMenu") Popup = Sub.get();
  ASSERT_NE(dynamic_cast<TComponentProperty*>(Popup), nullptr);
  EXPECT_EQ(Popup->GetValue(), "PopupMenu1");
  EXPECT_EQ(Names(SubProperties(*Popup)), (std::vector<std::string>{"Name", "Tag", "Alignment", "AutoPopup"}));
}

TEST_F(ComponentPropertyTest, AnErrorWhileListingEndsTheListQuietly) {
  Memo1->SetPopupMenu(PopupMenu1);
  TPropertyEditorPtr E = Reference(Memo1, "PopupMenu");
  std::vector<std::string> Taken;
  // The callback throws at the third row, Alignment. GetProperties has to swallow that, keep the
  // two rows already delivered and not go on to AutoPopup.
  EXPECT_NO_THROW(E->GetProperties([&](TPropertyEditorPtr Sub) {
    if (Sub->GetName() == "Alignment") throw EComponentError("the inspector cannot take this row");
    Taken.push_back(Sub->GetName());
  }));
  EXPECT_EQ(Taken, (std::vector<std::string>{"Name", "Tag"}));
}

} // namespace
} // namespace zelmar_test
