// The standard property editors over one and several components: values as
// text, AllEqual, refused values, value lists, sub-properties, events
// through a designer and component references by name.

#include "tests/design/DesignSamples.h"

#include "platform/controls/dialogs/DialogHost.h"
#include "platform/controls/dialogs/FontDialogForm.h"
#include "platform/core/DateTime.h"
#include "platform/core/PropAccess.h"
#include "platform/design/PropEdits.h"
#include "platform/window/Cursors.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;
using namespace DesignSamples;

namespace {

// Checks property editors against live sample components: text goes in through SetValue, and the
// tests then read both the editor and the component's own getter. The fixture supplies a form, two
// gadgets, a knob and a test designer that records changes, renames and shown handlers. Most tests
// fetch editors through Editor(), which runs GetComponentProperties, while the later ones
// construct an editor class directly over TInstProp entries. Editors read and write the components
// themselves, so several editors over the same object see one another's changes, and the order of
// steps within a test matters.
class Editors : public ::testing::Test {
protected:
  Editors() {
    // The names are test data: the Buddy tests look components up by them, and they appear in
    // expected texts such as "G2 refuses a new count" and "G1Click".
    G1->SetName("G1");
    G2->SetName("G2");
    K1->SetName("K1");
  }

  // The editor GetComponentProperties gives for the property Name of Objects.
  TPropertyEditorPtr Editor(std::initializer_list<TPersistent*> Objects, const std::string& Name) {
    // The list is local and gone on return, while the editor handed back lives on in the caller.
    TComponentList List;
    for (TPersistent* Object : Objects) List.Add(Object);
    TPropertyEditorPtr Found;
    // Each editor is passed to the callback by value, so those whose names do not match are
    // destroyed as the callback returns, and only the match is moved out.
    GetComponentProperties(List, tkAny, &Designer, [&](TPropertyEditorPtr E) {
      if (E->GetName() == Name) Found = std::move(E);
    });
    // A missing property records a failure and still returns null, which is why the table loops
    // assert the pointer before using it.
    if (!Found) ADD_FAILURE() << "no editor for " << Name;
    return Found;
  }

  static std::vector<std::string> Values(const TPropertyEditor& E) {
    std::vector<std::string> Result;
    E.GetValues([&](const std::string& S) { Result.push_back(S); });
    return Result;
  }

  static std::vector<std::string> SubNames(const TPropertyEditor& E) {
    std::vector<std::string> Result;
    // Only the name is copied out; the sub-editor itself ends with the callback. Tests that need
    // the sub-editors move them into a vector instead.
    E.GetProperties([&](TPropertyEditorPtr Sub) { Result.push_back(Sub->GetName()); });
    return Result;
  }

