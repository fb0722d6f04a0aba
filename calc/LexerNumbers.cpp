// The number forms of the scanner.
//
// After a leading decimal digit the scanner takes the run of hexadecimal
// digits (0-9, A-F, a-f) and decides by what the run holds and what
// follows it:
//
//   "0x1F", "0X1f"   "0x" or "0X" prefix: hexadecimal (the run may hold
//                    G or H, which makes it an error: "0x2h")
//   "0b101"          "0b" or "0B" prefix: binary
//   "1Fh", "2e3h"    the run followed by "h" or "H": hexadecimal, whatever
//                    letters the run holds ("101bh" is hex too)
//   "101b", "1B"     only 0 and 1, then a single "b" or "B" ending the run:
//                    binary
//   "2e3", "2E+3"    whole digits, "e" or "E", then decimal digits inside
//                    the run or a sign and digits after it: decimal with
//                    an exponent
//   "1.5", "1.5e-2"  whole digits, "." and a fraction, optional exponent
//   "30`15`20"       whole digits then the degree mark: an angle
//   "1F", "2b"       any other run holding a letter: an error
//
// "$ff" is hexadecimal too. Decimal, hexadecimal and binary numbers become
// the double nearest their exact value; an angle is computed in extended
// precision from its whole degrees, minutes and seconds.

#include "calc/Lexer.h"

#include "calc/Arith.h"
#include "calc/Constants.h"
#include "calc/Functions.h"
#include "calc/NumberText.h"

