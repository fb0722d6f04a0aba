// A form class built from the form-file text registered under its name:
// components created, fields and handlers bound by name, OnCreate raised,
// shown modally; texts that do not fit the class leave nothing behind.
#include "DialogTestSupport.h"

#include "platform/controls/dialogs/ColorDialog.h"
#include "platform/controls/dialogs/FontDialog.h"
#include "platform/controls/dialogs/OpenDialog.h"
#include "platform/controls/dialogs/SaveDialog.h"
#include "platform/controls/stdctrls/ButtonControl.h"
#include "platform/controls/stdctrls/CustomMemo.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Exceptions.h"
#include "platform/core/FormResources.h"
#include "platform/core/Reader.h"
#include "platform/core/Writer.h"

namespace zelmar_test {
namespace {

class TNoteDialog : public TForm {
public:
  static const TClassInfo& ClassInfo();
  const TClassInfo& ClassType() const override { return ClassInfo(); }

  // Loads the form text in the constructor body, after the member initializers have run. Loading
  // any earlier, for instance in the base constructor, would let "= nullptr" wipe out the fields
  // it had just bound.
  explicit TNoteDialog(TComponent* AOwner) : TForm(AOwner) { InitInheritedComponent(*this, ClassInfo()); }

  // These pointers are filled by component name during loading and do not own anything; the form
  // owns the components. Each must match the name and class in the form text.
  TMemo* Memo = nullptr;
  TButton* OkButton = nullptr;
  TOpenDialog* OpenDialog = nullptr;

  // Notes what the memo looked like when OnCreate ran. The text sets right alignment, so "right"
  // proves the memo was complete by then, and the number of entries tells how often the event was
  // raised.
  void FormCreate(TObject*) {
    Created.push_back(!Memo ? "(no memo)" : Memo->GetAlignment() == taRightJustify ? "right" : "left");
  }
  void OkClick(TObject* Sender) {
    ++Clicks;
    LastSender = Sender;
  }
  void MemoChange(TObject*) { ++Changes; }

  std::vector<std::string> Created;
  int Clicks = 0;
  int Changes = 0;
  TObject* LastSender = nullptr;
};

// A form class built on another: its own text names the inherited
// components and adds one.
class TNoteDialogPlus : public TNoteDialog {
public:
  static const TClassInfo& ClassInfo();
  const TClassInfo& ClassType() const override { return ClassInfo(); }

  // The base constructor has already read the TNoteDialog text when this body runs, so "inherited"
  // entries in the second text find their components in place. Each constructor passes its own
  // static ClassInfo to say which text to read.
  explicit TNoteDialogPlus(TComponent* AOwner) : TNoteDialog(AOwner) { InitInheritedComponent(*this, ClassInfo()); }

  TButton* CancelButton = nullptr;
};

} // namespace
} // namespace zelmar_test

namespace platform {
// Lists the members that a form text may refer to by name. An explicit specialization has to
// appear before anything instantiates it, so both stand ahead of the ClassInfo definitions.
template <>
struct Published<zelmar_test::TNoteDialogPlus> {
  using T = zelmar_test::TNoteDialogPlus;
  static constexpr auto Fields = std::tuple{Field<&T::CancelButton>("CancelButton")};
};
template <>
struct Published<zelmar_test::TNoteDialog> {
  using T = zelmar_test::TNoteDialog;
  static constexpr auto Fields =
      std::tuple{Field<&T::Memo>("Memo"), Field<&T::OkButton>("OkButton"), Field<&T::OpenDialog>("OpenDialog")};
  // OkClick is listed here only, yet the text of the derived class uses it, so handler lookup must
  // go on into the base class.
  static constexpr auto Methods = std::tuple{Method<&T::FormCreate>("FormCreate"), Method<&T::OkClick>("OkClick"),
                                             Method<&T::MemoChange>("MemoChange")};
};
} // namespace platform