  // Form must stay the first member, because the initialisers of the gadgets, the knob and the
  // designer below take its address. The fixture itself deletes none of the components made with
  // new.
  TDesignForm Form{nullptr};
  TGadget* G1 = new TGadget(&Form);
  TGadget* G2 = new TGadget(&Form);
  TKnob* K1 = new TKnob(&Form);
  TTestDesigner Designer{&Form};
};

// Each property kind's value as text, and a text applied and read back.
TEST_F(Editors, ValuesAsTextForEveryKind) {
  struct TCase {
    const char* Prop;
    const char* Before;
    const char* Input;
    const char* After;
  };
  // The rows run in order on the same gadget, so Before is the After of the previous row for that
  // property: Count goes 0, 42, -7, 31. A null Input, as for Font, means the value is read but not
  // set.
  const TCase Cases[] = {
      {"Count", "0", "42", "42"},
      {"Count", "42", " -7 ", "-7"},
      {"Count", "-7", "$1F", "31"},
      {"Level", "0", "255", "255"},
      {"Letter", "A", "z", "z"},
      {"Letter", "z", "#9", "#9"},
      {"Mood", "mdCalm", "mdangry", "mdAngry"},
      {"Active", "False", "true", "True"},
      {"Flags", "[flA]", "[flB, flC]", "[flB,flC]"},
      {"Ratio", "1.5", "2.25", "2.25"},
      {"Scale", "0", "0.1", "0.1"},
      {"Caption", "", "Hello, world", "Hello, world"},
      {"Color", "clBlack", "clRed", "clRed"},
      {"Color", "clRed", "$00123456", "1193046"},
      {"Font", "(TFont)", nullptr, "(TFont)"},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(std::string(Case.Prop) + " <- " + (Case.Input ? Case.Input : "(none)"));
    // A new editor per row makes Before come from the component, not from anything an earlier
    // editor might remember.
    TPropertyEditorPtr E = Editor({G1}, Case.Prop);
    ASSERT_TRUE(E);
    EXPECT_EQ(E->GetValue(), Case.Before);
    if (Case.Input) E->SetValue(Case.Input);
    EXPECT_EQ(E->GetValue(), Case.After);
    EXPECT_EQ(E->Value(), Case.After);
  }
  // The getters confirm the stored values behind the texts: "$1F" is hexadecimal for 31, and "#9"
  // is the character with code 9, the tab.
  EXPECT_EQ(G1->GetCount(), 31);
  EXPECT_EQ(G1->GetLetter(), '\t');
  EXPECT_EQ(G1->GetMood(), mdAngry);
  EXPECT_TRUE(G1->GetFlags() == TFlags({flB, flC}));
  EXPECT_FLOAT_EQ(G1->GetScale(), 0.1f);
  EXPECT_EQ(G1->GetColor(), 0x123456);
  // Every accepted value reached the designer as one change.
  EXPECT_EQ(Designer.ModifiedCount, 14);
}

// The temporary pointer from Editor() lives to the end of the full expression, so the raw pointer
// given to dynamic_cast is still valid when compared. The cast also accepts classes derived from
// the one named.
TEST_F(Editors, StandardEditorClassesFollowTheKind) {
  EXPECT_NE(dynamic_cast<TIntegerProperty*>(Editor({G1}, "Count").get()), nullptr);
  EXPECT_NE(dynamic_cast<TCharProperty*>(Editor({G1}, "Letter").get()), nullptr);
  EXPECT_NE(dynamic_cast<TEnumProperty*>(Editor({G1}, "Mood").get()), nullptr);
  EXPECT_NE(dynamic_cast<TSetProperty*>(Editor({G1}, "Flags").get()), nullptr);
  EXPECT_NE(dynamic_cast<TFloatProperty*>(Editor({G1}, "Ratio").get()), nullptr);
  EXPECT_NE(dynamic_cast<TStringProperty*>(Editor({G1}, "Caption").get()), nullptr);
  EXPECT_NE(dynamic_cast<TClassProperty*>(Editor({G1}, "Font").get()), nullptr);
  EXPECT_NE(dynamic_cast<TMethodProperty*>(Editor({G1}, "OnClick").get()), nullptr);
  EXPECT_NE(dynamic_cast<TComponentProperty*>(Editor({G1}, "Buddy").get()), nullptr);
  // Integers with named values show the names.
  EXPECT_NE(dynamic_cast<TIdentIntegerProperty*>(Editor({G1}, "Color").get()), nullptr);
  TPropertyEditorPtr Count = Editor({G1}, "Count");
  // Type and property infos are compared by address, so the editor must hand back the very same
  // objects and not equal copies.
  EXPECT_EQ(Count->GetPropType(), &TypeInfoOf<int>());
  EXPECT_EQ(Count->GetPropInfo(), GetPropInfo(G1, "Count"));
  EXPECT_EQ(Count->GetPropKind(), tkInteger);
  EXPECT_EQ(Count->Designer(), &Designer);
  EXPECT_EQ(Count->GetComponent(0), G1);
  // One component was given, so index 0 is the last valid one and 1 raises instead of returning
  // null.
  EXPECT_THROW(Count->GetComponent(1), EListError);
}

// A text an editor cannot take raises a clear error and changes nothing.
TEST_F(Editors, BadValuesRaiseAndChangeNothing) {
  struct TCase {
    const char* Prop;
    const char* Input;
    bool PropertyError; // else EConvertError
    const char* Message;
  };
  // A null Message leaves the wording open. Text that cannot be parsed as a number is a convert
  // error, while a well-formed number outside the type's range is a property error: "abc" against
  // "99999999999" for Count, or 256 for Level, one past its top of 255.
  const TCase Cases[] = {
      {"Count", "abc", false, "'abc' is not a valid integer value"},
      {"Count", "", false, "'' is not a valid integer value"},
      {"Count", "99999999999", true, "Value must be between -2147483648 and 2147483647"},
      {"Level", "256", true, "Value must be between 0 and 255"},
      {"Level", "-1", true, "Value must be between 0 and 255"},
      {"Letter", "ab", true, "Invalid property value"},
      {"Letter", "#300", true, "Value must be between 0 and 255"},
      {"Mood", "mdHappy", true, "Invalid property value"},
      {"Active", "yes", true, "Invalid property value"},
      {"Flags", "[flA,flZ]", false, nullptr},
      {"Ratio", "1,5x", false, "'1,5x' is not a valid floating point value"},
      {"Color", "clNoSuch", false, nullptr},
  };
  // G1 now holds 5 and G2 still 0, so a failed set that copied one gadget's count to the other
  // would show. Setting it directly on the gadget does not count as a designer change.
  G1->SetCount(5);
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(std::string(Case.Prop) + " <- " + Case.Input);
    TPropertyEditorPtr E = Editor({G1, G2}, Case.Prop);
    ASSERT_TRUE(E);
    // An editor over both gadgets shows just the first one's value, so each gadget is read through
    // an editor of its own.
    const std::string Before1 = Editor({G1}, Case.Prop)->GetValue();
    const std::string Before2 = Editor({G2}, Case.Prop)->GetValue();
    try {
      E->SetValue(Case.Input);
      ADD_FAILURE() << "accepted";
    } catch (const EPropertyError& Error) {
      EXPECT_TRUE(Case.PropertyError) << Error.Message();
      if (Case.Message) {
        EXPECT_EQ(Error.Message(), Case.Message);
      }
    } catch (const EConvertError& Error) {
      EXPECT_FALSE(Case.PropertyError) << Error.Message();
      if (Case.Message) {
        EXPECT_EQ(Error.Message(), Case.Message);
      }
      // This also covers the rows without a fixed message: the wording is free, but there must be
      // some.
      EXPECT_FALSE(Error.Message().empty());
    }
    EXPECT_EQ(Editor({G1}, Case.Prop)->GetValue(), Before1);
    EXPECT_EQ(Editor({G2}, Case.Prop)->GetValue(), Before2);
  }
  EXPECT_EQ(Designer.ModifiedCount, 0);
}

