/*
 * Turns a component tree into text by a depth-first walk that appends finished lines to FText.
 * WriteRoot and WriteFragment reset the shared state, start the walk and move the text out.
 * WriteComponent writes one component and comes back to itself through GetChildren;
 * WriteProperties and WriteObjectProperty call each other to follow sub-objects. The value helpers
 * only build strings, and an empty result from ValueText or ReferenceName makes the caller leave
 * the line out.
 */
#include "platform/core/Writer.h"

#include "platform/core/PropAccess.h"
#include "platform/core/Strings.h"
#include "platform/core/SysUtils.h"

#include <algorithm>

namespace platform {
namespace {

// Counts output characters of a piece, quotes and codes included. 100 plain letters split into 63
// and 37: the opening quote and 63 letters reach 64, so the next letter starts a new piece.
constexpr std::size_t LineWidth = 64;

// Bytes from 128 up count as printable, so UTF-8 sequences stay unchanged inside the quotes; only
// 0 to 31 and 127 become codes.
bool Printable(unsigned char C) { return C >= 32 && C != 127; }

// A string as quoted parts and #nn codes for control characters. A long
// string is split into pieces joined by "+" on continuation lines, never
// inside a UTF-8 sequence.
std::string QuoteString(const std::string& S, int Indent) {
  if (S.empty()) return "''";
  std::string Out;
  std::size_t PieceStart = 0;
  bool Quoted = false;
  for (std::size_t I = 0; I < S.size(); ++I) {
    const auto C = static_cast<unsigned char>(S[I]);
    // Bytes of the form 10xxxxxx continue a UTF-8 sequence, so the split waits for the next byte
    // that starts a character.
    if (Out.size() - PieceStart >= LineWidth && (C & 0xC0) != 0x80) {
      if (Quoted) Out += '\'';
      Quoted = false;
      Out += " +\n" + std::string(static_cast<std::size_t>(Indent + 1) * 2, ' ');
      // Measured after the indentation, so deep nesting does not shorten the pieces.
      PieceStart = Out.size();
    }
    if (Printable(C)) {
      if (!Quoted) Out += '\'';
      Quoted = true;
      Out += C == '\'' ? "''" : std::string(1, static_cast<char>(C));
    } else {
      if (Quoted) Out += '\'';
      Quoted = false;
      Out += '#' + IntToStr(C);
    }
  }
  if (Quoted) Out += '\'';
  return Out;
}

// A character as a one-byte string; a byte above 127 as its number, since
// #nnn above 127 stands for a Unicode code point of several bytes.
std::string CharText(std::int64_t Code) {
  const auto C = static_cast<unsigned char>(Code);
  if (C >= 128) return IntToStr(C);
  // A single quote comes out as four: the opening one, the doubled character and the closing one.
  if (Printable(C)) return C == '\'' ? "''''" : "'" + std::string(1, static_cast<char>(C)) + "'";
  return '#' + IntToStr(C);
}

std::string SetText(const TTypeInfo& Type, std::int64_t Value) {
  std::string Names = SetToString(Type, Value);
  std::string Out = "[";
  for (char C : Names) Out += C == ',' ? std::string(", ") : std::string(1, C);
  return Out + "]";
}

// Marks a component csWriting for as long as it is being written.
class TWritingMark {
public:
  // The destructor takes the mark off even when a getter throws halfway through.
  explicit TWritingMark(TComponentState& State) : FState(State) { FState.Include(csWriting); }
  ~TWritingMark() { FState.Exclude(csWriting); }
  TWritingMark(const TWritingMark&) = delete;
  TWritingMark& operator=(const TWritingMark&) = delete;

private:
  TComponentState& FState;
};

} // namespace

std::string TWriter::WriteRoot(TComponent* Root) {
  FRoot = Root;
  FText.clear();
  FObjectPath.clear();
  if (Root) WriteComponent(Root, 0);
  return std::move(FText);
}

std::string TWriter::WriteFragment(TComponent* Root, const std::vector<TComponent*>& Components) {
  FRoot = Root;
  FText.clear();
  FObjectPath.clear();
  for (TComponent* C : Components) WriteComponent(C, 0);
  return std::move(FText);
}

void TWriter::WriteComponent(TComponent* Instance, int Indent) {
  // Lives until the function returns, so a component stays marked while its children are written.
  TWritingMark Mark(Instance->FComponentState);
  const std::string Keyword = Instance->ComponentState().Contains(csAncestor) ? "inherited " : "object ";
  const std::string Header =
      Instance->GetName().empty() ? Instance->ClassName() : Instance->GetName() + ": " + Instance->ClassName();
  Line(Indent, Keyword + Header);
  WriteProperties(Instance, std::string(), Indent + 1, 0);
  // One nonzero coordinate is enough to write both: (0, 5) gives Left = 0 and Top = 5.
  if (Instance->HasDesignPosition() && (Instance->DesignLeft() != 0 || Instance->DesignTop() != 0)) {
    Line(Indent + 1, "Left = " + IntToStr(Instance->DesignLeft()));
    Line(Indent + 1, "Top = " + IntToStr(Instance->DesignTop()));
  }
  Instance->GetChildren([&](TComponent* Child) { WriteComponent(Child, Indent + 1); }, FRoot);
  Line(Indent, "end");
}

// Prefix carries the path so far: "Font." and a property Name give "Font.Name". Indent stays the
// same for sub-objects, since the path alone shows the nesting.
void TWriter::WriteProperties(const TObject* Instance, const std::string& Prefix, int Indent, int Depth) {
  for (const TPropInfo* P : Instance->ClassType().Props()) {
    if (!IsStoredProp(Instance, P)) continue;
    const std::string Path = Prefix + P->Name();
    // Has to come before the Writable test: a sub-object without a setter still has properties of
    // its own to write.
    if (P->Kind() == tkClass) {
      WriteObjectProperty(Instance, *P, Path, Indent, Depth);
      continue;
    }
    if (!P->Writable() || IsDefaultPropValue(Instance, P)) continue;
    const std::string Value = ValueText(Instance, *P, Indent);
    // An empty string property still gets its line, because QuoteString returns two quotes for it;
    // an empty result here means there is nothing that can be written.
    if (!Value.empty()) Line(Indent, Path + " = " + Value);
  }
}

void TWriter::WriteObjectProperty(const TObject* Instance, const TPropInfo& Prop, const std::string& Path, int Indent,
                                  int Depth) {
  const TObject* Value = GetObjectProp(Instance, &Prop);
  if (!Value) return;
  // Tested before any descent, so a component is written as a reference and its properties are not
  // expanded here.
  if (const auto* Reference = dynamic_cast<const TComponent*>(Value)) {
    const std::string Name = Prop.Writable() ? ReferenceName(Reference) : std::string();
    if (!Name.empty()) Line(Indent, Path + " = " + Name);
    return;
  }
  if (Depth >= MaxObjectDepth) return;
  // FObjectPath holds just the objects being expanded now. One that turns up below itself is
  // skipped, while one shared by two sibling properties is written under both. The depth limit
  // above also stops getters that return a new object each time, which this search would not
  // recognise.
  if (std::find(FObjectPath.begin(), FObjectPath.end(), Value) != FObjectPath.end()) return;
  FObjectPath.push_back(Value);
  WriteProperties(Value, Path + ".", Indent, Depth + 1);
  if (const auto* Lines = dynamic_cast<const TStrings*>(Value)) WriteStrings(*Lines, Path, Indent);
  if (const auto* Persistent = dynamic_cast<const TPersistent*>(Value)) WriteBinary(*Persistent, Path, Indent);
  FObjectPath.pop_back();
}

// Two hex digits a byte, 32 bytes a line, as the classic binary blocks.
void TWriter::WriteBinary(const TPersistent& Object, const std::string& Path, int Indent) {
  const char* Name = Object.BinaryPropertyName();
  if (!Name) return;
  const std::string Bytes = Object.SaveBinary();
  if (Bytes.empty()) return;
  static constexpr char Digits[] = "0123456789ABCDEF";
  Line(Indent, Path + "." + Name + " = {");
  for (std::size_t Start = 0; Start < Bytes.size(); Start += 32) {
    std::string Hex;
    for (std::size_t I = Start; I < std::min(Bytes.size(), Start + 32); ++I) {
      // Plain char may be signed; without the cast a byte from 128 up could give a negative index
      // into Digits.
      const auto B = static_cast<unsigned char>(Bytes[I]);
      Hex += Digits[B >> 4];
      Hex += Digits[B & 15];
    }
    // The brace closes the last line of digits: 40 bytes give 64 digits, then 16 and "}"; 64 bytes
    // give two full lines and no empty third.
    Line(Indent + 1, Hex + (Start + 32 >= Bytes.size() ? "}" : ""));
  }
}

void TWriter::WriteStrings(const TStrings& Lines, const std::string& Path, int Indent) {
  if (Lines.Count() == 0) return;
  Line(Indent, Path + ".Strings = (");
  for (int I = 0; I < Lines.Count(); ++I)
    Line(Indent + 1, QuoteString(Lines.Strings(I), Indent + 1) + (I + 1 == Lines.Count() ? ")" : ""));
}

std::string TWriter::ValueText(const TObject* Instance, const TPropInfo& Prop, int Indent) const {
  const TTypeInfo& Type = Prop.PropType();
  switch (Type.Kind) {
  case tkInteger: {
    const std::int64_t Value = GetOrdProp(Instance, &Prop);
    const char* Ident = IntToIdent(Type, Value);
    return Ident ? std::string(Ident) : IntToStr(Value);
  }
  case tkChar:
  case tkWChar: return CharText(GetOrdProp(Instance, &Prop));
  case tkEnumeration: return GetEnumName(Type, GetOrdProp(Instance, &Prop));
  case tkSet: return SetText(Type, GetOrdProp(Instance, &Prop));
  case tkFloat: return FloatToStr(GetFloatProp(Instance, &Prop));
  case tkString:
  case tkLString:
  case tkWString: return QuoteString(GetStrProp(Instance, &Prop), Indent);
  case tkMethod: {
    // Looked up against FRoot, also for properties of nested components and sub-objects.
    const TMethodInfo* Method = FindMethodProp(Instance, &Prop, FRoot);
    return Method ? Method->Name() : std::string();
  }
  default: return std::string();
  }
}

// The dotted path of owners from the root down to Component; empty when it
// does not lead back to the root or a component on the way has no name. A
// path that starts with the root's own name is prefixed with it, since the
// reader takes that name for the root.
std::string TWriter::ReferenceName(const TComponent* Component) const {
  if (Component == FRoot) return FRoot->GetName();
  std::string Path;
  const TComponent* Top = nullptr;
  // Builds the path from the right: Edit1 owned by Frame1, owned by the root, gives "Edit1", then
  // "Frame1.Edit1". Top ends as the component the root owns directly.
  for (const TComponent* C = Component; C != FRoot; C = C->Owner()) {
    if (!C || C->GetName().empty()) return std::string();
    Path = Path.empty() ? C->GetName() : C->GetName() + "." + Path;
    Top = C;
  }
  if (!FRoot->GetName().empty() && SameText(Top->GetName(), FRoot->GetName())) Path = FRoot->GetName() + "." + Path;
  return Path;
}

void TWriter::Line(int Indent, const std::string& Text) {
  FText.append(static_cast<std::size_t>(Indent) * 2, ' ');
  FText += Text;
  FText += '\n';
}

std::string WriteComponentToText(TComponent* Root) { return TWriter().WriteRoot(Root); }

} // namespace platform
