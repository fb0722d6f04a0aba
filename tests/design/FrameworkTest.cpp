// The framework around the editors: the precedence of registrations,
// registrations taken back by unit, GetComponentProperties' filter and
// common-property intersection, the palette pages and the designer's
// unimplemented operations.

#include "tests/design/DesignSamples.h"

#include "platform/core/PropAccess.h"
#include "platform/design/Palette.h"
#include "platform/design/PropEdits.h"
#include "platform/window/WinTypes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;
using namespace DesignSamples;

namespace {

// Editors told apart by class: each registration of the table has its own.
template <int N>
class TMarkEditor : public TIntegerProperty {
public:
  using TIntegerProperty::TIntegerProperty;
};
// Each N makes a separate type, so EditorClassOf tells the registrations apart while the behaviour
// stays that of TClassProperty, as the class-typed Font needs.
template <int N>
class TMarkClassEditor : public TClassProperty {
public:
  using TClassProperty::TClassProperty;
};
// An editor that only one component at a time may have.
class TSingleEditor : public TStringProperty {
public:
  using TStringProperty::TStringProperty;
  // The empty set lacks paMultiSelect, and that is what makes GetComponentProperties drop the
  // property for several components.
  TPropertyAttributes GetAttributes() const override { return {}; }
};

// Fixture for tests that change the registry of editors and palette pages, which outlives a single
// test. The constructor opens a registration unit, so whatever a test registers outside a unit of
// its own belongs to that unit, and the destructor closes it and takes it all back. Without this,
// one test's editors would still be chosen in the next.
class Framework : public ::testing::Test {
protected:
  Framework() {
    G1->SetName("G1");
    K1->SetName("K1");
    BeginUnitRegistration(Unit);
  }
  ~Framework() override {
    EndUnitRegistration();
    UnregisterUnit(Unit);
  }

  std::vector<std::string> Names(std::initializer_list<TPersistent*> Objects, TTypeKinds Filter,
                                 TFormDesigner* D = nullptr) {
    TComponentList List;
    for (TPersistent* Object : Objects) List.Add(Object);
    std::vector<std::string> Result;
    // Only the names are kept, in the order the editors arrive, so the tests can check order as
    // well as content. All lookups through this helper run without a designer.
    GetComponentProperties(List, Filter, D, [&](TPropertyEditorPtr E) { Result.push_back(E->GetName()); });
    return Result;
  }