TEST_F(Editors, SeveralComponentsShowTheFirstAndSetAll) {
  G1->SetCount(1);
  G2->SetCount(2);
  TPropertyEditorPtr E = Editor({G1, G2}, "Count");
  EXPECT_EQ(E->PropCount(), 2);
  // With counts 1 and 2 the text is the first component's, and AllEqual is what tells a caller
  // that the others differ.
  EXPECT_EQ(E->GetValue(), "1");
  EXPECT_FALSE(E->AllEqual());
  E->SetValue("9");
  EXPECT_EQ(G1->GetCount(), 9);
  EXPECT_EQ(G2->GetCount(), 9);
  EXPECT_TRUE(E->AllEqual());
  // Two gadgets were written by one SetValue, yet the designer hears of one change.
  EXPECT_EQ(Designer.ModifiedCount, 1);

  struct TCase {
    const char* Prop;
    const char* Value1;
    const char* Value2;
  };
  const TCase Cases[] = {
      {"Letter", "x", "y"},
      {"Mood", "mdBusy", "mdCalm"},
      {"Flags", "[flA]", "[]"},
      {"Ratio", "1", "2"},
      {"Caption", "a", "b"},
      {"Buddy", "G1", "G2"},
      {"OnClick", "ButtonClick", "OtherClick"},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Prop);
    TPropertyEditorPtr One = Editor({G1}, Case.Prop);
    TPropertyEditorPtr Two = Editor({G2}, Case.Prop);
    // Both is built before the values are set, so the checks below hold only if it reads the
    // components afresh at each call.
    TPropertyEditorPtr Both = Editor({G1, G2}, Case.Prop);
    ASSERT_TRUE(One && Two && Both);
    One->SetValue(Case.Value1);
    Two->SetValue(Case.Value2);
    EXPECT_FALSE(Both->AllEqual());
    EXPECT_EQ(Both->GetValue(), Case.Value1);
    // Once the second gadget has the first one's value, the same editor must report equality. For
    // Buddy this makes both gadgets refer to G1, including G1 itself.
    Two->SetValue(Case.Value1);
    EXPECT_TRUE(Both->AllEqual());
  }
}

