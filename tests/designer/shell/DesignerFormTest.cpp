// The designer's main window: its title, a new form, opening a file that
// is no form file, saving (and a save that fails), and running the form.
#include "ShellTestSupport.h"

#include "../Process.h"
#include "apps/designer/design/DesignSurface.h"
#include "apps/designer/shell/DesignerForm.h"
#include "apps/designer/shell/Desk.h"
#include "platform/controls/stdctrls/ButtonControl.h"
#include "platform/core/SafeFile.h"
#include "platform/window/Messages.h"
#include "platform/window/ScrollBars.h"
#include "platform/window/Styles.h"
#include "platform/window/WindowData.h"
#include "platform/window/WindowPos.h"

#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>

namespace shell_test {
namespace {

using designer::TDesignerForm;
using designer_test::ReadWholeFile;
using designer_test::TTempDir;

// Each test drives a headless designer window, built and shown by the fixture, through its public
// methods and reads back captions, menu items, window rectangles and the message box log. The form
// being designed has two positions, and the tests keep them apart: its own Left and Top, which
// belong to the form file, and the place of its real window, measured from the desk's client
// corner. Files and the recent list live in the fixture's temporary directory. The form text below
// serves the opening, scrolling, saving and running tests, which rely on its numbers and names.
constexpr const char* SmallForm = R"(object Small: TForm
  Left = 10
  Top = 20
  Width = 300
  Height = 200
  Caption = 'Small'
  object Hello: TLabel
    Left = 8
    Top = 8
    Width = 100
    Height = 16
    Caption = 'Hello'
  end
  object Go: TButton
    Left = 8
    Top = 40
    Width = 75
    Height = 25
    Caption = 'Go'
    TabOrder = 0
  end
  object Fruit: TListBox
    Left = 100
    Top = 40
    Width = 120
    Height = 80
    TabOrder = 1
    Items.Strings = (
      'Apples'
      'Pears')
  end
end
)";

class DesignerFormTest : public ShellTest {
protected:
  // The base SetUp has to run first: it resets the window system and registers the component
  // classes, without which the TLabel, TButton and TListBox in SmallForm could not be read.
  void SetUp() override {
    ShellTest::SetUp();
    // The store path is given explicitly so that the recent list starts empty and stays apart from
    // the user's own.
    D = new TDesignerForm(nullptr, Temp / "recent");
    Application->SetMainForm(D);
    D->Show();
    Pump();
  }
  // The reverse of SetUp: the designer goes while its window system and class registrations still
  // exist. Temp is a member, so it is destroyed only after this.
  void TearDown() override {
    delete D;
    ShellTest::TearDown();
  }
  // An existing file of that name is replaced. The stream is a temporary, closed at the end of its
  // statement, so the text is written out before the path is handed to the designer.
  std::string Write(const std::string& Name, const std::string& Text) {
    const std::string Path = Temp / Name;
    std::ofstream(Path) << Text;
    return Path;
  }
  // Calling back() on an empty log is undefined, so a test first asserts that a box was shown.
  const TMessageBoxCall& LastBox() const { return MessageBoxLog().back(); }

