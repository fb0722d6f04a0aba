// Generic property access by name: every kind, the checks that refuse a
// wrong kind, a read-only property or a value out of range, and methods.

#include "tests/core/FormSamples.h"

#include "platform/core/Exceptions.h"
#include "platform/core/PropAccess.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace platform;
using namespace Samples;

namespace {

// Each test gets its own form and widget, so property changes don't leak between tests. Form comes
// first because the widget is constructed with its address.
class PropAccessTest : public ::testing::Test {
protected:
  TSampleForm Form{nullptr};
  TSampleWidget* Widget = new TSampleWidget(&Form);
};

TEST_F(PropAccessTest, OrdinalsOfEveryKind) {
  SetOrdProp(Widget, "Count", -42);
  // The largest width accepted; 65536 is refused in the next test.
  SetOrdProp(Widget, "Width", 65535);
  SetOrdProp(Widget, "Enabled", 0);
  SetOrdProp(Widget, "Letter", 'z');
  SetOrdProp(Widget, "Shape", shTriangle);
  // Sets travel through the ordinal functions as their raw bits. These two elements are bits 1 and
  // 3, so the value read back below is 2 + 8 = 10.
  SetOrdProp(Widget, "Options", TOptions{soItalic, soStrike}.Raw());
  EXPECT_EQ(Widget->GetCount(), -42);
  EXPECT_EQ(Widget->GetWidth(), 65535);
  EXPECT_FALSE(Widget->GetEnabled());
  EXPECT_EQ(Widget->GetLetter(), 'z');
  EXPECT_EQ(Widget->GetShape(), shTriangle);
  EXPECT_EQ(Widget->GetOptions(), (TOptions{soItalic, soStrike}));
  // Property names are matched without regard to case.
  EXPECT_EQ(GetOrdProp(Widget, "count"), -42);
  EXPECT_EQ(GetOrdProp(Widget, "Options"), 10);
  Widget->SetLetter('\xE9');
  EXPECT_EQ(GetOrdProp(Widget, "Letter"), 0xE9); // a char is a byte, not a negative number
}

TEST_F(PropAccessTest, OrdinalsOutsideTheirTypeAreRefused) {
  struct TCase {
    const char* Prop;
    std::int64_t Value;
  };
  // Apart from the negative width, each value is the first one too large for its property: 1LL <<
  // 31 is one more than a signed 32-bit integer holds, and 16 is the bit just past the four
  // options.
  const TCase Cases[] = {{"Width", 65536}, {"Width", -1},   {"Count", 1LL << 31}, {"Enabled", 2},
                         {"Shape", 3},     {"Options", 16}, {"Letter", 256}};
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Prop);
    // Kept to show that a refused value leaves the property as it was, rather than storing a
    // truncated one.
    const std::int64_t Before = GetOrdProp(Widget, Case.Prop);
    EXPECT_THROW(SetOrdProp(Widget, Case.Prop, Case.Value), EConvertError);
    EXPECT_EQ(GetOrdProp(Widget, Case.Prop), Before);
  }
}

TEST_F(PropAccessTest, EnumerationsAndSetsByName) {
  const TPropInfo* Shape = GetPropInfo(Widget, "Shape");
  // Names are accepted in any case but read back in their declared spelling.
  SetEnumProp(Widget, Shape, "SHSQUARE");
  EXPECT_EQ(GetEnumProp(Widget, Shape), "shSquare");
  EXPECT_THROW(SetEnumProp(Widget, Shape, "shOval"), EConvertError);
  const TPropInfo* Options = GetPropInfo(Widget, "Options");
  SetSetProp(Widget, Options, "[soUnderline, soBold]");
  // The elements come back in the order of their bits, not in the order they were given, and
  // without the space. The last argument asks for the brackets.
  EXPECT_EQ(GetSetProp(Widget, Options, true), "[soBold,soUnderline]");
  // A boolean is read by name like an enumeration.
  EXPECT_EQ(GetEnumProp(Widget, GetPropInfo(Widget, "Enabled")), "True");
}

