/*
 * Turns JSON text into a tree of TJson values and finds named nodes in such a tree. A parser
 * object reads one document by recursive descent: Document asks Value for the root, Value calls
 * itself for members and elements, and at the end nothing but blanks may remain. The methods share
 * one cursor, FPos, which only moves forward. A fault throws out of the whole parse, so a caller
 * gets a complete tree or none.
 */
#include "JsonReader.h"

#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace designer_test {

namespace {

class TParser {
public:
  explicit TParser(std::string_view Text) : FText(Text) {}

  TJson Document() {
    TJson V = Value(0);
    Blank();
    if (FPos != FText.size()) Fail("text after the value");
    return V;
  }

private:
  // The offset is where the cursor stands, which can be just past the faulty character, because
  // strings and escapes step over a character before they judge it.
  [[noreturn]] void Fail(const std::string& What) const {
    throw std::runtime_error("JSON: " + What + " at offset " + std::to_string(FPos));
  }
  // Just the four blanks JSON allows. The library's isspace would also let through form feeds and
  // vertical tabs.
  void Blank() {
    while (FPos < FText.size() &&
           (FText[FPos] == ' ' || FText[FPos] == '\t' || FText[FPos] == '\n' || FText[FPos] == '\r'))
      ++FPos;
  }
  // Skips blanks first, so afterwards FPos stands on the returned character and a plain ++FPos
  // consumes it. Strings and numbers read FText directly instead, since a blank inside them has a
  // meaning or is an error.
  char Peek() {
    Blank();
    if (FPos >= FText.size()) Fail("unexpected end");
    return FText[FPos];
  }
  void Expect(char C) {
    if (Peek() != C) Fail(std::string("'") + C + "' expected");
    ++FPos;
  }
  // Leaves the cursor alone on a mismatch, so another word can be tried at the same place. What
  // follows the word is not looked at: in "nullx" the "x" is refused by whoever reads on.
  bool Word(std::string_view W) {
    if (FText.substr(FPos, W.size()) != W) return false;
    FPos += W.size();
    return true;
  }

  TJson Value(int Depth) {
    // The root is at depth 0, so a value 200 levels down is still read and the next level is
    // refused. This bounds the recursion and turns very deep input into an exception instead of a
    // stack overflow.
    if (Depth > 200) Fail("nesting too deep");
    TJson V;
    const char C = Peek();
    if (C == '{') {
      V.Kind = TJson::Object;
      ++FPos;
      // The empty object is settled before the loop. Inside the loop a member must follow, so the
      // closing brace in {"a":1,} fails as a missing name.
      if (Peek() == '}') {
        ++FPos;
        return V;
      }
      for (;;) {
        if (Peek() != '"') Fail("member name expected");
        std::string Name = StringText();
        // Checked here because emplace would quietly keep the first member and drop the second.
        if (V.Members.count(Name)) Fail("member \"" + Name + "\" twice");
        Expect(':');
        V.Members.emplace(std::move(Name), Value(Depth + 1));
        if (Peek() == ',') {
          ++FPos;
          continue;
        }
        Expect('}');
        return V;
      }
    }
    if (C == '[') {
      V.Kind = TJson::Array;
      ++FPos;
      if (Peek() == ']') {
        ++FPos;
        return V;
      }
      for (;;) {
        V.Items.push_back(Value(Depth + 1));
        if (Peek() == ',') {
          ++FPos;
          continue;
        }
        Expect(']');
        return V;
      }
    }
    if (C == '"') {
      V.Kind = TJson::String;
      V.StringValue = StringText();
      return V;
    }
    if (Word("true") || Word("false")) {
      V.Kind = TJson::Bool;
      V.BoolValue = FText[FPos - 2] == 'u'; // the 'u' of "true"
      return V;
    }
    if (Word("null")) return V;
    // Whatever matched nothing above ends up here, so a stray character, such as the "]" in
    // "[1,]", is reported as "value expected".
    return NumberValue();
  }

  // Walks the JSON number grammar by hand before converting, because strtod alone also takes forms
  // such as "+1", "0x10" and "inf".
  TJson NumberValue() {
    const std::size_t Start = FPos;
    auto Digits = [&] {
      const std::size_t From = FPos;
      while (FPos < FText.size() && FText[FPos] >= '0' && FText[FPos] <= '9') ++FPos;
      return FPos - From;
    };
    if (FPos < FText.size() && FText[FPos] == '-') ++FPos;
    // A leading zero stands alone. In "01" the number ends after the "0", and the "1" left over is
    // refused by the caller.
    if (FPos < FText.size() && FText[FPos] == '0')
      ++FPos;
    else if (Digits() == 0)
      Fail("value expected");
    if (FPos < FText.size() && FText[FPos] == '.') {
      ++FPos;
      if (Digits() == 0) Fail("digits expected after the point");
    }
    if (FPos < FText.size() && (FText[FPos] == 'e' || FText[FPos] == 'E')) {
      ++FPos;
      if (FPos < FText.size() && (FText[FPos] == '+' || FText[FPos] == '-')) ++FPos;
      if (Digits() == 0) Fail("digits expected in the exponent");
    }
    TJson V;
    V.Kind = TJson::Number;
    // The slice is copied because strtod needs a terminating null, which a string_view does not
    // provide.
    V.NumberValue = std::strtod(std::string(FText.substr(Start, FPos - Start)).c_str(), nullptr);
    return V;
  }

