// Unit Sed's start and stop: the three editors it registers, how they meet
// the framework's defaults and other units' registrations, and the form
// resource and texts that come with them.
#include "EditorsTestSupport.h"

#include "platform/core/FormResources.h"
#include "platform/core/PropAccess.h"
#include "platform/core/ResourceStrings.h"
#include "platform/core/TypeInfoOf.h"

namespace zelmar_test {
namespace {

class SedRegistrationTest : public TEditorsTest {
protected:
  static TPropertyEditorClass EditorOf(TObject* Object, const char* Property) {
    const TPropInfo* Info = GetPropInfo(Object, Property);
    EXPECT_NE(Info, nullptr) << Property;
    return Info ? GetEditorClass(*Info, *Object) : nullptr;
  }
  struct TRow {
    TObject* Object;
    const char* Property;
    TPropertyEditorClass Started;
    TPropertyEditorClass Stopped;
  };
  std::vector<TRow> Rows() const {
    return {
        {ListBox1, "Items", EditorClassOf<Sed::TStringsProperty>(), EditorClassOf<platform::TClassProperty>()},
        {Memo1, "Lines", EditorClassOf<Sed::TStringsProperty>(), EditorClassOf<platform::TClassProperty>()},
        {Memo1, "PopupMenu", EditorClassOf<Sed::TComponentProperty>(), EditorClassOf<platform::TComponentProperty>()},
        {Form1, "ActiveControl", EditorClassOf<Sed::TComponentProperty>(),
         EditorClassOf<platform::TComponentProperty>()},
        {OpenDialog1, "FileName", EditorClassOf<Sed::TFileNameProperty>(), EditorClassOf<platform::TStringProperty>()},
        // Untouched by the unit:
        {OpenDialog1, "Filter", EditorClassOf<platform::TStringProperty>(), EditorClassOf<platform::TStringProperty>()},
        {OpenDialog1, "Name", EditorClassOf<platform::TComponentNameProperty>(),
         EditorClassOf<platform::TComponentNameProperty>()},
        {Memo1, "Font", EditorClassOf<platform::TClassProperty>(), EditorClassOf<platform::TClassProperty>()},
    };
  }
};

TEST_F(SedRegistrationTest, StartingRegistersTheEditorsAndStoppingTakesThemBack) {
  for (const TRow& Row : Rows()) EXPECT_EQ(EditorOf(Row.Object, Row.Property), Row.Started) << Row.Property;
  Sed::Finalize();
  for (const TRow& Row : Rows()) EXPECT_EQ(EditorOf(Row.Object, Row.Property), Row.Stopped) << Row.Property;
  EXPECT_EQ(FindFormResource("TSTREDITDLG"), nullptr);
  Sed::Initialize();
  for (const TRow& Row : Rows()) EXPECT_EQ(EditorOf(Row.Object, Row.Property), Row.Started) << Row.Property;
  EXPECT_NE(FindFormResource("TSTREDITDLG"), nullptr);
}

TEST_F(SedRegistrationTest, ANamedRegistrationOfAnotherUnitStillWins) {
  // As a unit registers the class editor for one named reference, the
  // unit's editor of every reference gives way there and only there.
  BeginUnitRegistration("Other");
  RegisterPropertyEditor(TypeInfoOf<TPopupMenu*>(), &TMemo::ClassInfo(), "PopupMenu",
                         EditorClassOf<platform::TClassProperty>());
  EndUnitRegistration();
  EXPECT_EQ(EditorOf(Memo1, "PopupMenu"), EditorClassOf<platform::TClassProperty>());
  EXPECT_EQ(EditorOf(ListBox1, "PopupMenu"), EditorClassOf<Sed::TComponentProperty>());
  UnregisterUnit("Other");
}

TEST_F(SedRegistrationTest, TheUnitsTextsAreInTheStringTable) {
  EXPECT_EQ(Sed::SNotTextZero.Load(), "It is not a text file: a zero byte at offset %d");
  EXPECT_EQ(Sed::SNotTextUtf8.Load(), "It is not a text file: invalid UTF-8 at offset %d");
}

} // namespace
} // namespace zelmar_test