// A setter failing on the second component puts the first one back.
TEST_F(Editors, FailingSetterOnOneComponentChangesNone) {
  G1->SetCount(1);
  G2->SetCount(2);
  // Refuse makes G2's setters raise, so it has to come after SetCount(2) above.
  G2->Refuse = true;
  TPropertyEditorPtr E = Editor({G1, G2}, "Count");
  try {
    // G1 comes first in the list and its setter accepts 7; G2's then raises. The setter's own
    // exception reaches the caller, and G1 must be back at 1 afterwards.
    E->SetValue("7");
    ADD_FAILURE() << "accepted";
  } catch (const EComponentError& Error) {
    EXPECT_EQ(Error.Message(), "G2 refuses a new count");
  }
  EXPECT_EQ(G1->GetCount(), 1);
  EXPECT_EQ(G2->GetCount(), 2);
  G1->SetCaption("one");
  EXPECT_THROW(Editor({G1, G2}, "Caption")->SetValue("both"), EComponentError);
  EXPECT_EQ(G1->GetCaption(), "one");
  // Neither failed attempt, on Count or on Caption, may be reported as a change.
  EXPECT_EQ(Designer.ModifiedCount, 0);
}

TEST_F(Editors, ValueListsAndAttributes) {
  // The names arrive in the order mdCalm, mdBusy, mdAngry, which is not alphabetical, although
  // Mood has paSortList: GetValues itself does not sort.
  EXPECT_EQ(Values(*Editor({G1}, "Mood")), (std::vector<std::string>{"mdCalm", "mdBusy", "mdAngry"}));
  EXPECT_EQ(Values(*Editor({G1}, "Active")), (std::vector<std::string>{"False", "True"}));
  EXPECT_TRUE(Values(*Editor({G1}, "Count")).empty());
  const std::vector<std::string> Colors = Values(*Editor({G1}, "Color"));
  ASSERT_FALSE(Colors.empty());
  EXPECT_EQ(Colors.front(), "clBlack");
  EXPECT_NE(std::find(Colors.begin(), Colors.end(), "clBtnFace"), Colors.end());

  struct TCase {
    const char* Prop;
    TPropertyAttributes Attributes;
  };
  // The sets are compared for equality, so an extra attribute fails as well as a missing one. Note
  // that paReadOnly on Flags does not stop SetValue, which accepts "[flB, flC]" in the first test.
  const TCase Cases[] = {
      {"Count", {paMultiSelect, paRevertable}},
      {"Mood", {paMultiSelect, paValueList, paSortList, paRevertable}},
      {"Flags", {paMultiSelect, paSubProperties, paReadOnly, paRevertable}},
      {"Caption", {paMultiSelect, paRevertable}},
      {"Font", {paMultiSelect, paSubProperties, paReadOnly}},
      {"OnClick", {paMultiSelect, paValueList, paSortList, paRevertable}},
      {"Buddy", {paMultiSelect, paValueList, paSortList, paRevertable}},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Prop);
    EXPECT_TRUE(Editor({G1}, Case.Prop)->GetAttributes() == Case.Attributes);
  }
}

