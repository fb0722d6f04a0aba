// The gap vector against a plain vector doing the same edits.
#include "platform/core/GapVector.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zelmar_test {
namespace {

using platform::TGapVector;

// One edit: erase at Index, or insert Text at Index.
struct TEdit {
  bool Erase;
  std::size_t Index;
  // Unused by an erase, so {true, 3} is a complete edit.
  const char* Text = "";
};

struct TEditCase {
  // Ends up as the suffix of the generated test name, so it must be unique among the cases and
  // hold only letters and digits.
  const char* Name;
  std::vector<TEdit> Edits;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TEditCase.
void PrintTo(const TEditCase& Case, std::ostream* Out) { *Out << Case.Name; }

// Reads by index rather than through Compact, which would close the gap and hide mistakes in
// indexing around it.
std::vector<std::string> Contents(const TGapVector<std::string>& V) {
  std::vector<std::string> Out;
  for (std::size_t I = 0; I < V.size(); ++I) Out.push_back(V[I]);
  return Out;
}

class GapVectorEdits : public ::testing::TestWithParam<TEditCase> {};

TEST_P(GapVectorEdits, MatchesAPlainVectorAfterEveryEdit) {
  TGapVector<std::string> Gap;
  std::vector<std::string> Plain;
  // Both start as "0" to "9". The indices of a case count from there and must fit the size left by
  // the edits before them.
  for (int I = 0; I < 10; ++I) {
    Gap.Insert(Gap.size(), std::to_string(I));
    Plain.push_back(std::to_string(I));
  }
  for (const TEdit& E : GetParam().Edits) {
    if (E.Erase) {
      Gap.Erase(E.Index);
      Plain.erase(Plain.begin() + static_cast<std::ptrdiff_t>(E.Index));
    } else {
      Gap.Insert(E.Index, E.Text);
      Plain.insert(Plain.begin() + static_cast<std::ptrdiff_t>(E.Index), E.Text);
    }
    // An ASSERT, because once the two differ the later edits compare nothing useful.
    ASSERT_EQ(Contents(Gap), Plain) << "after an edit at " << E.Index;
  }
  EXPECT_EQ(Gap.Compact(), Plain);
}

// In InsertInsideAfterErase the two erases leave 0 1 4 5 6 7 8 9, "x" goes in between 5 and 6, and
// the last erase takes it out again. EraseAll mixes both ends and the middle until index 0 is the
// only one left.
INSTANTIATE_TEST_SUITE_P(
    Runs, GapVectorEdits,
    ::testing::Values(TEditCase{"SameIndex", {{true, 3}, {true, 3}, {true, 3}}},
                      TEditCase{"Backwards", {{true, 6}, {true, 5}, {true, 4}}},
                      TEditCase{"BranchesFromTheEnd", {{true, 8}, {true, 8}, {true, 4}, {true, 4}, {true, 1}}},
                      TEditCase{"JumpForward", {{true, 1}, {true, 1}, {true, 5}, {true, 6}}},
                      TEditCase{"FirstAndLast", {{true, 9}, {true, 0}, {true, 7}, {true, 0}}},
                      TEditCase{"InsertInsideAfterErase", {{true, 2}, {true, 2}, {false, 4, "x"}, {true, 4}}},
                      TEditCase{"InsertWhereTheGapIs", {{true, 5}, {false, 5, "y"}, {false, 0, "z"}, {true, 10}}},
                      TEditCase{"EraseAll",
                                {{true, 9},
                                 {true, 0},
                                 {true, 4},
                                 {true, 4},
                                 {true, 0},
                                 {true, 4},
                                 {true, 0},
                                 {true, 0},
                                 {true, 1},
                                 {true, 0}}}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// Runs written into the gap (Replace) against a plain string, and every
// range read back (Parts) with the gap where the last run left it.
struct TRun {
  std::size_t At;
  // At + Removed should stay within the text: std::string::replace quietly shortens a count that
  // runs past the end.
  std::size_t Removed;
  std::string Text;
};

struct TRunCase {
  const char* Name;
  std::vector<TRun> Runs;
};
void PrintTo(const TRunCase& Case, std::ostream* Out) { *Out << Case.Name; }

// First comes before Second in the text, and either may be empty.
std::string Joined(const TGapVector<char>::TParts& P) {
  return std::string(P.First.begin(), P.First.end()) + std::string(P.Second.begin(), P.Second.end());
}

class GapVectorRuns : public ::testing::TestWithParam<TRunCase> {};

TEST_P(GapVectorRuns, ReadsBackAPlainStringAfterEveryRun) {
  TGapVector<char> Gap;
  std::string Plain = "0123456789";
  Gap.Replace(0, 0, Plain.data(), Plain.size());
  for (const TRun& R : GetParam().Runs) {
    Gap.Replace(R.At, R.Removed, R.Text.data(), R.Text.size());
    Plain.replace(R.At, R.Removed, R.Text);
    ASSERT_EQ(Gap.size(), Plain.size());
    // Both bounds are inclusive, so empty ranges are read too, even the one at the very end. Ten
    // characters give 66 ranges and the 310 of WiderThanTheRoom give 48516, so longer samples slow
    // the test quickly.
    for (std::size_t I = 0; I <= Plain.size(); ++I)
      for (std::size_t N = 0; I + N <= Plain.size(); ++N)
        ASSERT_EQ(Joined(Gap.Parts(I, N)), Plain.substr(I, N))
            << "range " << I << "+" << N << " after a run at " << R.At;
    // The gap stands after the run: a range on one side of it reads in
    // one piece, one across it in two.
    const std::size_t Edge = R.At + R.Text.size();
    // These checks follow all the reads above, so they also require that Parts leaves the gap
    // where it was. After inserting "a" at 8, Edge is 9: the ranges 0+9 and 9+2 must each come in
    // one piece.
    EXPECT_TRUE(Gap.Parts(0, Edge).Second.empty());
    EXPECT_TRUE(Gap.Parts(Edge, Plain.size() - Edge).Second.empty());
    // The two characters around Edge exist only when it is not at either end of the text; one then
    // falls in each part.
    if (Edge > 0 && Edge < Plain.size()) {
      EXPECT_EQ(Gap.Parts(Edge - 1, 2).Second.size(), 1u);
    }
  }
  const std::vector<char>& Whole = Gap.Compact();
  EXPECT_EQ(std::string(Whole.begin(), Whole.end()), Plain);
}

// AcrossWhereTheGapWas goes from "01234xyz56789" to "012--789" and then "0789", its second run
// removing text on both sides of the gap.
INSTANTIATE_TEST_SUITE_P(
    Runs, GapVectorRuns,
    ::testing::Values(TRunCase{"AtTheStart", {{0, 0, "ab"}, {0, 1, ""}, {0, 0, "Z"}, {1, 2, "q"}}},
                      TRunCase{"InTheMiddle", {{5, 0, "x"}, {6, 0, "y"}, {7, 0, "z"}, {6, 2, ""}, {5, 1, ""}}},
                      TRunCase{"AtTheEnd", {{10, 0, "end"}, {13, 0, "!"}, {12, 2, ""}, {11, 0, "?"}}},
                      TRunCase{"BackAndForth", {{8, 0, "a"}, {2, 0, "b"}, {9, 1, "c"}, {0, 3, ""}, {7, 0, "d"}}},
                      TRunCase{"AcrossWhereTheGapWas", {{5, 0, "xyz"}, {3, 7, "--"}, {1, 4, ""}}},
                      TRunCase{"WiderThanTheRoom",
                               {{5, 0, std::string(100, 'w')}, {0, 0, std::string(200, 'v')}, {150, 120, "u"}}},
                      TRunCase{"EverythingAwayAndBack", {{0, 10, ""}, {0, 0, "new"}, {3, 0, " text"}, {0, 8, ""}}}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST(GapVector, CompactLeavesOnlyTheLiveValues) {
  TGapVector<std::string> V;
  V.Insert(0, std::string(100, 'a'));
  V.Insert(1, "b");
  V.Erase(0);
  // The erased slot sits in the gap until Compact; it holds nothing.
  EXPECT_EQ(V.Compact().size(), 1u);
  // "b" was inserted at index 1 and has moved down to 0.
  EXPECT_EQ(V[0], "b");
}

TEST(GapVector, ResizeAndClearCloseTheGap) {
  TGapVector<int> V;
  V.resize(5, 7);
  V.Erase(1);
  V.Erase(1);
  // Three sevens are left with the gap at index 1, so growing to four must put the single 9 at the
  // end, not into the gap.
  V.resize(4, 9);
  EXPECT_EQ(V.Compact(), (std::vector<int>{7, 7, 7, 9}));
  // Opens a gap again so that clear has one to drop; the insert at 0 then has to work as on a new
  // vector.
  V.Erase(0);
  V.clear();
  EXPECT_EQ(V.size(), 0u);
  V.Insert(0, 3);
  EXPECT_EQ(V.Compact(), std::vector<int>{3});
}

} // namespace
} // namespace zelmar_test
