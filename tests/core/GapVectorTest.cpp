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
  const char* Text = "";
};

struct TEditCase {
  const char* Name;
  std::vector<TEdit> Edits;
};
void PrintTo(const TEditCase& Case, std::ostream* Out) { *Out << Case.Name; }

std::vector<std::string> Contents(const TGapVector<std::string>& V) {
  std::vector<std::string> Out;
  for (std::size_t I = 0; I < V.size(); ++I) Out.push_back(V[I]);
  return Out;
}

class GapVectorEdits : public ::testing::TestWithParam<TEditCase> {};

TEST_P(GapVectorEdits, MatchesAPlainVectorAfterEveryEdit) {
  TGapVector<std::string> Gap;
  std::vector<std::string> Plain;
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
    ASSERT_EQ(Contents(Gap), Plain) << "after an edit at " << E.Index;
  }
  EXPECT_EQ(Gap.Compact(), Plain);
}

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

TEST(GapVector, CompactLeavesOnlyTheLiveValues) {
  TGapVector<std::string> V;
  V.Insert(0, std::string(100, 'a'));
  V.Insert(1, "b");
  V.Erase(0);
  // The erased slot sits in the gap until Compact; it holds nothing.
  EXPECT_EQ(V.Compact().size(), 1u);
  EXPECT_EQ(V[0], "b");
}

TEST(GapVector, ResizeAndClearCloseTheGap) {
  TGapVector<int> V;
  V.resize(5, 7);
  V.Erase(1);
  V.Erase(1);
  V.resize(4, 9);
  EXPECT_EQ(V.Compact(), (std::vector<int>{7, 7, 7, 9}));
  V.Erase(0);
  V.clear();
  EXPECT_EQ(V.size(), 0u);
  V.Insert(0, 3);
  EXPECT_EQ(V.Compact(), std::vector<int>{3});
}

} // namespace
} // namespace zelmar_test
