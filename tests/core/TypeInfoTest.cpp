// Run-time type information: type kinds, the type info of C++ types, class
// info built from published tables, the class registry, Assign's message.

#include "tests/core/FormSamples.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Exceptions.h"
#include "platform/core/PropAccess.h"
#include "platform/core/TypeInfoOf.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;
using namespace Samples;

namespace {

// Returns the property names in the order of Props(), so that a comparison covers both membership
// and order.
std::vector<std::string> PropNames(const TClassInfo& Class) {
  std::vector<std::string> Names;
  for (const TPropInfo* P : Class.Props()) Names.push_back(P->Name());
  return Names;
}

TEST(TypeKinds, FollowTheInspectorsBitOrder) {
  // The inspector's default filter: every kind but tkUnknown and tkMethod.
  TTypeKinds Filter(0xFEFE);
  // 0xFEFE is sixteen bits with bits 0 and 8 clear, so tkUnknown must have the ordinal 0 and
  // tkMethod the ordinal 8. Inserting a kind in the middle of the enumeration would shift the
  // meaning of every such stored mask.
  EXPECT_FALSE(Filter.Contains(tkUnknown));
  EXPECT_FALSE(Filter.Contains(tkMethod));
  EXPECT_TRUE(Filter.Contains(tkInteger));
  EXPECT_TRUE(Filter.Contains(tkInterface));
  // Bits 6 and 7 give 0x40 + 0x80 = 0xC0, which pins the ordinals of tkSet and tkClass.
  EXPECT_EQ(TTypeKinds({tkSet, tkClass}).Raw(), 0x00C0);
  EXPECT_EQ(sizeof(TTypeKinds), 2u);
  EXPECT_EQ(GetEnumName(TypeInfoOf<TTypeKind>(), tkLString), "tkLString");
  EXPECT_EQ(TypeInfoOf<TTypeKinds>().Name, "TTypeKinds");
  // 0x0102 has bits 1 and 8 set. The names come in bit order, and the last argument adds the
  // brackets.
  EXPECT_EQ(SetToString(TypeInfoOf<TTypeKinds>(), 0x0102, true), "[tkInteger,tkMethod]");
}

TEST(TypeInfoOf, DescribesTheBuiltInTypes) {
  // One row per type. Info is a reference, not a copy, because a type info stands for its type by
  // address, as the pointer comparisons further down show.
  struct TCase {
    const TTypeInfo& Info;
    TTypeKind Kind;
    const char* Name;
    std::int64_t Min;
    std::int64_t Max;
  };
  // The range of an enumeration runs over its ordinals, so TShape with three values ends at 2. For
  // a set it is the range of the raw mask: four options give the bits 1111, which is 15.
  const TCase Cases[] = {
      {TypeInfoOf<int>(), tkInteger, "Integer", INT32_MIN, INT32_MAX},
      {TypeInfoOf<std::uint16_t>(), tkInteger, "Word", 0, 65535},
      {TypeInfoOf<std::uint8_t>(), tkInteger, "Byte", 0, 255},
      {TypeInfoOf<std::int64_t>(), tkInteger, "Int64", INT64_MIN, INT64_MAX},
      {TypeInfoOf<char>(), tkChar, "Char", 0, 255},
      {TypeInfoOf<bool>(), tkEnumeration, "Boolean", 0, 1},
      {TypeInfoOf<TShape>(), tkEnumeration, "TShape", 0, 2},
      {TypeInfoOf<TOptions>(), tkSet, "TOptions", 0, 15},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    EXPECT_EQ(Case.Info.Kind, Case.Kind);
    EXPECT_EQ(Case.Info.Name, Case.Name);
    EXPECT_EQ(Case.Info.MinValue, Case.Min);
    EXPECT_EQ(Case.Info.MaxValue, Case.Max);
  }
  EXPECT_EQ(TypeInfoOf<double>().Kind, tkFloat);
  EXPECT_EQ(TypeInfoOf<float>().FloatType, ftSingle);
  EXPECT_EQ(TypeInfoOf<TDateTime>().Name, "TDateTime");
  EXPECT_EQ(TypeInfoOf<std::string>().Kind, tkLString);
  // A set leads to the type info of its elements, and a class pointer in the next line to the
  // class info. Both are compared by address, so each must exist only once.
  EXPECT_EQ(TypeInfoOf<TOptions>().CompType, &TypeInfoOf<TOption>());
  EXPECT_EQ(TypeInfoOf<TSampleFont*>().ClassData, &TSampleFont::ClassInfo());
  EXPECT_EQ(TypeInfoOf<TStrings*>().Name, "TStrings");
  const TTypeInfo& Event = TypeInfoOf<TNotifyEvent>();
  EXPECT_EQ(Event.Kind, tkMethod);
  EXPECT_EQ(Event.Name, "TNotifyEvent");
  // The text is made from types alone; the names of the parameters do not appear in it.
  EXPECT_EQ(Event.MethodParams, "void (platform::TObject*)");
}

// Two event types of one signature are told apart by their names; both
// still match the methods of that signature.
TEST(TypeInfoOf, EventTypesOfOneSignatureKeepTheirOwnNames) {
  using TSideEvent = TEvent<"TSideEvent", void(TObject * Sender, bool Left)>;
  using TFlagEvent = TEvent<"TFlagEvent", void(TObject * Sender, bool Flag)>;
  // The name is a template argument, so the two aliases are different types, each with a type info
  // of its own. The parameter names Left and Flag are not part of a function type, so the
  // signatures stay equal.
  const TTypeInfo& Side = TypeInfoOf<TSideEvent>();
  const TTypeInfo& Flag = TypeInfoOf<TFlagEvent>();
  EXPECT_EQ(Side.Kind, tkMethod);
  EXPECT_EQ(Side.Name, "TSideEvent");
  EXPECT_EQ(Flag.Name, "TFlagEvent");
  EXPECT_EQ(Side.MethodParams, "void (platform::TObject*, bool)");
  ASSERT_NE(Side.MethodSignature, nullptr);
  ASSERT_NE(Flag.MethodSignature, nullptr);
  // The signatures are compared by value, not by address: matching a method to an event must
  // depend on the type alone.
  EXPECT_EQ(*Side.MethodSignature, *Flag.MethodSignature);
  EXPECT_NE(&Side, &Flag);
}

TEST(TypeInfoOf, EnumerationNamesBothWays) {
  const TTypeInfo& Shape = TypeInfoOf<TShape>();
  EXPECT_EQ(GetEnumName(Shape, shTriangle), "shTriangle");
  // Names are looked up without regard to case. An unknown name gives -1, which no ordinal of this
  // enumeration uses.
  EXPECT_EQ(GetEnumValue(Shape, "SHSQUARE"), shSquare);
  EXPECT_EQ(GetEnumValue(Shape, "shHexagon"), -1);
  // An ordinal without a name is shown as its number, so a value out of range still gives readable
  // text instead of an error.
  EXPECT_EQ(GetEnumName(Shape, 9), "9");
  EXPECT_EQ(GetEnumName(TypeInfoOf<bool>(), 1), "True");
}

TEST(TypeInfoOf, SetsAsText) {
  const TTypeInfo& Options = TypeInfoOf<TOptions>();
  EXPECT_EQ(SetToString(Options, TOptions{soBold, soStrike}.Raw()), "soBold,soStrike");
  EXPECT_EQ(SetToString(Options, 0, true), "[]");
  // Blanks around brackets and names are skipped, and the order of the names does not matter,
  // since each one only sets its bit.
  EXPECT_EQ(StringToSet(Options, " [ soItalic , soBold ] "), TOptions({soBold, soItalic}).Raw());
  EXPECT_EQ(StringToSet(Options, "[]"), 0);
  // An unknown name, an empty place after a comma and a missing closing bracket are all refused as
  // a whole; no partial set comes back.
  EXPECT_THROW(StringToSet(Options, "[soBold, soWavy]"), EConvertError);
  EXPECT_THROW(StringToSet(Options, "[soBold,]"), EConvertError);
  EXPECT_THROW(StringToSet(Options, "[soBold"), EConvertError);
}

TEST(TypeInfoOf, IntegerConstantsByName) {
  const TTypeInfo& Color = TypeInfoOf<TSampleColor>();
  std::int64_t Value = 0;
  EXPECT_TRUE(IdentToInt(Color, "CLRED", Value));
  EXPECT_EQ(Value, clRed);
  EXPECT_FALSE(IdentToInt(Color, "clPurple", Value));
  EXPECT_STREQ(IntToIdent(Color, clWindow), "clWindow");
  // A value without a name gives a null pointer, so a caller has to test the result before using
  // it as text.
  EXPECT_EQ(IntToIdent(Color, 12345), nullptr);
}

TEST(ClassInfo, ChainsParentsAndNames) {
  TSamplePanel Panel(nullptr);
  EXPECT_EQ(Panel.ClassName(), "TSamplePanel");
  // Class infos are compared by address throughout, which relies on ClassInfo() returning the same
  // object on each call.
  EXPECT_EQ(Panel.ClassType().Parent(), &TSampleWidget::ClassInfo());
  EXPECT_TRUE(Panel.InheritsFrom<TComponent>());
  EXPECT_TRUE(Panel.InheritsFrom(TPersistent::ClassInfo()));
  EXPECT_FALSE(Panel.InheritsFrom<TSampleForm>());
  EXPECT_EQ(TSampleFont(nullptr).ClassName(), "TSampleFont");
  // TObject is the root: the null parent is what ends a walk up the chain.
  EXPECT_EQ(TObject::ClassInfo().Parent(), nullptr);
}

TEST(ClassInfo, PropertiesInStreamOrderInheritedFirst) {
  // The expected order is part of the contract, not only the set of names. The inherited "Name"
  // and "Tag" come first, then the widget's own table.
  const std::vector<std::string> Widget{"Name",    "Tag",   "Count",  "Width",  "Enabled", "Letter", "Shape",
                                        "Options", "Ratio", "Scale",  "Stamp",  "Caption", "Font",   "Lines",
                                        "OnClick", "Buddy", "Serial", "Secret", "Limit"};
  EXPECT_EQ(PropNames(TSampleWidget::ClassInfo()), Widget);
  // A class without a table of its own publishes its parent's.
  EXPECT_EQ(PropNames(TSamplePanel::ClassInfo()), Widget);
  EXPECT_EQ(PropNames(TSampleDialog::ClassInfo()), (std::vector<std::string>{"Name", "Tag", "Color"}));
  // The lookup ignores case but returns the property under its published spelling.
  EXPECT_EQ(TSampleWidget::ClassInfo().FindProp("caption")->Name(), "Caption");
  EXPECT_EQ(TSampleWidget::ClassInfo().FindProp("Missing"), nullptr);
}

// A table that names an inherited property gives it the table's default and
// the table's place; one may publish a property of its own under an
// inherited name with another type.
class TRedefault : public TSampleWidget {
public:
  // Only declared here: the definition uses ClassInfoOf, which reads the Published table, and that
  // specialization has to be declared before anything instantiates it.
  static const TClassInfo& ClassInfo();
  // The virtual ClassType leads from an object to the info of its real class. Without this
  // override a TRedefault would show the properties of TSampleWidget.
  const TClassInfo& ClassType() const override { return ClassInfo(); }
  using TSampleWidget::TSampleWidget;
  // A string of its own beside the inherited integer count. The table below publishes it under the
  // name "Count", which hides the inherited property but leaves its storage in place.
  const std::string& GetCountText() const { return FCountText; }
  void SetCountText(const std::string& Value) { FCountText = Value; }

private:
  std::string FCountText;
};

// A base that declares what its descendants may publish, a descendant that
// publishes one of them, and one that publishes none.
class TDeclaringBase : public TComponent {
public:
  static const TClassInfo& ClassInfo();
  const TClassInfo& ClassType() const override { return ClassInfo(); }
  using TComponent::TComponent;
  // Level and Label get public accessors here, but the table below only declares them, so each
  // descendant decides whether to publish them.
  int GetLevel() const { return FLevel; }
  void SetLevel(int Value) { FLevel = Value; }
  const std::string& GetLabel() const { return FLabel; }
  void SetLabel(const std::string& Value) { FLabel = Value; }

private:
  int FLevel = 0;
  std::string FLabel;
};

class TPublishingChild : public TDeclaringBase {
public:
  static const TClassInfo& ClassInfo();
  const TClassInfo& ClassType() const override { return ClassInfo(); }
  using TDeclaringBase::TDeclaringBase;
};

// Has no Published table at all, so it shows what a class gets from its parent alone.
class TSilentChild : public TDeclaringBase {
public:
  static const TClassInfo& ClassInfo();
  const TClassInfo& ClassType() const override { return ClassInfo(); }
  using TDeclaringBase::TDeclaringBase;
};

} // namespace