TEST_F(Editors, SetElementsAreSubPropertiesOfEachComponentsOwnSet) {
  G1->SetFlags({flA});
  G2->SetFlags({flB});
  TPropertyEditorPtr Flags = Editor({G1, G2}, "Flags");
  std::vector<TPropertyEditorPtr> Elements;
  // The element editors are moved out and used after the callback has ended, with the parent Flags
  // editor still alive beside them.
  Flags->GetProperties([&](TPropertyEditorPtr E) { Elements.push_back(std::move(E)); });
  ASSERT_EQ(Elements.size(), 3u);
  EXPECT_EQ(Elements[0]->GetName(), "flA");
  EXPECT_EQ(Elements[2]->GetName(), "flC");
  // flA is in G1's set but not in G2's, so the element shows True and is not equal; flC is in
  // neither, so it is equal.
  EXPECT_EQ(Elements[0]->GetValue(), "True");
  EXPECT_FALSE(Elements[0]->AllEqual());
  EXPECT_TRUE(Elements[2]->AllEqual());
  EXPECT_EQ(Values(*Elements[1]), (std::vector<std::string>{"False", "True"}));
  // Setting an element changes that one member in each gadget's own set: {flA} becomes {flA,flC}
  // and {flB} becomes {flB,flC}. Writing the first gadget's whole set to both would lose flB.
  Elements[2]->SetValue("true");
  EXPECT_TRUE(G1->GetFlags() == TFlags({flA, flC}));
  EXPECT_TRUE(G2->GetFlags() == TFlags({flB, flC}));
  // Removing flA leaves G1 with {flC}; G2 did not have it and stays as it was.
  Elements[0]->SetValue("False");
  EXPECT_TRUE(G1->GetFlags() == TFlags({flC}));
  EXPECT_TRUE(G2->GetFlags() == TFlags({flB, flC}));
  EXPECT_THROW(Elements[1]->SetValue("maybe"), EPropertyError);
  EXPECT_TRUE(G2->GetFlags() == TFlags({flB, flC}));
  EXPECT_EQ(Flags->GetValue(), "[flC]");
}

TEST_F(Editors, ClassPropertyOffersTheFontsPropertiesOverAllComponents) {
  TPropertyEditorPtr Font = Editor({G1, G2}, "Font");
  // The order checked here is what the indexes below rely on: 0 is Charset, 1 Color, 3 Name and 6
  // Style.
  EXPECT_EQ(SubNames(*Font),
            (std::vector<std::string>{"Charset", "Color", "Height", "Name", "Pitch", "Size", "Style"}));
  std::vector<TPropertyEditorPtr> Subs;
  Font->GetProperties([&](TPropertyEditorPtr E) { Subs.push_back(std::move(E)); });
  TPropertyEditor& Name = *Subs[3];
  EXPECT_EQ(Name.PropCount(), 2);
  // The sub-editor works on the font objects, not on the gadgets that hold them.
  EXPECT_EQ(Name.GetComponent(0), G1->GetFont());
  Name.SetValue("Serif");
  EXPECT_EQ(G1->GetFont()->GetName(), "Serif");
  EXPECT_EQ(G2->GetFont()->GetName(), "Serif");
  // The font's set and colour get their own editors in turn.
  TPropertyEditor& Style = *Subs[6];
  EXPECT_EQ(SubNames(Style).size(), 4u);
  Subs[1]->SetValue("clRed");
  EXPECT_EQ(G2->GetFont()->GetColor(), clRed);
  EXPECT_EQ(Subs[0]->GetValue(), "DEFAULT_CHARSET");
  // Name and Color were set once each, and each counts as one change although two fonts were
  // written.
  EXPECT_EQ(Designer.ModifiedCount, 2);
}

TEST_F(Editors, EventsThroughTheDesigner) {
  TPropertyEditorPtr E = Editor({G1, G2}, "OnClick");
  EXPECT_EQ(E->GetValue(), "");
  // Only handlers of the event's signature are offered.
  EXPECT_EQ(Values(*E), (std::vector<std::string>{"ButtonClick", "OtherClick"}));
  E->SetValue("ButtonClick");
  EXPECT_EQ(E->GetValue(), "ButtonClick");
  // Calling the events proves that real methods were bound, not just names stored; the form logs
  // the handler and the sender.
  G1->GetOnClick()(G1);
  G2->GetOnClick()(G2);
  EXPECT_EQ(Form.Clicks, (std::vector<std::string>{"ButtonClick:G1", "ButtonClick:G2"}));
  EXPECT_TRUE(E->AllEqual());

  // A name that is not an identifier, or that names no handler the
  // designer can make, changes nothing.
  EXPECT_THROW(E->SetValue("1st"), EPropertyError);
  // The event must be emptied before the next check, because a new name typed over an existing
  // handler renames it, while on an empty event it asks the designer for a new handler.
  E->SetValue("");
  EXPECT_FALSE(G1->GetOnClick());
  EXPECT_FALSE(G2->GetOnClick());
  EXPECT_THROW(E->SetValue("NoSuchHandler"), EComponentError);
  EXPECT_FALSE(G1->GetOnClick());

  // A new free name typed over the handler renames it.
  E->SetValue("OtherClick");
  E->SetValue("Pressed");
  // Both gadgets share the handler, and it is renamed once.
  EXPECT_EQ(Designer.Renamed, (std::vector<std::string>{"OtherClick->Pressed"}));
  EXPECT_EQ(E->GetValue(), "Pressed");
  EXPECT_EQ(Values(*E), (std::vector<std::string>{"ButtonClick", "Pressed"}));
  // The log still holds the two earlier clicks, so it is emptied before the next call.
  Form.Clicks.clear();
  G2->GetOnClick()(G2);
  // The rename changed the name the designer gives the method, not the binding: the same method
  // runs and still logs its own text, "OtherClick".
  EXPECT_EQ(Form.Clicks, (std::vector<std::string>{"OtherClick:G2"}));

  // Edit shows the handler, making the usual name when there is none.
  E->Edit();
  EXPECT_EQ(Designer.Shown, (std::vector<std::string>{"Pressed"}));
}

