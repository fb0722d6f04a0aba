// TReader, second half: properties and their values.

#include "platform/core/Reader.h"

#include "platform/core/ClassesConst.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/PropAccess.h"
#include "platform/core/Strings.h"
#include "platform/core/SysUtils.h"

#include <cfloat>
#include <cmath>
#include <limits>

namespace platform {
namespace {

// Splits object properties in two: a component is named in the text and bound later through a
// fixup, while another object is only reached into by a dotted path. A property without class data
// counts as no component.
bool IsComponentClass(const TPropInfo& Prop) {
  const TClassInfo* C = Prop.PropType().ClassData;
  return C && C->InheritsFrom(TComponent::ClassInfo());
}

// $hex of up to eight digits for a signed 32-bit type is its two's
// complement pattern ($FFFFFFFF is -1), as colours are written.
std::int64_t HexFitted(const TFormToken& T, const TTypeInfo& Type) {
  // The nine characters are the $ and up to eight digits. Longer hex keeps its plain value and is
  // left to the range check in ReadOrdinalValue.
  const bool Pattern = !T.Text.empty() && T.Text[0] == '$' && T.Text.size() <= 9 && Type.OrdType == otSLong;
  // Only patterns with the top bit set need converting: $7FFFFFFF stays 2147483647, while
  // $FF0000FF (4278190335) becomes -16776961. Unconverted, it would lie above the largest signed
  // 32-bit value.
  if (Pattern && T.Integer > std::numeric_limits<std::int32_t>::max())
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(T.Integer));
  return T.Integer;
}

} // namespace

// Name [. Name ...] = value. Every name but the last is a sub-object (a
// font, a string list); "Strings" after a string list is its lines.
void TReader::ReadProperty(TComponent* Instance) {
  // Taken before the lexer moves on, so that errors in any part of the path point to its start.
  const int Line = FLexer->Token().Line;
  const int Column = FLexer->Token().Column;
  // Set anew for each property, since reading a child in between leaves the child's name here.
  // Qualified puts it before the path.
  FComponentName = Instance->GetName();
  // Each part is looked up as soon as it is read, and the parts are
  // counted: a long dotted path costs nothing before its first bad part.
  TObject* Target = Instance;
  std::string Last = FLexer->ExpectSymbol();
  std::string Path = Last;
  // Last is the newest name, not yet looked up. For "Font.Size" the loop resolves Font, makes that
  // object the target and ends with Last = "Size" for the code below. A path of 32 parts passes;
  // one more dot raises before another lookup.
  for (int Parts = 1; FLexer->IsPunct('.'); ++Parts) {
    if (Parts == MaxPathParts) FLexer->ErrorAt(Line, Column, Format(SReadPathTooLong.Load(), {MaxPathParts}));
    const TPropInfo* Sub = Target->ClassType().FindStreamedProp(Last);
    if (!Sub) FLexer->ErrorAt(Line, Column, Format(SReadNoProperty.Load(), {Path, Target->ClassName()}));
    TObject* Object = Sub->Kind() == tkClass ? GetObjectProp(Target, Sub) : nullptr;
    // A null sub-object has nothing to read into. A component is refused too: it can be referred
    // to by name, but its properties are not set through another component's property.
    if (!Object || dynamic_cast<TComponent*>(Object))
      FLexer->ErrorAt(Line, Column, Format(SReadBadValue.Load(), {Path, Sub->PropType().Name}));
    Target = Object;
    FLexer->Next();
    Last = FLexer->ExpectSymbol();
    Path += "." + Last;
  }
  auto* Lines = dynamic_cast<TStrings*>(Target);
  // A property really called "Strings" takes precedence over the list syntax.
  if (Lines && SameText(Last, "Strings") && !GetPropInfo(Target, Last)) {
    FLexer->ExpectPunct('=');
    ReadStringList(*Lines, Path);
    return;
  }
  // Properties a class only declares are read too: an older file may
  // hold one from when it was published.
  const TPropInfo* Prop = Target->ClassType().FindStreamedProp(Last);
  auto* Persistent = dynamic_cast<TPersistent*>(Target);
  const char* Binary = Persistent ? Persistent->BinaryPropertyName() : nullptr;
  // As with "Strings", the binary name counts only when no streamed property has it. Target may be
  // a sub-object here, so its data can be loaded through a dotted path.
  if (!Prop && Binary && SameText(Last, Binary)) {
    FLexer->ExpectPunct('=');
    // The bytes are read in full before the object sees them, so malformed binary text leaves it
    // untouched.
    const std::string Bytes = FLexer->ReadBinary();
    Guarded(Line, Column, Qualified(Path), [&] { Persistent->LoadBinary(Bytes); });
    return;
  }
  // Only an undotted Left or Top of the component itself qualifies, and a class that has such a
  // property gets the ordinary treatment.
  if (!Prop && Target == Instance && Instance->HasDesignPosition() &&
      (SameText(Last, "Left") || SameText(Last, "Top"))) {
    FLexer->ExpectPunct('=');
    ReadDesignPosition(*Instance, SameText(Last, "Left"));
    return;
  }
  if (!Prop) FLexer->ErrorAt(Line, Column, Format(SReadNoProperty.Load(), {Path, Target->ClassName()}));
  FLexer->ExpectPunct('=');
  ReadValue(Target, *Prop, Path);
}

