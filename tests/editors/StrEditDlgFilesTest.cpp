// Loading and saving text files from the string-list editor's window,
// through its open and save dialogs (answered by script) and its File
// menu driven by keys: round trips of LF and CRLF files, files that are
// not text, and saves that fail, each leaving the window open, its text
// and the old file as they were.
#include "EditorsTestSupport.h"

#include "platform/window/Input.h"
#include "platform/window/MessageBox.h"
#include "platform/window/VirtualKeys.h"

#include <csignal>
#include <memory>
#include <sys/resource.h>
#include <unistd.h>

namespace zelmar_test {
namespace {

using Sed::TStrEditDlg;

// Exercises reading and writing of text files from the string-list editor, with real files in the
// test folder and scripted answers for the dialogs. The usual path is to queue an answer, pick the
// item through FileMenu inside an OnModal callback, and record the memo's state before Ok ends the
// window; the checks follow once ShowModal has returned. Other tests click the items on a window
// that is not shown or call the reading functions directly. The derived fixture adds failures that
// strike between the save dialog's acceptance of a name and the write.
class StrEditDlgFilesTest : public TEditorsTest {
protected:
  std::unique_ptr<TStrEditDlg> Make() {
    auto Dlg = std::make_unique<TStrEditDlg>(Application);
    Dlg->OpenDialog->SetInitialDir(Folder.string());
    Dlg->SaveDialog->SetInitialDir(Folder.string());
    return Dlg;
  }
  // Opens the File menu with Alt+F and picks the item of Letter.
  static void FileMenu(char Letter) {
    InputKey(VK_MENU, true);
    Key('F');
    InputKey(VK_MENU, false);
    // Lets the menu open and the release of Alt pass before the letter arrives, which then picks
    // an item.
    Pump();
    Key(static_cast<UINT>(Letter));
  }
  static std::vector<std::string> Lines(TMemo* Memo) {
    std::vector<std::string> Result;
    for (int I = 0; I < Memo->GetLines()->Count(); ++I) Result.push_back(Memo->GetLines()->Strings(I));
    return Result;
  }
  // The file's text with CRLF read as LF; "?" marks a CR on its own.
  static std::string Normalized(const std::string& Bytes) {
    std::string Out;
    // For example "a\r\nb\rc" becomes "a\nb?c". The length check makes a CR at the very end count
    // as one on its own.
    for (std::size_t I = 0; I < Bytes.size(); ++I) {
      if (Bytes[I] != '\r')
        Out += Bytes[I];
      else if (I + 1 < Bytes.size() && Bytes[I + 1] == '\n')
        continue;
      else
        Out += '?';
    }
    return Out;
  }
  static std::vector<std::string> Errors() {
    std::vector<std::string> Result;
    for (const TMessageBoxCall& Call : MessageBoxLog()) Result.push_back(Call.Text);
    return Result;
  }
};

TEST_F(StrEditDlgFilesTest, LfAndCrLfFilesLoadAsLinesAndSaveBackTheSameLines) {
  const std::pair<const char*, const char*> Files[] = {
      {"lf.txt", "first line\nsecond\n\nfourth after an empty one\n"},
      {"crlf.txt", "first line\r\nsecond\r\n\r\nfourth after an empty one\r\n"},
      {"unended.txt", "first line\nsecond\n\nfourth after an empty one"},
  };
  const std::vector<std::string> Expected{"first line", "second", "", "fourth after an empty one"};
  for (const auto& [Name, Bytes] : Files) {
    SCOPED_TRACE(Name);
    WriteFile(In(Name), Bytes);
    // lf.txt gives copy-lf; the dialog adds .txt, so the copy is reloaded as copy-lf.txt.
    const std::string Copy = "copy-" + fs::path(Name).stem().string();
    auto Dlg = Make();
    Dlg->Memo->SetText("replaced by the file");
    std::vector<std::string> Loaded, Reloaded;
    std::string Caption;
    OnModal([&](TCustomForm&) {
      ScriptDialogAnswer(TDialogAnswer::File(Name));
      FileMenu('L');
      Loaded = Lines(Dlg->Memo);
      Caption = Dlg->Ok->GetCaption();
      ScriptDialogAnswer(TDialogAnswer::File(Copy)); // the default extension is added
      FileMenu('S');
      // Emptied so that the lines read next can only come from the saved file.
      Dlg->Memo->SetText("");
      ScriptDialogAnswer(TDialogAnswer::File(Copy + ".txt"));
      FileMenu('L');
      Reloaded = Lines(Dlg->Memo);
      Dlg->Ok->Click();
    });
    Dlg->ShowModal();
    EXPECT_EQ(Loaded, Expected);
    EXPECT_EQ(Caption, "&Ok Lines: 4");
    // The last line may or may not end with a break; each line is one entry.
    std::string Saved = Normalized(ReadFile(In(Copy + ".txt")));
    // At most one final break is dropped, so an extra empty line at the end would still fail.
    if (!Saved.empty() && Saved.back() == '\n') Saved.pop_back();
    EXPECT_EQ(Saved, "first line\nsecond\n\nfourth after an empty one") << "one line per entry, no stray CR";
    EXPECT_EQ(Reloaded, Expected);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
    ASSERT_EQ(DialogLog().size(), 3u);
    EXPECT_EQ(DialogLog()[0].Kind, dkOpen);
    EXPECT_EQ(DialogLog()[0].Filter, "Text Files (*.txt)|*.txt|All Files (*.*)|*.*");
    EXPECT_EQ(DialogLog()[1].Kind, dkSave);
    // The log runs on across the files, while the count of three (load, save and load again) holds
    // for one file.
    ClearDialogLog();
  }
}

TEST_F(StrEditDlgFilesTest, UnicodeTextLoadsAsItIs) {
  WriteFile(In("ru.txt"), "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82\n\xE2\x82\xAC 5\n");
  auto Dlg = Make();
  ScriptDialogAnswer(TDialogAnswer::File("ru.txt"));
  Dlg->Load1->Click();
  EXPECT_EQ(Lines(Dlg->Memo),
            (std::vector<std::string>{"\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82", "\xE2\x82\xAC 5"}));
}

TEST_F(StrEditDlgFilesTest, AFileThatIsNotTextIsRefusedAndTheTextStays) {
  // Each breaks the text rule in its own way: a zero byte, whose string needs its length of 9
  // given because a literal would end there; a lead byte with no continuation; a sequence cut
  // short by the end; "/" encoded in two bytes; and U+D800, half of a surrogate pair.
  const std::pair<const char*, std::string> Files[] = {
      {"zero.txt", std::string("text\0more", 9)},
      {"latin1.txt", "caf\xE9\n"},
      {"cut.txt", "cut \xE2\x82"},
      {"overlong.txt", "slash \xC0\xAF"},
      {"surrogate.txt", "half \xED\xA0\x80"},
  };
  for (const auto& [Name, Bytes] : Files) {
    SCOPED_TRACE(Name);
    WriteFile(In(Name), Bytes);
    ClearMessageBoxLog();
    auto Dlg = Make();
    bool OpenAfter = false;
    std::string TextAfter;
    OnModal([&](TCustomForm&) {
      Type("kept\nas typed");
      ScriptDialogAnswer(TDialogAnswer::File(Name));
      FileMenu('L');
      OpenAfter = Dlg->Modal() && Dlg->GetModalResult() == mrNone;
      TextAfter = Dlg->Memo->GetText();
      Dlg->Ok->Click();
    });
    Dlg->ShowModal();
    EXPECT_TRUE(OpenAfter) << "the error leaves the window open";
    EXPECT_EQ(TextAfter, "kept\r\nas typed");
    ASSERT_EQ(MessageBoxLog().size(), 1u) << "the error is shown once";
    const std::string& Text = MessageBoxLog()[0].Text;
    EXPECT_NE(Text.find("Cannot open file \"" + In(Name) + "\""), std::string::npos) << Text;
    EXPECT_NE(Text.find("not a text file"), std::string::npos) << Text;
  }
}

TEST_F(StrEditDlgFilesTest, TheRefusalNamesWhereTheTextEnds) {
  EXPECT_EQ(Sed::FirstNonTextByte("plain\r\n\ttext"), std::string_view::npos);
  EXPECT_EQ(Sed::FirstNonTextByte(""), std::string_view::npos);
  EXPECT_EQ(Sed::FirstNonTextByte("\xF0\x9F\x98\x80 ok"), std::string_view::npos);
  // The result is the offset where the text breaks off, and npos if it does not. The length is
  // given because the literal would otherwise end at its zero byte.
  EXPECT_EQ(Sed::FirstNonTextByte(std::string_view("ab\0", 3)), 2u);
  EXPECT_EQ(Sed::FirstNonTextByte("ab\xFF"), 2u);
  // The offset is that of the lead byte, not of the second byte, where the value first leaves the
  // range; decoded, it would be U+110000.
  EXPECT_EQ(Sed::FirstNonTextByte("\xF4\x90\x80\x80"), 0u) << "past U+10FFFF";
  WriteFile(In("bin.txt"), std::string("abc\0", 4));
  try {
    Sed::ReadTextFile(In("bin.txt"));
    // Reached only if nothing was thrown; an exception of another type passes the catch and fails
    // the test as well.
    ADD_FAILURE() << "a binary file was read as text";
  } catch (const EFOpenError& E) {
    EXPECT_EQ(E.Message(),
              "Cannot open file \"" + In("bin.txt") + "\". It is not a text file: a zero byte at offset 3");
  }
}

TEST_F(StrEditDlgFilesTest, CancelledDialogsChangeNothing) {
  WriteFile(In("keep.txt"), "old\n");
  auto Dlg = Make();
  Dlg->Memo->SetText("in the memo");
  ScriptDialogAnswer(TDialogAnswer::Cancel());
  Dlg->Load1->Click();
  EXPECT_EQ(Dlg->Memo->GetText(), "in the memo");
  ScriptDialogAnswer(TDialogAnswer::Cancel());
  // Cancel1 is the item that opens the save dialog; the one that closes the window with mrAbort is
  // Cancel2.
  Dlg->Cancel1->Click();
  EXPECT_EQ(ReadFile(In("keep.txt")), "old\n");
  EXPECT_EQ(fs::directory_iterator(Folder) != fs::directory_iterator(), true);
  EXPECT_EQ(std::distance(fs::directory_iterator(Folder), fs::directory_iterator()), 1) << "no file was made";
}

TEST_F(StrEditDlgFilesTest, SavingOverAFileAsksFirst) {
  WriteFile(In("old.txt"), "old\n");
  auto Dlg = Make();
  Dlg->Memo->SetText("new");
  ScriptMessageBoxAnswer(IDNO);
  ScriptDialogAnswer(TDialogAnswer::File("old.txt"));
  Dlg->Cancel1->Click(); // declined, then the script is dry: cancelled
  EXPECT_EQ(ReadFile(In("old.txt")), "old\n");
  ScriptMessageBoxAnswer(IDYES);
  ScriptDialogAnswer(TDialogAnswer::File("old.txt"));
  Dlg->Cancel1->Click();
  EXPECT_EQ(Normalized(ReadFile(In("old.txt"))), "new");
}

TEST_F(StrEditDlgFilesTest, ANameInAMissingFolderIsRefusedByTheDialog) {
  auto Dlg = Make();
  Dlg->Memo->SetText("text");
  ScriptDialogAnswer(TDialogAnswer::File("missing/new.txt"));
  // With the one answer refused and no other queued, the dialog ends as cancelled and the click
  // returns.
  Dlg->Cancel1->Click();
  EXPECT_FALSE(fs::exists(Folder / "missing"));
  ASSERT_EQ(MessageBoxLog().size(), 1u);
  EXPECT_EQ(Dlg->Memo->GetText(), "text");
}

// A save that fails after the dialog took the name: the platform's file
// error in a box, the window open with its text, the old file untouched.
class StrEditDlgFailedSaveTest : public StrEditDlgFilesTest {
protected:
  struct TOutcome {
    bool OpenAfter = false;
    std::string TextAfter;
  };
  // Saves to Name with Spoil run once the dialog has taken the name.
  TOutcome SaveWith(const std::string& Name, const std::function<void()>& Spoil, const std::string& Text) {
    auto Dlg = Make();
    // The hook runs after the dialog has done its own checks and before the file is written, so
    // the failure meets the save and not the dialog. Spoil is held by reference and outlives Dlg,
    // which is destroyed when this function returns.
    Dlg->SaveDialog->SetOnClose(TNotifyEvent([&](TObject*) { Spoil(); }));
    TOutcome Result;
    OnModal([&](TCustomForm&) {
      Dlg->Memo->SetText(Text);
      ScriptMessageBoxAnswer(IDYES); // replace it, if asked
      ScriptDialogAnswer(TDialogAnswer::File(Name));
      FileMenu('S');
      Result.OpenAfter = Dlg->Modal() && Dlg->GetModalResult() == mrNone;
      Result.TextAfter = Dlg->Memo->GetText();
      Dlg->Ok->Click();
    });
    Dlg->ShowModal();
    return Result;
  }
  static std::string LastBox() { return MessageBoxLog().empty() ? std::string() : MessageBoxLog().back().Text; }
};

TEST_F(StrEditDlgFailedSaveTest, IntoAFolderThatWentMissing) {
  // The folder must exist while the name is chosen; otherwise the dialog itself would refuse it,
  // as in ANameInAMissingFolderIsRefusedByTheDialog.
  fs::create_directory(Folder / "gone");
  const TOutcome R = SaveWith(
      "gone/new.txt", [&] { fs::remove_all(Folder / "gone"); }, "text");
  EXPECT_TRUE(R.OpenAfter);
  EXPECT_EQ(R.TextAfter, "text");
  EXPECT_EQ(LastBox().find("Cannot create file \"" + In("gone/new.txt") + "\". "), 0u) << LastBox();
  EXPECT_FALSE(fs::exists(Folder / "gone"));
}

TEST_F(StrEditDlgFailedSaveTest, IntoAReadOnlyFolder) {
  if (::geteuid() == 0) GTEST_SKIP() << "folder permissions do not bind root";
  WriteFile(In("old.txt"), "old\n");
  // Names can still be looked up, but no entry can be created or replaced. old.txt keeps its own
  // permissions, so the refusal comes from the folder.
  fs::permissions(Folder, fs::perms::owner_read | fs::perms::owner_exec);
  const TOutcome R = SaveWith(
      "old.txt", [] {}, "new text");
  // Given back at once, since the folder could not be emptied afterwards without it.
  fs::permissions(Folder, fs::perms::owner_all);
  EXPECT_TRUE(R.OpenAfter);
  EXPECT_EQ(R.TextAfter, "new text");
  EXPECT_EQ(LastBox().find("Cannot create file \"" + In("old.txt") + "\". "), 0u) << LastBox();
  EXPECT_EQ(ReadFile(In("old.txt")), "old\n");
}

TEST_F(StrEditDlgFailedSaveTest, WhenWritingFailsHalfWay) {
  WriteFile(In("old.txt"), "old\n");
  std::string Text;
  // Each line is 46 bytes with its break, 400 of them 18400, well above the limit of 4096 set
  // below.
  for (int I = 0; I < 400; ++I) Text += "a line long enough to pass the limit quickly\r\n";
  rlimit Saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &Saved), 0);
  // Passing the limit raises SIGXFSZ, which ends the process by default; ignored, it lets the
  // write fail with an error instead.
  auto OldHandler = std::signal(SIGXFSZ, SIG_IGN);
  // Only the save itself runs under the limit: it is set once the dialog
  // has taken the name and lifted when the box reports the error.
  SetMessageBoxHandler([&](const TMessageBoxCall&) {
    ::setrlimit(RLIMIT_FSIZE, &Saved);
    return IDOK;
  });
  const TOutcome R = SaveWith(
      "old.txt",
      [&] {
        rlimit Small = Saved;
        // Only the soft limit is lowered: an unprivileged process could not raise the hard one
        // again.
        Small.rlim_cur = 4096;
        ::setrlimit(RLIMIT_FSIZE, &Small);
      },
      Text);
  ::setrlimit(RLIMIT_FSIZE, &Saved);
  std::signal(SIGXFSZ, OldHandler);
  // The handler refers to the local Saved, so it has to be removed before the test returns.
  SetMessageBoxHandler(nullptr);
  EXPECT_TRUE(R.OpenAfter);
  EXPECT_EQ(R.TextAfter, Text);
  EXPECT_EQ(LastBox().find("Cannot write file \"" + In("old.txt") + "\". "), 0u) << LastBox();
  EXPECT_EQ(ReadFile(In("old.txt")), "old\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(Folder), fs::directory_iterator()), 1) << "no temporary file is left";
}

} // namespace
} // namespace zelmar_test
