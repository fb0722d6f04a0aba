#pragma once
// The scanner of calculator expressions. It works one token ahead: the
// parser looks at CurToken and calls NextToken once it has consumed it.
// Numbers are converted while they are scanned, so the parser never sees
// digits.

#include <cstdint>
#include <string_view>

namespace calc {

// The ordinals are published; the parser relies on the runs of
// neighbouring values (the bit operators, the comparisons, ...).
enum TToken : uint8_t {
  tkEOF,
  tkERROR,
  tkASSIGN,
  tkLBRACE,
  tkRBRACE,
  tkNUMBER,
  tkIDENT,
  tkSEMICOLON,
  tkPOW,
  tkINV,
  tkNOT,
  tkMUL,
  tkDIV,
  tkMOD,
  tkPER,
  tkADD,
  tkSUB,
  tkLT,
  tkLE,
  tkEQ,
  tkNE,
  tkGE,
  tkGT,
  tkOR,
  tkXOR,
  tkAND
};

// The longest name; a longer run of letters is split after this many.
inline constexpr int MaxNameLen = 32;

// The scanner state of one evaluation. It only reads the text, which must
// stay alive and unchanged while it is scanned. The text ends at ScanEnd
// or at its first zero byte, whichever comes first.
struct TScanner {
  const char* ScanPos = nullptr;
  const char* ScanEnd = nullptr;
  TToken CurToken = tkEOF;
  double TokenValue = 0;
  // The last name read: its characters in the text, as they were written.
  const char* TokenName = nullptr;
  uint8_t TokenNameLen = 0;
  bool TokenNameHasCapital = false; // whether lowering it changes it

  // Starts scanning the text [First, End) and reads its first token.
  void Start(const char* First, const char* End);

  // Skips blanks and reads one token into CurToken (with TokenValue for a
  // number, TokenName for a name). Raises platform::EOverflow for a
  // number too large for a double.
  void NextToken();

  // Converts [First, End) as a whole number in Base (2, 10 or 16) into
  // TokenValue. Returns false, leaving the value of the digits before it,
  // at the first character that is no digit below Base.
  bool ConvertDigits(const char* First, const char* End, int Base);

  // The last name read, in the case in which it was written.
  std::string_view Name() const { return {TokenName, TokenNameLen}; }

  // The last name read in lower case: the text itself when it has no
  // capital letter, else a lowered copy in Buffer. The text stays alive
  // through the evaluation, so the view stays valid while further tokens
  // are read.
  std::string_view LowerName(char (&Buffer)[MaxNameLen]) const {
    if (!TokenNameHasCapital) return Name();
    return LowerInto(Buffer);
  }

private:
  char At(const char* P) const { return P < ScanEnd ? *P : '\0'; }
  void ScanName(const char* First);
  std::string_view LowerInto(char (&Buffer)[MaxNameLen]) const;
  void ScanOperator(const char* P);
  void ScanNumber(const char* First);
  void ScanPrefixedHex(const char* P);
  void ScanPrefixedBinary(const char* P);
  void ScanLetterRun(const char* First, const char* DigitsEnd);
  void ScanExponentForm(const char* First, const char* DigitsEnd, const char* RunEnd);
  void ScanExponent(const char* First, const char* P);
  void ScanAngle(const char* First, const char* DigitsEnd);
  void Token(TToken Kind, const char* Next) {
    CurToken = Kind;
    ScanPos = Next;
  }
};

} // namespace calc