// Picks the reader by the property's kind. Values are parsed first and then assigned inside
// Guarded; the lexer has moved past the value by then, so the position is saved at the start for a
// setter's error.
void TReader::ReadValue(TObject* Target, const TPropInfo& Prop, const std::string& Path) {
  const int Line = FLexer->Token().Line;
  const int Column = FLexer->Token().Column;
  const TTypeKind Kind = Prop.Kind();
  // Tested before Writable, so that assigning to a font or a list as a whole is reported as a bad
  // value even when the property is read-only.
  if (Kind == tkClass && !IsComponentClass(Prop)) BadValue(Prop, Path);
  if (!Prop.Writable()) FLexer->Error(Format(SReadReadOnly.Load(), {Path}));
  if (Kind == tkClass) {
    ReadReference(Target, Prop, Path);
  } else if (Kind == tkMethod) {
    ReadMethod(Target, Prop, Path);
  } else if (IsOrdinalKind(Kind)) {
    const std::int64_t Value = Kind == tkSet ? ReadSetValue(Prop, Path) : ReadOrdinalValue(Prop, Path);
    Guarded(Line, Column, Qualified(Path), [&] { SetOrdProp(Target, &Prop, Value); });
  } else if (Kind == tkFloat) {
    const double Value = ReadFloatValue(Prop, Path);
    Guarded(Line, Column, Qualified(Path), [&] { SetFloatProp(Target, &Prop, Value); });
  } else if (IsStringKind(Kind)) {
    const std::string Value = ReadStringValue();
    Guarded(Line, Column, Qualified(Path), [&] { SetStrProp(Target, &Prop, Value); });
  } else {
    BadValue(Prop, Path);
  }
}

// A design position's coordinate: an integer of a screen's range.
void TReader::ReadDesignPosition(TComponent& Instance, bool Left) {
  constexpr std::int64_t Limit = 1 << 20;
  const TFormToken& T = FLexer->Token();
  const std::string What = Qualified(Left ? "Left" : "Top");
  if (T.Kind != toInteger) FLexer->Error(Format(SReadBadValue.Load(), {What, "Integer"}));
  if (T.Integer < -Limit || T.Integer > Limit) FLexer->Error(Format(SReadRange.Load(), {T.Text, What}));
  const int Value = static_cast<int>(T.Integer);
  // SetDesignPosition takes both coordinates, so the other one is handed back unchanged and Left
  // and Top may come in either order.
  if (Left)
    Instance.SetDesignPosition(Value, Instance.DesignTop());
  else
    Instance.SetDesignPosition(Instance.DesignLeft(), Value);
  FLexer->Next();
}