namespace zelmar_test {
namespace {

// The second template argument names the parent class, which is what lets fields and methods of a
// base form be found from a derived one.
const TClassInfo& TNoteDialog::ClassInfo() { return ClassInfoOf<TNoteDialog, TForm>("TNoteDialog"); }
const TClassInfo& TNoteDialogPlus::ClassInfo() { return ClassInfoOf<TNoteDialogPlus, TNoteDialog>("TNoteDialogPlus"); }

// "inherited" changes a component that the base text created, while "object" adds a new one. Memo
// goes from width 200 to 100 and keeps whatever is not mentioned here.
constexpr const char* PlusText = R"(inherited NoteDialog: TNoteDialogPlus
  Caption = 'More notes'
  inherited Memo: TMemo
    Width = 100
  end
  object CancelButton: TButton
    Left = 216
    Top = 40
    Caption = 'Cancel'
    ModalResult = 2
    OnClick = OkClick
  end
end
)";

// The mismatch cases below edit this text by searching for exact phrases such as "OnClick =
// OkClick", so a change of wording here must be made there too.
constexpr const char* NoteText = R"(object NoteDialog: TNoteDialog
  Left = 40
  Top = 30
  Width = 300
  Height = 200
  Caption = 'Notes'
  OnCreate = FormCreate
  object Memo: TMemo
    Left = 8
    Top = 8
    Width = 200
    Height = 120
    Alignment = taRightJustify
    OnChange = MemoChange
  end
  object OkButton: TButton
    Left = 216
    Top = 8
    Width = 75
    Height = 25
    Caption = 'OK'
    ModalResult = 1
    OnClick = OkClick
  end
  object OpenDialog: TOpenDialog
    DefaultExt = 'txt'
    Filter = 'Text Files (*.txt)|*.txt|All Files (*.*)|*.*'
    Options = [ofHideReadOnly, ofShowHelp, ofPathMustExist, ofFileMustExist, ofNoReadOnlyReturn]
  end
end
)";

class TFormResourceTest : public TDialogTest {
protected:
  void SetUp() override {
    TDialogTest::SetUp();
    // Components are created from the class names in the text, so those classes must be registered
    // before a form is constructed.
    RegisterClasses({&TNoteDialog::ClassInfo(), &TMemo::ClassInfo(), &TButton::ClassInfo(), &TOpenDialog::ClassInfo()});
    // Registered in capitals but removed and replaced under "TNoteDialog": resource names are
    // matched without regard to case.
    RegisterFormResource("TNOTEDIALOG", NoteText);
  }
  void TearDown() override {
    // Removes the text so that it does not stay registered for later tests.
    UnRegisterFormResource("TNoteDialog");
    TDialogTest::TearDown();
  }
  // Swaps the first occurrence only. A phrase that is not found is reported as a failure, because
  // the case would otherwise run on the intact text.
  static std::string Replaced(std::string Text, const std::string& From, const std::string& To) {
    const std::size_t At = Text.find(From);
    EXPECT_NE(At, std::string::npos) << From;
    if (At != std::string::npos) Text.replace(At, From.size(), To);
    return Text;
  }
};

TEST_F(TFormResourceTest, TheFormIsBuiltFromItsResourceWithFieldsAndHandlersBound) {
  std::unique_ptr<TNoteDialog> Dlg(new TNoteDialog(Application));
  ASSERT_NE(Dlg->Memo, nullptr);
  ASSERT_NE(Dlg->OkButton, nullptr);
  ASSERT_NE(Dlg->OpenDialog, nullptr);
  EXPECT_EQ(Dlg->GetName(), "NoteDialog");
  EXPECT_EQ(Dlg->GetCaption(), "Notes");
  EXPECT_EQ(Dlg->Memo->GetParent(), Dlg.get());
  EXPECT_EQ(Dlg->Memo->GetOwner(), Dlg.get());
  EXPECT_EQ(Dlg->FindComponent("Memo"), Dlg->Memo);
  EXPECT_EQ(Dlg->OpenDialog->GetDefaultExt(), "txt");
  EXPECT_TRUE(Dlg->OpenDialog->GetOptions().Contains(ofNoReadOnlyReturn));
  EXPECT_FALSE(Dlg->OpenDialog->GetOptions().Contains(ofOverwritePrompt));
  // OnCreate ran once, after the memo had its properties.
  EXPECT_EQ(Dlg->Created, std::vector<std::string>{"right"});
  // The handlers are the form's own methods.
  Dlg->OkButton->Click();
  EXPECT_EQ(Dlg->Clicks, 1);
  EXPECT_EQ(Dlg->LastSender, Dlg->OkButton);
  // The window is created first and the count taken afterwards, so changes reported during
  // creation do not count. The check is for an increase, not an exact number.
  Dlg->Memo->HandleNeeded();
  const int Before = Dlg->Changes;
  Dlg->Memo->SetText("changed");
  EXPECT_GT(Dlg->Changes, Before);
}

