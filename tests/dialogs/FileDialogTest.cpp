// TOpenDialog and TSaveDialog answered by script: what they take, what
// they refuse and how they tell the user.
#include "DialogTestSupport.h"

#include "platform/controls/dialogs/ColorDialog.h"
#include "platform/controls/dialogs/FontDialog.h"
#include "platform/controls/dialogs/OpenDialog.h"
#include "platform/controls/dialogs/SaveDialog.h"
#include "platform/window/MessageBox.h"

#include <memory>

namespace zelmar_test {
namespace {

constexpr const char* TextFilter = "Text files (*.txt)|*.txt|All files (*.*)|*.*";

class TFileDialogTest : public TDialogTest {
protected:
  // Builds a dialog that starts in the scratch folder, so a bare name such as "a.txt" resolves to
  // In("a.txt"). D may be the open or the save dialog, as both take the same setters. The options
  // replace the dialog's defaults, so a test gets exactly the ones it lists.
  template <class D>
  std::unique_ptr<D> Make(TOpenOptions Options) {
    auto Dialog = std::make_unique<D>(nullptr);
    Dialog->SetInitialDir(Folder.string());
    Dialog->SetFilter(TextFilter);
    Dialog->SetOptions(Options);
    return Dialog;
  }
};

TEST_F(TFileDialogTest, ConfirmedTakesTheNameInTheStartFolder) {
  auto Dialog = Make<TOpenDialog>({ofHideReadOnly, ofFileMustExist});
  int Shown = 0, Closed = 0;
  Dialog->SetOnShow([&](TObject*) { ++Shown; });
  Dialog->SetOnClose([&](TObject*) { ++Closed; });
  // Answers are queued before Execute, which takes them instead of showing a form. The 2 is the
  // filter the user picked, counted from 1, here "All files".
  ScriptDialogAnswer(TDialogAnswer::File("a.txt", 2));
  ASSERT_TRUE(Dialog->Execute());
  EXPECT_EQ(Dialog->GetFileName(), In("a.txt"));
  ASSERT_EQ(Dialog->GetFiles()->Count(), 1);
  EXPECT_EQ(Dialog->GetFiles()->Strings(0), In("a.txt"));
  EXPECT_EQ(Dialog->GetFilterIndex(), 2) << "the chosen filter comes back";
  EXPECT_EQ(Shown, 1);
  EXPECT_EQ(Closed, 1);
  ASSERT_EQ(DialogLog().size(), 1u);
  // The log records what the dialog was asked to show, so the title, folder and filter can be
  // checked without a window.
  const TDialogCall& Call = DialogLog()[0];
  EXPECT_EQ(Call.Kind, dkOpen);
  EXPECT_EQ(Call.Title, "Open");
  EXPECT_EQ(Call.Folder, Folder.string());
  EXPECT_EQ(Call.Filter, TextFilter);
  EXPECT_TRUE(Call.Scripted);
  EXPECT_TRUE(MessageBoxLog().empty());
}

// Starts with a name and title already set, so a cancel that cleared or resolved the name would
// show up: "keep.txt" must come back bare, not as a full path.
TEST_F(TFileDialogTest, CancelledChangesNothing) {
  auto Dialog = Make<TSaveDialog>({ofOverwritePrompt});
  Dialog->SetFileName("keep.txt");
  Dialog->SetTitle("Save the text");
  ScriptDialogAnswer(TDialogAnswer::Cancel());
  EXPECT_FALSE(Dialog->Execute());
  EXPECT_EQ(Dialog->GetFileName(), "keep.txt");
  EXPECT_EQ(Dialog->GetFiles()->Count(), 0);
  ASSERT_EQ(DialogLog().size(), 1u);
  EXPECT_EQ(DialogLog()[0].Kind, dkSave);
  EXPECT_EQ(DialogLog()[0].Title, "Save the text");
  EXPECT_EQ(DialogLog()[0].FileName, "keep.txt");
}

TEST_F(TFileDialogTest, TheDefaultExtensionIsAddedToANameWithoutOne) {
  struct TCase {
    const char* DefaultExt;
    const char* Typed;
    const char* Taken;
    bool Different;
  };
  // The extension may be given with or without its dot. A name that already has another extension
  // keeps it and is only flagged: "notes.md" with "txt" stays "notes.md". An empty default adds
  // nothing and flags nothing. Folder parts are resolved as well, so "sub/../draft" becomes
  // "draft.txt" in the start folder.
  const TCase Cases[] = {
      {"txt", "letter", "letter.txt", false},      {".txt", "letter", "letter.txt", false},
      {"txt", "notes.md", "notes.md", true},       {"", "letter", "letter", false},
      {"txt", "sub/../draft", "draft.txt", false}, {"txt", "sub/inner", "sub/inner.txt", false},
  };
  for (const TCase& C : Cases) {
    // A new dialog for each case, because ofExtensionDifferent is written back into the options
    // and would otherwise carry over from the "notes.md" case.
    auto Dialog = Make<TSaveDialog>({ofPathMustExist});
    Dialog->SetDefaultExt(C.DefaultExt);
    ScriptDialogAnswer(TDialogAnswer::File(C.Typed));
    ASSERT_TRUE(Dialog->Execute()) << C.Typed;
    EXPECT_EQ(Dialog->GetFileName(), In(C.Taken)) << C.Typed;
    EXPECT_EQ(Dialog->GetOptions().Contains(ofExtensionDifferent), C.Different) << C.Typed;
  }
}

TEST_F(TFileDialogTest, AMissingPathIsRefusedAndTheUserAskedAgain) {
  auto Dialog = Make<TSaveDialog>({ofPathMustExist});
  // Both answers are queued up front, since the retry happens inside the one Execute call. The
  // first is refused because the folder "nowhere" does not exist; the second is then taken.
  ScriptDialogAnswer(TDialogAnswer::File("nowhere/x.txt"));
  ScriptDialogAnswer(TDialogAnswer::File("b.txt"));
  ASSERT_TRUE(Dialog->Execute());
  EXPECT_EQ(Dialog->GetFileName(), In("b.txt"));
  ASSERT_EQ(MessageBoxLog().size(), 1u);
  EXPECT_NE(MessageBoxLog()[0].Text.find(In("nowhere/x.txt")), std::string::npos) << MessageBoxLog()[0].Text;
  EXPECT_NE(MessageBoxLog()[0].Text.find("path does not exist"), std::string::npos);
  EXPECT_EQ(MessageBoxLog()[0].Type & MB_TYPEMASK, MB_OK);
  // One Execute made two calls to the host. Retry tells them apart: false for the first question,
  // true for the one after the refusal.
  ASSERT_EQ(DialogLog().size(), 2u);
  EXPECT_FALSE(DialogLog()[0].Retry);
  EXPECT_TRUE(DialogLog()[1].Retry);
  // Without the option the same name is taken.
  Dialog->SetOptions({});
  ScriptDialogAnswer(TDialogAnswer::File("nowhere/x.txt"));
  EXPECT_TRUE(Dialog->Execute());
  EXPECT_EQ(Dialog->GetFileName(), In("nowhere/x.txt"));
}

// Only one answer is queued and it is refused. The retry finds the queue empty and ends as a
// cancel, which keeps the test from waiting on a window. Other tests rely on this when they expect
// a refusal to make Execute return false.
TEST_F(TFileDialogTest, AScriptThatRunsDryAfterARefusalCancels) {
  auto Dialog = Make<TOpenDialog>({ofFileMustExist});
  Dialog->SetFileName("previous.txt");
  ScriptDialogAnswer(TDialogAnswer::File("missing.txt"));
  EXPECT_FALSE(Dialog->Execute()) << "no real form is shown for the retry";
  EXPECT_EQ(Dialog->GetFileName(), "previous.txt");
  ASSERT_EQ(MessageBoxLog().size(), 1u);
  EXPECT_NE(MessageBoxLog()[0].Text.find("File not found"), std::string::npos);
  ASSERT_EQ(DialogLog().size(), 2u);
  // The second entry is the retry: it is logged even though no script answered it.
  EXPECT_FALSE(DialogLog()[1].Scripted);
  EXPECT_FALSE(DialogLog()[1].Answer.Confirmed);
}

TEST_F(TFileDialogTest, OverwritingAnExistingFileIsAskedFirst) {
  auto Dialog = Make<TSaveDialog>({ofOverwritePrompt, ofPathMustExist});
  // No: the dialog stays, and the next name is new, so nobody is asked.
  ScriptMessageBoxAnswer(IDNO);
  // Message box answers and dialog answers are queued separately. IDNO goes to the question about
  // "a.txt", and "fresh.txt" does not exist, so it raises no question and the message box log
  // stays at one entry.
  ScriptDialogAnswer(TDialogAnswer::File("a.txt"));
  ScriptDialogAnswer(TDialogAnswer::File("fresh.txt"));
  ASSERT_TRUE(Dialog->Execute());
  EXPECT_EQ(Dialog->GetFileName(), In("fresh.txt"));
  ASSERT_EQ(MessageBoxLog().size(), 1u);
  EXPECT_EQ(MessageBoxLog()[0].Type & MB_TYPEMASK, MB_YESNO);
  EXPECT_NE(MessageBoxLog()[0].Text.find("already exists"), std::string::npos);
  EXPECT_EQ(MessageBoxLog()[0].Caption, "Save As");
  // Yes: the existing file is taken.
  ClearMessageBoxLog();
  ScriptMessageBoxAnswer(IDYES);
  ScriptDialogAnswer(TDialogAnswer::File("a.txt"));
  ASSERT_TRUE(Dialog->Execute());
  EXPECT_EQ(Dialog->GetFileName(), In("a.txt"));
  EXPECT_EQ(MessageBoxLog().size(), 1u);
  // An open dialog never asks, whatever its options.
  ClearMessageBoxLog();
  auto Open = Make<TOpenDialog>({ofOverwritePrompt});
  ScriptDialogAnswer(TDialogAnswer::File("a.txt"));
  EXPECT_TRUE(Open->Execute());
  EXPECT_TRUE(MessageBoxLog().empty());
}

TEST_F(TFileDialogTest, RefusalsByOption) {
  struct TCase {
    TOpenOptions Options;
    const char* Typed;
    const char* Told;
  };
  // Each case has one answer, so a refusal leaves the queue empty and Execute returns false. The
  // last case has no options at all: a folder name is refused regardless of them.
  const TCase Cases[] = {
      {{ofNoReadOnlyReturn}, "ro.txt", "read-only"},
      {{ofFileMustExist}, "missing.txt", "File not found"},
      {{}, "sub", "is a folder"},
  };
  for (const TCase& C : Cases) {
    // The log is emptied for each case so that the size of 1 and entry 0 belong to this case
    // alone.
    ClearMessageBoxLog();
    auto Dialog = Make<TOpenDialog>(C.Options);
    ScriptDialogAnswer(TDialogAnswer::File(C.Typed));
    EXPECT_FALSE(Dialog->Execute()) << C.Typed;
    ASSERT_EQ(MessageBoxLog().size(), 1u) << C.Typed;
    EXPECT_NE(MessageBoxLog()[0].Text.find(C.Told), std::string::npos) << MessageBoxLog()[0].Text;
  }
  // Without ofNoReadOnlyReturn a read-only file is fine.
  auto Dialog = Make<TOpenDialog>({ofFileMustExist});
  ScriptDialogAnswer(TDialogAnswer::File("ro.txt"));
  EXPECT_TRUE(Dialog->Execute());
}

// The first Execute returns false because No refuses the name and nothing is queued for the retry.
// The second asks again about the same name, since the first run left no file behind.
TEST_F(TFileDialogTest, ANewFileIsCreatedOnlyWhenTheUserAgrees) {
  auto Dialog = Make<TOpenDialog>({ofCreatePrompt});
  ScriptMessageBoxAnswer(IDNO);
  ScriptDialogAnswer(TDialogAnswer::File("new.txt"));
  EXPECT_FALSE(Dialog->Execute());
  ScriptMessageBoxAnswer(IDYES);
  ScriptDialogAnswer(TDialogAnswer::File("new.txt"));
  EXPECT_TRUE(Dialog->Execute());
  EXPECT_EQ(Dialog->GetFileName(), In("new.txt"));
  EXPECT_FALSE(fs::exists(In("new.txt"))) << "the dialog only names the file";
}

// The first name given becomes FileName and the list keeps the order of the answer. The three
// parts share one dialog, so each Execute must replace the list of the run before: it holds two
// names after the first run and one after the last.
TEST_F(TFileDialogTest, SeveralFilesOnlyWhenAllowed) {
  auto Dialog = Make<TOpenDialog>({ofAllowMultiSelect, ofFileMustExist});
  ScriptDialogAnswer(TDialogAnswer::Files({"a.txt", "b.txt"}));
  ASSERT_TRUE(Dialog->Execute());
  EXPECT_EQ(Dialog->GetFileName(), In("a.txt"));
  ASSERT_EQ(Dialog->GetFiles()->Count(), 2);
  EXPECT_EQ(Dialog->GetFiles()->Strings(1), In("b.txt"));
  EXPECT_TRUE(DialogLog()[0].MultiSelect);
  // One missing name refuses the lot.
  ScriptDialogAnswer(TDialogAnswer::Files({"a.txt", "missing.txt"}));
  EXPECT_FALSE(Dialog->Execute());
  // Without the option only the first counts.
  Dialog->SetOptions({ofFileMustExist});
  // "missing.txt" would fail ofFileMustExist if it were examined, so success shows that the extra
  // name is dropped before the check.
  ScriptDialogAnswer(TDialogAnswer::Files({"b.txt", "missing.txt"}));
  ASSERT_TRUE(Dialog->Execute());
  EXPECT_EQ(Dialog->GetFiles()->Count(), 1);
  EXPECT_EQ(Dialog->GetFileName(), In("b.txt"));
}

TEST_F(TFileDialogTest, TheReadOnlyBoxAndTheCurrentFolder) {
  auto Dialog = Make<TOpenDialog>({ofNoChangeDir});
  // The answer lies in a subfolder so that the start folder and the folder of the chosen file
  // differ, which lets the last check tell which one becomes current.
  TDialogAnswer Answer = TDialogAnswer::File("sub/inner.txt");
  Answer.ReadOnly = true;
  ScriptDialogAnswer(Answer);
  const fs::path Before = fs::current_path();
  ASSERT_TRUE(Dialog->Execute());
  EXPECT_TRUE(Dialog->GetOptions().Contains(ofReadOnly)) << "the box is shown without ofHideReadOnly";
  EXPECT_TRUE(DialogLog()[0].ShowReadOnly);
  EXPECT_EQ(fs::current_path(), Before) << "ofNoChangeDir keeps the current folder";
  // Hidden, the box says nothing; without ofNoChangeDir the folder changes.
  Dialog->SetOptions({ofHideReadOnly});
  ScriptDialogAnswer(Answer);
  ASSERT_TRUE(Dialog->Execute());
  EXPECT_FALSE(Dialog->GetOptions().Contains(ofReadOnly));
  EXPECT_EQ(fs::current_path(), Folder / "sub");
}

TEST_F(TFileDialogTest, NamesAreTakenLiterallyNeverByAShell) {
  // Each string is a legal file name that would create "pwned" if a shell ever expanded it. None
  // of them exists, so the overwrite prompt stays silent and the text must come back unchanged,
  // even where it begins with the name of a real file.
  const char* Names[] = {"$(touch pwned).txt", "a.txt; touch pwned", "`touch pwned`", "|touch pwned"};
  for (const char* Name : Names) {
    auto Dialog = Make<TSaveDialog>({ofOverwritePrompt, ofPathMustExist});
    ScriptDialogAnswer(TDialogAnswer::File(Name));
    ASSERT_TRUE(Dialog->Execute()) << Name;
    EXPECT_EQ(Dialog->GetFileName(), In(Name));
  }
  // A command would run in the process's current folder, which need not be the scratch folder, so
  // both places are checked.
  EXPECT_FALSE(fs::exists(Folder / "pwned"));
  EXPECT_FALSE(fs::exists("pwned"));
}

TEST_F(TFileDialogTest, TheStartFolder) {
  // Built directly instead of through Make, which sets an initial folder and would hide the one
  // taken from FileName.
  TOpenDialog Dialog(nullptr);
  Dialog.SetFileName(In("sub/inner.txt"));
  EXPECT_EQ(Dialog.StartFolder(), Folder / "sub") << "the folder of FileName";
  Dialog.SetInitialDir(Folder.string());
  EXPECT_EQ(Dialog.StartFolder(), Folder) << "InitialDir comes first";
  // With InitialDir empty and a FileName that has no folder part, the current folder is all that
  // is left to start from.
  Dialog.SetInitialDir("");
  Dialog.SetFileName("bare.txt");
  EXPECT_EQ(Dialog.StartFolder(), fs::current_path());
}

TEST_F(TFileDialogTest, AHostHandlerAnswersWhenNoScriptIsQueued) {
  auto Dialog = Make<TOpenDialog>({});
  int Asked = 0;
  // The handler holds Asked by reference, so it may only be called while this test body is
  // running.
  SetDialogHandler([&](const TDialogCall& Call) {
    ++Asked;
    EXPECT_EQ(Call.Kind, dkOpen);
    return TDialogAnswer::File("b.txt");
  });
  ScriptDialogAnswer(TDialogAnswer::File("a.txt"));
  ASSERT_TRUE(Dialog->Execute());
  EXPECT_EQ(Dialog->GetFileName(), In("a.txt")) << "the script first";
  ASSERT_TRUE(Dialog->Execute());
  EXPECT_EQ(Dialog->GetFileName(), In("b.txt"));
  // Two Executes but one call: the queued script answered the first without consulting the
  // handler.
  EXPECT_EQ(Asked, 1);
}

// Guards against an endless loop. A handler, unlike a script, never runs out of answers, so the
// dialog limits the rounds itself: after 32 refusals, each with its own message box, Execute
// returns false.
TEST_F(TFileDialogTest, AHandlerThatKeepsGivingARefusedNameCannotHoldTheDialog) {
  auto Dialog = Make<TOpenDialog>({ofFileMustExist});
  int Asked = 0;
  SetDialogHandler([&](const TDialogCall&) {
    ++Asked;
    return TDialogAnswer::File("missing.txt");
  });
  EXPECT_FALSE(Dialog->Execute());
  EXPECT_EQ(Asked, 32);
  EXPECT_EQ(MessageBoxLog().size(), 32u);
}

TEST_F(TFileDialogTest, ColourAndFontDialogsByScript) {
  TColorDialog Colors(nullptr);
  Colors.SetColor(clRed);
  ScriptDialogAnswer(TDialogAnswer::Cancel());
  EXPECT_FALSE(Colors.Execute());
  EXPECT_EQ(Colors.GetColor(), clRed);
  ScriptDialogAnswer(TDialogAnswer::WithColor(RGB(1, 2, 3)));
  EXPECT_TRUE(Colors.Execute());
  EXPECT_EQ(Colors.GetColor(), RGB(1, 2, 3));
  // Entry 1 belongs to the accepted run. It shows red, the colour before the answer was applied,
  // and the cancelled run is entry 0.
  EXPECT_EQ(DialogLog()[1].Color, clRed) << "the dialog starts at Color";

  TFontDialog Fonts(nullptr);
  Fonts.GetFont()->SetColor(clBlue);
  Fonts.SetMaxFontSize(20);
  // The answer asks for 36, above the maximum of 20 set before, so the font ends at 20. Colour is
  // not part of the answer and must survive.
  ScriptDialogAnswer(TDialogAnswer::WithFont("Courier New", 36, {fsBold, fsItalic}));
  ASSERT_TRUE(Fonts.Execute());
  EXPECT_EQ(Fonts.GetFont()->GetName(), "Courier New");
  EXPECT_EQ(Fonts.GetFont()->GetSize(), 20) << "MaxFontSize bounds the size";
  EXPECT_EQ(Fonts.GetFont()->GetStyle(), (TFontStyles{fsBold, fsItalic}));
  EXPECT_EQ(Fonts.GetFont()->GetColor(), clBlue) << "what the dialog does not choose stays";
  ScriptDialogAnswer(TDialogAnswer::Cancel());
  EXPECT_FALSE(Fonts.Execute());
  EXPECT_EQ(Fonts.GetFont()->GetName(), "Courier New");
  // The last entry is the cancelled run, which opened at the bounded size that the accepted run
  // stored.
  EXPECT_EQ(DialogLog().back().FontSize, 20);
}

} // namespace
} // namespace zelmar_test
