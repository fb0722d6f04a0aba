#include "calc/Lexer.h"

namespace calc {
namespace {

bool IsLetter(char C) { return (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z'); }
bool IsDigit(char C) { return C >= '0' && C <= '9'; }

} // namespace

void TScanner::Start(const char* First, const char* End) {
  ScanPos = First;
  ScanEnd = End;
  NextToken();
}

// Blanks are the codes 1 to 32; bytes of 128 and above are text, not blanks.
const char* TScanner::SkipBlanks(const char* P) const {
  while (P < ScanEnd && static_cast<unsigned char>(*P - 1) < 32) ++P;
  return P;
}

void TScanner::NextToken() {
  const char* P = SkipBlanks(ScanPos);
  const char C = At(P);
  if (C == '\0') return Token(tkEOF, P); // ScanPos stays: every further call is tkEOF again
  if (IsDigit(C)) return ScanNumber(P);
  if (IsLetter(C) || C == '_') return ScanName(P);
  if (C == '$') return ScanPrefixedHex(P + 1);
  ScanOperator(P);
}

// An underscore may only begin a name: "a_b" is the name "a", then "_b".
void TScanner::ScanName(const char* P) {
  const char* First = P++;
  const char* Limit = First + MaxNameLen;
  while (P < Limit && (IsLetter(At(P)) || IsDigit(At(P)))) ++P;
  TokenNameLen = static_cast<uint8_t>(P - First);
  for (int I = 0; I < TokenNameLen; ++I) TokenName[I] = First[I];
  TokenName[TokenNameLen] = '\0';
  Token(tkIDENT, P);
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
  case '<':
    if (Next == '>') return Token(tkNE, P + 2);
    return Pair('=', tkLE, tkLT);
  case '&': return Token(tkAND, P + 1);
  case '(': return Token(tkLBRACE, P + 1);
  case ')': return Token(tkRBRACE, P + 1);
  case '+': return Token(tkADD, P + 1);
  case '-': return Token(tkSUB, P + 1);
  case '/': return Token(tkDIV, P + 1);
  case ';': return Token(tkSEMICOLON, P + 1);
  case '^': return Token(tkXOR, P + 1);
  case '|': return Token(tkOR, P + 1);
  case '~': return Token(tkINV, P + 1);
  default: return Token(tkERROR, P); // no token: the position stays on the character
  }
}

} // namespace calc