// A specialization of a platform template cannot be written inside the unnamed namespace, which is
// why that namespace is closed above and opened again after the tables.
template <>
struct platform::Published<TRedefault> {
  using T = TRedefault;
  // Width keeps its accessors and gets the default 80 in place of the widget's 64. Count is bound
  // to string accessors, so its type follows from them and not from the inherited property.
  static constexpr auto Props = std::tuple{Prop<&T::GetWidth, &T::SetWidth>("Width", std::uint16_t(80)),
                                           Prop<&T::GetCountText, &T::SetCountText>("Count")};
};

template <>
struct platform::Published<TDeclaringBase> {
  using T = TDeclaringBase;
  // The member is called Declared instead of Props. That difference keeps both properties out of
  // Props() and FindProp while FindStreamedProp can still find them.
  static constexpr auto Declared =
      std::tuple{Prop<&T::GetLevel, &T::SetLevel>("Level", 0), Prop<&T::GetLabel, &T::SetLabel>("Label")};
};

template <>
struct platform::Published<TPublishingChild> {
  using T = TPublishingChild;
  // Names the accessors inherited from the base; Level is left out and so stays declared only.
  static constexpr auto Props = std::tuple{Prop<&T::GetLabel, &T::SetLabel>("Label")};
};

namespace {

// The template arguments are the class and its parent, and the parent given here is what the chain
// and the inherited properties are built from. It has to agree with the C++ base class.
const TClassInfo& TRedefault::ClassInfo() { return ClassInfoOf<TRedefault, TSampleWidget>("TRedefault"); }
const TClassInfo& TDeclaringBase::ClassInfo() { return ClassInfoOf<TDeclaringBase, TComponent>("TDeclaringBase"); }
const TClassInfo& TPublishingChild::ClassInfo() {
  return ClassInfoOf<TPublishingChild, TDeclaringBase>("TPublishingChild");
}
const TClassInfo& TSilentChild::ClassInfo() { return ClassInfoOf<TSilentChild, TDeclaringBase>("TSilentChild"); }

TEST(ClassInfo, ANamedInheritedPropertyMovesToItsPlaceInTheTable) {
  // The expected list is the parent's without the two renamed entries, followed by them in table
  // order: they move to the end and do not appear twice.
  std::vector<std::string> Expected;
  for (const std::string& Name : PropNames(TSampleWidget::ClassInfo()))
    if (Name != "Width" && Name != "Count") Expected.push_back(Name);
  Expected.push_back("Width");
  Expected.push_back("Count");
  EXPECT_EQ(PropNames(TRedefault::ClassInfo()), Expected);
  const TPropInfo* Width = TRedefault::ClassInfo().FindProp("Width");
  EXPECT_EQ(std::get<std::int64_t>(Width->Default()), 80);
  // The parent's own info must not change when a descendant gives another default; widgets still
  // have 64.
  EXPECT_EQ(std::get<std::int64_t>(TSampleWidget::ClassInfo().FindProp("Width")->Default()), 64);
  // The class's own Count is a string; the parent's stays an integer.
  EXPECT_EQ(TRedefault::ClassInfo().FindProp("Count")->Kind(), tkLString);
  EXPECT_EQ(TSampleWidget::ClassInfo().FindProp("Count")->Kind(), tkInteger);
  TRedefault Object(nullptr);
  // Writing through the name reaches the string of the derived class only, and the inherited
  // integer stays 0.
  SetStrProp(&Object, "Count", "twelve");
  EXPECT_EQ(Object.GetCountText(), "twelve");
  EXPECT_EQ(Object.GetCount(), 0);
}

TEST(ClassInfo, DeclaredPropertiesAreNotPublishedButFormFilesReachThem) {
  EXPECT_EQ(PropNames(TDeclaringBase::ClassInfo()), (std::vector<std::string>{"Name", "Tag"}));
  EXPECT_EQ(PropNames(TSilentChild::ClassInfo()), (std::vector<std::string>{"Name", "Tag"}));
  EXPECT_EQ(PropNames(TPublishingChild::ClassInfo()), (std::vector<std::string>{"Name", "Tag", "Label"}));
  TSilentChild Silent(nullptr);
  // Generic access sees only the published list...
  EXPECT_EQ(GetPropInfo(&Silent, "Level"), nullptr);
  // A lookup by name ends at the published list, so a merely declared property counts as unknown
  // and raises.
  EXPECT_THROW(SetOrdProp(&Silent, "Level", 3), EConvertError);
  // ...and a form file's name still finds the declaration, which sets it.
  const TPropInfo* Level = Silent.ClassType().FindStreamedProp("level");
  ASSERT_NE(Level, nullptr);
  // Passing the property info itself skips the lookup by name. This is the way a value for a
  // declared property gets into the object.
  SetOrdProp(&Silent, Level, 3);
  EXPECT_EQ(Silent.GetLevel(), 3);
  // A published property of that name wins over the declaration.
  EXPECT_EQ(TPublishingChild::ClassInfo().FindStreamedProp("Label"), TPublishingChild::ClassInfo().FindProp("Label"));
  EXPECT_EQ(TSilentChild::ClassInfo().FindStreamedProp("Missing"), nullptr);
  // A declaration is not another class's: the instance check still holds.
  TSampleWidget Widget(nullptr);
  // Widget does not descend from TDeclaringBase, the class that Level belongs to. Without this
  // check the setter would be run on an object of an unrelated class.
  EXPECT_THROW(SetOrdProp(&Widget, Level, 3), EConvertError);
}

TEST(ClassInfo, PublishedMethodsAreFoundThroughParents) {
  const TMethodInfo* Click = TSampleDialog::ClassInfo().FindMethod("widgetclick");
  ASSERT_NE(Click, nullptr);
  EXPECT_EQ(Click->Name(), "WidgetClick");
  // The stored signature allows a method found by name to be checked against the type of an event
  // before it is bound.
  EXPECT_EQ(Click->Signature(), typeid(void(TObject*)));
  EXPECT_EQ(TSampleDialog::ClassInfo().FindMethod("Nothing"), nullptr);
}

TEST(ClassInfo, OnlyComponentClassesCanBeCreated) {
  EXPECT_TRUE(TSampleWidget::ClassInfo().CanCreate());
  EXPECT_FALSE(TSampleFont::ClassInfo().CanCreate());
  EXPECT_THROW(TSampleFont::ClassInfo().CreateComponent(nullptr), EConvertError);
  TComponent Owner(nullptr);
  // The new panel belongs to Owner, so the test does not delete it.
  TComponent* Made = TSamplePanel::ClassInfo().CreateComponent(&Owner);
  EXPECT_EQ(Made->ClassName(), "TSamplePanel");
  EXPECT_EQ(Made->Owner(), &Owner);
}

TEST(ClassRegistry, FindsRegisteredClassesByName) {
  RegisterSampleClasses();
  // Registering the same class info again under its own name is accepted, so each test can call
  // this without knowing which one runs first.
  RegisterSampleClasses(); // again: harmless
  EXPECT_EQ(&FindClass("tsamplewidget"), &TSampleWidget::ClassInfo());
  // GetClass answers an unknown name with null, FindClass with an exception that names the class.
  EXPECT_EQ(GetClass("TNothing"), nullptr);
  try {
    FindClass("TNothing");
    ADD_FAILURE() << "found";
  } catch (const EClassNotFound& E) {
    EXPECT_EQ(E.Message(), "Class TNothing not found");
  }
}

TEST(ClassRegistry, AnotherClassUnderATakenNameIsRefused) {
  RegisterSampleClasses();
  // Has the name of a registered class but is another object for another C++ type. It is static so
  // that it outlives the test, whatever keeps its address.
  static const TClassInfo Impostor("TSampleWidget", &TComponent::ClassInfo(), typeid(int));
  EXPECT_THROW(RegisterClass(Impostor), EFilerError);
  EXPECT_EQ(&FindClass("TSampleWidget"), &TSampleWidget::ClassInfo());
  UnRegisterClass(TSamplePanel::ClassInfo());
  EXPECT_EQ(GetClass("TSamplePanel"), nullptr);
  // The registry is shared by all tests in the program, so the class removed above is put back.
  RegisterSampleClasses();
}

TEST(Persistent, AssignNamesBothClasses) {
  TSampleFont Font(nullptr);
  TComponent Component(nullptr);
  try {
    // Neither class knows how to copy the other, and the message has to name both sides; a null
    // source, tried next, appears as "nil".
    Font.Assign(&Component);
    ADD_FAILURE() << "assigned";
  } catch (const EConvertError& E) {
    EXPECT_EQ(E.Message(), "Cannot assign a TComponent to a TSampleFont");
  }
  try {
    Font.Assign(nullptr);
    ADD_FAILURE() << "assigned";
  } catch (const EConvertError& E) {
    EXPECT_EQ(E.Message(), "Cannot assign a nil to a TSampleFont");
  }
  TSampleFont Other(nullptr);
  Other.SetSize(14);
  Font.Assign(&Other);
  EXPECT_EQ(Font.GetSize(), 14);
}

TEST(Persistent, NamePathFollowsTheOwner) {
  TComponent Form(nullptr);
  // Declared after its owner, so it is destroyed first. In the other order the owner would be
  // destroyed while it still owned an object on the stack.
  TSampleWidget Widget(&Form);
  Widget.SetName("Label1");
  EXPECT_EQ(Widget.GetNamePath(), "Label1");
  // The font has no name of its own, so its class name is added to the path of the widget that
  // holds it. Without an owner, as in the next line, the class name is the whole path.
  EXPECT_EQ(Widget.GetFont()->GetNamePath(), "Label1.TSampleFont");
  EXPECT_EQ(TSampleFont(nullptr).GetNamePath(), "TSampleFont");
}

} // namespace
