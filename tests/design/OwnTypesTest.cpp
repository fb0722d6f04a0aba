// TCursor, TModalResult and TFontName are types of their own: a
// registration for one of them reaches exactly its properties and no
// other integer or string, and form files store them as they always did.

#include "tests/design/DesignSamples.h"

#include "platform/controls/ModalResult.h"
#include "platform/controls/stdctrls/ButtonControl.h"
#include "platform/core/PropAccess.h"
#include "platform/core/Reader.h"
#include "platform/core/TypeInfoOf.h"
#include "platform/core/Writer.h"
#include "platform/design/PropEdits.h"
#include "platform/graphics/FontName.h"
#include "platform/window/Cursors.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

using namespace platform;

namespace {

// A component with a plain 16-bit and a plain 32-bit integer beside the
// typed ones, as TUniEdit has ButtonWidth beside Cursor.
class TMixed : public TComponent {
public:
  static const TClassInfo& ClassInfo();
  const TClassInfo& ClassType() const override { return ClassInfo(); }
  using TComponent::TComponent;

  std::int16_t GetSmall() const { return FSmall; }
  void SetSmall(std::int16_t Value) { FSmall = Value; }
  TCursor GetCursor() const { return FCursor; }
  void SetCursor(TCursor Value) { FCursor = Value; }
  int GetCount() const { return FCount; }
  void SetCount(int Value) { FCount = Value; }
  TModalResult GetModalResult() const { return FModalResult; }
  void SetModalResult(TModalResult Value) { FModalResult = Value; }
  const std::string& GetText() const { return FText; }
  void SetText(const std::string& Value) { FText = Value; }

private:
  std::int16_t FSmall = 0;
  TCursor FCursor = crDefault;
  int FCount = 0;
  TModalResult FModalResult = mrNone;
  std::string FText;
};

} // namespace

// A specialization may only be declared in a namespace that encloses platform, so the unnamed
// namespace is closed before it and opened again after. It also has to come before
// TMixed::ClassInfo, whose ClassInfoOf<TMixed, TComponent> is the place where the published
// properties are needed.
template <>
struct platform::Published<TMixed> {
  using T = TMixed;
  // The defaults repeat the initial values of the fields (0, crDefault, 0, mrNone), so change both
  // together. Name is not in this list: the Name of a TMixed that a test looks up is the one
  // inherited from TComponent.
  static constexpr auto Props = std::tuple{
      Prop<&T::GetSmall, &T::SetSmall>("Small", 0), Prop<&T::GetCursor, &T::SetCursor>("Cursor", crDefault),
      Prop<&T::GetCount, &T::SetCount>("Count", 0), Prop<&T::GetModalResult, &T::SetModalResult>("ModalResult", mrNone),
      Prop<&T::GetText, &T::SetText>("Text")};
};

const TClassInfo& TMixed::ClassInfo() { return ClassInfoOf<TMixed, TComponent>("TMixed"); }