  TTempDir Temp;
  // Owned by the fixture. A test may delete it and put a new designer here, and TearDown then
  // deletes that one.
  TDesignerForm* D = nullptr;
};

// The directory is cut off and the star stands directly after the name, so a modified "Order.zfm"
// gives "Order.zfm*" before the dash. An empty file name gives "Untitled".
TEST(DesignerTitleTest, TheFileNameWithItsModifiedMark) {
  struct TCase {
    const char* File;
    bool Modified;
    const char* Title;
  };
  const TCase Cases[] = {
      {"", false, "Untitled - Zelmar Designer"},
      {"", true, "Untitled* - Zelmar Designer"},
      {"/home/me/forms/Order.zfm", false, "Order.zfm - Zelmar Designer"},
      {"Order.zfm", true, "Order.zfm* - Zelmar Designer"},
  };
  for (const TCase& C : Cases) EXPECT_EQ(designer::DesignerTitle(C.File, C.Modified), C.Title) << C.File;
}

TEST_F(DesignerFormTest, ANewFormIsAnEmptyForm1FramedInTheDesk) {
  TForm* F = D->Designed();
  ASSERT_NE(F, nullptr);
  EXPECT_EQ(F->GetName(), "Form1");
  EXPECT_EQ(F->ComponentCount(), 0);
  EXPECT_EQ(F->GetWidth(), 400);
  EXPECT_EQ(F->GetHeight(), 300);
  EXPECT_EQ(D->GetCaption(), "Untitled - Zelmar Designer");
  EXPECT_FALSE(D->Modified());
  // A child window of the desk, at the margin from its corner.
  ASSERT_TRUE(F->HandleAllocated());
  EXPECT_TRUE(GetWindowLong(F->Handle(), GWL_STYLE) & WS_CHILD);
  // GetWindowRect answers in screen coordinates, so the desk's client origin is turned into screen
  // coordinates too. The difference is the form's place inside the desk, wherever the main window
  // stands.
  const TPoint Corner = D->Desk()->ClientToScreen({0, 0});
  TRect R;
  ASSERT_TRUE(GetWindowRect(F->Handle(), R));
  EXPECT_EQ(R.Left - Corner.X, designer::TDesk::Margin);
  EXPECT_EQ(R.Top - Corner.Y, designer::TDesk::Margin);
}

TEST_F(DesignerFormTest, OpeningAFormFileShowsItsFormAndKeepsItsOwnPlace) {
  const std::string Path = Write("Small.zfm", SmallForm);
  ASSERT_TRUE(D->OpenFile(Path));
  TForm* F = D->Designed();
  EXPECT_EQ(F->GetName(), "Small");
  EXPECT_EQ(F->GetLeft(), 10) << "the form's Left is the file's, whatever the frame";
  EXPECT_EQ(F->GetTop(), 20);
  EXPECT_NE(F->FindComponent("Go"), nullptr);
  EXPECT_EQ(D->GetCaption(), "Small.zfm - Zelmar Designer");
  EXPECT_EQ(D->FileName(), Path);
  EXPECT_EQ(D->Recent().Files().front(), Path);
  EXPECT_NE(D->MenuItem("RecentItem1"), nullptr);
  // The caption is the entry's number as its access key, then the file name without its directory.
  EXPECT_EQ(D->MenuItem("RecentItem1")->GetCaption(), "&1 Small.zfm");
  // Framed at the margin all the same.
  TRect R;
  // The file says 10 and 20 while the window sits at the margin. If Left and Top followed the
  // window, a later save would write the desk's margin into the file.
  ASSERT_TRUE(GetWindowRect(F->Handle(), R));
  EXPECT_EQ(R.Left - D->Desk()->ClientToScreen({0, 0}).X, designer::TDesk::Margin);
}

// As the program starts: the file is opened before the window shows.
TEST_F(DesignerFormTest, AFormOpenedBeforeTheWindowShowsIsFramedAtTheMarginAllTheSame) {
  // SetUp's designer is already on screen, so a new one is needed to open a file while no window
  // is showing.
  delete D;
  D = new TDesignerForm(nullptr, Temp / "recent");
  ASSERT_TRUE(D->OpenFile(Write("Small.zfm", SmallForm)));
  D->Show();
  Pump();
  TForm* F = D->Designed();
  EXPECT_EQ(F->GetLeft(), 10);
  EXPECT_EQ(F->GetTop(), 20);
  // Asserted before the style and rectangle are read, as both need a real window.
  ASSERT_TRUE(F->HandleAllocated());
  EXPECT_TRUE(GetWindowLong(F->Handle(), GWL_STYLE) & WS_CHILD);
  TRect R;
  ASSERT_TRUE(GetWindowRect(F->Handle(), R));
  const TPoint Corner = D->Desk()->ClientToScreen({0, 0});
  EXPECT_EQ(R.Left - Corner.X, designer::TDesk::Margin);
  EXPECT_EQ(R.Top - Corner.Y, designer::TDesk::Margin);
}

TEST_F(DesignerFormTest, AFormLargerThanTheDeskScrollsAndKeepsItsPlace) {
  std::string Big = SmallForm;
  // The lengths 11 and 12 are those of "Width = 300" and "Height = 200". The form's own size comes
  // before its controls in the text, and find takes the first match, so the controls keep their
  // sizes.
  Big.replace(Big.find("Width = 300"), 11, "Width = 1500");
  Big.replace(Big.find("Height = 200"), 12, "Height = 1200");
  ASSERT_TRUE(D->OpenFile(Write("Big.zfm", Big)));
  Pump();
  designer::TDesk* Desk = D->Desk();
  SCROLLINFO Info;
  // The mask names the fields to be filled in: the range gives nMax, the page gives nPage.
  Info.fMask = SIF_RANGE | SIF_PAGE;
  ASSERT_TRUE(GetScrollInfo(Desk->Handle(), SB_HORZ, Info));
  // The scrolled width is the form plus a margin on either side. The range counts from 0 and
  // includes its last value, hence the minus one.
  EXPECT_EQ(Info.nMax, 1500 + 2 * designer::TDesk::Margin - 1);
  EXPECT_EQ(static_cast<int>(Info.nPage), Desk->GetClientRect().Width());
  const TPoint Corner = Desk->ClientToScreen({0, 0});
  // The corner is measured once, as scrolling leaves the desk itself in place. The form's
  // rectangle is read anew on each call, so the result is its place after the latest scroll.
  auto FormAt = [&] {
    TRect R;
    GetWindowRect(D->Designed()->Handle(), R);
    return TPoint{R.Left - Corner.X, R.Top - Corner.Y};
  };
  // A line is 16 pixels and a page is the client height. The form moves the opposite way by the
  // same amount, so its window ends at Margin - 16 across.
  Desk->Perform(WM_HSCROLL, SB_LINEDOWN, 0);
  Desk->Perform(WM_VSCROLL, SB_PAGEDOWN, 0);
  EXPECT_EQ(Desk->ScrollPos().X, 16);
  EXPECT_EQ(Desk->ScrollPos().Y, Desk->GetClientRect().Height());
  EXPECT_EQ(FormAt().X, designer::TDesk::Margin - 16);
  EXPECT_EQ(FormAt().Y, designer::TDesk::Margin - Desk->GetClientRect().Height());
  EXPECT_EQ(GetScrollPos(Desk->Handle(), SB_HORZ), 16);
  // Never past the end.
  Desk->Perform(WM_HSCROLL, SB_BOTTOM, 0);
  // The furthest position is the scrolled width less the visible width, where the right margin
  // just meets the edge of the client area.
  EXPECT_EQ(Desk->ScrollPos().X, 1500 + 2 * designer::TDesk::Margin - Desk->GetClientRect().Width());
  EXPECT_EQ(D->Designed()->GetLeft(), 10) << "scrolling moves the frame, not the form";
}

TEST_F(DesignerFormTest, AFileThatIsNoFormFileIsReportedAndTheFormStays) {
  // Said is the part of the message that shows the right cause was found. Plain text fails at its
  // very first character, the unknown class is given by name, and the quote left open stands on
  // the second line.
  const struct {
    const char* What;
    const char* Text;
    const char* Said;
  } Cases[] = {
      {"not a form file", "hello, world\n", "Line 1, column 1"},
      {"an unregistered class", "object X: TForm\n  object Y: TNoSuchThing\n  end\nend\n", "TNoSuchThing"},
      {"cut short", "object X: TForm\n  Caption = 'half\n", "Line 2"},
  };
  // Kept to show that the very same form object survives, not a new one that is also called Form1.
  TForm* Before = D->Designed();
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.What);
    // Cleared on each round, so the count of one below belongs to this case alone.
    ClearMessageBoxLog();
    EXPECT_FALSE(D->OpenFile(Write("bad.zfm", C.Text)));
    ASSERT_EQ(MessageBoxLog().size(), 1u);
    EXPECT_NE(LastBox().Text.find(C.Said), std::string::npos) << LastBox().Text;
    EXPECT_NE(LastBox().Text.find("bad.zfm"), std::string::npos) << LastBox().Text;
    EXPECT_EQ(D->Designed(), Before);
    EXPECT_EQ(D->Designed()->GetName(), "Form1");
    EXPECT_EQ(D->GetCaption(), "Untitled - Zelmar Designer");
  }
  EXPECT_TRUE(D->Recent().Files().empty()) << "a file that failed is not recent";
}

