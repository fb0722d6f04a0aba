// The example form's form file: what it holds, that it writes back as it
// reads (so a designer saving it unchanged keeps it), that a designer's
// bare root reads it without coming to life, and that a broken copy is
// refused with its place and leaves nothing behind.
#include "DesignerTestSupport.h"
#include "Process.h"

#include "apps/designer/ExampleFormFile.h"
#include "platform/controls/Screen.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Exceptions.h"
#include "platform/core/FormResources.h"
#include "platform/core/Reader.h"
#include "platform/core/Writer.h"
#include "platform/window/Painting.h"
#include "platform/window/Screen.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>

namespace designer_test {
namespace {

struct TPart {
  const char* Name;
  const char* Class;
  const char* Parent; // "" for none (a data set, a data source)
};

// Every component the state dump and the tests find on the example form,
// in the file's order, each in its place.
const TPart Parts[] = {
    {"ListsColumn", "TBand", "ExampleForm"},
    {"OutlineLabel", "TLabel", "ListsColumn"},
    {"Outline", "TUniList", "ListsColumn"},
    {"RadioLabel", "TLabel", "ListsColumn"},
    {"RadioGroup", "TUniList", "ListsColumn"},
    {"ButtonsColumn", "TBand", "ExampleForm"},
    {"Buttons", "TUniButton", "ButtonsColumn"},
    {"ThreeState", "TUniButton", "ButtonsColumn"},
    {"CheckBox", "TUniButton", "ButtonsColumn"},
    {"RadioButton", "TUniButton", "ButtonsColumn"},
    {"PushButton", "TUniButton", "ButtonsColumn"},
    {"OwnerDrawn", "TPaintedButton", "ButtonsColumn"},
    {"StartLabel", "TLabel", "ButtonsColumn"},
    {"StartStop", "TStartButton", "ButtonsColumn"},
    {"FieldsColumn", "TBand", "ExampleForm"},
    {"CalcBand", "TBand", "FieldsColumn"},
    {"ExpressionLabel", "TLabel", "CalcBand"},
    {"Expression", "TAlignEdit", "CalcBand"},
    {"ExpressionResult", "TLabel", "CalcBand"},
    {"FruitBand", "TBand", "FieldsColumn"},
    {"FruitLabel", "TLabel", "FruitBand"},
    {"FruitButton", "TDropButton", "FruitBand"},
    {"Fruit", "TLabel", "FruitBand"},
    {"NotesBand", "TBand", "FieldsColumn"},
    {"NotesLabel", "TLabel", "NotesBand"},
    {"Notes", "TMemo", "NotesBand"},
    {"SizeBand", "TBand", "FieldsColumn"},
    {"SizeLabel", "TLabel", "SizeBand"},
    {"Size", "TAlignComboBox", "SizeBand"},
    {"EditsColumn", "TBand", "ExampleForm"},
    {"PickLabel", "TLabel", "EditsColumn"},
    {"PickEdit", "TUniEdit", "EditsColumn"},
    {"NumberLabel", "TLabel", "EditsColumn"},
    {"NumberEdit", "TUniEdit", "EditsColumn"},
    {"StylesLabel", "TLabel", "EditsColumn"},
    {"CheckEdit", "TUniEdit", "EditsColumn"},
    {"RadioEdit", "TUniEdit", "EditsColumn"},
    {"PushEdit", "TUniEdit", "EditsColumn"},
    {"LinesLabel", "TLabel", "EditsColumn"},
    {"LinesEdit", "TUniEdit", "EditsColumn"},
    {"StatusLine", "TBand", "ExampleForm"},
    {"Status", "TLabel", "StatusLine"},
    {"InspectorRow", "TBand", "ExampleForm"},
    {"InspectorPanel", "TExampleInspector", "InspectorRow"},
    {"RecordsRow", "TBand", "ExampleForm"},
    {"RecordsLabel", "TLabel", "RecordsRow"},
    {"Jump", "TDBJump", "RecordsRow"},
    {"RecordName", "TDBEdit", "RecordsRow"},
    {"RecordAmount", "TDBEdit", "RecordsRow"},
    {"Records", "TSQLiteDataSet", ""},
    {"RecordsSource", "TDataSource", ""},
};
constexpr int PartCount = static_cast<int>(std::size(Parts));

// The form holds exactly the parts, each of its class on its parent: a
// component built in code beside the file, or the file read twice, shows
// as one too many.
void ExpectParts(TComponent& Form) {
  for (const TPart& P : Parts) {
    SCOPED_TRACE(P.Name);
    TComponent* C = Form.FindComponent(P.Name);
    ASSERT_NE(C, nullptr);
    EXPECT_EQ(C->ClassName(), P.Class);
    auto* Control = dynamic_cast<TControl*>(C);
    EXPECT_EQ(Control && Control->GetParent() ? Control->GetParent()->GetName() : std::string(), P.Parent);
  }
  EXPECT_EQ(Form.ComponentCount(), PartCount);
}

std::string FileText(const std::filesystem::path& Path) {
  std::ifstream In(Path, std::ios::binary);
  std::ostringstream Out;
  Out << In.rdbuf();
  return Out.str();
}

TEST_F(DesignerTest, TheProgramsExampleFormIsTheShippedFileWithNothingBuiltBeside) {
  EXPECT_EQ(Example()->ClassName(), "TExampleForm");
  EXPECT_EQ(Example()->GetName(), "ExampleForm");
  ExpectParts(*Example());
  // The embedded text is the file's, and the build tree finds the file.
  const std::filesystem::path File = ExampleFormFile();
  ASSERT_FALSE(File.empty());
  EXPECT_EQ(File.filename(), "ExampleForm.zfm");
  EXPECT_EQ(FileText(File), std::string(ExampleFormText()));
  // Its handlers are the form's, bound by name.
  EXPECT_TRUE(Example()->Outline()->GetOnClickCheck());
  EXPECT_TRUE(Example()->Calc().Edit()->GetOnChange());
}

TEST(ExampleFormFileFor, TheBuildTreesFileElseTheOneInstalledUnderTheProgramsPrefix) {
  namespace fs = std::filesystem;
  const fs::path Source = ExampleFormFileFor(fs::path(ZELMAR_DESIGNER_PATH));
  EXPECT_EQ(Source.filename(), "ExampleForm.zfm");
  EXPECT_EQ(FileText(Source), std::string(ExampleFormText()));
  // Installed under a prefix of its own, moved from where it was built for.
  TTempDir Prefix;
  const fs::path Program = fs::path(Prefix.Path()) / "bin" / "zelmar-designer";
  fs::create_directories(Program.parent_path());
  const fs::path Shipped = fs::path(Prefix.Path()) / "share" / "zelmar" / "forms" / "ExampleForm.zfm";
  EXPECT_NE(ExampleFormFileFor(Program), Shipped);
  fs::create_directories(Shipped.parent_path());
  std::ofstream(Shipped) << ExampleFormText();
  EXPECT_EQ(ExampleFormFileFor(Program), Shipped);
}

// A form made the way a designer or a run makes one: from the class the
// text names, by the registry.
class ExampleFormFileTest : public ::testing::Test {
protected:
  void SetUp() override {
    ResetWindowSystem();
    SetVirtualClock(true);
    Application->Initialize();
    RegisterExampleForm();
  }
  void TearDown() override {
    // Every test puts the resource back as it found it.
    RegisterExampleForm();
    ResetWindowSystem();
    Application->Initialize();
  }
  // A bare root of the class, in the design state, with the text read in.
  static std::unique_ptr<TExampleForm> DesignedForm(std::string_view Text) {
    const TClassInfo* Class = GetClass("TExampleForm");
    EXPECT_NE(Class, nullptr);
    if (!Class) return nullptr;
    std::unique_ptr<TExampleForm> Form(dynamic_cast<TExampleForm*>(Class->CreateComponent(nullptr)));
    EXPECT_NE(Form, nullptr);
    if (!Form) return nullptr;
    // Bare: the registry's instance reads nothing by itself.
    EXPECT_EQ(Form->ComponentCount(), 0);
    Form->SetDesigning(true);
    ReadRootFromText(Text, Form.get());
    return Form;
  }
};

// As a designer has it: read in the design state, framed in its window
// with the windows made (a list measures its items once they are in its
// window), then written.
TEST_F(ExampleFormFileTest, WrittenBackFromTheDesignStateTheTextIsTheSame) {
  auto Form = DesignedForm(ExampleFormText());
  ASSERT_NE(Form, nullptr);
  ExpectParts(*Form);
  TForm Host(nullptr);
  Host.SetBounds(0, 0, 1000, 700);
  Host.Show();
  Form->SetParent(&Host);
  Form->HandleNeeded();
  Application->ProcessMessages();
  // Framed, it keeps its size: it has no frame of the window system's.
  EXPECT_EQ(Form->ClientWidth(), TExampleForm::DesignedWidth);
  EXPECT_EQ(Form->ClientHeight(), TExampleForm::DesignedHeight);
  EXPECT_EQ(WriteComponentToText(Form.get()), std::string(ExampleFormText()));
  // Read back from its own text, it writes that text again.
  auto Again = DesignedForm(WriteComponentToText(Form.get()));
  ASSERT_NE(Again, nullptr);
  Form->SetParent(nullptr);
  Again->SetParent(&Host);
  Again->HandleNeeded();
  Application->ProcessMessages();
  EXPECT_EQ(WriteComponentToText(Again.get()), std::string(ExampleFormText()));
  Again->SetParent(nullptr);
}

TEST_F(ExampleFormFileTest, InTheDesignStateNothingOfTheRuntimeWiringRuns) {
  auto Form = DesignedForm(ExampleFormText());
  ASSERT_NE(Form, nullptr);
  // The outline holds the file's four roots, none opened nor marked.
  EXPECT_EQ(Form->Outline()->GetItems()->Count(), 4);
  EXPECT_EQ(Form->Outline()->GetCheckState(1), cbUnchecked);
  EXPECT_EQ(Form->RadioGroup()->GetCheckState(1), cbUnchecked);
  // No answer computed, no list filled, no inspector choice.
  EXPECT_EQ(Form->Calc().Edit(), nullptr);
  EXPECT_EQ(static_cast<TLabel*>(Form->FindComponent("ExpressionResult"))->GetCaption(), "");
  EXPECT_EQ(Form->FruitButton()->List()->GetItems()->Count(), 0);
  EXPECT_EQ(Form->Inspector()->Target()->GetItems()->Count(), 0);
  // The records stay closed, with no database named, also when shown.
  Form->Show();
  auto* Records = dynamic_cast<TSQLiteDataSet*>(Form->Records());
  ASSERT_NE(Records, nullptr);
  EXPECT_FALSE(Records->GetActive());
  EXPECT_EQ(Records->GetDatabaseName(), "");
  EXPECT_EQ(Form->Jump()->GetHint(), "");
  // The edits show their texts as the file has them.
  EXPECT_EQ(static_cast<UniEdit::TUniEdit*>(Form->FindComponent("PickEdit"))->GetText(), "Green");
  EXPECT_EQ(static_cast<UniEdit::TUniEdit*>(Form->FindComponent("LinesEdit"))->GetText(),
            "A TUniEdit of\r\nseveral lines:\r\nEnter starts one.");
}

TEST_F(ExampleFormFileTest, FramedAndShownInTheDesignStateItPaintsWhole) {
  auto Form = DesignedForm(ExampleFormText());
  ASSERT_NE(Form, nullptr);
  TForm Host(nullptr);
  Host.SetBounds(0, 0, 960, 620);
  Host.Show();
  Form->SetParent(&Host);
  Form->SetLeft(8);
  Form->SetTop(8);
  Form->SetVisible(true);
  Application->ProcessMessages();
  // What shows is what a paint of everything again shows: nothing of it
  // was left stale while it was read and shown.
  TTempDir Dir;
  SaveWindowPNG(Host.Handle(), Dir / "shown.png");
  InvalidateRect(Host.Handle(), nullptr, true);
  Application->ProcessMessages();
  SaveWindowPNG(Host.Handle(), Dir / "painted.png");
  EXPECT_EQ(FileText(Dir / "shown.png"), FileText(Dir / "painted.png"));
  Form->SetParent(nullptr);
}

TEST_F(ExampleFormFileTest, ReadOutsideADesignerItIsMadeOnceAndComesToLife) {
  std::unique_ptr<TComponent> Read(ReadComponentFromText(ExampleFormText()));
  auto* Form = dynamic_cast<TExampleForm*>(Read.get());
  ASSERT_NE(Form, nullptr);
  ExpectParts(*Form);
  // Set up once the text was read: the outline's first branch open, the
  // expression answered, the inspector showing the push button.
  EXPECT_EQ(Form->Outline()->GetItems()->Count(), 7);
  EXPECT_EQ(Form->Outline()->GetCheckState(1), cbChecked);
  EXPECT_EQ(Form->Calc().Result()->GetCaption(), "= 14");
  EXPECT_EQ(Form->Inspector()->Target()->GetText(), "PushButton");
  // The records open once the read is through and the form is shown.
  EXPECT_FALSE(Form->Records()->GetActive());
  Form->Show();
  EXPECT_TRUE(Form->Records()->GetActive()) << Form->Jump()->GetHint();
  // A handler bound by name works the form.
  Form->Calc().Edit()->SetText("6*7");
  EXPECT_EQ(Form->Calc().Result()->GetCaption(), "= 42");
}

struct TBreak {
  const char* Found;    // a text of the file
  const char* Replaced; // what the broken copy has instead
  const char* Token;    // the part of Replaced the reader stops at
  const char* Names;    // a part of the message
};

// "Line N, column M" of Text's offset At, as the reader counts.
std::string PlaceOf(std::string_view Text, std::size_t At) {
  const std::string_view Before = Text.substr(0, At);
  const std::size_t LineStart = Before.rfind('\n');
  const auto Line = std::count(Before.begin(), Before.end(), '\n') + 1;
  const std::size_t Column = At - (LineStart == std::string_view::npos ? 0 : LineStart + 1) + 1;
  return "Line " + std::to_string(Line) + ", column " + std::to_string(Column);
}

TEST_F(ExampleFormFileTest, ABrokenCopyNamesItsPlaceAndLeavesNothingBehind) {
  const std::string Text(ExampleFormText());
  const TBreak Breaks[] = {
      {"object Outline: TUniList", "object Outline: TNoSuchList", "TNoSuchList", "TNoSuchList"},
      {"OnClick = JumpClick", "OnClick = NoSuchHandler", "NoSuchHandler", "NoSuchHandler"},
      {"ItemHeight = 17", "ItemHeight = 'tall'", "'tall'", "ItemHeight"},
      {"PaddingTop = 10", "PaddingWide = 10", "PaddingWide", "PaddingWide"},
  };
  const int Forms = Screen->FormCount();
  for (const TBreak& B : Breaks) {
    SCOPED_TRACE(B.Replaced);
    std::string Broken = Text;
    const std::size_t At = Broken.find(B.Found);
    ASSERT_NE(At, std::string::npos);
    Broken.replace(At, std::string_view(B.Found).size(), B.Replaced);
    const std::string Place = PlaceOf(Broken, At + std::string_view(B.Replaced).find(B.Token));
    // Read as a run reads it: nothing is left of the form.
    TComponent Owner(nullptr);
    try {
      ReadComponentFromText(Broken, &Owner);
      ADD_FAILURE() << "read without error";
    } catch (const EReadError& E) {
      EXPECT_NE(E.Message().find(B.Names), std::string::npos) << E.Message();
      EXPECT_NE(E.Message().find(Place), std::string::npos) << E.Message() << " is not at " << Place;
    }
    EXPECT_EQ(Owner.ComponentCount(), 0);
    EXPECT_EQ(Screen->FormCount(), Forms);
    // Read as the program reads its resource: the constructor fails whole.
    RegisterFormResource("TExampleForm", Broken);
    TForm Host(nullptr);
    EXPECT_THROW(new TExampleForm(&Owner, &Host), EReadError);
    EXPECT_EQ(Owner.ComponentCount(), 0);
    EXPECT_EQ(Host.ControlCount(), 0);
    EXPECT_EQ(Screen->FormCount(), Forms + 1); // the host alone
  }
  // Cut off halfway: the end of the text is the place.
  std::string Cut = Text.substr(0, Text.size() / 2);
  TComponent Owner(nullptr);
  try {
    ReadComponentFromText(Cut, &Owner);
    ADD_FAILURE() << "read without error";
  } catch (const EReadError& E) {
    EXPECT_NE(E.Message().find("Line "), std::string::npos) << E.Message();
    EXPECT_NE(E.Message().find(", column "), std::string::npos) << E.Message();
  }
  EXPECT_EQ(Owner.ComponentCount(), 0);
}

} // namespace
} // namespace designer_test