// An integer (or a named value), a one-byte string for a character, a
// value name for an enumeration; then the type's range.
std::int64_t TReader::ReadOrdinalValue(const TPropInfo& Prop, const std::string& Path) {
  const TTypeInfo& Type = Prop.PropType();
  const TFormToken& T = FLexer->Token();
  std::int64_t Value = 0;
  // The forms are tried in turn, and a token that fits none ends in BadValue. A character goes
  // through unsigned char, so byte 200 gives 200 and not a negative number. IdentToInt fills Value
  // itself when it knows the name.
  if (T.Kind == toInteger)
    Value = HexFitted(T, Type);
  else if (T.Kind == toString && (Type.Kind == tkChar || Type.Kind == tkWChar) && T.Text.size() == 1)
    Value = static_cast<unsigned char>(T.Text[0]);
  else if (T.Kind == toSymbol && Type.Kind == tkEnumeration && GetEnumValue(Type, T.Text) >= 0)
    Value = GetEnumValue(Type, T.Text);
  else if (!(T.Kind == toSymbol && Type.Kind == tkInteger && IdentToInt(Type, T.Text, Value)))
    BadValue(Prop, Path);
  // Applies to every form above, after hex has been fitted: for a type of 0 to 255, 256 is
  // refused.
  if (Value < Type.MinValue || Value > Type.MaxValue)
    FLexer->Error(Format(SReadRange.Load(), {T.Kind == toString ? std::string("'") + T.Text + "'" : T.Text, Path}));
  FLexer->Next();
  return Value;
}

// Builds a mask in which the element of ordinal N is bit N: elements 0 and 2 give 1 + 4 = 5. Empty
// brackets give 0, and a repeated name changes nothing.
std::int64_t TReader::ReadSetValue(const TPropInfo& Prop, const std::string& Path) {
  const TTypeInfo& Type = Prop.PropType();
  if (!FLexer->IsPunct('[')) BadValue(Prop, Path);
  FLexer->Next();
  std::uint64_t Bits = 0;
  while (!FLexer->IsPunct(']')) {
    const int Ordinal =
        FLexer->Token().Kind == toSymbol && Type.CompType ? GetEnumValue(*Type.CompType, FLexer->Token().Text) : -1;
    // Zero stands for an unknown name or an ordinal that 64 bits cannot hold, which also keeps the
    // shift within its defined range.
    const std::uint64_t Bit = Ordinal >= 0 && Ordinal < 64 ? std::uint64_t(1) << Ordinal : 0;
    // A set type's MaxValue serves as the mask of its allowed bits: with 7, ordinals 0 to 2 pass
    // and ordinal 3 (bit value 8) is refused.
    if (!Bit || (Bit & ~static_cast<std::uint64_t>(Type.MaxValue))) BadValue(Prop, Path);
    Bits |= Bit;
    FLexer->Next();
    if (FLexer->IsPunct(']')) break;
    FLexer->ExpectPunct(',');
  }
  FLexer->Next();
  return static_cast<std::int64_t>(Bits);
}

// A number, or INF, -INF, NAN as FloatToStr writes them. A single-precision
// property takes only what a float can hold.
double TReader::ReadFloatValue(const TPropInfo& Prop, const std::string& Path) {
  const TFormToken& T = FLexer->Token();
  double Value = 0;
  if (T.Kind == toInteger) {
    Value = static_cast<double>(T.Integer);
  } else if (T.Kind == toFloat) {
    Value = T.Float;
  } else if (FLexer->IsSymbol("INF")) {
    Value = std::numeric_limits<double>::infinity();
  } else if (FLexer->IsSymbol("NAN")) {
    Value = std::numeric_limits<double>::quiet_NaN();
  } else if (FLexer->IsPunct('-')) {
    // A separate minus is accepted only before INF; other negative numbers have to arrive as a
    // single number token.
    FLexer->Next();
    if (!FLexer->IsSymbol("INF")) BadValue(Prop, Path);
    Value = -std::numeric_limits<double>::infinity();
  } else {
    BadValue(Prop, Path);
  }
  // Infinity and NaN exist in single precision and pass. A finite 1e39 is beyond FLT_MAX (about
  // 3.4e38) and is refused before it could be narrowed.
  if (Prop.PropType().FloatType == ftSingle && std::isfinite(Value) && std::fabs(Value) > FLT_MAX)
    FLexer->Error(Format(SReadRange.Load(), {FLexer->Token().Text, Path}));
  FLexer->Next();
  return Value;
}