TEST_F(TFormResourceTest, ShowModalOfAFormFromItsResource) {
  TNoteDialog Dlg(nullptr);
  // Runs while ShowModal is waiting. It clicks through simulated mouse input at a screen position
  // inside the button, so both OnClick and ModalResult take their normal path and the form closes
  // with 1, which is mrOk.
  SetModalAnswerer([&](TCustomForm& F) {
    EXPECT_EQ(&F, &Dlg);
    Click(Dlg.OkButton->ClientToScreen({10, 10}));
  });
  EXPECT_EQ(Dlg.ShowModal(), mrOk) << "the button's ModalResult came from the text";
  EXPECT_EQ(Dlg.Clicks, 1);
  EXPECT_FALSE(Dlg.GetVisible());
}

TEST_F(TFormResourceTest, AFieldFollowsItsComponent) {
  TNoteDialog Dlg(nullptr);
  // The form is still alive and owns the memo, so deleting it must both detach it from the owner
  // and clear the field.
  delete Dlg.Memo;
  EXPECT_EQ(Dlg.Memo, nullptr) << "a freed component clears its field";
  auto* Other = new TMemo(&Dlg);
  Other->SetName("Memo");
  EXPECT_EQ(Dlg.Memo, Other) << "naming binds";
  Other->SetName("Renamed");
  EXPECT_EQ(Dlg.Memo, nullptr);
  // The name is refused because the field's type is TMemo. The failed call must leave no trace:
  // the button stays unnamed and the field stays null.
  auto* Wrong = new TButton(&Dlg);
  EXPECT_THROW(Wrong->SetName("Memo"), EComponentError) << "a button cannot be the memo";
  EXPECT_EQ(Wrong->GetName(), "");
  EXPECT_EQ(Dlg.Memo, nullptr);
}

TEST_F(TFormResourceTest, AResourceThatDoesNotMatchItsClassLeavesNoForm) {
  struct TCase {
    const char* What;
    std::string Text;
  };
  // Each text breaks one rule. Renaming OkButton to Ok2 leaves the OkButton field without a
  // component. The cut at 280 characters falls in the line that opens OkButton, when Memo is
  // already complete, so finished components have to be undone as well.
  const TCase Cases[] = {
      {"another class", Replaced(NoteText, "NoteDialog: TNoteDialog", "NoteDialog: TOtherDialog")},
      {"a field of another class", Replaced(NoteText, "object Memo: TMemo", "object Memo: TButton")},
      {"a field without a component", Replaced(NoteText, "object OkButton: TButton", "object Ok2: TButton")},
      {"an unknown handler", Replaced(NoteText, "OnClick = OkClick", "OnClick = NoSuchClick")},
      {"an unknown property", Replaced(NoteText, "Caption = 'OK'", "Kaption = 'OK'")},
      {"a truncated text", std::string(NoteText).substr(0, 280)},
  };
  for (const TCase& C : Cases) {
    // Replaces the text that SetUp registered under the same name.
    RegisterFormResource("TNoteDialog", C.Text);
    const int Forms = Screen->FormCount();
    const int Owned = Application->ComponentCount();
    TNoteDialog* Made = nullptr;
    // When a constructor throws, C++ destroys the finished TForm base and frees the memory, but
    // does not run the destructor of TNoteDialog. The counts confirm that neither Screen nor
    // Application still lists the form.
    EXPECT_THROW(Made = new TNoteDialog(Application), EReadError) << C.What;
    EXPECT_EQ(Made, nullptr);
    EXPECT_EQ(Screen->FormCount(), Forms) << C.What;
    EXPECT_EQ(Application->ComponentCount(), Owned) << C.What;
  }
}

TEST_F(TFormResourceTest, AFormClassOnAnotherReadsBothTexts) {
  RegisterFormResource("TNoteDialogPlus", PlusText);
  TNoteDialogPlus Dlg(nullptr);
  // The text is needed only during construction. Removing it at once means a failed assertion
  // further down cannot leave it registered.
  UnRegisterFormResource("TNoteDialogPlus");
  EXPECT_EQ(Dlg.GetCaption(), "More notes");
  ASSERT_NE(Dlg.Memo, nullptr) << "the base class's fields stay bound";
  EXPECT_EQ(Dlg.Memo->GetWidth(), 100);
  EXPECT_EQ(Dlg.Memo->GetAlignment(), taRightJustify) << "what the base text set stays";
  ASSERT_NE(Dlg.CancelButton, nullptr);
  EXPECT_EQ(Dlg.CancelButton->GetModalResult(), mrCancel);
  // Memo, OkButton and OpenDialog from the base text, plus CancelButton. The "inherited Memo"
  // entry must not create a second memo.
  EXPECT_EQ(Dlg.ComponentCount(), 4);
  Dlg.CancelButton->Click();
  EXPECT_EQ(Dlg.LastSender, Dlg.CancelButton) << "a handler of the base class, by name";
  EXPECT_EQ(Dlg.Created.size(), 1u) << "OnCreate once, though two texts were read";
}