  const char* Unit = "FrameworkTestUnit";
  TDesignForm Form{nullptr};
  TGadget* G1 = new TGadget(&Form);
  TKnob* K1 = new TKnob(&Form);
};

TEST_F(Framework, MostSpecificRegistrationWinsAndLaterAmongEquals) {
  const TTypeInfo& Int = TypeInfoOf<int>();
  const TTypeInfo& Font = TypeInfoOf<TFont*>();
  const TTypeInfo& Persistent = TypeInfoOf<TPersistent*>();
  const TPropInfo& GadgetCount = *GetPropInfo(G1, "Count");
  const TPropInfo& KnobCount = *GetPropInfo(K1, "Count");
  const TPropInfo& KnobRatio = *GetPropInfo(K1, "Ratio");
  const TPropInfo& GadgetFont = *GetPropInfo(G1, "Font");

  // Nothing registered: the kind's editor.
  EXPECT_EQ(GetEditorClass(GadgetCount, *G1), EditorClassOf<TIntegerProperty>());

  struct TStep {
    const char* What;
    const TTypeInfo* Type;
    const TClassInfo* Class;
    const char* Name;
    TPropertyEditorClass Editor;
    // The editors then expected for Gadget.Count, Knob.Count, Knob.Ratio.
    TPropertyEditorClass ForGadgetCount, ForKnobCount, ForKnobRatio;
  };
  const TPropertyEditorClass E1 = EditorClassOf<TMarkEditor<1>>(), E2 = EditorClassOf<TMarkEditor<2>>(),
                             E3 = EditorClassOf<TMarkEditor<3>>(), E4 = EditorClassOf<TMarkEditor<4>>(),
                             E5 = EditorClassOf<TMarkEditor<5>>(), E6 = EditorClassOf<TMarkEditor<6>>();
  // Registrations add up from row to row, so each row expects the outcome of all steps so far.
  // After "count" gets E4, which matches Count without regard to case, Knob.Ratio stays at E3. In
  // the last row E1 replaces E4 for the gadget, while the knob's Count keeps E5, registered for
  // both name and class.
  const TStep Steps[] = {
      {"any integer", &Int, nullptr, "", E1, E1, E1, E1},
      {"a later one for any integer wins", &Int, nullptr, "", E2, E2, E2, E2},
      {"a component class beats any class", &Int, &TComponent::ClassInfo(), "", E3, E3, E3, E3},
      {"a name beats a component class", &Int, nullptr, "count", E4, E4, E4, E3},
      {"a name and a class beat a name", &Int, &TKnob::ClassInfo(), "Count", E5, E4, E5, E3},
      {"a descendant class beats its ancestor", &Int, &TKnob::ClassInfo(), "", E6, E4, E5, E6},
      {"an earlier-equal loses to the later", &Int, nullptr, "Count", E1, E1, E5, E6},
  };
  for (const TStep& Step : Steps) {
    SCOPED_TRACE(Step.What);
    RegisterPropertyEditor(*Step.Type, Step.Class, Step.Name, Step.Editor);
    EXPECT_EQ(GetEditorClass(GadgetCount, *G1), Step.ForGadgetCount);
    EXPECT_EQ(GetEditorClass(KnobCount, *K1), Step.ForKnobCount);
    EXPECT_EQ(GetEditorClass(KnobRatio, *K1), Step.ForKnobRatio);
  }

  // Class types: a registration for an ancestor class covers descendants,
  // a nearer class beats it, the exact type beats both.
  const TPropertyEditorClass C1 = EditorClassOf<TMarkClassEditor<1>>(), C2 = EditorClassOf<TMarkClassEditor<2>>();
  RegisterPropertyEditor(Persistent, nullptr, "", C1);
  EXPECT_EQ(GetEditorClass(GadgetFont, *G1), C1);
  RegisterPropertyEditor(Font, nullptr, "", C2);
  EXPECT_EQ(GetEditorClass(GadgetFont, *G1), C2);
  // Nearness of the class is weighed before recency: recency decides only between registrations
  // that are equally specific.
  RegisterPropertyEditor(Persistent, nullptr, "", C1); // later, but farther
  EXPECT_EQ(GetEditorClass(GadgetFont, *G1), C2);
  // A registration for another type never applies.
  RegisterPropertyEditor(TypeInfoOf<std::string>(), nullptr, "Count", E1);
  // The string registration is the latest and names Count, yet an integer property ignores it.
  EXPECT_EQ(GetEditorClass(KnobCount, *K1), E5);
}

TEST_F(Framework, RegistrationsGoWithTheirUnitInReverseOrder) {
  const TPropInfo& Count = *GetPropInfo(G1, "Count");
  const TPropertyEditorClass E1 = EditorClassOf<TMarkEditor<1>>(), E2 = EditorClassOf<TMarkEditor<2>>();
  // Units nest: the fixture's unit is still open, and these registrations go to the inner one
  // until it ends.
  BeginUnitRegistration("First");
  RegisterPropertyEditor(TypeInfoOf<int>(), nullptr, "", E1);
  RegisterComponents("Pages", {&TGadget::ClassInfo()});
  EndUnitRegistration();
  BeginUnitRegistration("Second");
  RegisterPropertyEditor(TypeInfoOf<int>(), nullptr, "", E2);
  RegisterComponents("Pages", {&TKnob::ClassInfo()});
  EndUnitRegistration();
  EXPECT_EQ(GetEditorClass(Count, *G1), E2);
  EXPECT_EQ(GetPaletteClasses("Pages").size(), 2u);

  // Taking back Second uncovers the older registration, so the lookup falls from E2 to E1, and
  // after First goes, to the kind's own editor.
  UnregisterUnit("Second");
  EXPECT_EQ(GetEditorClass(Count, *G1), E1);
  EXPECT_EQ(GetPaletteClasses("Pages"), (std::vector<const TClassInfo*>{&TGadget::ClassInfo()}));
  UnregisterUnit("First");
  EXPECT_EQ(GetEditorClass(Count, *G1), EditorClassOf<TIntegerProperty>());
  EXPECT_TRUE(GetPaletteClasses("Pages").empty());
  // The fixture's unit is current again.
  RegisterPropertyEditor(TypeInfoOf<int>(), nullptr, "", E1);
  // First has nothing left to take back, and unregistering it again raises nothing. E1 survives
  // because it was registered under the fixture's unit.
  UnregisterUnit("First");
  EXPECT_EQ(GetEditorClass(Count, *G1), E1);
}

TEST_F(Framework, FilterKeepsTheKindsInStreamOrder) {
  EXPECT_EQ(Names({G1}, TTypeKinds({tkInteger})),
            (std::vector<std::string>{"Tag", "Count", "Level", "Color", "Cursor"}));
  // The order is that of the properties, not of the filter: Font comes before OnClick although
  // tkMethod is written first.
  EXPECT_EQ(Names({G1}, TTypeKinds({tkMethod, tkClass})), (std::vector<std::string>{"Font", "OnClick", "Buddy"}));
  const std::vector<std::string> NoEvents = Names({G1}, tkProperties);
  EXPECT_EQ(std::count(NoEvents.begin(), NoEvents.end(), "OnClick"), 0);
  EXPECT_EQ(NoEvents.front(), "Name");
  // OnClick is the gadget's one event, so leaving events out shortens the list by exactly one.
  EXPECT_EQ(NoEvents.size(), Names({G1}, tkAny).size() - 1);
  EXPECT_TRUE(Names({G1}, TTypeKinds()).empty());
  EXPECT_TRUE(Names({}, tkAny).empty());
}

TEST_F(Framework, SeveralComponentsGetTheirCommonProperties) {
  // Ratio is a float on the gadget and an integer on the knob: left out.
  // Name is not offered for several components at once.
  EXPECT_EQ(Names({G1, K1}, tkAny), (std::vector<std::string>{"Tag", "Count", "Mood", "Caption"}));
  // The order follows the first component in the list: the knob has Caption before Mood, the
  // gadget Mood before Caption.
  EXPECT_EQ(Names({K1, G1}, tkAny), (std::vector<std::string>{"Tag", "Count", "Caption", "Mood"}));
  // Exactly the published properties: the declared Hidden is not offered.
  EXPECT_EQ(Names({K1}, tkAny), (std::vector<std::string>{"Name", "Tag", "Count", "Ratio", "Caption", "Mood"}));
  // Shows that Hidden does exist on the class, so its absence above comes from the selection of
  // properties and not from a missing declaration.
  ASSERT_NE(TKnob::ClassInfo().FindStreamedProp("Hidden"), nullptr);
  // A null entry is passed over.
  EXPECT_EQ(Names({K1, nullptr}, TTypeKinds({tkInteger})), (std::vector<std::string>{"Tag", "Count", "Ratio"}));

  // An editor without paMultiSelect is offered for one component only.
  RegisterPropertyEditor(TypeInfoOf<std::string>(), nullptr, "Caption", EditorClassOf<TSingleEditor>());
  EXPECT_EQ(Names({G1, K1}, tkAny), (std::vector<std::string>{"Tag", "Count", "Mood"}));
  EXPECT_EQ(Names({G1}, TTypeKinds({tkLString})), (std::vector<std::string>{"Name", "Caption"}));
  // Components whose editors differ for a property do not share it.
  RegisterPropertyEditor(TypeInfoOf<int>(), &TKnob::ClassInfo(), "Count", EditorClassOf<TMarkEditor<1>>());
  // The knob's Count now has the mark editor and the gadget's the standard one, so Count drops
  // out. Caption is already gone through the single-component editor above.
  EXPECT_EQ(Names({G1, K1}, tkAny), (std::vector<std::string>{"Tag", "Mood"}));

  TGadget* G2 = new TGadget(&Form);
  TComponentList List;
  List.Add(G1);
  List.Add(G2);
  std::vector<TPropertyEditorPtr> Editors;
  GetComponentProperties(List, TTypeKinds({tkInteger}), nullptr,
                         [&](TPropertyEditorPtr E) { Editors.push_back(std::move(E)); });
  // With an empty list the loop below would pass without checking anything.
  ASSERT_FALSE(Editors.empty());
  for (const TPropertyEditorPtr& E : Editors) {
    EXPECT_EQ(E->PropCount(), 2);
    EXPECT_EQ(E->GetComponent(1), G2);
  }
}

TEST_F(Framework, PalettePagesInRegistrationOrder) {
  RegisterComponents("Zelmar", {&TGadget::ClassInfo(), &TKnob::ClassInfo()});
  RegisterComponents("Zik", {&TDesignForm::ClassInfo()});
  // Page names compare without regard to case, so this adds neither a page nor a second TGadget
  // entry, and the first spelling stays.
  RegisterComponents("zelmar", {&TGadget::ClassInfo()}); // already there
  const std::vector<std::string> Pages = GetPalettePages();
  const auto Zelmar = std::find(Pages.begin(), Pages.end(), "Zelmar");
  ASSERT_NE(Zelmar, Pages.end());
  // The check for the end keeps the iterator from being dereferenced when Zelmar is the last page.
  EXPECT_EQ(std::next(Zelmar) != Pages.end() ? *std::next(Zelmar) : "", "Zik");
  EXPECT_EQ(GetPaletteClasses("ZELMAR"), (std::vector<const TClassInfo*>{&TGadget::ClassInfo(), &TKnob::ClassInfo()}));
  EXPECT_THROW(RegisterComponents("", {&TKnob::ClassInfo()}), EComponentError);
  EXPECT_THROW(RegisterComponents("Other", {&TKnob::ClassInfo(), nullptr}), EComponentError);
  // One null class refuses the whole call: TKnob, listed before it, has not been added and the
  // page stays empty.
  EXPECT_TRUE(GetPaletteClasses("Other").empty());
  // Taken back early so the effect on the pages can be seen; the destructor then unregisters the
  // same unit again.
  UnregisterUnit(Unit);
  const std::vector<std::string> After = GetPalettePages();
  EXPECT_EQ(std::count(After.begin(), After.end(), "Zelmar"), 0);
  EXPECT_EQ(std::count(After.begin(), After.end(), "Zik"), 0);
}

TEST_F(Framework, UnimplementedDesignerOperationsRaise) {
  TFormDesigner Plain;
  TComponentList List;
  TMessage Message;
  EXPECT_THROW(Plain.Modified(), EAbstractError);
  EXPECT_THROW(Plain.IsDesignMsg(nullptr, Message), EAbstractError);
  EXPECT_THROW(Plain.GetSelections(List), EAbstractError);
  EXPECT_THROW(Plain.GetComponent("G1"), EAbstractError);
  try {
    Plain.GetMethods(TypeInfoOf<TNotifyEvent>(), [](const std::string&) {});
    ADD_FAILURE() << "no error";
  } catch (const EAbstractError& Error) {
    // The message names the operation, so a caller can tell which one the designer lacks.
    EXPECT_EQ(Error.Message(), "The designer does not support GetMethods");
  }
  // An editor reporting a change to such a designer passes the error on.
  TIntegerProperty Count(&Plain, {{G1, GetPropInfo(G1, "Count")}});
  EXPECT_THROW(Count.SetValue("4"), EAbstractError);
  // GetForm is the exception among the operations tried here: it answers null and does not raise.
  EXPECT_EQ(Plain.GetForm(), nullptr);
}

TEST_F(Framework, ComponentListAndEditorConstruction) {
  TComponentList List;
  EXPECT_EQ(List.Add(G1), 0);
  // Duplicates are kept, and Add returns the index of the new entry, so the same gadget sits at 0
  // and 1.
  EXPECT_EQ(List.Add(G1), 1);
  EXPECT_EQ(List.Count(), 2);
  EXPECT_EQ(List[1], G1);
  EXPECT_THROW(List.Items(2), EListError);
  // An editor needs at least one entry, and each entry needs its property info; both are checked
  // on construction, before any value is read.
  EXPECT_THROW(TIntegerProperty(nullptr, {}), EPropertyError);
  EXPECT_THROW(TIntegerProperty(nullptr, {{G1, nullptr}}), EPropertyError);
}

} // namespace
