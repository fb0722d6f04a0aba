// A dialog form of the string-list editor's kind, built from its form-file
// resource: a memo, a main menu whose items run the form's handlers, and
// an open and a save dialog that those handlers run.
#include "DialogTestSupport.h"

#include "platform/controls/dialogs/OpenDialog.h"
#include "platform/controls/dialogs/SaveDialog.h"
#include "platform/controls/menus/Menu.h"
#include "platform/controls/menus/MenuItem.h"
#include "platform/controls/stdctrls/CustomMemo.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/FormResources.h"
#include "platform/window/MessageBox.h"
#include "platform/window/Screen.h"

#include <fstream>

namespace zelmar_test {
namespace {

// The component pointers start null and are filled by name while the constructor reads the form
// resource. The handlers use them unchecked, so the objects they touch have to stay in that
// resource.
class TLinesDialog : public TForm {
public:
  static const TClassInfo& ClassInfo();
  const TClassInfo& ClassType() const override { return ClassInfo(); }

  // Member initialisers run before the constructor body, so the nulls below are in place before
  // the resource is read and cannot wipe the pointers it sets.
  explicit TLinesDialog(TComponent* AOwner) : TForm(AOwner) { InitInheritedComponent(*this, ClassInfo()); }

  TMemo* Memo = nullptr;
  TMainMenu* MainMenu1 = nullptr;
  TMenuItem* Load1 = nullptr;
  TMenuItem* Save1 = nullptr;
  TMenuItem* Ok = nullptr;
  TOpenDialog* OpenDialog = nullptr;
  TSaveDialog* SaveDialog = nullptr;

  void Load1Click(TObject*) {
    // The name is read after Execute, when the default extension is already on it: the answer "a"
    // loads a.txt. A cancelled dialog leaves the memo as it was.
    if (OpenDialog->Execute()) Memo->GetLines()->LoadFromFile(OpenDialog->GetFileName());
  }
  void Save1Click(TObject*) {
    if (SaveDialog->Execute()) Memo->GetLines()->SaveToFile(SaveDialog->GetFileName());
  }
  // Sets no modal result, so ShowModal answers mrCancel although the item reads Ok.
  void OkClick(TObject*) { Close(); }
};

} // namespace
} // namespace zelmar_test

namespace platform {
// A specialisation has to be declared before anything instantiates Published for this class, so it
// stands ahead of the body of ClassInfo.
template <>
struct Published<zelmar_test::TLinesDialog> {
  using T = zelmar_test::TLinesDialog;
  // Each string must equal the object's name in the resource text. File1 has no member and no
  // entry here; it exists only as part of the menu.
  static constexpr auto Fields = std::tuple{Field<&T::Memo>("Memo"),
                                            Field<&T::MainMenu1>("MainMenu1"),
                                            Field<&T::Load1>("Load1"),
                                            Field<&T::Save1>("Save1"),
                                            Field<&T::Ok>("Ok"),
                                            Field<&T::OpenDialog>("OpenDialog"),
                                            Field<&T::SaveDialog>("SaveDialog")};
  // The OnClick lines of the resource refer to handlers by these strings, so a renamed handler has
  // to change in both places.
  static constexpr auto Methods = std::tuple{Method<&T::Load1Click>("Load1Click"), Method<&T::Save1Click>("Save1Click"),
                                             Method<&T::OkClick>("OkClick")};
};
} // namespace platform

