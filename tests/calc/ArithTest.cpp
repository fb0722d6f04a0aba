// The rounding of extended results into the double slots: finite results
// pass, whatever rounds past the largest double raises EOverflow (leaving
// the slot as it was), and the stored form gives the same double as the
// returned one.

#include "calc/Arith.h"

#include "calc/Evaluator.h"

#include "Outcome.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>

namespace calc {
namespace {

using test::Capture;
using test::TFault;

struct TRoundCase {
  long double X;
  TFault Fault;
};

TEST(Arith, CheckedRaisesExactlyWhenTheDoubleIsNotFinite) {
  const long double Max = DBL_MAX;
  const long double HalfUlp = 0x1p970L; // half the last place of DBL_MAX
  const TRoundCase Cases[] = {
      {0, TFault::None},
      {1.5L, TFault::None},
      {Max, TFault::None},
      {-Max, TFault::None},
      {Max + HalfUlp / 2, TFault::None}, // rounds back to DBL_MAX
      {-(Max + HalfUlp / 2), TFault::None},
      {std::nextafter(Max + HalfUlp, 0.0L), TFault::None},
      {Max + HalfUlp, TFault::Overflow}, // the tie goes to the even side, infinity
      {-(Max + HalfUlp), TFault::Overflow},
      {Max * 2, TFault::Overflow},
      {LDBL_MAX, TFault::Overflow},
      {std::numeric_limits<long double>::infinity(), TFault::Overflow},
      {-std::numeric_limits<long double>::infinity(), TFault::Overflow},
      {std::numeric_limits<long double>::quiet_NaN(), TFault::Overflow},
      {LDBL_MIN, TFault::None}, // far below the doubles: rounds to 0
  };
  for (const auto& C : Cases) {
    const auto Returned = Capture([&] { return Checked(C.X); });
    double Slot = -1;
    const auto Stored = Capture([&] {
      StoreChecked(C.X, Slot);
      return Slot;
    });
    if (C.Fault != TFault::None) {
      EXPECT_EQ(Slot, -1) << "an overflow leaves the slot alone";
    }
    EXPECT_EQ(Returned.Fault, C.Fault) << static_cast<double>(C.X);
    EXPECT_EQ(Stored.Fault, C.Fault) << static_cast<double>(C.X);
    if (C.Fault == TFault::None) {
      const double Expected = static_cast<double>(C.X);
      EXPECT_EQ(std::bit_cast<uint64_t>(Returned.Value), std::bit_cast<uint64_t>(Expected));
      EXPECT_EQ(std::bit_cast<uint64_t>(Stored.Value), std::bit_cast<uint64_t>(Expected));
    }
  }
}

// The slot of an operation is its left operand's: an overflow leaves the
// operand there, as a failed evaluation leaves the value it had reached.
TEST(Arith, OverflowLeavesTheLeftOperandInItsSlot) {
  const struct {
    const char* Text;
    double Left;
  } Cases[] = {{"1e308*10", 1e308},
               {"1e308+1e308", 1e308},
               {"-1e308-1e308", -1e308},
               {"1e300/1e-300", 1e300},
               {"1e308%%1e5", 1e308}};
  for (const auto& C : Cases) {
    double Value = 0;
    EXPECT_THROW(Calculate(C.Text, Value), platform::EOverflow) << C.Text;
    EXPECT_EQ(Value, C.Left) << C.Text;
  }
}

} // namespace
} // namespace calc
