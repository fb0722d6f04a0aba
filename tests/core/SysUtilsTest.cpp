/*
 * Checks the conversions between text and numbers, the comparisons, and the small text and
 * arithmetic helpers, mostly through tables of inputs and expected results. The accepting and the
 * rejecting tables belong together: between them they draw the border of each syntax. A conversion
 * comes in up to three forms, one that raises EConvertError, one that returns a default and one
 * that returns false, and the tests hold them to the same inputs or to the same rule. A loop
 * prints the offending input, so a failing row can be told from the rest.
 */
#include "platform/core/SysUtils.h"

#include "platform/core/Exceptions.h"
#include "platform/core/FloatText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

using namespace platform;

namespace {

TEST(SysUtils, IntToStr) {
  EXPECT_EQ("0", IntToStr(0));
  EXPECT_EQ("-42", IntToStr(-42));
  // The lowest value has no positive counterpart in 64 bits, so a conversion that negates first
  // and then prints digits would overflow here.
  EXPECT_EQ("-9223372036854775808", IntToStr(std::numeric_limits<std::int64_t>::min()));
}

TEST(SysUtils, StrToIntAccepts) {
  // Leading blanks and one sign are accepted, and "$" or "0x" starts a hexadecimal number.
  // Hexadecimal digits may fill all 32 bits, so "$FFFFFFFF" reads as -1, while a decimal number
  // must lie in the signed range.
  struct {
    const char* Text;
    std::int32_t Value;
  } Cases[] = {
      {"0", 0},
      {"+7", 7},
      {"-7", -7},
      {"  12", 12},
      {"007", 7},
      {"2147483647", 2147483647},
      {"-2147483648", std::numeric_limits<std::int32_t>::min()},
      {"$FF", 255},
      {"0x1f", 31},
      {"0XFF", 255},
      {"-$10", -16},
      {"$FFFFFFFF", -1},
      {"$80000000", std::numeric_limits<std::int32_t>::min()},
  };
  for (const auto& C : Cases) EXPECT_EQ(C.Value, StrToInt(C.Text)) << C.Text;
}

TEST(SysUtils, StrToIntRejects) {
  // Close neighbours of accepted texts: a blank is refused after the number though allowed before
  // it, and a sign after "$" though allowed before it. "2147483648" is one above the highest
  // value, and "$100000000" needs a 33rd bit.
  const char* Cases[] = {"",    " ", "-",  "+",   "12 ",        "1.5",         "1e3",        "abc",
                         "--1", "$", "0x", "$-1", "2147483648", "-2147483649", "$100000000", "99999999999999999999",
                         "1 2"};
  for (const char* Text : Cases) {
    try {
      StrToInt(Text);
      ADD_FAILURE() << "accepted '" << Text << "'";
    } catch (const EConvertError& E) {
      EXPECT_EQ("'" + std::string(Text) + "' is not a valid integer value", E.Message());
    }
    EXPECT_EQ(-5, StrToIntDef(Text, -5)) << Text;
  }
}

TEST(SysUtils, StrToInt64Range) {
  EXPECT_EQ(std::numeric_limits<std::int64_t>::max(), StrToInt64("9223372036854775807"));
  EXPECT_EQ(std::numeric_limits<std::int64_t>::min(), StrToInt64("-9223372036854775808"));
  EXPECT_EQ(-1, StrToInt64("$FFFFFFFFFFFFFFFF"));
  // This is 2 to the power of 32, which would come out as 0 if the value passed through a 32-bit
  // integer.
  EXPECT_EQ(4294967296LL, StrToInt64("4294967296"));
  EXPECT_THROW(StrToInt64("9223372036854775808"), EConvertError);
  // The preset 3 shows that a failed try leaves the caller's variable alone.
  std::int64_t Value = 3;
  EXPECT_FALSE(TryStrToInt64("x", Value));
  EXPECT_EQ(3, Value);
}

TEST(SysUtils, FloatToStrShortestRoundTrip) {
  // The text has the fewest digits that read back as the same double: 0.1 needs one, the sum 0.1 +
  // 0.2 needs seventeen. Fifteen digits before the point are still written out, and 1e15 switches
  // to an exponent; on the small side 0.00001 is plain and 1.25e-7 is not.
  struct {
    double Value;
    const char* Text;
  } Cases[] = {
      {1.5, "1.5"},
      {0.1, "0.1"},
      {0.1 + 0.2, "0.30000000000000004"},
      {-2.0, "-2"},
      {1e20, "1E+20"},
      {1.25e-7, "1.25E-7"},
      {0.00001, "0.00001"},
      {123456789012345.0, "123456789012345"},
      {1e15, "1E+15"},
      {-0.0, "0"},
      {5e-324, "5E-324"},
      {1.7976931348623157e308, "1.7976931348623157E+308"},
  };
  for (const auto& C : Cases) {
    EXPECT_EQ(C.Text, FloatToStr(C.Value));
    // Negative zero is written as "0" and still passes, since -0.0 and 0.0 compare equal.
    EXPECT_EQ(C.Value, StrToFloat(FloatToStr(C.Value))) << C.Text;
  }
  EXPECT_EQ("INF", FloatToStr(HUGE_VAL));
  EXPECT_EQ("-INF", FloatToStr(-HUGE_VAL));
  EXPECT_EQ("NAN", FloatToStr(std::nan("")));
}

// The layouts take digits; NaN and the infinities have none and read as
// StrToFloat reads them back (a float property shows them so).
TEST(SysUtils, FloatLayoutsOfNonFiniteValues) {
  const long double Inf = std::numeric_limits<long double>::infinity();
  for (const auto& [Value, Text] : {std::pair{std::numeric_limits<long double>::quiet_NaN(), "NAN"},
                                    std::pair{Inf, "INF"}, std::pair{-Inf, "-INF"}}) {
    // The digit counts differ from call to call and must have no effect on these three words.
    EXPECT_EQ(GeneralText(Value, 7), Text);
    EXPECT_EQ(FixedText(Value, 2, true), Text);
    EXPECT_EQ(ScientificText(Value, 4, 2), Text);
  }
}

TEST(SysUtils, StrToFloatAccepts) {
  // Unlike for integers, blanks are allowed on both sides. A number too small to represent becomes
  // 0, as "1e-400" shows, whereas the too large "1e400" is refused in the next test.
  struct {
    const char* Text;
    double Value;
  } Cases[] = {
      {"0.3", 0.3}, {" 1.5 ", 1.5}, {"+2", 2},     {"-2.5e3", -2500}, {"1E-10", 1e-10},  {".5", 0.5},
      {"5.", 5},    {"1e+2", 100},  {"1e-400", 0}, {"\t7\n", 7},      {"inf", HUGE_VAL}, {"-INF", -HUGE_VAL},
  };
  for (const auto& C : Cases) EXPECT_EQ(C.Value, StrToFloat(C.Text)) << C.Text;
  // NaN is unequal even to itself, so it cannot be a row of the table above.
  EXPECT_TRUE(std::isnan(StrToFloat("NaN")));
}

TEST(SysUtils, StrToFloatRejects) {
  // Several of these, such as "0x10", "infinity" and "nan(1)", are taken by the C library's
  // strtod, so the syntax has to be checked apart from such a call.
  const char* Cases[] = {"",     " ",     ".",   "e5",  "1e",  "1e+",      "1,5",   "1.5x",
                         "0x10", "1e400", "--1", "+-1", "1 2", "infinity", "nan(1)"};
  for (const char* Text : Cases) {
    try {
      StrToFloat(Text);
      ADD_FAILURE() << "accepted '" << Text << "'";
    } catch (const EConvertError& E) {
      EXPECT_EQ("'" + std::string(Text) + "' is not a valid floating point value", E.Message());
    }
  }
  double Value = 9;
  EXPECT_FALSE(TryStrToFloat("x", Value));
  EXPECT_EQ(9, Value);
}

TEST(SysUtils, Comparisons) {
  EXPECT_EQ(0, CompareText("Hello", "hELLO"));
  EXPECT_LT(CompareText("abc", "ABD"), 0);
  EXPECT_GT(CompareText("abcd", "ABC"), 0);
  EXPECT_LT(CompareText("", "a"), 0);
  // Letters fold to upper case, so "_" sorts after every letter.
  EXPECT_LT(CompareText("Z", "_"), 0);
  // "_" is 0x5F, between "Z" (0x5A) and "z" (0x7A); folding to lower case would turn this result
  // round.
  EXPECT_LT(CompareText("z", "_"), 0);
  EXPECT_TRUE(SameText("Caption", "CAPTION"));
  EXPECT_FALSE(SameText("Caption", "Captions"));
  EXPECT_NE(0, CompareStr("a", "A"));
  EXPECT_EQ(0, CompareStr("a", "a"));
  EXPECT_LT(CompareStr("a", "ab"), 0);
  // Bytes beyond ASCII are compared as they are, not as signed chars.
  EXPECT_GT(CompareText("\xC3\xA9", "z"), 0);
}

TEST(SysUtils, CaseAndTrim) {
  // Only ASCII letters change case; the two bytes of the UTF-8 letter pass through untouched.
  EXPECT_EQ("ABC_\xC3\xA9", UpperCase("abC_\xC3\xA9"));
  EXPECT_EQ("abc1", LowerCase("ABc1"));
  EXPECT_EQ("a b", Trim(" \t a b\r\n"));
  // Trimming removes control characters as well as blanks: \x01 here and \x1f in the next line.
  EXPECT_EQ("a b \n", TrimLeft("\x01 a b \n"));
  EXPECT_EQ(" a", TrimRight(" a \x1f"));
  EXPECT_EQ("", Trim("  "));
}

TEST(SysUtils, MulDiv) {
  // The quotient is rounded to the nearest integer, halves away from zero whatever the signs. The
  // product 2000000000 * 2000000000 is 4e18, which still fits in 64 bits. A zero divisor and a
  // quotient beyond 32 bits both give -1.
  struct {
    int A, B, C, Result;
  } Cases[] = {
      {10, 3, 4, 8},   // 7.5 rounds up
      {-10, 3, 4, -8}, // -7.5 rounds away from zero
      {10, -3, 4, -8},
      {10, 3, -4, -8},
      {-10, -3, -4, -8},
      {7, 1, 3, 2},                                     // 2.33
      {8, 1, 3, 3},                                     // 2.67
      {2000000000, 2000000000, 2000000000, 2000000000}, // needs the 64-bit product
      {1, 1, 0, -1},                                    // division by zero
      {2000000000, 2, 1, -1},                           // result out of range
      {0, 5, 7, 0},
  };
  for (const auto& C : Cases) EXPECT_EQ(C.Result, MulDiv(C.A, C.B, C.C)) << C.A << "*" << C.B << "/" << C.C;
}

TEST(SysUtils, HexQuotesAndBooleans) {
  EXPECT_EQ("00FF", IntToHex(255, 4));
  // The second argument is a minimum, not a width: a negative number shows all digits of its own
  // type, eight for 32 bits and sixteen for 64.
  EXPECT_EQ("FFFFFFFF", IntToHex(-1, 1));
  EXPECT_EQ("FFFFFFFFFFFFFFFF", IntToHex(std::int64_t(-1), 1));
  EXPECT_EQ("ABCDEF012", IntToHex(std::int64_t(0xABCDEF012), 0));
  // A quote inside the text is doubled, and one is put at each end.
  EXPECT_EQ("'it''s'", QuotedStr("it's"));
  EXPECT_EQ("''", QuotedStr(""));
  EXPECT_EQ("-1", BoolToStr(true));
  EXPECT_EQ("0", BoolToStr(false));
  EXPECT_EQ("True", BoolToStr(true, true));
  EXPECT_EQ("False", BoolToStr(false, true));
}

TEST(SysUtils, AdjustLineBreaksMakesEveryKindOfBreakOne) {
  struct Case {
    const char* Text;
    const char* Lf;
    const char* CrLf;
  };
  const Case Cases[] = {
      {"", "", ""},
      {"one", "one", "one"},
      {"a\nb", "a\nb", "a\r\nb"},
      {"a\r\nb\r\n", "a\nb\n", "a\r\nb\r\n"},
      {"a\rb\r", "a\nb\n", "a\r\nb\r\n"},
      {"\n\r\r\n\n\r", "\n\n\n\n\n", "\r\n\r\n\r\n\r\n\r\n"},        // LF, CR, CRLF, LF, CR
      {"a\nb\rc\nd\r\ne", "a\nb\nc\nd\ne", "a\r\nb\r\nc\r\nd\r\ne"}, // a CR between two LFs
      {"a\rb\rc\nd", "a\nb\nc\nd", "a\r\nb\r\nc\r\nd"},              // CRs before the only LF
  };
  for (const Case& C : Cases) {
    EXPECT_EQ(C.Lf, AdjustLineBreaks(C.Text)) << C.Text;
    EXPECT_EQ(C.CrLf, AdjustLineBreaks(C.Text, "\r\n")) << C.Text;
  }
  // The same break that the one-argument calls above produce.
  EXPECT_EQ("\n", sLineBreak);
}

} // namespace
