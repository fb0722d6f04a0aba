// The navigator's data side: counter texts, enabled states, pages, the
// editor's syntax, the position of sets that cannot tell it, accessors.
#include "NavigatorTestSupport.h"

#include "platform/core/Exceptions.h"
#include "platform/window/Beep.h"

namespace zelmar_test {
namespace {

using namespace ZikJump;

// Drives the navigator over sets whose record IDs equal their record numbers and compares what it
// reports with where the set really stands. A test calls Build first, which opens the set and puts
// the navigator on the form, then moves through GoTo, the set itself or text typed with Enter.
// Counter and GetPosition give the navigator's view, while CurrentId reads the record itself, so a
// navigator that loses count shows up as a mismatch. The sequenced set knows its numbers and
// total; for the unsequenced one the navigator has to count the moves.
TEST_F(TNavigatorTest, CounterTextsOfASequencedSet) {
  Build(TNavSet::SQLite);
  GoTo(5);
  EXPECT_EQ(Counter(), "5:120");
  EXPECT_EQ(Nav->Editor()->GetHint(), "5:120|");
  Nav->SetHint("Records");
  // Hiding the counter takes the total out of the editor's text only; the part of the hint before
  // the bar still carries it.
  Nav->SetShowCounter(false);
  EXPECT_EQ(Counter(), "5");
  EXPECT_EQ(Nav->Editor()->GetHint(), "5:120|Records");
  Nav->SetShowCounter(true);
  Set->Edit();
  EXPECT_EQ(Counter(), "***:120");
  Set->Cancel();
  // Only the position: the editing mark goes with the counter.
  Nav->SetShowCounter(false);
  Set->Edit();
  EXPECT_EQ(Counter(), "5");
  Set->Cancel();
  Nav->SetShowCounter(true);
  // The position fills the first %d and the count the second. While editing, the asterisks take
  // the position's place even in a custom format.
  Nav->SetFormatStr("%d of %d");
  EXPECT_EQ(Counter(), "5 of 120");
  Set->Edit();
  EXPECT_EQ(Counter(), "*** of 120");
  EXPECT_EQ(Nav->Editor()->GetHint(), "*** of 120|Records");
  Set->Cancel();
  // Text in front of the %d is not accepted: the property reads back empty and the counter returns
  // to its default form, not to the previous format.
  Nav->SetFormatStr("Record %d");
  EXPECT_EQ(Nav->GetFormatStr(), "");
  EXPECT_EQ(Counter(), "5:120");
  Nav->SetFormatStr("%d");
  EXPECT_EQ(Counter(), "5");
  EXPECT_EQ(Nav->GetPosition(), 5);
}

TEST_F(TNavigatorTest, AFormatAskingForTextRaisesTheFormatError) {
  Build(TNavSet::SQLite);
  // The error comes out of the setter, not out of a later repaint. Only two numbers are on offer,
  // position and count, so %s has the wrong type and a third %d has nothing to take.
  EXPECT_THROW(Nav->SetFormatStr("%d %s"), EConvertError);
  EXPECT_THROW(Nav->SetFormatStr("%d %d %d"), EConvertError);
  Nav->SetFormatStr("%d/%d");
  EXPECT_EQ(Counter(), "1/120");
  // The counter is cut to 32 characters.
  Nav->SetFormatStr("%d" + std::string(40, 'x'));
  // The format is cut to 32 characters: "%d" and 30 letters.
  EXPECT_EQ(Counter(), "1" + std::string(30, 'x'));
}

TEST_F(TNavigatorTest, EnabledStatesFollowTheSet) {
  Build(TNavSet::SQLite);
  // A newly built set stands on record 1, so nothing lies before it. Delete is off for another
  // reason: AllowDelete starts out false.
  EXPECT_FALSE(Enabled(nbFirst));
  EXPECT_FALSE(Enabled(nbPrior));
  EXPECT_TRUE(Enabled(nbNext));
  EXPECT_TRUE(Enabled(nbLast));
  EXPECT_TRUE(Enabled(nbRefresh));
  EXPECT_TRUE(Enabled(nbEdit));
  EXPECT_TRUE(Enabled(nbInsert));
  EXPECT_FALSE(Enabled(nbDelete));
  Nav->SetAllowDelete(true);
  EXPECT_TRUE(Enabled(nbDelete));
  Set->Last();
  EXPECT_TRUE(Enabled(nbFirst));
  EXPECT_FALSE(Enabled(nbNext));
  EXPECT_FALSE(Enabled(nbLast));
  // A set that cannot be written offers no editing, AllowDelete or not.
  Set->SetReadOnly(true);
  Set->Refresh();
  EXPECT_FALSE(Enabled(nbEdit));
  EXPECT_FALSE(Enabled(nbDelete));
  // Setting AllowDelete works out the Delete button's state again at once, as seen above, so
  // switching it off and on proves that the read-only set still wins.
  Nav->SetAllowDelete(false);
  Nav->SetAllowDelete(true);
  EXPECT_FALSE(Enabled(nbDelete));
  // Without an active set: everything off, position -1, text empty, and
  // the editor's hint keeps its last text.
  const std::string Hint = Nav->Editor()->GetHint();
  Set->Close();
  EXPECT_EQ(Nav->GetPosition(), -1);
  EXPECT_EQ(Counter(), "");
  EXPECT_EQ(Nav->Editor()->GetHint(), Hint);
  for (int B = nbFirst; B <= nbRefresh; ++B) EXPECT_FALSE(Enabled(TNavigateBtn(B))) << B;
  EXPECT_EQ(Nav->Page(), 0);
}

// Each page and the buttons it shows.
struct TPageCase {
  const char* Name;
  int Record; // 0: the set is empty
  bool Editing;
  bool AllowInsert;
  int Page;
};
void PrintTo(const TPageCase& Case, std::ostream* Out) { *Out << Case.Name; }

class TPageTest : public TNavigatorTest, public ::testing::WithParamInterface<std::tuple<TNavSet, TPageCase>> {};

TEST_P(TPageTest, PageForTheState) {
  const auto& [Kind, C] = GetParam();
  // Record 0 asks for a set with no records, and no move follows.
  Build(Kind, C.Record == 0 ? 0 : 120);
  Nav->SetAllowInsert(C.AllowInsert);
  if (C.Record == 120)
    Set->Last();
  else if (C.Record > 0)
    GoTo(C.Record);
  // Editing begins after the move, so the set is still in that state when the page is chosen.
  if (C.Editing) Set->Edit();
  Nav->CheckPage(nullptr);
  EXPECT_EQ(Nav->Page(), C.Page);
  // A page's mask holds one bit for each button, numbered by the button's enum value: for value 3
  // the mask is shifted right by 3 and its lowest bit read. Comparing both ways also catches a
  // button that shows but should not.
  for (int B = nbFirst; B <= nbRefresh; ++B)
    EXPECT_EQ(Shown(TNavigateBtn(B)), bool((PageButtons[C.Page] >> B) & 1)) << ButtonNames[B];
}

// Nine states on two kinds of set give 18 tests. An empty set shares page 2 with the last record.
// Editing has page 3 on the first record and page 4 elsewhere, and without AllowInsert both ends
// fall back to page 0.
INSTANTIATE_TEST_SUITE_P(
    Pages, TPageTest,
    ::testing::Combine(::testing::Values(TNavSet::SQLite, TNavSet::Unsequenced),
                       ::testing::Values(TPageCase{"Middle", 50, false, true, 0}, TPageCase{"First", 1, false, true, 1},
                                         TPageCase{"Last", 120, false, true, 2}, TPageCase{"Empty", 0, false, true, 2},
                                         TPageCase{"EditFirst", 1, true, true, 3},
                                         TPageCase{"EditMiddle", 50, true, true, 4},
                                         TPageCase{"EditLast", 120, true, true, 4},
                                         TPageCase{"FirstNoInsert", 1, false, false, 0},
                                         TPageCase{"LastNoInsert", 120, false, false, 0})),
    [](const auto& Info) {
      // GoogleTest wants unique names of plain letters, digits and underscores, so the kind of set
      // goes in front, as in SQLiteMiddle.
      return std::string(std::get<0>(Info.param) == TNavSet::SQLite ? "SQLite" : "Memory") +
             std::get<1>(Info.param).Name;
    });

// The editor's inputs, from record 10 of 120.
struct TInputCase {
  const char* Name;
  const char* Text;
  int Record; // -1: beeps and stays
};
void PrintTo(const TInputCase& Case, std::ostream* Out) { *Out << Case.Name; }

class TInputTest : public TNavigatorTest, public ::testing::WithParamInterface<TInputCase> {};

TEST_P(TInputTest, SequencedSet) {
  const TInputCase& C = GetParam();
  Build(TNavSet::SQLite);
  GoTo(10);
  // Cleared after the move, so that the log holds only what Enter causes: one beep for refused
  // text, none for accepted text.
  ClearBeepLog();
  Enter(C.Text);
  EXPECT_EQ(CurrentId(), C.Record < 0 ? 10 : C.Record);
  EXPECT_EQ(BeepLog().size(), C.Record < 0 ? 1u : 0u);
  EXPECT_EQ(Counter(), std::to_string(CurrentId()) + ":120");
  EXPECT_EQ(Nav->GetPosition(), CurrentId());
}

// Signed numbers count from record 10 and percentages from the total: +10% is 10 + 12 = 22, -5% is
// 10 - 6 = 4. Results outside 1 to 120 stop at the nearer end. This must hold past 32 bits too: 10
// + 2147483647 does not fit an int, nor does 2000000000% of 120, which is 2400000000. A number
// that is itself too large beeps. Reading stops at an inner blank, and 50%x counts as plain 50,
// not as 60. The long text ends on record 1, as 0 does.
INSTANTIATE_TEST_SUITE_P(
    Inputs, TInputTest,
    ::testing::Values(TInputCase{"Number", "50", 50}, TInputCase{"Plus", "+3", 13}, TInputCase{"Minus", "-3", 7},
                      TInputCase{"Percent", "50%", 60}, TInputCase{"PlusPercent", "+10%", 22},
                      TInputCase{"MinusPercent", "-5%", 4}, TInputCase{"Letters", "abc", -1},
                      TInputCase{"Empty", "", -1}, TInputCase{"SpaceInside", "5 0", 5},
                      TInputCase{"PercentThenX", "50%x", 50}, TInputCase{"TrailingLetter", "50x", -1},
                      TInputCase{"SignAlone", "+", -1}, TInputCase{"MinusAlone", "-", -1},
                      TInputCase{"PercentAlone", "%", -1}, TInputCase{"TwoSigns", "+-3", -1},
                      TInputCase{"LeadingBlank", " 50", -1}, TInputCase{"Hex", "$10", -1}, TInputCase{"Zero", "0", 1},
                      TInputCase{"BeyondCount", "500", 120}, TInputCase{"FarBack", "-500", 1},
                      TInputCase{"Beyond32Bits", "99999999999", -1}, TInputCase{"Largest", "2147483647", 120},
                      TInputCase{"PlusLargest", "+2147483647", 120}, TInputCase{"MinusLargest", "-2147483647", 1},
                      TInputCase{"OverHundredPercent", "150%", 120}, TInputCase{"HugePercent", "2000000000%", 120},
                      TInputCase{"RoundedPercent", "1%", 1}, TInputCase{"Long", "0000000000000000000050", 1}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// Entering the position the set already stands on moves nothing, and the
// editor shows the counter again all the same, not what was typed.
TEST_F(TNavigatorTest, EnteringTheCurrentPositionShowsTheCounterAgain) {
  Build(TNavSet::SQLite);
  GoTo(5);
  // Four of these come out as record 5, while 5x has the form that is refused; the counter has to
  // return on both paths.
  for (const char* Typed : {"5", "+0", "-0", "5x", "0005"}) {
    SCOPED_TRACE(Typed);
    Enter(Typed);
    EXPECT_EQ(CurrentId(), 5);
    EXPECT_EQ(Counter(), "5:120");
  }
}

TEST_F(TNavigatorTest, PercentagesRoundToTheNearestRecord) {
  // Seven records put the results on both sides of a half. The percentage is of the whole set, so
  // it does not matter that each entry starts from where the last one ended.
  Build(TNavSet::SQLite, 7);
  Enter("50%"); // 3.5 rounds up
  EXPECT_EQ(CurrentId(), 4);
  Enter("21%"); // 1.47
  EXPECT_EQ(CurrentId(), 1);
  Enter("22%"); // 1.54
  EXPECT_EQ(CurrentId(), 2);
}

TEST_F(TNavigatorTest, UnsequencedSetCountsFromTheEnds) {
  Build(TNavSet::Unsequenced);
  // The set gives no number, so the position of 1 is the navigator's own count, begun at the first
  // record. With no total known, the counter is the position alone.
  EXPECT_EQ(Set->RecNo(), -1);
  EXPECT_EQ(Nav->GetPosition(), 1);
  EXPECT_EQ(Counter(), "1");
  GoTo(5);
  EXPECT_EQ(Counter(), "5");
  EXPECT_EQ(Nav->GetPosition(), 5);
  Set->Edit();
  EXPECT_EQ(Counter(), "***");
  Set->Cancel();
  Enter("50");
  EXPECT_EQ(CurrentId(), 50);
  EXPECT_EQ(Counter(), "50");
  Enter("+3");
  EXPECT_EQ(CurrentId(), 53);
  Enter("-3");
  EXPECT_EQ(CurrentId(), 50);
  Enter("5 0");
  EXPECT_EQ(CurrentId(), 5);
  Enter("50%x");
  EXPECT_EQ(CurrentId(), 50);
  ClearBeepLog();
  // Percentages are refused here because there is no total to take them from; the same texts move
  // a sequenced set.
  for (const char* Bad : {"abc", "", "50%", "+10%"}) {
    Enter(Bad);
    EXPECT_EQ(CurrentId(), 50) << Bad;
  }
  EXPECT_EQ(BeepLog().size(), 4u);
  EXPECT_EQ(Counter(), "50");
  // At the end nothing tells the number: it shows as unknown, a relative
  // move beeps, an absolute one counts from the first record.
  Set->Last();
  EXPECT_EQ(Counter(), "?");
  Set->Prior();
  EXPECT_EQ(Counter(), "?");
  Enter("+1");
  EXPECT_EQ(CurrentId(), 119);
  // An absolute number counts from the first record, which makes the position known again after
  // the question mark.
  Enter("30");
  EXPECT_EQ(CurrentId(), 30);
  EXPECT_EQ(Counter(), "30");
  // Running past the end stops on record 120 and loses the count once more. That is why -500 next
  // leaves the set where it is, while on a sequenced set it goes to record 1.
  Enter("500");
  EXPECT_EQ(CurrentId(), 120);
  Enter("-500");
  EXPECT_EQ(CurrentId(), 120);
  Enter("1");
  EXPECT_EQ(CurrentId(), 1);
  EXPECT_EQ(Counter(), "1");
}

TEST_F(TNavigatorTest, PositionAccessors) {
  Build(TNavSet::SQLite);
  Nav->SetPosition(77);
  EXPECT_EQ(CurrentId(), 77);
  EXPECT_EQ(Nav->GetPosition(), 77);
  // The lowest int is written as a subtraction because 2147483648 does not fit an int as a
  // literal.
  Nav->SetPosition(-2147483647 - 1);
  EXPECT_EQ(CurrentId(), 1);
  Nav->SetPosition(2147483647);
  EXPECT_EQ(CurrentId(), 120);
  Nav->SetDataSource(nullptr);
  EXPECT_EQ(Nav->GetPosition(), -1);
  Nav->SetPosition(3); // does nothing
  EXPECT_EQ(CurrentId(), 120);
}

TEST_F(TNavigatorTest, ChangingTheSourceStartsTheCountAgain) {
  Build(TNavSet::Unsequenced);
  GoTo(40);
  EXPECT_EQ(Nav->TrackedRecNo(), 40);
  TDataSource Other(nullptr);
  // The second source serves the same set, so the set itself does not move; only the navigator's
  // count is at stake.
  Other.SetDataSet(Set.get());
  Nav->SetDataSource(&Other);
  // Standing on record 40 of a set that cannot tell: the count is lost.
  EXPECT_EQ(Nav->TrackedRecNo(), 0);
  EXPECT_EQ(Counter(), "?");
  // Detaches the navigator before Other, a local, is destroyed at the end of the test.
  Nav->SetDataSource(nullptr);
}

TEST_F(TNavigatorTest, AFreedSourceIsForgotten) {
  Build(TNavSet::SQLite);
  Source.reset();
  EXPECT_EQ(Nav->GetDataSource(), nullptr);
  EXPECT_EQ(Nav->GetPosition(), -1);
  EXPECT_EQ(Counter(), "");
  // There is nothing to compare here: the click only has to return without reaching for the freed
  // source.
  Nav->BtnClick(nbNext); // nothing to act on
}

TEST_F(TNavigatorTest, ScrollsAndJumpsKeepTheCounterTrue) {
  for (TNavSet Kind : {TNavSet::SQLite, TNavSet::Unsequenced}) {
    Build(Kind);
    // From record 1 the steps lead to 8, 5, 35, 1, 120, 1, 2 and 3. The step of -200 is cut short
    // at the first record, so the navigator must count the records really passed, not those asked
    // for.
    for (int Step : {7, -3, 30, -34, 119, -200, 1, 1}) {
      Set->MoveBy(Step);
      EXPECT_EQ(Nav->GetPosition(), CurrentId()) << Step;
    }
    // Each round builds a form of its own, so the old one goes first and no stale pointer stays
    // behind.
    delete Form;
    Form = nullptr;
  }
}

} // namespace
} // namespace zelmar_test