TEST_F(Editors, EditOfAnEmptyEventMakesComponentAndEventName) {
  TPropertyEditorPtr E = Editor({G1}, "OnClick");
  // The test designer cannot make "G1Click": the usual name is asked for.
  try {
    E->Edit();
    ADD_FAILURE() << "made a handler";
  } catch (const EComponentError& Error) {
    // The name is the component's name followed by the event's name without its "On": G1 and
    // OnClick give G1Click.
    EXPECT_EQ(Error.Message(), "No handler G1Click");
  }
  EXPECT_TRUE(Designer.Shown.empty());
}

TEST_F(Editors, ComponentReferencesByName) {
  TPropertyEditorPtr E = Editor({G1, G2}, "Buddy");
  EXPECT_EQ(E->GetValue(), "");
  // Only the root's components of the property's class.
  EXPECT_EQ(Values(*E), (std::vector<std::string>{"G1", "G2"}));
  // Lookup ignores case, and the editor then shows the component's own spelling, "G2". A gadget
  // may be its own buddy, as G2 becomes here.
  E->SetValue("g2");
  EXPECT_EQ(G1->GetBuddy(), G2);
  EXPECT_EQ(G2->GetBuddy(), G2);
  EXPECT_EQ(E->GetValue(), "G2");
  // K1 exists but is not of the property's class, and Nobody does not exist; both are refused with
  // the same message and leave the old reference in place.
  for (const char* Bad : {"K1", "Nobody"}) {
    SCOPED_TRACE(Bad);
    try {
      E->SetValue(Bad);
      ADD_FAILURE() << "accepted";
    } catch (const EPropertyError& Error) {
      EXPECT_EQ(Error.Message(), "Invalid property value");
    }
    EXPECT_EQ(G1->GetBuddy(), G2);
  }
  E->SetValue("");
  EXPECT_EQ(G1->GetBuddy(), nullptr);
  EXPECT_EQ(G2->GetBuddy(), nullptr);
}

TEST_F(Editors, WithoutADesignerLookupsFailClearly) {
  TComponentList List;
  List.Add(G1);
  std::vector<TPropertyEditorPtr> All;
  GetComponentProperties(List, tkAny, nullptr, [&](TPropertyEditorPtr E) { All.push_back(std::move(E)); });
  for (TPropertyEditorPtr& E : All) {
    if (E->GetName() == "Buddy") {
      // Without a designer there is nothing to look a name up in, so even the valid "G2" is
      // refused and the value list is empty. The empty text needs no lookup and is accepted.
      EXPECT_THROW(E->SetValue("G2"), EPropertyError);
      EXPECT_TRUE(Values(*E).empty());
      E->SetValue("");
    }
    if (E->GetName() == "Count") E->SetValue("3"); // no designer to tell: still applied
  }
  // This also proves that the loop did meet the Count editor.
  EXPECT_EQ(G1->GetCount(), 3);
}

