#include "platform/core/FormLexer.h"

#include "platform/core/ClassesConst.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/SysUtils.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

namespace platform {
namespace {

bool IsLetter(char C) { return (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z') || C == '_'; }
bool IsDigit(char C) { return C >= '0' && C <= '9'; }
bool IsHexDigit(char C) { return IsDigit(C) || (C >= 'A' && C <= 'F') || (C >= 'a' && C <= 'f'); }
// strchr also matches the terminating zero, so without the first test a NUL byte would pass as
// punctuation.
bool IsPunctChar(char C) { return C != 0 && std::strchr("=:.,[]()+-<>{}", C) != nullptr; }

int HexValue(char C) {
  if (IsDigit(C)) return C - '0';
  // Setting bit 0x20 lower-cases a letter, so 'F' and 'f' both give 15. The argument must already
  // be a hex digit.
  return (C | 0x20) - 'a' + 10;
}

} // namespace

// FText is only a view: the text must outlive the lexer. Reading the first token here means
// construction itself can throw.
TFormLexer::TFormLexer(std::string_view Text, std::size_t MaxStringLength)
    : FText(Text), FMaxStringLength(MaxStringLength) {
  Next();
}

// Past the end this returns NUL, which ends the digit and quote loops. A NUL in the text looks the
// same, so code that must know the end compares FPos.
char TFormLexer::Peek(std::size_t Ahead) const { return FPos + Ahead < FText.size() ? FText[FPos + Ahead] : '\0'; }

// CR, LF and CRLF each end a line.
void TFormLexer::Advance() {
  // There is no bounds check, so callers must make sure a character is left. After the increment
  // Peek sees the following character: the CR of a CRLF only moves the column, and its LF ends the
  // line.
  const char C = FText[FPos++];
  if (C == '\n' || (C == '\r' && Peek() != '\n')) {
    ++FLine;
    FColumn = 1;
  } else {
    ++FColumn;
  }
}

void TFormLexer::SkipBlanks() {
  while (FPos < FText.size()) {
    const char C = Peek();
    if (C != ' ' && C != '\t' && C != '\r' && C != '\n') break;
    Advance();
  }
}

void TFormLexer::Next() {
  SkipBlanks();
  // A fresh token is toEOF, so returning at the end of the text is enough, and further calls keep
  // giving toEOF.
  FToken = TFormToken();
  FToken.Line = FLine;
  FToken.Column = FColumn;
  if (FPos >= FText.size()) return;
  const char C = Peek();
  // A "-" begins a number only when a digit follows directly; otherwise it is punctuation.
  if (IsLetter(C))
    ReadSymbol();
  else if (IsDigit(C) || (C == '-' && IsDigit(Peek(1))))
    ReadNumber();
  else if (C == '$')
    ReadHexNumber();
  else if (C == '\'' || C == '#')
    ReadString();
  else if (IsPunctChar(C)) {
    FToken.Kind = toPunct;
    FToken.Punct = C;
    Advance();
  } else {
    Error(Format(SReadInvalidChar.Load(), {static_cast<int>(static_cast<unsigned char>(C))}));
  }
}

// Errors name the place of the offending character, not the brace.
std::string TFormLexer::ReadBinary() {
  if (!IsPunct('{')) Error(Format(SReadExpected.Load(), {"'{'", Describe()}));
  // FPos already stands just after the brace, because Next consumed it and has read nothing
  // beyond.
  std::string Bytes;
  int Pending = -1; // the high digit of a byte begun
  for (;;) {
    SkipBlanks();
    const char C = Peek();
    if (FPos >= FText.size()) ErrorAt(FLine, FColumn, Format(SReadBinary.Load(), {"'}' missing"}));
    if (C == '}') break;
    if (!IsHexDigit(C))
      ErrorAt(
          FLine, FColumn,
          Format(SReadBinary.Load(), {"#" + std::to_string(static_cast<unsigned char>(C)) + " is not a hex digit"}));
    if (Pending < 0) {
      Pending = HexValue(C);
    } else {
      // Checked before the append, so exactly FMaxStringLength bytes are still accepted.
      if (Bytes.size() >= FMaxStringLength)
        ErrorAt(FLine, FColumn, Format(SReadStringTooLong.Load(), {static_cast<long long>(FMaxStringLength)}));
      // "4A" leaves 4 pending, then gives (4 << 4) | 10 = 74.
      Bytes += static_cast<char>((Pending << 4) | HexValue(C));
      Pending = -1;
    }
    Advance();
  }
  if (Pending >= 0) ErrorAt(FLine, FColumn, Format(SReadBinary.Load(), {"an odd number of hex digits"}));
  // Steps over the closing brace, so that Next loads the token after it.
  Advance();
  Next();
  return Bytes;
}

void TFormLexer::ReadSymbol() {
  const std::size_t Start = FPos;
  // Stops at the first character past the limit: a name of any length
  // costs no more than the limit to refuse.
  while (FPos < FText.size() && (IsLetter(Peek()) || IsDigit(Peek()))) {
    if (FPos - Start == MaxIdentLength) Error(Format(SIdentTooLong.Load(), {static_cast<int>(MaxIdentLength)}));
    Advance();
  }
  FToken.Kind = toSymbol;
  FToken.Text = std::string(FText.substr(Start, FPos - Start));
}

void TFormLexer::ReadNumber() {
  const std::size_t Start = FPos;
  bool IsFloat = false;
  if (Peek() == '-') Advance();
  while (IsDigit(Peek())) Advance();
  // The point needs a digit after it: "1." is the integer 1 followed by a "." token.
  if (Peek() == '.' && IsDigit(Peek(1))) {
    IsFloat = true;
    Advance();
    while (IsDigit(Peek())) Advance();
  }
  // An "e" without digits is not consumed, and the letter test below then rejects "1e".
  if ((Peek() == 'e' || Peek() == 'E') &&
      (IsDigit(Peek(1)) || ((Peek(1) == '+' || Peek(1) == '-') && IsDigit(Peek(2))))) {
    IsFloat = true;
    Advance();
    if (Peek() == '+' || Peek() == '-') Advance();
    while (IsDigit(Peek())) Advance();
  }
  const std::string_view Spelling = FText.substr(Start, FPos - Start);
  // Cut before the length test, so the error message quotes at most MaxNumberLength characters.
  FToken.Text = std::string(Spelling.substr(0, MaxNumberLength));
  if (Spelling.size() > MaxNumberLength || IsLetter(Peek())) Error(Format(SReadNumber.Load(), {FToken.Text}));
  const char* First = Spelling.data();
  const char* Last = First + Spelling.size();
  if (IsFloat) {
    FToken.Kind = toFloat;
    auto [End, Err] = std::from_chars(First, Last, FToken.Float);
    if (Err != std::errc() || End != Last || !std::isfinite(FToken.Float))
      Error(Format(SReadNumber.Load(), {FToken.Text}));
  } else {
    FToken.Kind = toInteger;
    // The minus sign is part of the spelling, so the smallest 64-bit value can be read too. Larger
    // magnitudes fail here.
    auto [End, Err] = std::from_chars(First, Last, FToken.Integer);
    if (Err != std::errc() || End != Last) Error(Format(SReadNumber.Load(), {FToken.Text}));
  }
}

// $hex takes the full 64 bits as a two's complement pattern, as the
// classic format does for colours and masks.
void TFormLexer::ReadHexNumber() {
  const std::size_t Start = FPos;
  Advance();
  std::uint64_t Value = 0;
  std::size_t Digits = 0;
  while (IsHexDigit(Peek())) {
    // Extra digits merely shift the high bits out of the unsigned value; the digit count rejects
    // them afterwards.
    Value = (Value << 4) | static_cast<std::uint64_t>(HexValue(Peek()));
    ++Digits;
    Advance();
  }
  FToken.Text = std::string(FText.substr(Start, std::min(FPos - Start, MaxNumberLength)));
  if (Digits == 0 || Digits > 16 || IsLetter(Peek())) Error(Format(SReadNumber.Load(), {FToken.Text}));
  FToken.Kind = toInteger;
  // $FFFFFFFFFFFFFFFF becomes -1.
  FToken.Integer = static_cast<std::int64_t>(Value);
}

void TFormLexer::ReadString() {
  FToken.Kind = toString;
  // Adjoining parts form one token: 'A'#66'C' gives "ABC".
  while (Peek() == '\'' || Peek() == '#') {
    if (Peek() == '\'')
      ReadQuoted();
    else
      ReadCharCode();
    if (FToken.Text.size() > FMaxStringLength)
      Error(Format(SReadStringTooLong.Load(), {static_cast<long long>(FMaxStringLength)}));
  }
}

void TFormLexer::ReadQuoted() {
  Advance();
  for (;;) {
    // A quoted part cannot span lines; a line break in a string has to be written as character
    // codes.
    if (FPos >= FText.size() || Peek() == '\n' || Peek() == '\r') Error(SReadUnterminated.Load());
    const char C = Peek();
    Advance();
    if (C == '\'') {
      // A second quote directly after the first stands for one quote character and is appended
      // below; anything else ends the part.
      if (Peek() != '\'') return;
      Advance();
    }
    FToken.Text += C;
    if (FToken.Text.size() > FMaxStringLength)
      Error(Format(SReadStringTooLong.Load(), {static_cast<long long>(FMaxStringLength)}));
  }
}

void TFormLexer::ReadCharCode() {
  // Remembered so that errors point at this "#" and not at the start of the whole string token.
  const int Line = FLine;
  const int Column = FColumn;
  Advance();
  const bool Hex = Peek() == '$';
  if (Hex) Advance();
  std::int64_t Code = 0;
  std::size_t Digits = 0;
  while (Hex ? IsHexDigit(Peek()) : IsDigit(Peek())) {
    Code = Code * (Hex ? 16 : 10) + HexValue(Peek());
    Advance();
    // Stopping at the ninth digit keeps Code far from overflowing; leading zeros count as digits
    // too.
    if (++Digits > 8) break;
  }
  if (Digits == 0 || Digits > 8) ErrorAt(Line, Column, Format(SReadNumber.Load(), {"#"}));
  // Values above 0x10FFFF and the UTF-16 surrogates are not characters and have no valid UTF-8
  // form.
  if (Code > 0x10FFFF || (Code >= 0xD800 && Code <= 0xDFFF))
    ErrorAt(Line, Column, Format(SReadCharCode.Load(), {static_cast<long long>(Code)}));
  AppendCodePoint(Code);
}

void TFormLexer::AppendCodePoint(std::int64_t Code) {
  std::string& S = FToken.Text;
  // #233 (0xE9) takes the two-byte branch and becomes C3 A9.
  const auto C = static_cast<std::uint32_t>(Code);
  if (C < 0x80) {
    S += static_cast<char>(C);
  } else if (C < 0x800) {
    S += static_cast<char>(0xC0 | (C >> 6));
    S += static_cast<char>(0x80 | (C & 0x3F));
  } else if (C < 0x10000) {
    S += static_cast<char>(0xE0 | (C >> 12));
    S += static_cast<char>(0x80 | ((C >> 6) & 0x3F));
    S += static_cast<char>(0x80 | (C & 0x3F));
  } else {
    S += static_cast<char>(0xF0 | (C >> 18));
    S += static_cast<char>(0x80 | ((C >> 12) & 0x3F));
    S += static_cast<char>(0x80 | ((C >> 6) & 0x3F));
    S += static_cast<char>(0x80 | (C & 0x3F));
  }
}

bool TFormLexer::IsSymbol(std::string_view Word) const {
  return FToken.Kind == toSymbol && SameText(FToken.Text, Word);
}

void TFormLexer::ExpectPunct(char C) {
  if (!IsPunct(C)) Error(Format(SReadExpected.Load(), {std::string("'") + C + "'", Describe()}));
  Next();
}

std::string TFormLexer::ExpectSymbol() {
  if (FToken.Kind != toSymbol) Error(Format(SReadExpected.Load(), {"Identifier", Describe()}));
  // Copied first, because Next overwrites FToken.
  std::string Result = FToken.Text;
  Next();
  return Result;
}

std::string TFormLexer::Describe() const {
  switch (FToken.Kind) {
  case toEOF: return "end of file";
  case toSymbol: return "identifier " + FToken.Text;
  case toString: return "string";
  case toInteger:
  case toFloat: return "number " + FToken.Text;
  case toPunct: return std::string("'") + FToken.Punct + "'";
  }
  return "token";
}

void TFormLexer::Error(const std::string& Message) const { ErrorAt(FToken.Line, FToken.Column, Message); }

void TFormLexer::ErrorAt(int Line, int Column, const std::string& Message) const {
  throw EReadError(Format(SReadPosition.Load(), {Line, Column, Message}));
}

} // namespace platform
