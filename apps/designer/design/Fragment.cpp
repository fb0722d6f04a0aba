/*
 * Runs a lexer over form text to list the objects it declares or to swap names in it. Both entry
 * points use the same walk, which checks the nesting and reports declarations and value symbols
 * through two callbacks. Renaming turns each reported line and column into a byte offset and
 * splices the new name into a copy, so the text between replacements comes out unchanged.
 */
#include "apps/designer/design/Fragment.h"

#include "platform/core/ClassesConst.h"
#include "platform/core/FormLexer.h"
#include "platform/core/Format.h"
#include "platform/core/Reader.h"
#include "platform/core/SysUtils.h"

namespace designer {

using namespace platform;

namespace {

// The offset of a line and column the lexer gave (columns count bytes).
class TOffsets {
public:
  explicit TOffsets(std::string_view Text) {
    FStarts.push_back(0);
    for (std::size_t I = 0; I < Text.size(); ++I)
      if (Text[I] == '\n' || (Text[I] == '\r' && (I + 1 >= Text.size() || Text[I + 1] != '\n')))
        FStarts.push_back(I + 1);
  }
  std::size_t At(int Line, int Column) const {
    return FStarts[static_cast<std::size_t>(Line - 1)] + static_cast<std::size_t>(Column - 1);
  }

private:
  std::vector<std::size_t> FStarts;
};

struct TSymbolAt {
  std::string Text;
  int Line;
  int Column;
};

// Walks the piece: calls Declared for each object's name and Value for each
// symbol that stands as a property's value.
template <class TDeclared, class TValue>
void Walk(std::string_view Text, TDeclared Declared, TValue Value) {
  TFormLexer Lexer(Text, TReader::DefaultMaxStringLength);
  int Depth = 0;
  bool Any = false;
  bool AfterEquals = false;
  for (;;) {
    const TFormToken& T = Lexer.Token();
    if (T.Kind == toEOF) break;
    if (T.Kind == toSymbol && (Lexer.IsSymbol("object") || Lexer.IsSymbol("inherited"))) {
      Lexer.Next();
      // Copied because its position is still needed once the lexer has moved on. With no colon
      // after it, this symbol is the class name and the object is reported with an empty name.
      const TFormToken First = Lexer.Token();
      std::string FirstName = Lexer.ExpectSymbol();
      if (Lexer.IsPunct(':')) {
        Lexer.Next();
        const std::string ClassName = Lexer.ExpectSymbol();
        Declared(TSymbolAt{FirstName, First.Line, First.Column}, ClassName, Depth);
      } else {
        Declared(TSymbolAt{std::string(), First.Line, First.Column}, FirstName, Depth);
      }
      ++Depth;
      Any = true;
      AfterEquals = false;
      continue;
    }
    if (Depth == 0) Lexer.Error(Format(SReadExpected.Load(), {"object", Lexer.Describe()}));
    if (T.Kind == toSymbol && Lexer.IsSymbol("end") && !AfterEquals) {
      --Depth;
      Lexer.Next();
      continue;
    }
    if (Lexer.IsPunct('{')) {
      Lexer.ReadBinary();
      AfterEquals = false;
      continue;
    }
    if (T.Kind == toSymbol && AfterEquals) Value(TSymbolAt{T.Text, T.Line, T.Column});
    // Holds just for the token right after an equals sign, so property names and symbols further
    // inside a list are not reported, and an "end" standing as a value closes no object.
    AfterEquals = Lexer.IsPunct('=');
    Lexer.Next();
  }
  if (!Any) Lexer.Error(Format(SReadExpected.Load(), {"object", Lexer.Describe()}));
  if (Depth != 0) Lexer.Error(Format(SReadExpected.Load(), {"end", Lexer.Describe()}));
}

} // namespace

std::vector<TFragmentObject> ScanFragment(std::string_view Text) {
  std::vector<TFragmentObject> Objects;
  Walk(
      Text,
      [&](const TSymbolAt& Name, const std::string& ClassName, int Depth) {
        Objects.push_back({Name.Text, ClassName, Depth});
      },
      [](const TSymbolAt&) {});
  return Objects;
}

std::string RenameInFragment(std::string_view Text, const std::map<std::string, std::string>& Renames) {
  const TOffsets Offsets(Text);
  const auto Find = [&](const std::string& Name) {
    for (const auto& [Old, New] : Renames)
      if (SameText(Old, Name)) return &New;
    return static_cast<const std::string*>(nullptr);
  };
  std::string Out;
  std::size_t Done = 0;
  const auto Replace = [&](const TSymbolAt& S) {
    const std::string* New = Find(S.Text);
    if (!New) return;
    const std::size_t At = Offsets.At(S.Line, S.Column);
    // Relies on the walk reporting symbols in text order: Done is how far the input has been
    // copied or replaced, and At must not lie before it.
    Out.append(Text.substr(Done, At - Done));
    Out += *New;
    Done = At + S.Text.size();
  };
  Walk(
      Text, [&](const TSymbolAt& Name, const std::string&, int) { Replace(Name); }, Replace);
  Out.append(Text.substr(Done));
  return Out;
}

} // namespace designer
