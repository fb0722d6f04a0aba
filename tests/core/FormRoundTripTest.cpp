// Form files: what the writer leaves out and in which order it writes, and
// a round trip through every property kind that reads back an equal tree.

#include "tests/core/FormSamples.h"

#include "platform/core/PropAccess.h"
#include "platform/core/Reader.h"
#include "platform/core/Writer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

using namespace platform;
using namespace Samples;

namespace {

// Compares two objects property by property, by kind, without the writer:
// references by the referenced name, methods by handler name, sub-objects
// and string lists by content.
void ExpectSameObject(const TObject* A, const TObject* B, const std::string& Path) {
  // Must hold before the loop, which reads B through property infos taken from A's class. A failed
  // ASSERT leaves only this call, so the callers go on with the next object.
  ASSERT_EQ(A->ClassName(), B->ClassName()) << Path;
  for (const TPropInfo* P : A->ClassType().Props()) {
    // Asked of A alone. Widget1 is disabled, so its Limit of 9 is skipped here, although the copy
    // holds 0.
    if (!IsStoredProp(A, P)) continue; // a run-time value, not part of the form
    const std::string Where = Path + "." + P->Name();
    const TTypeKind Kind = P->Kind();
    if (IsOrdinalKind(Kind)) {
      EXPECT_EQ(GetOrdProp(A, P), GetOrdProp(B, P)) << Where;
    } else if (Kind == tkFloat) {
      // Exact comparison, no tolerance: the text 0.1 has to parse back to the very same double. A
      // NaN would fail here, as it is unequal to itself.
      EXPECT_EQ(GetFloatProp(A, P), GetFloatProp(B, P)) << Where;
    } else if (IsStringKind(Kind)) {
      EXPECT_EQ(GetStrProp(A, P), GetStrProp(B, P)) << Where;
    } else if (Kind == tkMethod) {
      const TMethod MA = GetMethodProp(A, P);
      const TMethod MB = GetMethodProp(B, P);
      EXPECT_EQ(MA.Assigned, MB.Assigned) << Where;
      EXPECT_EQ(MA.Code ? MA.Code->Name() : "", MB.Code ? MB.Code->Name() : "") << Where;
    } else if (Kind == tkClass) {
      const TObject* OA = GetObjectProp(A, P);
      const TObject* OB = GetObjectProp(B, P);
      ASSERT_EQ(OA == nullptr, OB == nullptr) << Where;
      if (!OA) continue;
      // Pointers differ between the two trees, so a component reference counts as equal when the
      // names agree. Descending into it instead would not end for a component that refers to
      // itself.
      if (const auto* CA = dynamic_cast<const TComponent*>(OA)) {
        EXPECT_EQ(CA->GetName(), dynamic_cast<const TComponent*>(OB)->GetName()) << Where;
        continue;
      }
      ExpectSameObject(OA, OB, Where);
      if (const auto* LA = dynamic_cast<const TStrings*>(OA)) {
        EXPECT_TRUE(LA->Equals(dynamic_cast<const TStrings*>(OB))) << Where;
      }
    }
  }
}

// Walks owned components by index, so creation order has to match too: Form1 owns Panel1, Label1
// and Widget1 in that order, although Label1 sits inside the panel. The parent is no published
// property and is therefore compared here by name.
void ExpectSameTree(const TComponent* A, const TComponent* B) {
  const std::string Path = A->GetName();
  ExpectSameObject(A, B, Path);
  const TComponent* PA = A->GetParentComponent();
  const TComponent* PB = B->GetParentComponent();
  EXPECT_EQ(PA ? PA->GetName() : "", PB ? PB->GetName() : "") << Path;
  // An ASSERT because the loop indexes B with A's count.
  ASSERT_EQ(A->ComponentCount(), B->ComponentCount()) << Path;
  for (int I = 0; I < A->ComponentCount(); ++I) ExpectSameTree(A->Components(I), B->Components(I));
}

class FormRoundTripTest : public ::testing::Test {
protected:
  void SetUp() override { RegisterSampleClasses(); }

