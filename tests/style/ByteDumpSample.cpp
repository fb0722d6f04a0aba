// A parameterised suite whose parameter has no printer, so GoogleTest lists
// it as bytes: style.TestNamesCatchesAByteDump shows the check finds it.
#include <gtest/gtest.h>

namespace {

struct TUnprinted {
  const char* Name;
  int Value;
};

class ByteDumpSample : public ::testing::TestWithParam<TUnprinted> {};

TEST_P(ByteDumpSample, HasAValue) { EXPECT_GT(GetParam().Value, 0); }

INSTANTIATE_TEST_SUITE_P(Sample, ByteDumpSample, ::testing::Values(TUnprinted{"One", 1}));

} // namespace