TEST_F(DesignerFormTest, SavingWritesTheFormFileAndOpeningItAgainGivesTheSameText) {
  ASSERT_TRUE(D->OpenFile(Write("Small.zfm", SmallForm)));
  // The text to compare with comes from the designed form, not from SmallForm, so the layout of
  // the source text does not matter. What counts is that writing, reading and writing again gives
  // the same bytes.
  const std::string Text = designer::WriteDesignForm(*D->Designed());
  const std::string Path = Temp / "Copy.zfm";
  ASSERT_TRUE(D->SaveToFile(Path));
  EXPECT_EQ(ReadWholeFile(Path), Text);
  EXPECT_EQ(D->GetCaption(), "Copy.zfm - Zelmar Designer");
  EXPECT_EQ(D->Recent().Files().front(), Path);
  ASSERT_TRUE(D->OpenFile(Path));
  EXPECT_EQ(designer::WriteDesignForm(*D->Designed()), Text);
}

// A disk that fills up half way: the write of the new text fails, the old
// file stays as it was, and the designer says so.
TEST_F(DesignerFormTest, ASaveThatFailsLeavesTheOldFileAsItWas) {
  ASSERT_TRUE(D->OpenFile(Write("Small.zfm", SmallForm)));
  const std::string Path = Write("Old.zfm", "old");
  ClearMessageBoxLog();
  rlimit Was{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &Was), 0);
  // Writing past RLIMIT_FSIZE raises SIGXFSZ, which by default kills the process. With the signal
  // ignored the write fails with an error instead, and the designer gets to handle it.
  auto OldHandler = std::signal(SIGXFSZ, SIG_IGN);
  // Only the soft limit is lowered. A lowered hard limit could not be raised again without
  // privileges, and the rest of the test run would be stuck with it.
  rlimit Small = Was;
  Small.rlim_cur = 16;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &Small), 0);
  // The result is kept and checked later, because the limit and the signal handler hold for the
  // whole process. Both are put back before an expectation can print or an assertion can leave the
  // test.
  const bool Saved = D->SaveToFile(Path);
  setrlimit(RLIMIT_FSIZE, &Was);
  std::signal(SIGXFSZ, OldHandler);
  EXPECT_FALSE(Saved);
  EXPECT_EQ(ReadWholeFile(Path), "old");
  ASSERT_EQ(MessageBoxLog().size(), 1u);
  EXPECT_NE(LastBox().Text.find("Cannot save"), std::string::npos) << LastBox().Text;
  EXPECT_NE(LastBox().Text.find("Old.zfm"), std::string::npos) << LastBox().Text;
  EXPECT_EQ(D->FileName(), Temp / "Small.zfm") << "still the file it came from";
  // No temporary file left behind.
  std::vector<std::string> Names;
  // A directory is listed in no particular order, so the names are sorted before the comparison. A
  // leftover file would show up as an additional name; "recent" is the designer's own store.
  for (const auto& E : std::filesystem::directory_iterator(Temp.Path())) Names.push_back(E.path().filename());
  std::sort(Names.begin(), Names.end());
  EXPECT_EQ(Names, (std::vector<std::string>{"Old.zfm", "Small.zfm", "recent"}));
}

