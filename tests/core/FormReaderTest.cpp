// The form reader: loading states and Loaded, the syntax it accepts, and a
// table of malformed and hostile inputs that each fail with a clear message
// naming the position, leaving no component behind.

#include "tests/core/FormSamples.h"

#include "platform/core/Exceptions.h"
#include "platform/core/Reader.h"
#include "platform/core/Writer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

using namespace platform;
using namespace Samples;

namespace {

class FormReaderTest : public ::testing::Test {
protected:
  // The log outlives a single test, so entries left by an earlier one would spoil the comparison
  // of the whole list.
  void SetUp() override {
    RegisterSampleClasses();
    LoadedLog().clear();
  }

  // The reader hands the root over to its caller. Holding it in a unique_ptr frees it, and the
  // components it owns, even when an ASSERT leaves the test early.
  static std::unique_ptr<TComponent> Read(const std::string& Text) {
    return std::unique_ptr<TComponent>(ReadComponentFromText(Text));
  }
  // The cast is unchecked and an unknown name gives nullptr, so Name must be that of a
  // TSampleWidget directly owned by Root.
  static TSampleWidget* Widget(const std::unique_ptr<TComponent>& Root, const char* Name) {
    return static_cast<TSampleWidget*>(Root->FindComponent(Name));
  }
};

TEST_F(FormReaderTest, LoadedComesAfterEverythingIsReadInReadingOrder) {
  auto Root = Read(R"(object Form1: TSampleForm
  object A: TSampleWidget
    Buddy = B
  end
  object B: TSampleWidget
  end
end)");
  // csReading is gone by then, csLoading is cleared by Loaded itself, and the
  // forward reference is already resolved.
  EXPECT_EQ(LoadedLog(), (std::vector<std::string>{"Form1 loading", "A loading", "B loading"}));
  // A names B before B has been created, so the reference can only be settled once the later
  // object has been read.
  EXPECT_EQ(Widget(Root, "A")->GetBuddy(), Widget(Root, "B"));
  EXPECT_TRUE((Root->ComponentState() & TComponentState{csLoading, csReading}).Empty());
  EXPECT_TRUE((Widget(Root, "B")->ComponentState() & TComponentState{csLoading, csReading}).Empty());
}

TEST_F(FormReaderTest, AcceptsTheFormatsVariants) {
  // One text gathers the looser spellings: keywords, classes, properties, enum values and methods
  // in any letter case, mixed line ends, hex numbers, joined string pieces, a reference that
  // starts with the root's name, and an object without a name.
  auto Root = Read("OBJECT Form1: tsampleform\r\n"
                   "  color = $FF\r\n"
                   "  Object W: TSampleWidget\n"
                   "    caption = 'one ' + 'two '#$41#66 +\n"
                   "      ' three'\n"
                   "    count = $FFFFFFFF\n"
                   "    Width = 0\n"
                   "    Ratio = 15E-1\n"
                   "    Scale = -INF\n"
                   "    Letter = #9\n"
                   "    Shape = SHTRIANGLE\n"
                   "    Enabled = false\n"
                   "    Options = []\n"
                   "    Buddy = Form1.W\n"
                   "    OnClick = widgetclick\n"
                   "    Lines.Strings = ()\n"
                   "  END\n"
                   "  object TSampleWidget\n"
                   "  end\n"
                   "end");
  auto* Form = static_cast<TSampleForm*>(Root.get());
  EXPECT_EQ(Form->GetColor(), clRed);
  TSampleWidget* W = Widget(Root, "W");
  // Pieces that touch are joined as they stand and + carries the string over the line end: 'one ',
  // 'two ', #$41 (A), #66 (B), then ' three' with its leading space.
  EXPECT_EQ(W->GetCaption(), "one two AB three");
  EXPECT_EQ(W->GetCount(), -1); // a 32-bit pattern, as colours are written
  EXPECT_EQ(W->GetWidth(), 0);
  EXPECT_EQ(W->GetRatio(), 1.5);
  EXPECT_TRUE(std::isinf(W->GetScale()) && W->GetScale() < 0);
  EXPECT_EQ(W->GetLetter(), '\t');
  EXPECT_EQ(W->GetShape(), shTriangle);
  EXPECT_FALSE(W->GetEnabled());
  EXPECT_TRUE(W->GetOptions().Empty());
  // Form1.W leads from the root to the widget that is being read, so a component may refer to
  // itself.
  EXPECT_EQ(W->GetBuddy(), W);
  EXPECT_TRUE(W->GetOnClick().Assigned());
  ASSERT_EQ(Root->ComponentCount(), 2);
  // An object header with a class and no name still creates a component, and its name stays empty.
  EXPECT_EQ(Root->Components(1)->GetName(), "");
}

TEST_F(FormReaderTest, CharacterCodesAboveAsciiAreCodePoints) {
  auto Root = Read("object F: TSampleForm\n  object W: TSampleWidget\n    Caption = #8364'!'#233\n"
                   "    Letter = 233\n  end\nend");
  // The string holds UTF-8: code 8364 is U+20AC and becomes the three bytes E2 82 AC, while 233 is
  // U+00E9 and becomes C3 A9.
  EXPECT_EQ(Widget(Root, "W")->GetCaption(), "\xE2\x82\xAC!\xC3\xA9");
  // A Char property takes the code as one byte instead. The cast is needed because char may be
  // signed, and 233 would then compare as -23.
  EXPECT_EQ(static_cast<unsigned char>(Widget(Root, "W")->GetLetter()), 233);
}

TEST_F(FormReaderTest, ReadsIntoAnExistingRoot) {
  TSampleForm Form(nullptr);
  // The form has no name yet, so it takes the one in the header; its properties and child
  // components are filled in on the object passed.
  ReadRootFromText("object Main: TSampleForm\n  Color = clBlack\n  object W: TSampleWidget\n  end\nend", &Form);
  EXPECT_EQ(Form.GetName(), "Main");
  EXPECT_EQ(Form.GetColor(), clBlack);
  ASSERT_EQ(Form.ComponentCount(), 1);
  // A root may be read from the text of one of its ancestor classes.
  TSampleDialog Dialog(nullptr);
  ReadRootFromText("object D: TSampleForm\n  Tag = 4\nend", &Dialog);
  EXPECT_EQ(Dialog.GetTag(), 4);
  try {
    ReadRootFromText("object Main: TSampleWidget\nend", &Form);
    ADD_FAILURE() << "read";
  } catch (const EReadError& E) {
    // The error points at the class name: "object Main: " fills columns 1 to 13, so the class
    // starts at column 14.
    EXPECT_EQ(E.Message(), "Line 1, column 14: Main is a TSampleForm, not a TSampleWidget");
  }
}

// Two windows of one form class under one owner: the second read may not
// take the first one's name, so it takes the first free "Name_N"; the text
// still finds it by the name it gives it.
TEST_F(FormReaderTest, ARootWhoseNameItsOwnerHoldsTakesAFreeOne) {
  TComponent Owner(nullptr);
  // Buddy is written with the root's name as it stands in the text, which matters once the root
  // has been given another name.
  const std::string Text = "object Main: TSampleForm\n  object W: TSampleWidget\n    Buddy = Main.W\n  end\nend";
  auto* First = new TSampleForm(&Owner);
  ReadRootFromText(Text, First);
  auto* Second = new TSampleForm(&Owner);
  ReadRootFromText(Text, Second);
  auto* Third = new TSampleForm(&Owner);
  ReadRootFromText(Text, Third);
  EXPECT_EQ(First->GetName(), "Main");
  // Main is taken, so the second root gets Main_1; the third finds both of those in use and gets
  // Main_2.
  EXPECT_EQ(Second->GetName(), "Main_1");
  EXPECT_EQ(Third->GetName(), "Main_2");
  auto* W = static_cast<TSampleWidget*>(Second->FindComponent("W"));
  ASSERT_NE(W, nullptr);
  // The text says Main.W and the owner's Main is First, yet the reference must lead to Second's
  // own W. Resolving it through the owner would tie the two windows together.
  EXPECT_EQ(W->GetBuddy(), W);
  // Read again, a root keeps the name it has.
  ReadRootFromText("object Main: TSampleForm\nend", First);
  EXPECT_EQ(First->GetName(), "Main");
  // In a designer the name is the designer's to settle: it is refused.
  auto* Designed = new TSampleForm(&Owner);
  // The state must be set before the read, since it decides whether a name clash is settled or
  // refused.
  Designed->SetDesigning(true);
  EXPECT_THROW(ReadRootFromText("object Main: TSampleForm\nend", Designed), EReadError);
}

TEST_F(FormReaderTest, FailureInsideAnExistingRootRemovesOnlyWhatItCreated) {
  TSampleForm Form(nullptr);
  auto* Kept = new TSampleWidget(&Form);
  Kept->SetName("Kept");
  // The count is taken with Kept already alive, so an equal count afterwards means that both new
  // widgets are gone and Kept is not.
  const int Before = TSampleWidget::Live;
  // New1 is complete when the bad Count in New2 stops the read, so undoing has to cover finished
  // components as well as the one in progress.
  EXPECT_THROW(ReadRootFromText("object F: TSampleForm\n  object New1: TSampleWidget\n  end\n"
                                "  object New2: TSampleWidget\n    Count = x\n  end\nend",
                                &Form),
               EReadError);
  EXPECT_EQ(TSampleWidget::Live, Before);
  ASSERT_EQ(Form.ComponentCount(), 1);
  EXPECT_EQ(Form.Components(0), Kept);
  // The loading flags must be cleared on the failing path too, or the surviving form would go on
  // looking as if it were being read.
  EXPECT_TRUE((Form.ComponentState() & TComponentState{csLoading, csReading}).Empty());
}

TEST_F(FormReaderTest, BinaryDataReadsAcrossLinesAndWritesBackInHexLines) {
  // Hex digits count in pairs and in either case; spaces and line ends between the pairs are
  // skipped, and the closing brace may follow the last digit directly.
  std::unique_ptr<TComponent> Root(ReadComponentFromText(
      "object F: TSampleForm\n  object W: TSampleWidget\n    Font.Data = {\n      00 41ff\n      7F}\n  end\nend\n"));
  auto* W = dynamic_cast<TSampleWidget*>(Root->FindComponent("W"));
  ASSERT_NE(W, nullptr);
  // The length is given because the first byte is zero, and a plain C string would end there.
  EXPECT_EQ(W->GetFont()->GetData(), std::string("\x00\x41\xFF\x7F", 4));
  // 40 bytes: a line of 32 and one of 8.
  std::string Bytes;
  // The values run from 0 to 39, so the first line written holds 00 to 1F and the second 20 to 27,
  // and each byte can be checked by its place.
  for (int I = 0; I < 40; ++I) Bytes += char(I);
  W->GetFont()->LoadBinary(Bytes);
  const std::string Text = WriteComponentToText(Root.get());
  EXPECT_NE(Text.find("    Font.Data = {\n      000102030405060708090A0B0C0D0E0F101112131415161718191A1B1C1D1E1F\n"
                      "      2021222324252627}\n"),
            std::string::npos)
      << Text;
  std::unique_ptr<TComponent> Again(ReadComponentFromText(Text));
  EXPECT_EQ(dynamic_cast<TSampleWidget*>(Again->FindComponent("W"))->GetFont()->GetData(), Bytes);
  // Empty data is not written.
  W->GetFont()->LoadBinary("");
  EXPECT_EQ(WriteComponentToText(Root.get()).find("Data"), std::string::npos);
}

TEST_F(FormReaderTest, LimitsAreTheReadersToSet) {
  std::string Deep = "object F: TSampleForm\n";
  // Five panels are opened inside the form, and the six ends that follow close the panels and then
  // the form.
  for (int I = 0; I < 5; ++I) Deep += "object TSamplePanel\n";
  for (int I = 0; I < 6; ++I) Deep += "end\n";
  TReader Shallow(Deep);
  // The root does not count towards the depth: the same five nested panels fail with a limit of 4
  // and pass with a limit of 5.
  Shallow.SetMaxDepth(4);
  EXPECT_THROW(Shallow.ReadRootComponent(nullptr), EReadError);
  TReader Enough(Deep);
  Enough.SetMaxDepth(5);
  // The caller owns the returned root, and deleting it here frees the whole nest. A throw would
  // fail the test.
  delete Enough.ReadRootComponent(nullptr);

  TReader Short("object F: TSampleForm\n  object W: TSampleWidget\n    Caption = 'abc' + 'def'\n  end\nend");
  // The limit applies to the joined string, not to each piece: 'abc' gives 3 bytes and 'def' would
  // bring it to 6.
  Short.SetMaxStringLength(5);
  try {
    Short.ReadRootComponent(nullptr);
    ADD_FAILURE() << "read";
  } catch (const EReadError& E) {
    // The position is that of the piece that goes over the limit: 'abc' starts at column 15 and
    // 'def' at column 23.
    EXPECT_EQ(E.Message(), "Line 3, column 23: String longer than 5 bytes");
  }
}

struct TBadInput {
  // This also becomes the name of the generated test, so it must be unique in the table and
  // consist of letters, digits and underscores.
  const char* Name;
  std::string Text;
  // The whole message is compared, position included, so a change of wording in the reader has to
  // be repeated here.
  const char* Message;
};
// googletest finds this overload through the argument's namespace and prints the case name;
// otherwise it would show the raw bytes of the structure.
void PrintTo(const TBadInput& Case, std::ostream* Out) { *Out << Case.Name; }

// Each case is wrapped in a form with one widget W when it has no header.
std::string InForm(const std::string& Body) {
  return "object Form1: TSampleForm\n  object W: TSampleWidget\n" + Body + "\n  end\nend\n";
}

std::string Nested(int Depth) {
  std::string Text = "object Form1: TSampleForm\n";
  for (int I = 0; I < Depth; ++I) Text += "object TSamplePanel\n";
  for (int I = 0; I <= Depth; ++I) Text += "end\n";
  return Text;
}

// Lines and columns count from 1. A bad path is reported at the property name, a bad value at the
// value: in "    Count = '3'" these are columns 5 and 13. Something left open shows up where the
// reader stumbles: in BinaryRunIntoTheText the e of the next end is still a hex digit, so the n at
// column 4 is blamed. Limits are passed by the smallest step: 130 hex digits make 65 bytes against
// 64, and the long string is one byte over 1048576.
const TBadInput BadInputs[] = {
    {"Empty", "", "Line 1, column 1: object expected but end of file found"},
    {"BinaryForm", "TPF0\x0bTSampleForm", "Line 1, column 1: object expected but identifier TPF0 found"},
    {"UnknownRootClass", "object Form1: TNope\nend", "Line 1, column 15: Class TNope not found"},
    {"UnknownChildClass", "object Form1: TSampleForm\n  object B: TButton\n  end\nend",
     "Line 2, column 13: Class TButton not found"},
    {"UnknownProperty", InForm("    Colour = 1"), "Line 3, column 5: Property Colour does not exist in TSampleWidget"},
    {"UnknownSubProperty", InForm("    Font.Weight = 1"),
     "Line 3, column 5: Property Font.Weight does not exist in TSampleFont"},
    {"PathThroughAnOrdinal", InForm("    Count.X = 1"),
     "Line 3, column 5: Invalid value for property Count of type Integer"},
    {"StringForInteger", InForm("    Count = '3'"),
     "Line 3, column 13: Invalid value for property Count of type Integer"},
    {"IdentifierForInteger", InForm("    Count = clRed"),
     "Line 3, column 13: Invalid value for property Count of type Integer"},
    {"NumberForString", InForm("    Caption = 3"), "Line 3, column 15: String expected but number 3 found"},
    {"ObjectByValue", InForm("    Font = 'Serif'"),
     "Line 3, column 12: Invalid value for property Font of type TSampleFont"},
    {"TwoCharacterChar", InForm("    Letter = 'ab'"),
     "Line 3, column 14: Invalid value for property Letter of type Char"},
    {"UnknownEnumValue", InForm("    Shape = shOval"),
     "Line 3, column 13: Invalid value for property Shape of type TShape"},
    {"UnknownSetElement", InForm("    Options = [soBold, soWavy]"),
     "Line 3, column 24: Invalid value for property Options of type TOptions"},
    {"UnclosedSet", InForm("    Options = [soBold"), "Line 4, column 3: ',' expected but identifier end found"},
    {"HugeNumber", InForm("    Count = 99999999999999999999"),
     "Line 3, column 13: Invalid number 99999999999999999999"},
    {"OutOfRange", InForm("    Width = 70000"), "Line 3, column 13: Value 70000 is out of range for property Width"},
    {"NegativeWord", InForm("    Width = -1"), "Line 3, column 13: Value -1 is out of range for property Width"},
    {"HugeFloat", InForm("    Ratio = 1e999"), "Line 3, column 13: Invalid number 1e999"},
    {"FloatTooBigForSingle", InForm("    Scale = 1e300"),
     "Line 3, column 13: Value 1e300 is out of range for property Scale"},
    {"ReadOnly", InForm("    Serial = 3"), "Line 3, column 14: Property Serial is read-only"},
    {"UnknownMethod", InForm("    OnClick = NoSuchHandler"),
     "Line 3, column 15: Method NoSuchHandler not found in TSampleForm"},
    {"MethodOfAnotherSignature", InForm("    OnClick = Resized"),
     "Line 3, column 15: Error reading W.OnClick: Method \"Resized\" does not fit event \"OnClick\""},
    {"UnresolvedReference", InForm("    Buddy = Ghost"),
     "Line 3, column 13: Unresolved reference to Ghost in property Buddy"},
    {"ReferenceOfWrongClass", InForm("    Buddy = Form1"),
     "Line 3, column 13: Form1 is a TSampleForm, not a TSampleWidget"},
    {"DuplicateName",
     "object Form1: TSampleForm\n  object A: TSampleWidget\n  end\n  object a: TSampleWidget\n  end\nend",
     "Line 4, column 13: Error reading a: A component named a already exists"},
    {"MissingAncestor", "object Form1: TSampleForm\n  inherited Nobody: TSampleWidget\n  end\nend",
     "Line 2, column 21: Ancestor for Nobody not found"},
    {"InheritedFromThisText",
     "object Form1: TSampleForm\n  object A: TSampleWidget\n  end\n  inherited A: TSampleWidget\n  end\nend",
     "Line 4, column 16: Ancestor for A not found"},
    {"TruncatedBody", "object Form1: TSampleForm\n  object W: TSampleWidget\n    Count = 1\n",
     "Line 4, column 1: end expected but end of file found"},
    {"TruncatedValue", "object Form1: TSampleForm\n  Color =",
     "Line 2, column 10: Invalid value for property Color of type TSampleColor"},
    {"TruncatedString", InForm("    Caption = 'abc"), "Line 3, column 15: Unterminated string"},
    {"TruncatedHeader", "object Form1:", "Line 1, column 14: Identifier expected but end of file found"},
    {"JunkAfterEnd", "object Form1: TSampleForm\nend\nend",
     "Line 3, column 1: End of file expected but identifier end found"},
    {"InvalidCharacter", InForm("    Count = @"), "Line 3, column 13: Invalid character #64"},
    {"ControlCharacter", InForm("    Count\x01 = 1"), "Line 3, column 10: Invalid character #1"},
    {"CharCodeTooLarge", InForm("    Caption = #1114112"), "Line 3, column 15: Character code 1114112 out of range"},
    {"CharCodeSurrogate", InForm("    Caption = #55296"), "Line 3, column 15: Character code 55296 out of range"},
    {"BadStringListItem", InForm("    Lines.Strings = ('a' 3)"),
     "Line 3, column 26: String expected but number 3 found"},
    {"StringListWithoutParens", InForm("    Lines.Strings = 'a'"), "Line 3, column 21: '(' expected but string found"},
    {"TooDeep", Nested(40), "Line 34, column 1: Nested deeper than 32 levels"},
    {"VeryLongString", InForm("    Caption = '" + std::string((1 << 20) + 1, 'x') + "'"),
     "Line 3, column 15: String longer than 1048576 bytes"},
    {"BinaryOddDigits", InForm("    Font.Data = {ABC}"),
     "Line 3, column 21: Invalid binary data: an odd number of hex digits"},
    {"BinaryNotHex", InForm("    Font.Data = {AB 0G}"),
     "Line 3, column 22: Invalid binary data: #71 is not a hex digit"},
    {"BinaryUnterminated", "object Form1: TSampleForm\n  object W: TSampleWidget\n    Font.Data = {AB\n",
     "Line 4, column 1: Invalid binary data: '}' missing"},
    {"BinaryRunIntoTheText", InForm("    Font.Data = {AB"),
     "Line 4, column 4: Invalid binary data: #110 is not a hex digit"},
    {"BinaryWithoutBraces", InForm("    Font.Data = 'AB'"), "Line 3, column 17: '{' expected but string found"},
    {"BinaryRefused", InForm("    Font.Data = {" + std::string(130, 'A') + "}"),
     "Line 3, column 5: Error reading W.Font.Data: At most 64 bytes of data"},
    {"BinaryWhereThereIsNone", InForm("    Data = {00}"),
     "Line 3, column 5: Property Data does not exist in TSampleWidget"},
    {"LongIdentifier", InForm("    " + std::string(300, 'a') + " = 1"),
     "Line 3, column 5: Identifier longer than 255 characters"},
};

class FormReaderBadInput : public ::testing::TestWithParam<TBadInput> {
protected:
  void SetUp() override { RegisterSampleClasses(); }
};

// Many cases fail after the form and its widget have been built, so the reader itself must destroy
// them: the caller gets an exception and no pointer to free.
TEST_P(FormReaderBadInput, FailsClearlyAndLeavesNothingBehind) {
  const TBadInput& Case = GetParam();
  const int Widgets = TSampleWidget::Live;
  const int Forms = TSampleForm::Live;
  try {
    // If a bad text is read after all, the result is deleted, so that only the missing error is
    // reported and not a false leak as well.
    delete ReadComponentFromText(Case.Text);
    ADD_FAILURE() << "read without error";
  } catch (const EReadError& E) {
    // Only EReadError is caught, so an exception of an unrelated type escaping from a setter or a
    // conversion fails the case.
    EXPECT_EQ(E.Message(), Case.Message);
  }
  EXPECT_EQ(TSampleWidget::Live, Widgets);
  EXPECT_EQ(TSampleForm::Live, Forms);
}

// The lambda names each test after its case instead of its index, so a single bad input can be run
// by a filter.
INSTANTIATE_TEST_SUITE_P(Table, FormReaderBadInput, ::testing::ValuesIn(BadInputs),
                         [](const ::testing::TestParamInfo<TBadInput>& Info) { return Info.param.Name; });

TEST(FormReaderClasses, UnknownClassIsAClassNotFoundError) {
  RegisterSampleClasses();
  // The table above catches the same failure as an EReadError, so callers may handle an unknown
  // class apart or together with other read errors.
  EXPECT_THROW(delete ReadComponentFromText("object F: TUnknown\nend"), EClassNotFound);
}

} // namespace