namespace calc {
namespace {

constexpr char DegreeMark = '`';

bool IsDigit(char C) { return C >= '0' && C <= '9'; }
bool IsHexDigit(char C) { return IsDigit(C) || ((C | 0x20) >= 'a' && (C | 0x20) <= 'f'); }
// After "$" and "0x" the run also takes G and H, which then make it an error.
bool IsHexRunChar(char C) { return IsDigit(C) || ((C | 0x20) >= 'a' && (C | 0x20) <= 'h'); }
bool IsLower(char C, char L) { return (C | 0x20) == L; }

// 0-9, then A-F and a-f as 10-15, G and H as 16 and 17; anything else is
// above every base.
int DigitOf(char C) {
  if (IsDigit(C)) return C - '0';
  const char L = static_cast<char>(C | 0x20);
  if (L >= 'a' && L <= 'h') return L - 'a' + 10;
  return 99;
}

bool AllBinary(const char* First, const char* End) {
  for (; First < End; ++First)
    if (*First != '0' && *First != '1') return false;
  return true;
}

bool AllDecimal(const char* First, const char* End) {
  for (; First < End; ++First)
    if (!IsDigit(*First)) return false;
  return true;
}

} // namespace

bool TScanner::ConvertDigits(const char* First, const char* End, int Base) {
  const char* P = First;
  while (P < End && DigitOf(*P) < Base) ++P;
  TokenValue = Base == 10 ? DecimalToDouble(First, P) : RadixToDouble(First, P, Base);
  return P == End;
}

void TScanner::ScanNumber(const char* First) {
  // The digits are gathered while they are passed, so the usual short
  // numbers ("7", "2.25") need no second look.
  uint64_t W = 0;
  const char* P = First;
  char C;
  while (IsDigit(C = At(P))) {
    W = W * 10 + static_cast<uint64_t>(C - '0');
    ++P;
  }
  const char* DigitsEnd = P;
  int Scale = 0;
  // A point can only follow the digits of a decimal: a prefix is "0" and
  // a letter. So "0.25" is on its way before any prefix is looked for.
  if (C == '.') {
    const char* Fraction = ++P;
    while (IsDigit(C = At(P))) {
      W = W * 10 + static_cast<uint64_t>(C - '0');
      ++P;
    }
    if (IsLower(C, 'e')) return ScanExponent(First, P);
    Scale = static_cast<int>(P - Fraction);
  } else if (C == DegreeMark) {
    return ScanAngle(First, DigitsEnd);
  } else if (IsHexDigit(C) || IsLower(C, 'h') || IsLower(C, 'x')) {
    if (*First == '0' && DigitsEnd == First + 1) {
      if (IsLower(C, 'x')) return ScanPrefixedHex(DigitsEnd + 1);
      if (IsLower(C, 'b')) return ScanPrefixedBinary(DigitsEnd + 1);
    }
    // Any other "x" ends the number and begins a name: "5x" is 5, then x.
    if (!IsLower(C, 'x')) return ScanLetterRun(First, DigitsEnd);
  }
  // W holds every digit exactly while there are at most 19 of them.
  const bool Exact = (DigitsEnd - First) + Scale <= 19;
  if (!Exact || !ShortDecimal(W, Scale, TokenValue)) TokenValue = DecimalToDouble(First, P);
  Token(tkNUMBER, P);
}

// An empty run is 0: "$" and "0x" alone are numbers.
void TScanner::ScanPrefixedHex(const char* P) {
  const char* RunEnd = P;
  while (IsHexRunChar(At(RunEnd))) ++RunEnd;
  const bool Ok = ConvertDigits(P, RunEnd, 16);
  Token(Ok ? tkNUMBER : tkERROR, RunEnd);
}

// The run stops at the first character that is no binary digit:
// "0b12" is 1, then the number 2.
void TScanner::ScanPrefixedBinary(const char* P) {
  const char* RunEnd = P;
  while (At(RunEnd) == '0' || At(RunEnd) == '1') ++RunEnd;
  ConvertDigits(P, RunEnd, 2);
  Token(tkNUMBER, RunEnd);
}

// The whole digits are followed by a hexadecimal letter or "h": the run
// of hexadecimal digits decides the form (see the table at the top).
void TScanner::ScanLetterRun(const char* First, const char* DigitsEnd) {
  const char* RunEnd = DigitsEnd;
  while (IsHexDigit(At(RunEnd))) ++RunEnd;
  if (IsLower(At(RunEnd), 'h')) {
    TokenValue = RadixToDouble(First, RunEnd, 16);
    return Token(tkNUMBER, RunEnd + 1);
  }
  if (IsLower(*DigitsEnd, 'b') && DigitsEnd + 1 == RunEnd && AllBinary(First, DigitsEnd)) {
    TokenValue = RadixToDouble(First, DigitsEnd, 2);
    return Token(tkNUMBER, RunEnd);
  }
  if (IsLower(*DigitsEnd, 'e')) return ScanExponentForm(First, DigitsEnd, RunEnd);
  Token(tkERROR, RunEnd);
}

// "2e3" keeps its exponent digits inside the run; in "2e-3" and "2E+3"
// the run ends at the sign and the digits follow it.
void TScanner::ScanExponentForm(const char* First, const char* DigitsEnd, const char* RunEnd) {
  if (DigitsEnd + 1 == RunEnd) return ScanExponent(First, DigitsEnd);
  if (!AllDecimal(DigitsEnd + 1, RunEnd)) return Token(tkERROR, RunEnd);
  TokenValue = DecimalToDouble(First, RunEnd);
  Token(tkNUMBER, RunEnd);
}

// P is on the "e" or "E": an optional sign, then at least one digit.
void TScanner::ScanExponent(const char* First, const char* P) {
  ++P;
  if (At(P) == '+' || At(P) == '-') ++P;
  if (!IsDigit(At(P))) return Token(tkERROR, P);
  while (IsDigit(At(P))) ++P;
  TokenValue = DecimalToDouble(First, P);
  Token(tkNUMBER, P);
}

// Degrees, then minutes and seconds, each whole and none checked against
// 60; the angle is reduced to one turn. It takes no fraction: a "." after
// it begins the next token.
void TScanner::ScanAngle(const char* First, const char* DigitsEnd) {
  const long double D = DecimalToDouble(First, DigitsEnd);
  TokenValue = Checked((Pi * D) * Inv180);
  const char* P = DigitsEnd + 1;
  const char* Q = P;
  while (IsDigit(At(Q))) ++Q;
  const long double M = DecimalToDouble(P, Q);
  TokenValue = Checked(TokenValue + ((Pi * M) * Inv180) * Inv60);
  if (At(Q) == DegreeMark) {
    P = ++Q;
    while (IsDigit(At(Q))) ++Q;
    const long double S = DecimalToDouble(P, Q);
    TokenValue = Checked(TokenValue + (((Pi * S) * Inv180) * Inv60) * Inv60);
  }
  TokenValue = Checked(fmod(TokenValue, TwoPi));
  Token(tkNUMBER, Q);
}

} // namespace calc
