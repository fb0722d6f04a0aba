#include "calc/Lexer.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace calc {
namespace {

enum TCharClass : uint8_t {
  ccOther,      // no token: tkERROR, the position stays on it
  ccBlank,      // codes 1 to 32
  ccEnd,        // the zero byte
  ccDigit,      // a number
  ccLetter,     // a name, and a later character of one
  ccUnderscore, // a name, only as its first character
  ccDollar,     // "$" and hexadecimal digits
  ccSingle,     // an operator of one character only
  ccPair,       // an operator that may take a second character
};

// What a character is worth inside a name.
enum TNameFlags : uint8_t {
  nfAlnum = 1,   // a letter or digit: it continues a name
  nfCapital = 2, // A-Z: the name is not in lower case yet
};

struct TCharTable {
  std::array<TCharClass, 256> Class{};
  std::array<TToken, 256> Single{};
  std::array<uint8_t, 256> NameFlags{};
};

// Bytes of 128 and above are neither blanks nor letters.
constexpr TCharTable MakeTable() {
  TCharTable T;
  for (int C = 1; C <= 32; ++C) T.Class[C] = ccBlank;
  T.Class[0] = ccEnd;
  for (int C = '0'; C <= '9'; ++C) T.Class[C] = ccDigit;
  for (int C = 'a'; C <= 'z'; ++C) T.Class[C] = T.Class[C - 'a' + 'A'] = ccLetter;
  for (int C = '0'; C <= '9'; ++C) T.NameFlags[C] = nfAlnum;
  for (int C = 'a'; C <= 'z'; ++C) T.NameFlags[C] = nfAlnum;
  for (int C = 'A'; C <= 'Z'; ++C) T.NameFlags[C] = nfAlnum | nfCapital;
  T.Class['_'] = ccUnderscore;
  T.Class['$'] = ccDollar;
  const std::pair<char, TToken> Singles[] = {{'&', tkAND}, {'(', tkLBRACE}, {')', tkRBRACE},    {'+', tkADD},
                                             {'-', tkSUB}, {'/', tkDIV},    {';', tkSEMICOLON}, {'^', tkXOR},
                                             {'|', tkOR},  {'~', tkINV}};
  for (const auto& [C, Tk] : Singles) {
    T.Class[static_cast<unsigned char>(C)] = ccSingle;
    T.Single[static_cast<unsigned char>(C)] = Tk;
  }
  for (const char C : {'!', '%', '*', '<', '=', '>'}) T.Class[static_cast<unsigned char>(C)] = ccPair;
  return T;
}

constexpr TCharTable Chars = MakeTable();

TCharClass ClassOf(char C) { return Chars.Class[static_cast<unsigned char>(C)]; }
uint8_t NameFlagsOf(char C) { return Chars.NameFlags[static_cast<unsigned char>(C)]; }

} // namespace

void TScanner::Start(const char* First, const char* End) {
  ScanPos = First;
  ScanEnd = End;
  NextToken();
}

void TScanner::NextToken() {
  const char* P = ScanPos;
  TCharClass Class;
  for (;; ++P) {
    if (P >= ScanEnd) return Token(tkEOF, P);
    Class = ClassOf(*P);
    if (Class != ccBlank) break;
  }
  // The common classes are tested before the jump table: a run of
  // conditional branches predicts better than one indirect jump whose
  // target changes with every token.
  if (Class == ccSingle) return Token(Chars.Single[static_cast<unsigned char>(*P)], P + 1);
  if (Class == ccLetter) return ScanName(P);
  if (Class == ccDigit) return ScanNumber(P);
  switch (Class) {
  case ccEnd: return Token(tkEOF, P); // ScanPos stays: every further call is tkEOF again
  case ccUnderscore: return ScanName(P);
  case ccPair: return ScanOperator(P);
  case ccDollar: return ScanPrefixedHex(P + 1);
  default: return Token(tkERROR, P);
  }
}

// Letters and digits follow the first character; an underscore may only
// begin a name, so "a_b" is the name "a", then "_b". The name stays in the
// text; whether it holds a capital is noted on the way, so that lowering
// it costs nothing in the usual case.
void TScanner::ScanName(const char* First) {
  const char* Limit = First + std::min<ptrdiff_t>(ScanEnd - First, MaxNameLen);
  uint8_t Seen = NameFlagsOf(*First);
  const char* P = First + 1;
  for (; P < Limit; ++P) {
    const uint8_t Flags = NameFlagsOf(*P);
    if (!(Flags & nfAlnum)) break;
    Seen |= Flags;
  }
  TokenName = First;
  TokenNameLen = static_cast<uint8_t>(P - First);
  TokenNameHasCapital = (Seen & nfCapital) != 0;
  Token(tkIDENT, P);
}

std::string_view TScanner::LowerInto(char (&Buffer)[MaxNameLen]) const {
  for (int I = 0; I < TokenNameLen; ++I) {
    const char C = TokenName[I];
    Buffer[I] = C >= 'A' && C <= 'Z' ? static_cast<char>(C + ('a' - 'A')) : C;
  }
  return {Buffer, TokenNameLen};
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
