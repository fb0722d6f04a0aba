// The palette: its pages and buttons from the registrations, choosing a
// class by mouse and by keyboard, and the pictures.
#include "ShellTestSupport.h"

#include "apps/designer/shell/Palette.h"
#include "apps/designer/shell/PaletteIcons.h"
#include "platform/controls/Form.h"
#include "platform/controls/stdctrls/CustomEdit.h"
#include "platform/controls/stdctrls/Label.h"
#include "platform/design/Palette.h"
#include "platform/window/Focus.h"
#include "unilist/UniList.h"

#include <set>

namespace shell_test {
namespace {

using designer::TPalette;

// The palette sits on a plain host form above an edit and is worked mostly through simulated mouse
// and key input. Its two callbacks append class names to Selects and Drops, so a test can read
// what was raised and in what order; a selection that is let go is logged as "-". Fill builds the
// pages from the registrations, so the base SetUp must have registered the classes before it.
// Pages and the buttons on them are counted from 0, and the standard controls are on page 2.
class PaletteTest : public ShellTest {
protected:
  void SetUp() override {
    ShellTest::SetUp();
    Host = new TForm(nullptr);
    Host->SetBounds(20, 20, 700, 200);
    // The edit gives the keyboard test a place to start from: the focus is put here and Tab has to
    // move it on to the palette.
    Edit = new TEdit(Host);
    Edit->SetBounds(8, 120, 100, 24);
    Edit->SetParent(Host);
    P = new TPalette(Host);
    P->SetBounds(0, 0, 680, TPalette::PreferredHeight);
    P->SetParent(Host);
    P->Fill();
    P->OnSelect = [this](const TClassInfo* C) { Selects.push_back(C ? C->Name() : "-"); };
    P->OnDrop = [this](const TClassInfo& C) { Drops.push_back(C.Name()); };
    Host->Show();
    Pump();
  }
  void TearDown() override {
    // The edit and the palette were created with Host as their owner, so they are freed with it
    // and must not be deleted separately.
    delete Host;
    ShellTest::TearDown();
  }
  // The index is checked by at(), so one that is out of range throws and fails the test. A
  // negative index becomes a huge one in the cast and is caught in the same way.
  const TClassInfo& ClassOn(int Page, int Index) const {
    return *P->PageClasses(Page).at(static_cast<std::size_t>(Index));
  }