// 'a' + 'b' + ...: a string written in pieces.
std::string TReader::ReadStringValue() {
  if (FLexer->Token().Kind != toString) FLexer->Error(Format(SReadExpected.Load(), {"String", FLexer->Describe()}));
  std::string Value = FLexer->Token().Text;
  FLexer->Next();
  while (FLexer->IsPunct('+')) {
    FLexer->Next();
    if (FLexer->Token().Kind != toString) FLexer->Error(Format(SReadExpected.Load(), {"String", FLexer->Describe()}));
    // Checked before appending. The lexer is given the same limit for its strings, but pieces that
    // each fit could still add up to more.
    if (Value.size() + FLexer->Token().Text.size() > FMaxStringLength)
      FLexer->Error(Format(SReadStringTooLong.Load(), {static_cast<long long>(FMaxStringLength)}));
    Value += FLexer->Token().Text;
    FLexer->Next();
  }
  return Value;
}

// Sets nil at once, but only records a name, as its component may not have been read yet;
// ResolveFixups looks it up and checks its class.
void TReader::ReadReference(TObject* Target, const TPropInfo& Prop, const std::string& Path) {
  const int Line = FLexer->Token().Line;
  const int Column = FLexer->Token().Column;
  if (FLexer->IsSymbol("nil")) {
    FLexer->Next();
    Guarded(Line, Column, Qualified(Path), [&] { SetObjectProp(Target, &Prop, nullptr); });
    return;
  }
  if (FLexer->Token().Kind != toSymbol) BadValue(Prop, Path);
  // Qualified must run now, because FComponentName will belong to another component when the
  // fixups are resolved. Target and Prop are kept as pointers and have to stay valid until then.
  FFixups.push_back({Target, &Prop, ReadReferenceName(), Qualified(Path), Line, Column});
}

// Joins the parts with dots again, the form that FindReference splits.
std::string TReader::ReadReferenceName() {
  std::string Name = FLexer->ExpectSymbol();
  while (FLexer->IsPunct('.')) {
    FLexer->Next();
    Name += "." + FLexer->ExpectSymbol();
  }
  return Name;
}

// A method property names a published method of the root's class.
void TReader::ReadMethod(TObject* Target, const TPropInfo& Prop, const std::string& Path) {
  const int Line = FLexer->Token().Line;
  const int Column = FLexer->Token().Column;
  if (FLexer->Token().Kind != toSymbol) BadValue(Prop, Path);
  TMethod Value;
  // With nil, Value keeps its defaults and is assigned like that. A method name needs no fixup,
  // since the root and its class are known before any property is read.
  if (!FLexer->IsSymbol("nil")) {
    Value.Code = FRoot->ClassType().FindMethod(FLexer->Token().Text);
    if (!Value.Code) FLexer->Error(Format(SReadNoMethod.Load(), {FLexer->Token().Text, FRoot->ClassName()}));
    Value.Data = FRoot;
    Value.Assigned = true;
  }
  FLexer->Next();
  Guarded(Line, Column, Qualified(Path), [&] { SetMethodProp(Target, &Prop, Value); });
}

// The lines are all read before the list changes, so a malformed list
// leaves it as it was.
void TReader::ReadStringList(TStrings& Lines, const std::string& Path) {
  const int Line = FLexer->Token().Line;
  const int Column = FLexer->Token().Column;
  FLexer->ExpectPunct('(');
  // No separator stands between lines: 'a' 'b' makes two items, while 'a' + 'b' makes one.
  std::vector<std::string> Items;
  while (!FLexer->IsPunct(')')) Items.push_back(ReadStringValue());
  FLexer->Next();
  Guarded(Line, Column, Qualified(Path), [&] {
    // Lives until the lambda ends, so it spans the Clear and all the Adds.
    TStringsUpdate Update(Lines);
    Lines.Clear();
    for (std::string& S : Items) Lines.Add(std::move(S));
  });
}

std::string TReader::Qualified(const std::string& Path) const {
  return FComponentName.empty() ? Path : FComponentName + "." + Path;
}

// Callers go on without a return after this call, so they rely on the lexer's Error throwing.
void TReader::BadValue(const TPropInfo& Prop, const std::string& Path) const {
  FLexer->Error(Format(SReadBadValue.Load(), {Path, Prop.PropType().Name}));
}

} // namespace platform