TEST_F(PropAccessTest, StringsFloatsAndDates) {
  SetStrProp(Widget, "Caption", "Hello");
  EXPECT_EQ(GetStrProp(Widget, "Caption"), "Hello");
  SetFloatProp(Widget, "Ratio", 0.1);
  // Compared exactly, since the double must pass through unchanged.
  EXPECT_EQ(GetFloatProp(Widget, "Ratio"), 0.1);
  SetFloatProp(Widget, "Stamp", 45000.25);
  // A date property goes through the same float functions, with the quarter day kept in the
  // fraction.
  EXPECT_EQ(static_cast<double>(Widget->GetStamp()), 45000.25);
  SetFloatProp(Widget, "Scale", 0.5);
  // 0.5 has an exact float form, so narrowing loses nothing and an exact comparison is fair.
  EXPECT_EQ(Widget->GetScale(), 0.5f);
  EXPECT_THROW(SetFloatProp(Widget, "Scale", 1e300), EConvertError); // no float holds it
  // Infinity exists in float too, so it passes the range check that stopped 1e300.
  SetFloatProp(Widget, "Scale", INFINITY);
  EXPECT_TRUE(std::isinf(Widget->GetScale()));
}

TEST_F(PropAccessTest, WrongKindUnknownNameAndReadOnlyAreRefused) {
  // Each of these four names an existing property of the wrong kind; there is no conversion
  // between, say, an integer and a string.
  EXPECT_THROW(GetStrProp(Widget, "Count"), EConvertError);
  EXPECT_THROW(SetOrdProp(Widget, "Caption", 1), EConvertError);
  EXPECT_THROW(GetFloatProp(Widget, "Font"), EConvertError);
  EXPECT_THROW(GetMethodProp(Widget, "Caption"), EConvertError);
  try {
    GetOrdProp(Widget, "Colour");
    ADD_FAILURE() << "found";
  } catch (const EConvertError& E) {
    EXPECT_EQ(E.Message(), "TSampleWidget has no property \"Colour\"");
  }
  // Read-only refuses just the write; reading still works.
  EXPECT_EQ(GetOrdProp(Widget, "Serial"), 7);
  EXPECT_THROW(SetOrdProp(Widget, "Serial", 8), EConvertError);
  // A TPropInfo of another class is not used on this instance.
  EXPECT_THROW(GetOrdProp(&Form, GetPropInfo(Widget, "Count")), EConvertError);
}

TEST_F(PropAccessTest, ObjectsMustBeOfThePropertysClass) {
  EXPECT_EQ(GetObjectProp(Widget, "Font"), Widget->GetFont());
  auto* Buddy = new TSampleWidget(&Form);
  SetObjectProp(Widget, "Buddy", Buddy);
  EXPECT_EQ(Widget->GetBuddy(), Buddy);
  // A form is an object but not a widget, so it is refused and the earlier buddy stays.
  EXPECT_THROW(SetObjectProp(Widget, "Buddy", &Form), EConvertError);
  EXPECT_EQ(Widget->GetBuddy(), Buddy);
  // Null is accepted by a writable object property and clears the reference.
  SetObjectProp(Widget, "Buddy", nullptr);
  EXPECT_EQ(Widget->GetBuddy(), nullptr);

  // A local list is enough because the setter copies its lines into the widget's own list and
  // doesn't keep the pointer.
  TStringList Source;
  Source.Add("copied");
  SetObjectProp(Widget, "Lines", &Source); // the setter assigns
  EXPECT_EQ(Widget->GetLines()->Strings(0), "copied");
  EXPECT_THROW(SetObjectProp(Widget, "Font", nullptr), EConvertError); // read-only
}