  TForm* Host = nullptr;
  TEdit* Edit = nullptr;
  TPalette* P = nullptr;
  std::vector<std::string> Selects, Drops;
};

// Comparing names rather than pointers makes a failed expectation print lists that can be read.
std::vector<std::string> Names(const std::vector<const TClassInfo*>& Classes) {
  std::vector<std::string> N;
  for (const TClassInfo* C : Classes) N.push_back(C->Name());
  return N;
}

TEST_F(PaletteTest, ATabPerRegisteredPageAndAButtonPerClassWithItsNameAsHint) {
  // An assertion, because the lines below go straight on to pages 0 to 2.
  ASSERT_EQ(P->PageCount(), 3);
  EXPECT_EQ(P->PageName(0), "Zelmar");
  EXPECT_EQ(P->PageName(1), "Zik");
  EXPECT_EQ(P->PageName(2), "Standard");
  EXPECT_EQ(Names(P->PageClasses(2)), Names(designer::StandardClasses()));
  // The literal list pins down both the classes and their order, which the comparison with
  // StandardClasses() alone would let change unnoticed.
  EXPECT_EQ(Names(P->PageClasses(2)),
            (std::vector<std::string>{"TLabel", "TEdit", "TMemo", "TButton", "TCheckBox", "TRadioButton", "TListBox",
                                      "TComboBox", "TPanel", "TSpeedButton", "TMainMenu"}));
  for (int Page = 0; Page < P->PageCount(); ++Page) {
    EXPECT_EQ(Names(P->PageClasses(Page)), Names(GetPaletteClasses(P->PageName(Page))));
    for (const TClassInfo* C : P->PageClasses(Page)) {
      TSpeedButton* B = P->Button(*C);
      ASSERT_NE(B, nullptr) << C->Name();
      EXPECT_EQ(B->GetHint(), C->Name());
      EXPECT_TRUE(B->GetShowHint());
      EXPECT_EQ(B->GetGlyph()->GetWidth(), designer::PaletteIconSize);
      EXPECT_EQ(B->GetGlyph()->GetHeight(), designer::PaletteIconSize);
      // Only the active page's buttons show.
      EXPECT_EQ(B->GetVisible(), Page == 0) << C->Name();
    }
  }
}

// Every class has a picture of its own: the package's from its resources,
// the standard controls' drawn, none the same as another.
TEST_F(PaletteTest, EveryClassHasAPictureOfItsOwn) {
  std::set<std::string> Seen;
  for (int Page = 0; Page < P->PageCount(); ++Page)
    for (const TClassInfo* C : P->PageClasses(Page)) {
      const std::string Bytes = P->Button(*C)->GetGlyph()->SaveToBMP();
      // The encoded bytes stand for the picture. The set spans the pages, so insert reports false
      // when an earlier class on this or another page had the same bytes.
      EXPECT_TRUE(Seen.insert(Bytes).second) << C->Name() << " looks like another class";
    }
  TBitmap Resource;
  // The package's picture is found under the class name in capitals.
  Resource.LoadFromResourceName("TUNILIST");
  EXPECT_EQ(P->Button(UniList::TUniList::ClassInfo())->GetGlyph()->SaveToBMP(), Resource.SaveToBMP());
  // A picture is more than its background.
  const std::unique_ptr<TBitmap> Label = designer::PaletteIcon(TLabel::ClassInfo());
  std::set<TColor> Colours;
  for (int Y = 0; Y < designer::PaletteIconSize; ++Y)
    for (int X = 0; X < designer::PaletteIconSize; ++X) Colours.insert(Label->GetCanvas()->GetPixels(X, Y));
  // A plain fill would leave just one colour in the set.
  EXPECT_GE(Colours.size(), 2u);
}

TEST_F(PaletteTest, AClickChoosesTheClassAndASecondClickLetsItGo) {
  const TClassInfo& List = UniList::TUniList::ClassInfo();
  TSpeedButton* B = P->Button(List);
  Click(At(B));
  EXPECT_EQ(Selects, (std::vector<std::string>{"TUniList"}));
  EXPECT_EQ(P->Selected(), &List);
  EXPECT_TRUE(B->GetDown());
  // Another class takes the place of the first.
  TSpeedButton* Other = P->Button(ClassOn(0, 0));
  Click(At(Other));
  EXPECT_TRUE(Other->GetDown());
  EXPECT_FALSE(B->GetDown());
  // The button is already down, so this click releases it and the callback gets a null class.
  Click(At(Other));
  EXPECT_EQ(Selects.back(), "-");
  EXPECT_EQ(P->Selected(), nullptr);
  EXPECT_FALSE(Other->GetDown());
  // Choosing with the mouse only selects; nothing is dropped by it.
  EXPECT_TRUE(Drops.empty());
}

TEST_F(PaletteTest, SetSelectedShowsTheClassOnItsPageAndRaisesNothing) {
  const TClassInfo& Button = TButton::ClassInfo();
  P->SetSelected(&Button);
  // Page 0 was active, so the palette had to turn to the page that holds TButton. Current() then
  // counts within that page, where TButton is number 3, after TLabel, TEdit and TMemo.
  EXPECT_EQ(P->ActivePage(), 2);
  EXPECT_EQ(&ClassOn(2, P->Current()), &Button);
  EXPECT_TRUE(P->Button(Button)->GetDown());
  EXPECT_TRUE(P->Button(Button)->GetVisible());
  P->SetSelected(nullptr);
  EXPECT_FALSE(P->Button(Button)->GetDown());
  // A selection set from code stays silent, so code that handles OnSelect can call SetSelected
  // without being called back.
  EXPECT_TRUE(Selects.empty());
}

TEST_F(PaletteTest, TabReachesThePaletteAndTheKeysWorkIt) {
  Edit->SetFocus();
  Key(VK_TAB);
  ASSERT_EQ(GetFocus(), P->Handle()) << "Tab goes on from the edit to the palette";
  const int Last = static_cast<int>(P->PageClasses(0).size()) - 1;
  struct TStep {
    const char* What;
    // A Key of 0 marks the step that needs two modifiers held at once.
    UINT Modifier, Key;
    int Page, Current;
    bool OnTabs;
  };
  // Each step starts where the one before it ended, so their order matters. Ctrl+Tab goes from
  // page 0 to 1, 2 and round to 0, and Ctrl+Shift+Tab then goes back round to 2. Turning the page
  // puts the current button back to 0.
  const TStep Steps[] = {
      {"Right", 0, VK_RIGHT, 0, 1, false},
      {"End", 0, VK_END, 0, Last, false},
      {"Right at the end", 0, VK_RIGHT, 0, Last, false},
      {"Home", 0, VK_HOME, 0, 0, false},
      {"Ctrl+Tab", VK_CONTROL, VK_TAB, 1, 0, false},
      {"Ctrl+Tab", VK_CONTROL, VK_TAB, 2, 0, false},
      {"Ctrl+Tab round", VK_CONTROL, VK_TAB, 0, 0, false},
      {"Ctrl+Shift+Tab", VK_CONTROL, 0, 2, 0, false}, // Shift added below
      {"Up to the tabs", 0, VK_UP, 2, 0, true},
      {"Left on the tabs", 0, VK_LEFT, 1, 0, true},
      {"Down to the buttons", 0, VK_DOWN, 1, 0, false},
  };
  for (const TStep& S : Steps) {
    SCOPED_TRACE(S.What);
    // Chord holds a single modifier, so this step presses Ctrl and Shift itself. Both are released
    // again before the next step, which would otherwise be read as a combination.
    if (S.Key == 0) {
      InputKey(VK_CONTROL, true);
      InputKey(VK_SHIFT, true);
      Key(VK_TAB);
      InputKey(VK_SHIFT, false);
      InputKey(VK_CONTROL, false);
      Pump();
    } else if (S.Modifier) {
      Chord(S.Modifier, S.Key);
    } else {
      Key(S.Key);
    }
    EXPECT_EQ(P->ActivePage(), S.Page);
    EXPECT_EQ(P->Current(), S.Current);
    EXPECT_EQ(P->OnTabs(), S.OnTabs);
    EXPECT_EQ(GetFocus(), P->Handle()) << "the palette keeps the focus";
  }
  // The steps end on the first button of page 1, so this is the class that Space chooses and Enter
  // drops.
  const std::string Here = ClassOn(1, 0).Name();
  Key(VK_SPACE);
  EXPECT_EQ(Selects, (std::vector<std::string>{Here}));
  Key(VK_ESCAPE);
  EXPECT_EQ(Selects.back(), "-");
  EXPECT_EQ(P->Selected(), nullptr);
  Key(VK_RETURN);
  EXPECT_EQ(Drops, (std::vector<std::string>{Here})) << "Enter drops the class at once";
  EXPECT_EQ(P->Selected(), nullptr);
}

TEST_F(PaletteTest, AClickOnATabTurnsToItsPage) {
  // The tab's rectangle is in the palette's client coordinates, while Click wants a screen point,
  // so its middle is converted.
  const TRect R = P->TabRect(2);
  Click(P->ClientToScreen({(R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2}));
  EXPECT_EQ(P->ActivePage(), 2);
  EXPECT_TRUE(P->Button(TLabel::ClassInfo())->GetVisible());
  EXPECT_FALSE(P->Button(UniList::TUniList::ClassInfo())->GetVisible());
}

} // namespace
} // namespace shell_test