  // Form1 with a panel holding a label, and a widget with a non-default
  // value in every property kind.
  void BuildTree() {
    Form.SetName("Form1");
    Form.SetColor(clRed);
    auto* Panel = new TSamplePanel(&Form);
    Panel->SetName("Panel1");
    Panel->SetCount(3);
    Label = new TSampleWidget(&Form);
    Label->SetName("Label1");
    Label->SetParentComponent(Panel);
    Label->SetCaption("It's\r\ndone");
    Widget = new TSampleWidget(&Form);
    Widget->SetName("Widget1");
    Widget->SetCount(-5);
    Widget->SetWidth(100);
    Widget->SetEnabled(false);
    Widget->SetLetter('x');
    Widget->SetShape(shSquare);
    Widget->SetOptions({soItalic, soStrike});
    Widget->SetRatio(0.1);
    Widget->SetScale(2.5f);
    Widget->SetStamp(45000.5);
    // UTF-8 bytes of ü and ß. The literal is split because a hex escape takes every hex digit that
    // follows: without the break the last one would read \x9Fe.
    Widget->SetCaption("Gr\xC3\xBC\xC3\x9F"
                       "e");
    Widget->GetFont()->SetName("Serif");
    Widget->GetFont()->SetStyle({soBold});
    Widget->GetLines()->Add("one");
    Widget->GetLines()->Add("two");
    Widget->GetLines()->Add("");
    Widget->SetOnClick(TNotifyEvent(&Form, &TSampleForm::WidgetClick));
    Widget->SetBuddy(Label);
    Widget->SetSecret("never written");
    Widget->SetLimit(9); // not stored: the widget is disabled
  }

  TSampleForm Form{nullptr};
  TSampleWidget* Label = nullptr;
  TSampleWidget* Widget = nullptr;
};

// Follows the order of the Published lists, not of the setter calls, and nests Label1 by parent,
// not by owner. Font.Size still has its default 8 and is left out; Serial is read-only, Secret not
// stored, and Limit not stored while disabled. The literal has to stay UTF-8 to match the caption
// bytes.
const char* const TreeText = R"(object Form1: TSampleForm
  Color = clRed
  object Panel1: TSamplePanel
    Count = 3
    object Label1: TSampleWidget
      Caption = 'It''s'#13#10'done'
    end
  end
  object Widget1: TSampleWidget
    Count = -5
    Width = 100
    Enabled = False
    Letter = 'x'
    Shape = shSquare
    Options = [soItalic, soStrike]
    Ratio = 0.1
    Scale = 2.5
    Stamp = 45000.5
    Caption = 'Grüße'
    Font.Name = 'Serif'
    Font.Style = [soBold]
    Lines.Strings = (
      'one'
      'two'
      '')
    OnClick = WidgetClick
    Buddy = Label1
  end
end
)";

TEST_F(FormRoundTripTest, WritesOnlyNonDefaultValuesInStreamOrder) {
  BuildTree();
  EXPECT_EQ(WriteComponentToText(&Form), TreeText);
}

// Scale, Stamp and Caption are published without an explicit default, so this also pins that their
// start values are left out. Without a name the header drops the colon as well.
TEST_F(FormRoundTripTest, FreshComponentsWriteNothingButTheirHeader) {
  TSampleForm Empty(nullptr);
  new TSampleWidget(&Empty); // unnamed
  EXPECT_EQ(WriteComponentToText(&Empty), "object TSampleForm\n  object TSampleWidget\n  end\nend\n");
}

TEST_F(FormRoundTripTest, ReadsBackAnEqualTree) {
  BuildTree();
  const std::string Text = WriteComponentToText(&Form);
  std::unique_ptr<TComponent> Copy(ReadComponentFromText(Text));
  ASSERT_EQ(Copy->ClassName(), "TSampleForm");
  ExpectSameTree(&Form, Copy.get());
  // Writing the copy again also catches what the walk passes over, such as a property stored in
  // the copy but not in the original.
  EXPECT_EQ(WriteComponentToText(Copy.get()), Text);

  // The references point into the new tree, and the handler is the new form's.
  auto* CopiedWidget = static_cast<TSampleWidget*>(Copy->FindComponent("Widget1"));
  EXPECT_EQ(CopiedWidget->GetBuddy(), Copy->FindComponent("Label1"));
  EXPECT_EQ(CopiedWidget->GetBuddy()->GetParentComponent(), Copy->FindComponent("Panel1"));
  CopiedWidget->GetOnClick()(CopiedWidget);
  EXPECT_EQ(static_cast<TSampleForm*>(Copy.get())->Clicks, 1);
  EXPECT_EQ(Form.Clicks, 0);
  // Neither the secret nor the limit of 9 reached the text, so the copy keeps its initial values.
  EXPECT_EQ(CopiedWidget->GetSecret(), "");
  EXPECT_EQ(CopiedWidget->GetLimit(), 0);
}

