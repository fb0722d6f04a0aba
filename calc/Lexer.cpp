#include "calc/Lexer.h"

#include <array>
#include <cstring>

namespace calc {
namespace {

enum TCharClass : uint8_t {
  ccOther,     // no token: tkERROR, the position stays on it
  ccBlank,     // codes 1 to 32
  ccEnd,       // the zero byte
  ccDigit,     // a number
  ccLetter,    // a name, and a later character of one
  ccUnderscore,// a name, only as its first character
  ccDollar,    // "$" and hexadecimal digits
  ccSingle,    // an operator of one character only
  ccPair,      // an operator that may take a second character
};

struct TCharTable {
  std::array<TCharClass, 256> Class{};
  std::array<TToken, 256> Single{};
};

// Bytes of 128 and above are neither blanks nor letters.
constexpr TCharTable MakeTable() {
  TCharTable T;
  for (int C = 1; C <= 32; ++C) T.Class[C] = ccBlank;
  T.Class[0] = ccEnd;
  for (int C = '0'; C <= '9'; ++C) T.Class[C] = ccDigit;
  for (int C = 'a'; C <= 'z'; ++C) T.Class[C] = T.Class[C - 'a' + 'A'] = ccLetter;
  T.Class['_'] = ccUnderscore;
  T.Class['$'] = ccDollar;
  const std::pair<char, TToken> Singles[] = {
      {'&', tkAND}, {'(', tkLBRACE}, {')', tkRBRACE}, {'+', tkADD}, {'-', tkSUB}, {'/', tkDIV},
      {';', tkSEMICOLON}, {'^', tkXOR}, {'|', tkOR}, {'~', tkINV}};
  for (const auto& [C, Tk] : Singles) {
    T.Class[static_cast<unsigned char>(C)] = ccSingle;
    T.Single[static_cast<unsigned char>(C)] = Tk;
  }
  for (const char C : {'!', '%', '*', '<', '=', '>'}) T.Class[static_cast<unsigned char>(C)] = ccPair;
  return T;
}

constexpr TCharTable Chars = MakeTable();

TCharClass ClassOf(char C) { return Chars.Class[static_cast<unsigned char>(C)]; }

} // namespace

void TScanner::Start(const char* First, const char* End) {
  ScanPos = First;
  ScanEnd = End;
  NextToken();
}

void TScanner::NextToken() {
  const char* P = ScanPos;
  while (P < ScanEnd && ClassOf(*P) == ccBlank) ++P;
  if (P >= ScanEnd) return Token(tkEOF, P);
  switch (ClassOf(*P)) {
  case ccEnd: return Token(tkEOF, P); // ScanPos stays: every further call is tkEOF again
  case ccDigit: return ScanNumber(P);
  case ccLetter:
  case ccUnderscore: return ScanName(P);
  case ccSingle: return Token(Chars.Single[static_cast<unsigned char>(*P)], P + 1);
  case ccPair: return ScanOperator(P);
  case ccDollar: return ScanPrefixedHex(P + 1);
  default: return Token(tkERROR, P);
  }
}

// Letters and digits follow the first character; an underscore may only
// begin a name, so "a_b" is the name "a", then "_b".
void TScanner::ScanName(const char* First) {
  const size_t Room = std::min<size_t>(static_cast<size_t>(ScanEnd - First), MaxNameLen);
  size_t N = 1;
  while (N < Room && (ClassOf(First[N]) == ccLetter || ClassOf(First[N]) == ccDigit)) ++N;
  std::memcpy(TokenName, First, N);
  TokenName[N] = '\0';
  TokenNameLen = static_cast<uint8_t>(N);
  Token(tkIDENT, First + N);
}

// A two-character form is taken only when its second character matches,
// so "***" is "**" then "*" and "=<" is "=" then "<".
void TScanner::ScanOperator(const char* P) {
  const char Next = At(P + 1);
  auto Pair = [&](char Second, TToken Two, TToken One) {
    if (Next == Second) return Token(Two, P + 2);
    Token(One, P + 1);
  };
  switch (*P) {
  case '!': return Pair('=', tkNE, tkNOT);
  case '%': return Pair('%', tkPER, tkMOD);
  case '*': return Pair('*', tkPOW, tkMUL);
  case '=': return Pair('=', tkEQ, tkASSIGN);
  case '>': return Pair('=', tkGE, tkGT);
  default: // '<'
    if (Next == '>') return Token(tkNE, P + 2);
    return Pair('=', tkLE, tkLT);
  }
}

} // namespace calc