namespace {

// The test framework makes a new fixture for each test, so what a test body registers falls
// between the constructor's BeginUnitRegistration and the destructor's EndUnitRegistration. It
// belongs to the unit "own-types" and is gone before the next test starts.
class OwnTypes : public ::testing::Test {
protected:
  OwnTypes() { BeginUnitRegistration("own-types"); }
  // The unit is closed first and then dropped by name, which must be the name the constructor
  // opened it with.
  ~OwnTypes() override {
    EndUnitRegistration();
    UnregisterUnit("own-types");
  }
  // Gives the class of the editor, not an editor, so tests compare it with EditorClassOf. The
  // property information is dereferenced at once, so Name must be a property the instance
  // publishes.
  TPropertyEditorClass EditorOf(const TObject& Instance, const char* Name) {
    return GetEditorClass(*GetPropInfo(&Instance, Name), Instance);
  }
};

TEST_F(OwnTypes, EachTypeHasItsOwnInformationAndName) {
  struct TCase {
    const TTypeInfo& Type;
    const TTypeInfo& Plain;
    const char* Name;
    TTypeKind Kind;
  } Cases[] = {
      {TypeInfoOf<TCursor>(), TypeInfoOf<std::int16_t>(), "TCursor", tkInteger},
      {TypeInfoOf<TModalResult>(), TypeInfoOf<int>(), "TModalResult", tkInteger},
      {TypeInfoOf<TFontName>(), TypeInfoOf<std::string>(), "TFontName", tkLString},
  };
  for (const TCase& C : Cases) {
    SCOPED_TRACE(C.Name);
    // Addresses are compared because identity is what counts: TCursor and the plain 16-bit integer
    // are both tkInteger, yet must have two information objects.
    EXPECT_NE(&C.Type, &C.Plain);
    EXPECT_EQ(C.Type.Name, C.Name);
    EXPECT_EQ(C.Type.Kind, C.Kind);
    EXPECT_TRUE(C.Type.Idents.empty()); // form files keep numbers
  }
  TFont Font;
  // A real font's property has to carry this very object, or a registration for TFontName would
  // not find it.
  EXPECT_EQ(&GetPropInfo(&Font, "Name")->PropType(), &TypeInfoOf<TFontName>());
}

TEST_F(OwnTypes, ARegistrationByTypeReachesOnlyThatType) {
  RegisterPropertyEditor(TypeInfoOf<TCursor>(), nullptr, "", EditorClassOf<TCursorProperty>());
  RegisterPropertyEditor(TypeInfoOf<TModalResult>(), nullptr, "", EditorClassOf<TModalResultProperty>());
  // The only registration of the three that gives a property name too. M tests both halves: its
  // Name has the right name and another type, its Text has neither.
  RegisterPropertyEditor(TypeInfoOf<TFontName>(), nullptr, "Name", EditorClassOf<TFontNameProperty>());
  TMixed M(nullptr);
  // Each typed property is paired with a plain one of the same underlying integer: Cursor with the
  // 16-bit Small, ModalResult with the int Count. An editor that leaked to the plain type would
  // show on the second of each pair.
  EXPECT_EQ(EditorOf(M, "Cursor"), EditorClassOf<TCursorProperty>());
  EXPECT_EQ(EditorOf(M, "Small"), EditorClassOf<TIntegerProperty>());
  EXPECT_EQ(EditorOf(M, "ModalResult"), EditorClassOf<TModalResultProperty>());
  EXPECT_EQ(EditorOf(M, "Count"), EditorClassOf<TIntegerProperty>());
  TFont Font;
  EXPECT_EQ(EditorOf(Font, "Name"), EditorClassOf<TFontNameProperty>());
  // A string named "Name" that is not a font name keeps its own editor.
  EXPECT_NE(EditorOf(M, "Name"), EditorClassOf<TFontNameProperty>());
  EXPECT_NE(EditorOf(M, "Text"), EditorClassOf<TFontNameProperty>());
  // The real controls publish the typed properties.
  TButton Button(nullptr);
  EXPECT_EQ(EditorOf(Button, "Cursor"), EditorClassOf<TCursorProperty>());
  EXPECT_EQ(EditorOf(Button, "DragCursor"), EditorClassOf<TCursorProperty>());
  EXPECT_EQ(EditorOf(Button, "ModalResult"), EditorClassOf<TModalResultProperty>());
  EXPECT_EQ(EditorOf(Button, "Tag"), EditorClassOf<TIntegerProperty>());
}

TEST_F(OwnTypes, TheTypedEditorsShowNamesAndTakeThem) {
  TMixed M(nullptr);
  // The editors are made by hand, with no designer and a list of one instance and property, so
  // this tests their conversion of text and not the lookup by registration.
  TCursorProperty Cursor(nullptr, {{&M, GetPropInfo(&M, "Cursor")}});
  Cursor.SetValue("crHSplit");
  EXPECT_EQ(M.GetCursor(), crHSplit);
  TModalResultProperty Result(nullptr, {{&M, GetPropInfo(&M, "ModalResult")}});
  Result.SetValue("mrCancel");
  EXPECT_EQ(M.GetModalResult(), mrCancel);
  EXPECT_EQ(Result.GetValue(), "mrCancel");
  TFont Font;
  // The base string editor is used on purpose of the type: a property of type TFontName still
  // reads and writes as an ordinary string.
  TStringProperty Name(nullptr, {{&Font, GetPropInfo(&Font, "Name")}});
  Name.SetValue("DejaVu Serif");
  EXPECT_EQ(Font.GetName(), "DejaVu Serif");
  EXPECT_EQ(Name.GetValue(), "DejaVu Serif");
}

TEST_F(OwnTypes, FormFilesStoreTheTypedValuesAsBefore) {
  TMixed M(nullptr);
  M.SetName("M");
  M.SetCursor(crHandPoint);
  M.SetModalResult(mrOk);
  const std::string Text = WriteComponentToText(&M);
  // The number is stored, not the name crHandPoint, in keeping with the empty Idents checked
  // above.
  EXPECT_NE(Text.find("Cursor = -21"), std::string::npos) << Text;
  EXPECT_NE(Text.find("ModalResult = 1"), std::string::npos) << Text;
  // A new TMixed starts at crDefault and mrNone, so the values found after reading can only have
  // come from the text.
  TMixed Back(nullptr);
  ReadRootFromText(Text, &Back);
  EXPECT_EQ(Back.GetCursor(), crHandPoint);
  EXPECT_EQ(Back.GetModalResult(), mrOk);
}

} // namespace