namespace zelmar_test {
namespace {

const TClassInfo& TLinesDialog::ClassInfo() { return ClassInfoOf<TLinesDialog, TForm>("TLinesDialog"); }

// Menu names MainMenu1 before that object appears, so the reference can only be settled once the
// later object has been read.
constexpr const char* LinesText = R"(object LinesDialog: TLinesDialog
  Left = 339
  Top = 198
  Width = 353
  Height = 244
  Caption = 'Edit'
  Menu = MainMenu1
  object Memo: TMemo
    Align = alClient
  end
  object MainMenu1: TMainMenu
    object File1: TMenuItem
      Caption = '&File'
      object Load1: TMenuItem
        Caption = '&Load...'
        Hint = 'Load text from file'
        OnClick = Load1Click
      end
      object Save1: TMenuItem
        Caption = '&Save As...'
        Hint = 'Save text to file'
        OnClick = Save1Click
      end
    end
    object Ok: TMenuItem
      Caption = '&Ok'
      OnClick = OkClick
    end
  end
  object OpenDialog: TOpenDialog
    DefaultExt = 'txt'
    Filter = 'Text Files (*.txt)|*.txt|All Files (*.*)|*.*'
    Options = [ofHideReadOnly, ofShowHelp, ofPathMustExist, ofFileMustExist, ofNoReadOnlyReturn]
  end
  object SaveDialog: TSaveDialog
    DefaultExt = 'txt'
    Filter = 'Text Files (*.txt)|*.txt|All Files (*.*)|*.*'
    Options = [ofOverwritePrompt, ofHideReadOnly, ofShowHelp, ofPathMustExist]
  end
end
)";

class TMenuFormResourceTest : public TDialogTest {
protected:
  void SetUp() override {
    TDialogTest::SetUp();
    // The component classes named in the resource text are registered before a form is built from
    // it; a new component type in the text needs an entry here too.
    RegisterClasses({&TLinesDialog::ClassInfo(), &TMemo::ClassInfo(), &TMainMenu::ClassInfo(), &TMenuItem::ClassInfo(),
                     &TOpenDialog::ClassInfo(), &TSaveDialog::ClassInfo()});
    RegisterFormResource("TLINESDIALOG", LinesText);
  }
  void TearDown() override {
    UnRegisterFormResource("TLINESDIALOG");
    TDialogTest::TearDown();
  }
  // The file's lines, read back.
  static std::vector<std::string> Lines(const std::string& Path) {
    // A file that cannot be opened gives an empty list, and a last line counts with or without its
    // line break.
    std::ifstream In(Path);
    std::vector<std::string> Result;
    for (std::string Line; std::getline(In, Line);) Result.push_back(Line);
    return Result;
  }
};

TEST_F(TMenuFormResourceTest, TheMenuRunsTheFormsHandlersWhichRunTheDialogs) {
  std::unique_ptr<TLinesDialog> Dlg(new TLinesDialog(Application));
  ASSERT_NE(Dlg->MainMenu1, nullptr);
  EXPECT_EQ(Dlg->GetMenu(), Dlg->MainMenu1) << "the form's Menu refers to its own component";
  ASSERT_NE(Dlg->Load1, nullptr);
  EXPECT_EQ(Dlg->Load1->GetHint(), "Load text from file");
  EXPECT_EQ(Dlg->Memo->GetAlign(), alClient);
  // Load: the open dialog refuses a missing name, then takes a.txt.
  Dlg->OpenDialog->SetInitialDir(Folder.string());
  // Both answers are queued before the click, because the handler runs the dialog to its end
  // inside Click. The first is refused with a message box and the dialog goes on to the second.
  ScriptDialogAnswer(TDialogAnswer::File("missing"));
  ScriptDialogAnswer(TDialogAnswer::File("a"));
  Dlg->Load1->Click();
  EXPECT_EQ(Dlg->Memo->GetLines()->Count(), 1);
  EXPECT_EQ(Dlg->Memo->GetLines()->Strings(0), "a");
  ASSERT_EQ(MessageBoxLog().size(), 1u);
  EXPECT_NE(MessageBoxLog()[0].Text.find(In("missing.txt")), std::string::npos) << "the default extension was added";
  // Save As over b.txt: declined first, then accepted.
  Dlg->SaveDialog->SetInitialDir(Folder.string());
  // Answers for the two overwrite prompts, in order: No sends the dialog on to its next name, Yes
  // lets the save happen.
  ScriptMessageBoxAnswer(IDNO);
  ScriptMessageBoxAnswer(IDYES);
  ScriptDialogAnswer(TDialogAnswer::File("b"));
  ScriptDialogAnswer(TDialogAnswer::File("b.txt"));
  Dlg->Save1->Click();
  EXPECT_EQ(Lines(In("b.txt")), std::vector<std::string>{"a"});
  // The log is not cleared in between: one refusal from loading plus two overwrite prompts.
  EXPECT_EQ(MessageBoxLog().size(), 3u);
  // Cancelled, nothing is written.
  ScriptDialogAnswer(TDialogAnswer::Cancel());
  // The memo now differs from the file, so an unwanted write would show up as "changed" in b.txt.
  Dlg->Memo->SetText("changed");
  Dlg->Save1->Click();
  EXPECT_EQ(Lines(In("b.txt")), std::vector<std::string>{"a"});
}

TEST_F(TMenuFormResourceTest, ShownModallyAndClosedFromItsMenu) {
  TLinesDialog Dlg(nullptr);
  Dlg.Memo->GetLines()->Add("A form built from its form-file resource,");
  Dlg.Memo->GetLines()->Add("with the menu bar its text names.");
  // Set before ShowModal, which does not return until the form closes; the click in here is what
  // closes it.
  SetModalAnswerer([&](TCustomForm&) {
    Pump();
    SaveScreenPNG(OutPath("dialogs_form_from_resource.png"));
    Dlg.Ok->Click();
  });
  EXPECT_EQ(Dlg.ShowModal(), mrCancel) << "closing a modal form answers Cancel";
  EXPECT_FALSE(Dlg.GetVisible());
}

} // namespace
} // namespace zelmar_test