TEST_F(DesignerFormTest, RunCreatesTheFormLiveInAWindowOfItsOwnAndStopFreesIt) {
  ASSERT_TRUE(D->OpenFile(Write("Small.zfm", SmallForm)));
  // Taken before the run, so that the comparison at the end shows whether running changed the
  // design.
  const std::string Before = designer::WriteDesignForm(*D->Designed());
  D->RunCommand();
  TForm* Run = D->RunForm();
  ASSERT_NE(Run, nullptr);
  EXPECT_NE(Run, D->Designed());
  EXPECT_FALSE(Run->ComponentState().Contains(csDesigning));
  EXPECT_TRUE(Run->GetVisible());
  EXPECT_FALSE(GetWindowLong(Run->Handle(), GWL_STYLE) & WS_CHILD) << "a window of its own";
  // The controls are checked as well as the form, since each component carries its own designing
  // state.
  auto* Go = dynamic_cast<TButton*>(Run->FindComponent("Go"));
  ASSERT_NE(Go, nullptr);
  EXPECT_FALSE(Go->ComponentState().Contains(csDesigning));
  // While it runs, what changes the design is off.
  EXPECT_FALSE(D->MenuItem("DeleteItem")->GetEnabled());
  EXPECT_FALSE(D->MenuItem("PasteItem")->GetEnabled());
  EXPECT_FALSE(D->MenuItem("RunItem")->GetEnabled());
  EXPECT_TRUE(D->MenuItem("StopItem")->GetEnabled());
  // Run must not be used from here on, as stopping gives up the form it points to.
  D->StopCommand();
  EXPECT_EQ(D->RunForm(), nullptr);
  EXPECT_TRUE(D->MenuItem("DeleteItem")->GetEnabled());
  EXPECT_FALSE(D->MenuItem("StopItem")->GetEnabled());
  EXPECT_EQ(designer::WriteDesignForm(*D->Designed()), Before) << "the design is untouched";
}

TEST_F(DesignerFormTest, ClosingTheRunningFormEndsTheRun) {
  D->RunCommand();
  TForm* Run = D->RunForm();
  ASSERT_NE(Run, nullptr);
  Run->Close();
  // Messages are pumped before the checks, so that anything the close has posted is dealt with by
  // then.
  Pump();
  EXPECT_EQ(D->RunForm(), nullptr);
  EXPECT_TRUE(D->MenuItem("RunItem")->GetEnabled());
  EXPECT_FALSE(D->MenuItem("StopItem")->GetEnabled());
}

} // namespace
} // namespace shell_test
