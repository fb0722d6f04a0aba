/*
 * Checks a set type that keeps one bit per enumeration element, with the element's ordinal as the
 * bit number. The size and constant-expression rules are settled at compile time by static
 * assertions; the tests then compare raw bits after building, combining and changing sets,
 * including values that lie outside the enumeration.
 */
#include "platform/core/Set.h"

#include <gtest/gtest.h>

using platform::TSet;

namespace {

enum TButtonOption { boDefault, boAutoCheck, boMultiline, boRightButton, boPushLike, boBitmap, boIcon };
using TButtonOptions = TSet<TButtonOption, 7>;

enum TNine { n0, n1, n2, n3, n4, n5, n6, n7, n8 };
// Sparse on purpose: its elements sit at the edges of the 32-bit and 64-bit halves, where a shift
// done in too narrow a type would go wrong.
enum TWide { w0, w31 = 31, w32 = 32, w63 = 63 };

// Storage grows by doubling, so 17 elements take four bytes, not three.
static_assert(sizeof(TButtonOptions) == 1);
static_assert(sizeof(TSet<TNine, 9>) == 2);
static_assert(sizeof(TSet<TNine, 16>) == 2);
static_assert(sizeof(TSet<TWide, 17>) == 4);
static_assert(sizeof(TSet<TWide, 32>) == 4);
static_assert(sizeof(TSet<TWide, 33>) == 8);
static_assert(sizeof(TSet<TWide, 64>) == 8);
// Usable in constant expressions, e.g. as a published default.
static_assert(TButtonOptions{boAutoCheck, boMultiline}.Raw() == 6);
static_assert(TSet<TWide, 64>{w63}.Raw() == 0x8000000000000000ull);

TEST(Set, BitLayoutAndMembership) {
  TButtonOptions S{boDefault, boBitmap};
  // Bits 0 and 5, that is 1 + 32.
  EXPECT_EQ(0x21, S.Raw());
  EXPECT_TRUE(S.Contains(boDefault));
  EXPECT_TRUE(S.Contains(boBitmap));
  EXPECT_FALSE(S.Contains(boIcon));
  S.Include(boIcon).Exclude(boDefault);
  EXPECT_EQ(0x60, S.Raw());
  EXPECT_FALSE(S.Empty());
  EXPECT_TRUE(TButtonOptions().Empty());
}

TEST(Set, Operators) {
  TButtonOptions A{boDefault, boAutoCheck, boMultiline};
  TButtonOptions B{boMultiline, boIcon};
  EXPECT_EQ((TButtonOptions{boDefault, boAutoCheck, boMultiline, boIcon}), A | B);
  EXPECT_EQ(TButtonOptions{boMultiline}, A & B);
  EXPECT_EQ((TButtonOptions{boDefault, boAutoCheck}), A - B);
  EXPECT_TRUE(TButtonOptions{boAutoCheck} <= A);
  EXPECT_FALSE(B <= A);
  EXPECT_TRUE(A >= (A & B));
  EXPECT_TRUE(TButtonOptions() <= B);
  EXPECT_FALSE(A == B);
  A -= B;
  A |= TButtonOptions{boPushLike};
  // Removing B leaves bits 0 and 1, and boPushLike adds bit 4: 3 + 16 = 0x13.
  EXPECT_EQ(0x13, A.Raw());
}

TEST(Set, RawBitsAndOutOfRangeElements) {
  // Bits beyond the enumeration are no members and are dropped.
  EXPECT_EQ(0x7F, TButtonOptions(0xFF).Raw());
  EXPECT_EQ(33, TButtonOptions::FromRaw(33).Raw());
  TButtonOptions S;
  // 7 is the first ordinal past the set, yet its bit would still fit in the byte, so Include must
  // check the range itself.
  S.Include(static_cast<TButtonOption>(7)).Include(static_cast<TButtonOption>(-1));
  EXPECT_TRUE(S.Empty());
  EXPECT_FALSE(S.Contains(static_cast<TButtonOption>(200)));
  TSet<TWide, 64> Wide{w0, w31, w32, w63};
  EXPECT_EQ(0x8000000180000001ull, Wide.Raw());
}

} // namespace
