/*
 * Feeds short texts to TScanner and checks the tokens, values, names and positions that come out.
 * Start already scans the first token, so CurToken can be read right after it, and NextToken moves
 * on from there. Tokens and NumberOf wrap that sequence for the table-driven tests, while tests
 * that look at Name, ScanPos or an exception drive a scanner themselves. Numbers are compared for
 * exact equality, because correct rounding is part of what is checked; only the angle checks
 * against pi allow a tolerance.
 */
#include "calc/Lexer.h"

#include "calc/Constants.h"
#include "platform/core/Exceptions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace calc {
namespace {

// The tokens of Text up to tkEOF or the first tkERROR (after which the
// position may stand still).
std::vector<TToken> Tokens(std::string_view Text) {
  TScanner S;
  S.Start(Text.data(), Text.data() + Text.size());
  std::vector<TToken> Out{S.CurToken};
  // The cap of 100 ends the loop even if the scanner stops advancing without reporting an end or
  // an error.
  while (S.CurToken != tkEOF && S.CurToken != tkERROR && Out.size() < 100) {
    S.NextToken();
    Out.push_back(S.CurToken);
  }
  return Out;
}

// The value of a text that must be one number and nothing else.
double NumberOf(std::string_view Text) {
  TScanner S;
  S.Start(Text.data(), Text.data() + Text.size());
  EXPECT_EQ(S.CurToken, tkNUMBER) << Text;
  // Copied before NextToken, so that the result does not depend on what scanning the following
  // token does to TokenValue.
  const double V = S.TokenValue;
  S.NextToken();
  EXPECT_EQ(S.CurToken, tkEOF) << Text;
  return V;
}

// Stays in long double, multiplying by Pi first: Angles compares for equality, so another grouping
// could change the last place.
long double Degrees(long double D) { return (Pi * D) * Inv180; }

// Spaced anchors in the numbering: a shift that carries through to tkAND changes at least one of
// them.
TEST(Lexer, TokenOrdinalsArePublished) {
  EXPECT_EQ(tkEOF, 0);
  EXPECT_EQ(tkNUMBER, 5);
  EXPECT_EQ(tkPOW, 8);
  EXPECT_EQ(tkLT, 17);
  EXPECT_EQ(tkEQ, 19);
  EXPECT_EQ(tkAND, 25);
}

// Expected includes the closing tkEOF or tkERROR, since Tokens records that one too.
struct TTokenCase {
  const char* Text;
  std::vector<TToken> Expected;
};

// Operators take the longest match from the left, so "===" is tkEQ then tkASSIGN. A malformed
// number is one error with no number before it: "1F" has a hex digit but no h, whereas the x of
// "5x" cannot belong to the number and starts a name.
TEST(Lexer, TokenTable) {
  const TTokenCase Cases[] = {
      {"", {tkEOF}},
      {" \t\r\n\x01 ", {tkEOF}},
      {"( ) ; = ~ !", {tkLBRACE, tkRBRACE, tkSEMICOLON, tkASSIGN, tkINV, tkNOT, tkEOF}},
      {"* / % %% + -", {tkMUL, tkDIV, tkMOD, tkPER, tkADD, tkSUB, tkEOF}},
      {"** ***", {tkPOW, tkPOW, tkMUL, tkEOF}},
      {"< <= == <> != >= >", {tkLT, tkLE, tkEQ, tkNE, tkNE, tkGE, tkGT, tkEOF}},
      {"| ^ &", {tkOR, tkXOR, tkAND, tkEOF}},
      {"=<", {tkASSIGN, tkLT, tkEOF}},
      {"===", {tkEQ, tkASSIGN, tkEOF}},
      {"!==", {tkNE, tkASSIGN, tkEOF}},
      {"x=1", {tkIDENT, tkASSIGN, tkNUMBER, tkEOF}},
      {"sin(x)", {tkIDENT, tkLBRACE, tkIDENT, tkRBRACE, tkEOF}},
      {"#", {tkERROR}},
      {",", {tkERROR}},
      {"1 . 2", {tkNUMBER, tkERROR}},
      {"\xC8", {tkERROR}},
      {"`", {tkERROR}},
      {".5", {tkERROR}},
      {"1F", {tkERROR}},
      {"2b", {tkERROR}},
      {"1be", {tkERROR}},
      {"$1G", {tkERROR}},
      {"0x2h", {tkERROR}},
      {"1.5e", {tkERROR}},
      {"1.5e-", {tkERROR}},
      {"2e", {tkERROR}},
      {"2e+", {tkERROR}},
      {"2e3f", {tkERROR}},
      {"0b12", {tkNUMBER, tkNUMBER, tkEOF}},
      {"5x", {tkNUMBER, tkIDENT, tkEOF}},
      {"00x1", {tkNUMBER, tkIDENT, tkEOF}},
      {"0bh", {tkNUMBER, tkIDENT, tkEOF}},
      {"1.5f", {tkNUMBER, tkIDENT, tkEOF}},
      {"10`30.5", {tkNUMBER, tkERROR}},
  };
  for (const auto& C : Cases) EXPECT_EQ(Tokens(C.Text), C.Expected) << '"' << C.Text << '"';
}

TEST(Lexer, EndOfTextStaysThere) {
  TScanner S;
  const std::string Text = "  ";
  S.Start(Text.data(), Text.data() + Text.size());
  const char* At = S.ScanPos;
  S.NextToken();
  S.NextToken();
  EXPECT_EQ(S.CurToken, tkEOF);
  EXPECT_EQ(S.ScanPos, At);
}

// After the 1, the scan skips the blank and must stop at offset 2, on the # itself and not behind
// it.
TEST(Lexer, UnknownCharacterKeepsPosition) {
  const std::string Text = "1 #2";
  TScanner S;
  S.Start(Text.data(), Text.data() + Text.size());
  S.NextToken();
  EXPECT_EQ(S.CurToken, tkERROR);
  EXPECT_EQ(S.ScanPos, Text.data() + 2);
}

TEST(Lexer, TextEndsAtEndOrZeroByte) {
  // The explicit length 7 keeps the zero byte and the "+4" behind it; without it the string would
  // end after "12+3".
  const std::string Text("12+3\0+4", 7);
  // The byte after this one-character view is a 2, so a scanner that ignored the end pointer would
  // read 12.
  EXPECT_EQ(Tokens(std::string_view(Text).substr(0, 1)), (std::vector<TToken>{tkNUMBER, tkEOF}));
  EXPECT_EQ(Tokens(Text), (std::vector<TToken>{tkNUMBER, tkADD, tkNUMBER, tkEOF}));
  EXPECT_EQ(NumberOf(std::string_view(Text).substr(0, 1)), 1);
  // A name cut by the end of the text ends there too.
  TScanner S;
  const std::string Name = "abcdef";
  S.Start(Name.data(), Name.data() + 3);
  EXPECT_EQ(S.Name(), "abc");
}

// Expected is compared with ==, so it has to be the exact double and not an approximation.
struct TNumberCase {
  const char* Text;
  double Expected;
};

// The end of a number can change the meaning of all its digits: "2e3" is 2000 but "2e3h" is 0x2E3,
// or 739, and "101b" is 5 but "101bh" is 0x101B. A prefix with no digits after it counts as 0.
TEST(Lexer, NumberForms) {
  const TNumberCase Cases[] = {
      {" \t\r\n12", 12},
      {"0x1F", 31},
      {"0X1f", 31},
      {"0x", 0},
      {"$ff", 255},
      {"$", 0},
      {"1Fh", 31},
      {"0FFh", 255},
      {"0b101", 5},
      {"0B11", 3},
      {"0b", 0},
      {"1.5", 1.5},
      {"1.", 1},
      {"1.5e2", 150},
      {"1.5E-2", 0.015},
      {"1.5e+0", 1.5},
      {"1.e3", 1000},
      {"007", 7},
      // Forms the classic scanner rejected.
      {"2e3", 2000},
      {"2e-3", 0.002},
      {"2E+3", 2000},
      {"0e5", 0},
      {"101b", 5},
      {"101B", 5},
      {"1b", 1},
      {"2e3h", 0x2E3},
      {"101bh", 0x101B},
      {"1e5H", 0x1E5},
  };
  for (const auto& C : Cases) EXPECT_EQ(NumberOf(C.Text), C.Expected) << '"' << C.Text << '"';
}

// Each text must become the double nearest its exact value (the compiler's
// reading of the same literal), never the sum of per-digit roundings.
// Only a lone 0 takes "x" as a prefix; after any other number it begins
// a name, and the number keeps its own value.
TEST(Lexer, AnXAfterANumberBeginsAName) {
  const TNumberCase Cases[] = {{"5x", 5}, {"00x1", 0}, {"10x", 10}, {"0.5x", 0.5}, {"7X", 7}};
  for (const auto& C : Cases) {
    const std::string_view Text = C.Text;
    TScanner S;
    S.Start(Text.data(), Text.data() + Text.size());
    EXPECT_EQ(S.CurToken, tkNUMBER) << Text;
    EXPECT_EQ(S.TokenValue, C.Expected) << Text;
    S.NextToken();
    EXPECT_EQ(S.CurToken, tkIDENT) << Text;
    // The name starts at the x itself and keeps its case, so "7X" must give X.
    EXPECT_EQ(S.Name().front(), Text[Text.find_first_of("xX")]) << Text;
  }
}

// 9007199254740993 is 2^53 + 1, halfway between two doubles, and goes to the even one,
// 9007199254740992; the long 1.000... text is 1 + 2^-53, another tie, and gives 1. Too small a
// value becomes 0 without an exception, and a zero mantissa stays 0 however large its exponent.
TEST(Lexer, DecimalsAreCorrectlyRounded) {
  const TNumberCase Cases[] = {
      {"0.3", 0.3},
      {"1e-10", 1e-10},
      {"0.1", 0.1},
      {"123.456", 123.456},
      {"3.141592653589793", 3.141592653589793},
      {"9007199254740993", 9007199254740993.0},
      {"1e23", 1e23},
      {"12e25", 12e25},
      {"8.98846567431158e307", 8.98846567431158e307},
      {"2.2250738585072011e-308", 2.2250738585072011e-308},
      {"4.9e-324", 4.9e-324},
      {"0.000000000000000000000000000001", 1e-30},
      {"123456789012345678901234567890", 123456789012345678901234567890.0},
      {"1.00000000000000011102230246251565404236316680908203125",
       1.00000000000000011102230246251565404236316680908203125},
      {"1.7976931348623157e308", 1.7976931348623157e308},
      {"1e-400", 0},
      {"0.0e999999999999", 0},
  };
  for (const auto& C : Cases) EXPECT_EQ(NumberOf(C.Text), C.Expected) << '"' << C.Text << '"';
}

// Doubles at 2^68 are 2^16 apart, so a tail of 0x8000 is a tie and falls back to 2^68. A tail of
// 0x8001 is just above the tie and rounds up; losing that last 1 would make it look like a tie.
TEST(Lexer, HexAndBinaryExactThenCorrectlyRounded) {
  const TNumberCase Cases[] = {
      {"0x1FFFFFFFFFFFFF", 9007199254740991.0},
      {"20000000000001h", 9007199254740992.0}, // 2^53 + 1: a tie, to even
      {"20000000000003h", 9007199254740996.0}, // 2^53 + 3: a tie, to even
      {"0x1000000000000080", std::ldexp(1.0, 60)},
      {"0x1000000000000081", std::ldexp(1.0, 60) + std::ldexp(1.0, 8)},
      // Beyond 64 bits the digits left over decide ties.
      {"0x100000000000008000", std::ldexp(1.0, 68)},
      {"0x100000000000008001", std::ldexp(1.0, 68) + std::ldexp(1.0, 16)},
      {"0x100000000000018000", std::ldexp(1.0, 68) + std::ldexp(1.0, 17)},
      {"$0000000000000000000000000001", 1},
      {"0b100000000000000000000000000000000000000000000000000001", 9007199254740992.0},
      {"0b1000000000000000000000000000000000000000000000000000000000000000001", std::ldexp(1.0, 66)},
  };
  for (const auto& C : Cases) EXPECT_EQ(NumberOf(C.Text), C.Expected) << '"' << C.Text << '"';
}

TEST(Lexer, NumbersTooLargeOverflow) {
  const std::string Cases[] = {
      "1e400",
      "1.8e308",
      "2e309",
      std::string(400, '9'),
      "0x" + std::string(300, 'f'),
      std::string(1100, '1') + "b",
      std::string(400, '9') + "`",
  };
  for (const auto& Text : Cases) {
    TScanner S;
    // The exception comes out of Start because the number is the first token.
    EXPECT_THROW(S.Start(Text.data(), Text.data() + Text.size()), platform::EOverflow) << Text;
  }
}

TEST(Lexer, Angles) {
  // Each step rounds into the double token value, as the angle form always did.
  const auto Angle = [](long double D, long double M, long double S) {
    double V = static_cast<double>(Degrees(D));
    V = static_cast<double>(V + Degrees(M) * Inv60);
    V = static_cast<double>(V + Degrees(S) * Inv60 * Inv60);
    // Takes off whole turns: for 370 degrees the quotient truncates to 1, which leaves 10 degrees.
    return static_cast<double>(V - std::trunc(V / TwoPi) * TwoPi);
  };
  // Empty minutes count as 0, as in "10``30", and minutes may exceed 59: "0`90" is one and a half
  // degrees.
  const TNumberCase Cases[] = {
      {"30`", Angle(30, 0, 0)},        {"10`30", Angle(10, 30, 0)}, {"10``30", Angle(10, 0, 30)},
      {"30`15`20", Angle(30, 15, 20)}, {"0`90", Angle(0, 90, 0)},   {"370`", Angle(370, 0, 0)},
  };
  for (const auto& C : Cases) EXPECT_EQ(NumberOf(C.Text), C.Expected) << '"' << C.Text << '"';
  // Angle repeats the expected steps with the same constants, so these checks compare with pi
  // independently.
  EXPECT_NEAR(NumberOf("30`"), std::numbers::pi / 6, 1e-15);
  EXPECT_NEAR(NumberOf("0`90"), 1.5 * std::numbers::pi / 180, 1e-15);
  EXPECT_NEAR(NumberOf("370`"), NumberOf("10`"), 1e-14);
}

struct TNameCase {
  const char* Text;
  std::vector<std::string> Names;
};

TEST(Lexer, Names) {
  // Must outlive Cases, which holds only a pointer to its characters.
  const std::string Forty(40, 'q');
  // An underscore can begin a name but not continue one, so "a_b" is two names. A name holds at
  // most 32 characters, and the other 8 of the forty form the next one.
  const TNameCase Cases[] = {
      {"_x1", {"_x1"}},
      {"a_b", {"a", "_b"}},
      {"Sin COS", {"Sin", "COS"}},
      {"x2y", {"x2y"}},
      {Forty.c_str(), {std::string(32, 'q'), std::string(8, 'q')}},
  };
  for (const auto& C : Cases) {
    const std::string_view Text = C.Text;
    TScanner S;
    S.Start(Text.data(), Text.data() + Text.size());
    std::vector<std::string> Got;
    for (; S.CurToken == tkIDENT; S.NextToken()) Got.emplace_back(S.Name());
    // The loop stops at whatever is not a name; this tells the end of the text from an error.
    EXPECT_EQ(S.CurToken, tkEOF) << Text;
    EXPECT_EQ(Got, C.Names) << Text;
  }
}

struct TDigitsCase {
  const char* Text;
  int Base;
  bool Ok;
  double Value;
};

// ConvertDigits works on a fresh scanner without Start. At a digit outside the base it returns
// false but keeps the value so far: "12" in base 2 leaves 1. Empty input succeeds with 0.
TEST(Lexer, ConvertDigits) {
  const TDigitsCase Cases[] = {
      {"101", 2, true, 5},  {"12", 2, false, 1},  {"ff", 16, true, 255}, {"1g", 16, false, 1},
      {"99", 10, true, 99}, {"9a", 10, false, 9}, {"", 10, true, 0},     {"h", 16, false, 0},
  };
  for (const auto& C : Cases) {
    TScanner S;
    const std::string_view T = C.Text;
    EXPECT_EQ(S.ConvertDigits(T.data(), T.data() + T.size(), C.Base), C.Ok) << T;
    EXPECT_EQ(S.TokenValue, C.Value) << T;
  }
}

} // namespace
} // namespace calc
