#pragma once
// TFormLexer: the tokens of the form-file text format, with the line and
// column (1-based, in bytes) where each starts.
//
//   symbol    letters, digits, "_", not starting with a digit
//   string    a run of 'quoted' parts ('' is a quote) and #nnn / #$hh
//             character codes, without blanks between them; codes up to
//             127 are bytes, higher ones Unicode code points in UTF-8
//   integer   decimal with an optional "-" right before it, or $hex
//   float     digits with "." and/or an exponent
//   other     one punctuation character: = : . , [ ] ( ) + < > { }
//
// Every error is EReadError naming the position: a character outside the
// format, an unterminated string, a number or identifier too long or too
// large, a string over the length limit.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

enum TFormTokenKind : std::uint8_t { toEOF, toSymbol, toString, toInteger, toFloat, toPunct };

struct TFormToken {
  TFormTokenKind Kind = toEOF;
  char Punct = 0;
  std::string Text; // a symbol's name, a string's decoded bytes, a number's spelling
  std::int64_t Integer = 0;
  double Float = 0;
  int Line = 1;
  int Column = 1;
};

class TFormLexer {
public:
  static constexpr std::size_t MaxIdentLength = 255;
  static constexpr std::size_t MaxNumberLength = 64;

  TFormLexer(std::string_view Text, std::size_t MaxStringLength);

  const TFormToken& Token() const { return FToken; }
  void Next();

  bool IsPunct(char C) const { return FToken.Kind == toPunct && FToken.Punct == C; }
  // With '{' as the current token: the bytes that the hex digits up to the
  // matching '}' spell (blanks and line breaks between them allowed, two
  // digits a byte, at most the string length limit), then the token after
  // it. Anything else inside is an EReadError.
  std::string ReadBinary();
  // A symbol equal to Word, letter case ignored.
  bool IsSymbol(std::string_view Word) const;
  void ExpectPunct(char C);
  std::string ExpectSymbol();
  // How the current token reads in a message: "end of file", "'='", "symbol Foo".
  std::string Describe() const;

  [[noreturn]] void Error(const std::string& Message) const;
  [[noreturn]] void ErrorAt(int Line, int Column, const std::string& Message) const;

private:
  char Peek(std::size_t Ahead = 0) const;
  void Advance();
  void SkipBlanks();
  void ReadSymbol();
  void ReadNumber();
  void ReadHexNumber();
  void ReadString();
  void ReadQuoted();
  void ReadCharCode();
  void AppendCodePoint(std::int64_t Code);

  std::string_view FText;
  std::size_t FPos = 0;
  int FLine = 1;
  int FColumn = 1;
  std::size_t FMaxStringLength;
  TFormToken FToken;
};

} // namespace platform