TEST_F(Editors, DatesTimesCursorsAndModalResults) {
  const TTypeInfo& Stamp = TypeInfoOf<TDateTime>();
  TGadget* G = G1;
  G->SetStamp(EncodeDateTime(2024, 2, 29, 13, 45, 0, 0));
  TInstProp Entry{G, GetPropInfo(G, "Stamp")};
  ASSERT_EQ(&Entry.PropInfo->PropType(), &Stamp);
  // Three editor classes share the one Stamp property, so a change through one is visible through
  // the others.
  TDateTimeProperty Both(&Designer, {Entry});
  TDateProperty Day(&Designer, {Entry});
  TTimeProperty Time(&Designer, {Entry});
  EXPECT_EQ(Both.GetValue(), DateTimeToStr(G->GetStamp()));
  EXPECT_EQ(Day.GetValue(), DateToStr(G->GetStamp()));
  EXPECT_EQ(Time.GetValue(), TimeToStr(G->GetStamp()));
  // Setting the date replaces the whole stamp: the 13:45 set above is gone and the value equals
  // the bare date.
  Day.SetValue(DateToStr(EncodeDate(2000, 1, 2)));
  EXPECT_DOUBLE_EQ(static_cast<double>(G->GetStamp()), static_cast<double>(EncodeDate(2000, 1, 2)));
  EXPECT_THROW(Day.SetValue("not a date"), EConvertError);
  EXPECT_DOUBLE_EQ(static_cast<double>(G->GetStamp()), static_cast<double>(EncodeDate(2000, 1, 2)));
  // An empty text is accepted as the zero date-time, unlike "not a date", which raises and leaves
  // the stamp alone.
  Both.SetValue("");
  EXPECT_EQ(static_cast<double>(G->GetStamp()), 0.0);

  TCursorProperty Cursor(&Designer, {{G, GetPropInfo(G, "Cursor")}});
  EXPECT_EQ(Cursor.GetValue(), "crDefault");
  Cursor.SetValue("crhandpoint");
  EXPECT_EQ(G->GetCursor(), crHandPoint);
  EXPECT_EQ(Cursor.GetValue(), "crHandPoint");
  // A number is accepted as text, and since 5 has no cursor name it is shown as digits again.
  Cursor.SetValue("5");
  EXPECT_EQ(Cursor.GetValue(), "5");
  EXPECT_THROW(Cursor.SetValue("crNoSuch"), EConvertError);
  EXPECT_EQ(Values(Cursor).front(), "crDefault");

  // The modal result editor is laid over the plain integer Count, whose stored 2 it shows as
  // mrCancel.
  TModalResultProperty Result(&Designer, {{G, GetPropInfo(G, "Count")}});
  Result.SetValue("mrCancel");
  EXPECT_EQ(G->GetCount(), 2);
  EXPECT_EQ(Result.GetValue(), "mrCancel");
  EXPECT_EQ(Values(Result).size(), 11u);
}

TEST_F(Editors, NameCaptionAndReadOnlyTexts) {
  TComponentNameProperty Name(&Designer, {{G1, GetPropInfo(G1, "Name")}});
  // Lacking paMultiSelect keeps Name from being offered when several components are selected.
  EXPECT_FALSE(Name.GetAttributes().Contains(paMultiSelect));
  Name.SetValue("Renamed");
  EXPECT_EQ(G1->GetName(), "Renamed");
  EXPECT_THROW(Name.SetValue("not valid"), EComponentError);
  EXPECT_EQ(G1->GetName(), "Renamed");
  TCaptionProperty Caption(&Designer, {{G1, GetPropInfo(G1, "Caption")}});
  EXPECT_TRUE(Caption.GetAttributes().Contains(paAutoUpdate));
  // The colour editor proper writes numbers as colours are written.
  TColorProperty Color(&Designer, {{G1, GetPropInfo(G1, "Color")}});
  Color.SetValue("$00123456");
  // The standard editor in the first test gives 1193046 for this same input; this class keeps the
  // hexadecimal form.
  EXPECT_EQ(Color.GetValue(), "$00123456");
  Color.SetValue("clbtnface");
  EXPECT_EQ(Color.GetValue(), "clBtnFace");
  EXPECT_THROW(Color.SetValue("nocolour"), EConvertError);
  EXPECT_EQ(G1->GetColor(), clBtnFace);
  EXPECT_EQ(Values(Color).front(), "clBlack");
  // A read-only property refuses a text through the generic access.
  TStringProperty ReadOnly(&Designer, {{G1, GetPropInfo(G1, "Font")}});
  EXPECT_THROW(ReadOnly.SetValue("x"), EConvertError);
}