  // Takes exactly four digits, the highest first: "20ac" gives 0x20AC.
  unsigned Hex4() {
    if (FPos + 4 > FText.size()) Fail("short \\u escape");
    unsigned U = 0;
    for (int I = 0; I < 4; ++I) {
      const char H = FText[FPos++];
      U <<= 4;
      if (H >= '0' && H <= '9')
        U |= static_cast<unsigned>(H - '0');
      else if (H >= 'a' && H <= 'f')
        U |= static_cast<unsigned>(H - 'a' + 10);
      else if (H >= 'A' && H <= 'F')
        U |= static_cast<unsigned>(H - 'A' + 10);
      else
        Fail("bad hex digit");
    }
    return U;
  }

  // The first byte carries the length and the top bits, and each following byte carries six more:
  // 0x20AC becomes E2 82 AC. Surrogates must be joined or refused before the call, as they are not
  // checked here.
  static void PutUtf8(std::string& Out, unsigned U) {
    if (U < 0x80)
      Out += static_cast<char>(U);
    else if (U < 0x800) {
      Out += static_cast<char>(0xC0 | (U >> 6));
      Out += static_cast<char>(0x80 | (U & 0x3F));
    } else if (U < 0x10000) {
      Out += static_cast<char>(0xE0 | (U >> 12));
      Out += static_cast<char>(0x80 | ((U >> 6) & 0x3F));
      Out += static_cast<char>(0x80 | (U & 0x3F));
    } else {
      Out += static_cast<char>(0xF0 | (U >> 18));
      Out += static_cast<char>(0x80 | ((U >> 12) & 0x3F));
      Out += static_cast<char>(0x80 | ((U >> 6) & 0x3F));
      Out += static_cast<char>(0x80 | (U & 0x3F));
    }
  }

  std::string StringText() {
    Expect('"');
    std::string Out;
    for (;;) {
      if (FPos >= FText.size()) Fail("unterminated string");
      // Made unsigned so that bytes from 0x80 up, the parts of UTF-8 sequences, do not turn
      // negative and fail the control character check.
      const unsigned char C = static_cast<unsigned char>(FText[FPos++]);
      if (C == '"') return Out;
      if (C < 0x20) Fail("raw control character in a string");
      if (C != '\\') {
        Out += static_cast<char>(C);
        continue;
      }
      if (FPos >= FText.size()) Fail("unterminated escape");
      const char E = FText[FPos++];
      switch (E) {
      case '"': Out += '"'; break;
      case '\\': Out += '\\'; break;
      case '/': Out += '/'; break;
      case 'b': Out += '\b'; break;
      case 'f': Out += '\f'; break;
      case 'n': Out += '\n'; break;
      case 'r': Out += '\r'; break;
      case 't': Out += '\t'; break;
      case 'u': {
        unsigned U = Hex4();
        if (U >= 0xD800 && U <= 0xDBFF) {
          if (!Word("\\u")) Fail("lone high surrogate");
          const unsigned Low = Hex4();
          if (Low < 0xDC00 || Low > 0xDFFF) Fail("bad low surrogate");
          // Each half carries ten bits: D83D and DE00 give 0x10000 + (0x3D << 10) + 0x200 =
          // 0x1F600.
          U = 0x10000 + ((U - 0xD800) << 10) + (Low - 0xDC00);
        } else if (U >= 0xDC00 && U <= 0xDFFF)
          Fail("lone low surrogate");
        PutUtf8(Out, U);
        break;
      }
      default: Fail("bad escape");
      }
    }
  }

  std::string_view FText;
  std::size_t FPos = 0;
};

} // namespace

// Throws where std::map's own operator would insert, so a misspelt name fails the test at once.
// The reference points into this tree and lives no longer than it does.
const TJson& TJson::operator[](const std::string& Name) const {
  if (Kind != Object) throw std::runtime_error("JSON: not an object, looking for \"" + Name + "\"");
  auto It = Members.find(Name);
  if (It == Members.end()) throw std::runtime_error("JSON: no member \"" + Name + "\"");
  return It->second;
}

TJson ParseJson(std::string_view Text) { return TParser(Text).Document(); }

namespace {

// Depth first, with the node itself before its children, so the outermost of several equal names
// on one path is found.
const TJson* FindIn(const TJson& Node, const std::string& Name) {
  if (Node.Has("name") && Node["name"].Str() == Name) return &Node;
  if (!Node.Has("controls")) return nullptr;
  for (const TJson& C : Node["controls"].Items)
    if (const TJson* Found = FindIn(C, Name)) return Found;
  return nullptr;
}

} // namespace

// A missing name gives nullptr, but a dump with no "forms" member throws. The pointer refers into
// Dump, which must outlive it.
const TJson* FindNamed(const TJson& Dump, const std::string& Name) {
  for (const TJson& F : Dump["forms"].Items)
    if (const TJson* Found = FindIn(F, Name)) return Found;
  return nullptr;
}

} // namespace designer_test