TEST_F(FormRoundTripTest, AwkwardValuesSurvive) {
  Form.SetName("Form1");
  auto* W = new TSampleWidget(&Form);
  W->SetName("W");
  std::string Long;
  for (int I = 0; I < 300; ++I) Long += static_cast<char>('a' + I % 26);
  Long += "\xE2\x82\xAC end"; // a multi-byte character near a split
  // The count of 8 (3 + 1 + 4) keeps the bytes after the embedded NUL; without it the string would
  // end there. The bytes FF and FE never occur in valid UTF-8.
  const std::string Cases[] = {Long, std::string("nul\0byte", 8), "'", "''", "\t\x7F", "\xFF\xFE raw bytes"};
  for (const std::string& Caption : Cases) {
    W->SetCaption(Caption);
    W->SetLetter('\'');
    W->SetRatio(-1e-300);
    W->SetStamp(INFINITY);
    // INT32_MIN has no positive counterpart in 32 bits, so a reader cannot parse 2147483648 as a
    // 32-bit int and then negate it.
    W->SetCount(INT32_MIN);
    const std::string Text = WriteComponentToText(&Form);
    std::unique_ptr<TComponent> Copy(ReadComponentFromText(Text));
    auto* C = static_cast<TSampleWidget*>(Copy->FindComponent("W"));
    ASSERT_NE(C, nullptr);
    EXPECT_EQ(C->GetCaption(), Caption);
    EXPECT_EQ(C->GetLetter(), '\'');
    EXPECT_EQ(C->GetRatio(), -1e-300);
    EXPECT_TRUE(std::isinf(C->GetStamp()));
    EXPECT_EQ(C->GetCount(), INT32_MIN);
  }
}

TEST_F(FormRoundTripTest, LongStringsAreSplitIntoPieces) {
  Form.SetName("Form1");
  auto* W = new TSampleWidget(&Form);
  W->SetName("W");
  W->SetCaption(std::string(100, 'x'));
  const std::string Text = WriteComponentToText(&Form);
  // Two pieces: one continuation, on a line indented below the property.
  const std::size_t Plus = Text.find("' +\n      '");
  ASSERT_NE(Plus, std::string::npos) << Text;
  // Plus + 4 steps over the quote, space, plus sign and newline just matched. From Plus itself the
  // search would find the same break again.
  EXPECT_EQ(Text.find(" +\n", Plus + 4), std::string::npos) << Text;
  std::unique_ptr<TComponent> Copy(ReadComponentFromText(Text));
  EXPECT_EQ(static_cast<TSampleWidget*>(Copy->FindComponent("W"))->GetCaption(), std::string(100, 'x'));
}

TEST_F(FormRoundTripTest, InheritedComponentsAreFoundNotCreated) {
  TSampleDialog Dialog(nullptr);
  Dialog.SetName("Dialog1");
  Dialog.Header()->SetCaption("Top");
  const std::string Text = WriteComponentToText(&Dialog);
  EXPECT_EQ(Text,
            "object Dialog1: TSampleDialog\n  inherited Header: TSampleWidget\n    Caption = 'Top'\n  end\nend\n");
  std::unique_ptr<TComponent> Copy(ReadComponentFromText(Text));
  auto* CopiedDialog = static_cast<TSampleDialog*>(Copy.get());
  // One component shows that the reader filled the Header made by the new dialog's constructor; a
  // second would mean it had created another.
  ASSERT_EQ(CopiedDialog->ComponentCount(), 1);
  EXPECT_EQ(CopiedDialog->Header()->GetCaption(), "Top");
  EXPECT_TRUE(CopiedDialog->Header()->ComponentState().Contains(csAncestor));
}

// Both the root and its child are called X, so the name alone does not say which one a Buddy
// means: the child refers to itself, Y to the root, and each has to find its own target again.
TEST_F(FormRoundTripTest, ReferenceToAChildNamedLikeTheRoot) {
  TSamplePanel Root(nullptr);
  Root.SetName("X");
  auto* Child = new TSampleWidget(&Root);
  Child->SetName("X");
  Child->SetBuddy(Child);
  auto* Other = new TSampleWidget(&Root);
  Other->SetName("Y");
  Other->SetBuddy(&Root);
  std::unique_ptr<TComponent> Copy(ReadComponentFromText(WriteComponentToText(&Root)));
  auto* CopiedChild = static_cast<TSampleWidget*>(Copy->FindComponent("X"));
  ASSERT_NE(CopiedChild, nullptr);
  EXPECT_EQ(CopiedChild->GetBuddy(), CopiedChild);
  EXPECT_EQ(static_cast<TSampleWidget*>(Copy->FindComponent("Y"))->GetBuddy(), Copy.get());
}

TEST_F(FormRoundTripTest, WritingMarksTheComponentAndClearsTheMark) {
  // Samples the state from inside the write, when the writer asks for children. SawWriting starts
  // false, so the test also fails if that call never comes.
  struct TSpy : TSampleWidget {
    using TSampleWidget::TSampleWidget;
    void GetChildren(const TGetChildProc&, TComponent*) override { SawWriting = ComponentState().Contains(csWriting); }
    bool SawWriting = false;
  };
  Form.SetName("Form1");
  auto* Spy = new TSpy(&Form);
  WriteComponentToText(&Form);
  EXPECT_TRUE(Spy->SawWriting);
  EXPECT_FALSE(Spy->ComponentState().Contains(csWriting));
  EXPECT_FALSE(Form.ComponentState().Contains(csWriting));
}

} // namespace