TEST_F(PropAccessTest, MethodsAreFoundAmongTheOwners) {
  const TPropInfo* OnClick = GetPropInfo(Widget, "OnClick");
  TMethod None = GetMethodProp(Widget, OnClick);
  EXPECT_FALSE(None.Assigned);

  Widget->SetOnClick(TNotifyEvent(&Form, &TSampleForm::OtherClick));
  TMethod Bound = GetMethodProp(Widget, OnClick);
  EXPECT_TRUE(Bound.Assigned);
  EXPECT_EQ(Bound.Data, &Form);
  // Asserted because the next line dereferences it.
  ASSERT_NE(Bound.Code, nullptr);
  EXPECT_EQ(Bound.Code->Name(), "OtherClick");

  // The three parts are the instance, the method found by name in its class, and the assigned
  // flag. Calling the event afterwards shows that the handler runs on that form.
  SetMethodProp(Widget, OnClick, {&Form, Form.ClassType().FindMethod("WidgetClick"), true});
  Widget->GetOnClick()(Widget);
  EXPECT_EQ(Form.Clicks, 1);

  // A handler of another signature does not fit the event.
  EXPECT_THROW(SetMethodProp(Widget, OnClick, {&Form, Form.ClassType().FindMethod("Resized"), true}), EConvertError);
  // The refused handler did not replace the one that was set before.
  EXPECT_EQ(GetMethodProp(Widget, OnClick).Code->Name(), "WidgetClick");

  // A lambda is assigned but has no name.
  Widget->SetOnClick(TNotifyEvent([](TObject*) {}));
  // Test Assigned, not Code, to learn whether an event has a handler: a null Code may just mean
  // that the handler can't be named.
  TMethod Anonymous = GetMethodProp(Widget, OnClick);
  EXPECT_TRUE(Anonymous.Assigned);
  EXPECT_EQ(Anonymous.Code, nullptr);

  // A default TMethod clears the event.
  SetMethodProp(Widget, OnClick, TMethod());
  EXPECT_FALSE(Widget->GetOnClick().Assigned());
}

TEST_F(PropAccessTest, StoredFlagsAndDefaults) {
  EXPECT_FALSE(IsStoredProp(Widget, "Name"));
  EXPECT_FALSE(IsStoredProp(Widget, "Secret"));
  EXPECT_TRUE(IsStoredProp(Widget, "Limit"));
  // Whether Limit is stored depends on the widget's state: it was stored a moment ago and no
  // longer is once Enabled is off.
  Widget->SetEnabled(false);
  EXPECT_FALSE(IsStoredProp(Widget, "Limit"));

  struct TCase {
    const char* Prop;
    bool Default;
  };
  // The widget is untouched except for Enabled, which was switched off just above and is therefore
  // the one row expected to differ from its default.
  const TCase Fresh[] = {{"Count", true},   {"Width", true},   {"Options", true}, {"Ratio", true},   {"Scale", true},
                         {"Caption", true}, {"OnClick", true}, {"Buddy", true},   {"Enabled", false}};
  for (const TCase& Case : Fresh) {
    SCOPED_TRACE(Case.Prop);
    EXPECT_EQ(IsDefaultPropValue(Widget, GetPropInfo(Widget, Case.Prop)), Case.Default);
  }
  // An empty set is not the default here, so the default of Options has at least one element.
  Widget->SetOptions(TOptions());
  Widget->SetCaption("x");
  Widget->SetRatio(1.25);
  EXPECT_FALSE(IsDefaultPropValue(Widget, GetPropInfo(Widget, "Options")));
  EXPECT_FALSE(IsDefaultPropValue(Widget, GetPropInfo(Widget, "Caption")));
  EXPECT_FALSE(IsDefaultPropValue(Widget, GetPropInfo(Widget, "Ratio")));
}

TEST_F(PropAccessTest, PropListFiltersByKind) {
  std::vector<std::string> Names;
  for (const TPropInfo* P : GetPropList(Widget, TTypeKinds{tkClass, tkMethod})) Names.push_back(P->Name());
  // The result mixes the two kinds, with OnClick between objects, so the filter does not group by
  // kind.
  EXPECT_EQ(Names, (std::vector<std::string>{"Font", "Lines", "OnClick", "Buddy"}));
  EXPECT_EQ(GetPropList(Widget).size(), TSampleWidget::ClassInfo().Props().size());
}

} // namespace
