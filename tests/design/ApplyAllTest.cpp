// ApplyAllOrUndo: a change to every selected object, all or nothing.
#include "platform/design/ApplyAll.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace platform;

namespace {

TEST(ApplyAllOrUndo, ChangesEveryObjectWhenNoneRefuses) {
  std::vector<int> Values{1, 2, 3};
  ApplyAllOrUndo(
      Values.size(), [&](std::size_t I) { Values[I] *= 10; }, [&](std::size_t) { FAIL() << "nothing to undo"; });
  EXPECT_EQ(Values, (std::vector<int>{10, 20, 30}));
}

// Apply overwrites index 2 before it throws, so the values stand at 99, 99, 99, 4 when the undo
// starts; an undo of only the finished objects 0 and 1 would leave 99 in the third.
TEST(ApplyAllOrUndo, ARefusalUndoesUpToTheFailingObjectAndGoesOn) {
  const std::vector<int> Old{1, 2, 3, 4};
  std::vector<int> Values = Old;
  std::vector<std::size_t> Undone;
  auto Apply = [&](std::size_t I) {
    Values[I] = 99; // the failing setter may have changed its object in part
    if (I == 2) throw std::runtime_error("refused");
  };
  auto Undo = [&](std::size_t I) {
    Undone.push_back(I);
    Values[I] = Old[I];
    // A throw from the undo of index 0 must neither stop the undo of the others nor replace the
    // first error.
    if (I == 0) throw std::logic_error("while undoing"); // dropped
  };
  try {
    ApplyAllOrUndo(Values.size(), Apply, Undo);
    FAIL() << "the refusal goes on";
  } catch (const std::runtime_error& E) {
    EXPECT_EQ(std::string(E.what()), "refused") << "the first error is the one reported";
  }
  // Index 3 is missing because Apply never reached it.
  EXPECT_EQ(Undone, (std::vector<std::size_t>{0, 1, 2}));
  EXPECT_EQ(Values, Old);
}

} // namespace
