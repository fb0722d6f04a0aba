// TAlignEdit and TAlignComboBox publish exactly what TEdit and TComboBox
// do, then Align (default alNone), and keep their alignment through a form
// file.
#include "../controls/ControlTestSupport.h"

#include "package/AlignComboBox.h"
#include "package/AlignEdit.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/PropAccess.h"
#include "platform/core/Reader.h"
#include "platform/core/Writer.h"

#include <memory>
#include <string>
#include <vector>

namespace zelmar_test {
namespace {

using AlignComboBox::TAlignComboBox;
using AlignEdit::TAlignEdit;

// Compares the two aligned controls with the plain ones they derive from: first the published
// properties, then a trip through a form file, then the layout on a form. Names turns a class's
// property list into plain strings in their published order, so whole lists can be compared at
// once. The fixture makes the form and registers the classes before each test, which reading a
// form back from text depends on.
std::vector<std::string> Names(const TClassInfo& Class) {
  std::vector<std::string> List;
  for (const TPropInfo* Prop : GetPropList(Class)) List.push_back(Prop->Name());
  return List;
}

struct TAlignCase {
  const TClassInfo* Class;
  const TClassInfo* Parent;
};

class AlignControlsTest : public TControlTest {
protected:
  // The base class sets up first, as MakeForm builds on it. TForm is registered as well, since it
  // is the root object in the text that is read back.
  void SetUp() override {
    TControlTest::SetUp();
    MakeForm();
    RegisterClass(TForm::ClassInfo());
    AlignEdit::Register();
    AlignComboBox::Register();
  }
};

TEST_F(AlignControlsTest, ThePublishedListIsTheParentsThenAlign) {
  for (const TAlignCase& C : {TAlignCase{&TAlignEdit::ClassInfo(), &TEdit::ClassInfo()},
                              TAlignCase{&TAlignComboBox::ClassInfo(), &TComboBox::ClassInfo()}}) {
    std::vector<std::string> Expected = Names(*C.Parent);
    // Guards the premise: if the parent already published Align, adding it to the expected list
    // would prove nothing.
    ASSERT_EQ(std::count(Expected.begin(), Expected.end(), "Align"), 0) << C.Parent->Name();
    Expected.push_back("Align");
    // The vectors are compared element by element, so a property out of order fails just as a
    // missing one does.
    EXPECT_EQ(Names(*C.Class), Expected) << C.Class->Name();
    const TPropInfo* Align = C.Class->FindProp("Align");
    ASSERT_NE(Align, nullptr);
    EXPECT_EQ(Align->PropType().Name, "TAlign");
    EXPECT_EQ(Align->Default(), TPropDefault(std::int64_t{alNone})) << C.Class->Name();
    EXPECT_EQ(C.Class->Parent(), C.Parent);
  }
}

TEST_F(AlignControlsTest, AlignmentGoesThroughAFormFileAndTheDefaultIsNotWritten) {
  Form->SetBounds(0, 0, 300, 200);
  auto* Edit = new TAlignEdit(Form);
  Edit->SetName("Edit1");
  Edit->SetParent(Form);
  Edit->SetAlign(alTop);
  Edit->SetText("top");
  auto* Combo = new TAlignComboBox(Form);
  Combo->SetName("Combo1");
  Combo->SetParent(Form);
  Combo->SetAlign(alBottom);
  Combo->GetItems()->Add("one");
  // Never given an alignment, and created last so that its entry closes the text.
  auto* Plain = new TAlignEdit(Form);
  Plain->SetName("Edit2");
  Plain->SetParent(Form);

  const std::string Text = WriteComponentToText(Form);
  EXPECT_NE(Text.find("object Edit1: TAlignEdit"), std::string::npos) << Text;
  EXPECT_NE(Text.find("object Combo1: TAlignComboBox"), std::string::npos) << Text;
  EXPECT_NE(Text.find("Align = alTop"), std::string::npos) << Text;
  EXPECT_NE(Text.find("Align = alBottom"), std::string::npos) << Text;
  // The search for Align starts at Edit2 and runs to the end of the text. It therefore depends on
  // no aligned control being written after this one.
  const auto Edit2 = Text.find("object Edit2: TAlignEdit");
  ASSERT_NE(Edit2, std::string::npos);
  EXPECT_EQ(Text.find("Align =", Edit2), std::string::npos) << "alNone is the default\n" << Text;
  // Align is written after everything TEdit writes.
  EXPECT_LT(Text.find("Text = 'top'"), Text.find("Align = alTop")) << Text;

  std::unique_ptr<TComponent> Read(ReadComponentFromText(Text));
  auto* Edit1 = dynamic_cast<TAlignEdit*>(Read->FindComponent("Edit1"));
  auto* Combo1 = dynamic_cast<TAlignComboBox*>(Read->FindComponent("Combo1"));
  auto* Plain2 = dynamic_cast<TAlignEdit*>(Read->FindComponent("Edit2"));
  // All three casts are checked before use: a name not found or a wrong class gives null.
  ASSERT_TRUE(Edit1 && Combo1 && Plain2);
  EXPECT_EQ(Edit1->GetAlign(), alTop);
  EXPECT_EQ(Edit1->GetText(), "top");
  EXPECT_EQ(Combo1->GetAlign(), alBottom);
  EXPECT_EQ(Combo1->GetItems()->Count(), 1);
  EXPECT_EQ(Plain2->GetAlign(), alNone);
  EXPECT_EQ(WriteComponentToText(Read.get()), Text);
}

TEST_F(AlignControlsTest, AnAlignedEditFillsItsSideOfTheForm) {
  auto* Edit = new TAlignEdit(Form);
  Edit->SetParent(Form);
  Edit->SetAlign(alTop);
  auto* Combo = new TAlignComboBox(Form);
  Combo->SetParent(Form);
  Combo->SetAlign(alBottom);
  // Pending messages are handled before any position is read.
  Pump();
  EXPECT_EQ(Edit->GetTop(), 0);
  EXPECT_EQ(Edit->GetWidth(), Form->GetClientWidth());
  // The combo box keeps its own height, so its lower edge is compared with the form's, not its top
  // with a fixed number.
  EXPECT_EQ(Combo->GetTop() + Combo->GetHeight(), Form->GetClientHeight());
  EXPECT_EQ(Combo->GetWidth(), Form->GetClientWidth());
}

} // namespace
} // namespace zelmar_test