// The colour and font dialogs, answered by script.
TEST_F(Editors, ColourAndFontDialogs) {
  // Scripted answers and the dialog log are shared state outside the fixture, so they are reset
  // before use and again once the dialogs are done.
  ResetDialogHost();
  G1->SetColor(clRed);
  TColorProperty Color(&Designer, {{G1, GetPropInfo(G1, "Color")}, {G2, GetPropInfo(G2, "Color")}});
  EXPECT_TRUE(Color.GetAttributes().Contains(paDialog));
  // The answer must be queued before Edit, which runs the dialog and takes it. Cancelling leaves
  // both the colour and the change count untouched.
  ScriptDialogAnswer(TDialogAnswer::Cancel());
  Color.Edit();
  EXPECT_EQ(G1->GetColor(), clRed);
  EXPECT_EQ(Designer.ModifiedCount, 0);
  ScriptDialogAnswer(TDialogAnswer::WithColor(clNavy));
  Color.Edit();
  EXPECT_EQ(DialogLog().back().Color, clRed) << "the dialog starts at the first object's colour";
  EXPECT_EQ(G1->GetColor(), clNavy);
  EXPECT_EQ(G2->GetColor(), clNavy);
  EXPECT_EQ(Designer.ModifiedCount, 1);

  // The two fonts get different colours so that the check after the dialog can tell whether one
  // font was copied whole over the other.
  G1->GetFont()->SetColor(clGreen);
  G2->GetFont()->SetColor(clBlue);
  TFontProperty Font(&Designer, {{G1, GetPropInfo(G1, "Font")}, {G2, GetPropInfo(G2, "Font")}});
  EXPECT_TRUE(Font.GetAttributes().Contains(paDialog));
  ScriptDialogAnswer(TDialogAnswer::WithFont("Courier New", 14, {fsBold}));
  Font.Edit();
  for (TGadget* G : {G1, G2}) {
    SCOPED_TRACE(G->GetName());
    EXPECT_EQ(G->GetFont()->GetName(), "Courier New");
    EXPECT_EQ(G->GetFont()->GetSize(), 14);
    EXPECT_TRUE(G->GetFont()->GetStyle() == TFontStyles({fsBold}));
  }
  // What the dialog does not choose stays each font's own.
  EXPECT_EQ(G1->GetFont()->GetColor(), clGreen);
  EXPECT_EQ(G2->GetFont()->GetColor(), clBlue);
  EXPECT_EQ(Designer.ModifiedCount, 2);
  ScriptDialogAnswer(TDialogAnswer::Cancel());
  Font.Edit();
  EXPECT_EQ(Designer.ModifiedCount, 2);
  // Four answers were queued and four dialogs run, so none may be left over.
  EXPECT_EQ(PendingDialogAnswers(), 0u);
  ResetDialogHost();

  // The object here is the gadget's font, not the gadget, since Name is to be the font's property.
  TFontNameProperty Name(&Designer, {{G1->GetFont(), GetPropInfo(G1->GetFont(), "Name")}});
  EXPECT_EQ(Values(Name), TFontDialogForm::Families());
  EXPECT_FALSE(Values(Name).empty());
  EXPECT_EQ(Name.GetValue(), "Courier New");
}

// Revert asks the designer for every object.
TEST_F(Editors, RevertGoesToTheDesignerPerObject) {
  struct TRevertDesigner : TTestDesigner {
    using TTestDesigner::TTestDesigner;
    void Revert(TPersistent* Instance, const TPropInfo* PropInfo) override {
      // Instance must be a component, as both gadgets are, because dynamic_cast gives null for any
      // other object.
      Reverted.push_back(dynamic_cast<TComponent*>(Instance)->GetName() + "." + PropInfo->Name());
    }
    std::vector<std::string> Reverted;
  } Reverter(&Form);
  TIntegerProperty Count(&Reverter, {{G1, GetPropInfo(G1, "Count")}, {G2, GetPropInfo(G2, "Count")}});
  Count.Revert();
  EXPECT_EQ(Reverter.Reverted, (std::vector<std::string>{"G1.Count", "G2.Count"}));
  // The ordinary test designer does not implement Revert, so the editor passes its error on.
  EXPECT_THROW(TIntegerProperty(&Designer, {{G1, GetPropInfo(G1, "Count")}}).Revert(), EAbstractError);
}

} // namespace