TEST_F(TFormResourceTest, DialogsRoundTripThroughAFormFile) {
  TForm Owner(nullptr);
  Owner.SetName("Owner");
  auto* Open = new TOpenDialog(&Owner);
  Open->SetName("OpenDialog");
  Open->SetDefaultExt("txt");
  Open->SetFilter("Text Files (*.txt)|*.txt|All Files (*.*)|*.*");
  Open->SetOptions({ofOverwritePrompt, ofHideReadOnly, ofShowHelp, ofPathMustExist});
  Open->SetFilterIndex(2);
  auto* Colors = new TColorDialog(&Owner);
  Colors->SetName("ColorDialog");
  Colors->SetColor(clNavy);
  auto* Fonts = new TFontDialog(&Owner);
  Fonts->SetName("FontDialog");
  Fonts->GetFont()->SetName("Courier New");
  auto* Plain = new TSaveDialog(&Owner);
  Plain->SetName("SaveDialog");
  const std::string Text = WriteComponentToText(&Owner);
  EXPECT_NE(Text.find("Options = [ofOverwritePrompt, ofHideReadOnly, ofShowHelp, ofPathMustExist]"), std::string::npos)
      << Text;
  // Reading needs every class in the text registered, including the form itself; TOpenDialog was
  // already registered by SetUp.
  RegisterClasses(
      {&TForm::ClassInfo(), &TColorDialog::ClassInfo(), &TFontDialog::ClassInfo(), &TSaveDialog::ClassInfo()});
  std::unique_ptr<TComponent> Copy(ReadComponentFromText(Text));
  auto* Open2 = dynamic_cast<TOpenDialog*>(Copy->FindComponent("OpenDialog"));
  ASSERT_NE(Open2, nullptr);
  EXPECT_EQ(Open2->GetDefaultExt(), "txt");
  EXPECT_EQ(Open2->GetFilter(), Open->GetFilter());
  EXPECT_EQ(Open2->GetOptions(), Open->GetOptions());
  EXPECT_EQ(Open2->GetFilterIndex(), 2);
  auto* Colors2 = dynamic_cast<TColorDialog*>(Copy->FindComponent("ColorDialog"));
  ASSERT_NE(Colors2, nullptr);
  EXPECT_EQ(Colors2->GetColor(), clNavy);
  auto* Fonts2 = dynamic_cast<TFontDialog*>(Copy->FindComponent("FontDialog"));
  ASSERT_NE(Fonts2, nullptr);
  EXPECT_EQ(Fonts2->GetFont()->GetName(), "Courier New");
  auto* Plain2 = dynamic_cast<TSaveDialog*>(Copy->FindComponent("SaveDialog"));
  ASSERT_NE(Plain2, nullptr);
  EXPECT_EQ(Plain2->GetOptions(), TOpenOptions{ofHideReadOnly}) << "the default options";
  // The search runs from this heading to the end of the text, so it depends on no component with
  // written options coming after SaveDialog.
  const std::size_t SaveAt = Text.find("object SaveDialog: TSaveDialog");
  ASSERT_NE(SaveAt, std::string::npos);
  EXPECT_EQ(Text.find("Options", SaveAt), std::string::npos) << "default options are not written";
}

TEST_F(TFormResourceTest, AFormWithoutItsResource) {
  // TearDown removes the same name again, so removing one that is not registered has to be
  // harmless.
  UnRegisterFormResource("TNoteDialog");
  try {
    TNoteDialog Dlg(nullptr);
    ADD_FAILURE() << "built without a resource";
  } catch (const EResNotFound& E) {
    // The message gives the resource name in capitals, not the spelling of the class.
    EXPECT_NE(E.Message().find("TNOTEDIALOG"), std::string::npos) << E.Message();
  }
}

} // namespace
} // namespace zelmar_test
