#include "platform/core/Reader.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/ClassesConst.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/PropAccess.h"
#include "platform/core/SysUtils.h"

#include <algorithm>

namespace platform {
namespace {

// A second window of one form class, read while the first is still there,
// would take a name its owner already holds: outside a designer it gets
// the first free "Name_N" instead, as names under one owner are unique.
std::string UniqueRootName(const TComponent& Root, const std::string& Name) {
  const TComponent* Owner = Root.Owner();
  if (!Owner || Root.ComponentState().Contains(csDesigning)) return Name;
  const auto Taken = [&](const std::string& Candidate) {
    const TComponent* Other = Owner->FindComponent(Candidate);
    return Other && Other != &Root;
  };
  if (!Taken(Name)) return Name;
  for (int I = 1;; ++I) {
    std::string Candidate = Name + "_" + std::to_string(I);
    if (!Taken(Candidate)) return Candidate;
  }
}

} // namespace

TComponent* TReader::ReadRootComponent(TComponent* Root, TComponent* Owner) {
  TFormLexer Lexer(FText, FMaxStringLength);
  FLexer = &Lexer;
  FRoot = nullptr;
  FCreated.clear();
  FLoaded.clear();
  FLoadedSet.clear();
  FFixups.clear();
  try {
    TComponent* Result = ReadTree(Root, Owner);
    FLexer = nullptr;
    return Result;
  } catch (...) {
    Abandon();
    FLexer = nullptr;
    throw;
  }
}

TComponent* TReader::ReadTree(TComponent* Root, TComponent* Owner) {
  const THeader Header = ReadHeader();
  FRoot = StartRoot(Header, Root, Owner);
  ReadBody(FRoot, 0);
  if (FLexer->Token().Kind != toEOF) FLexer->Error(Format(SReadExpected.Load(), {"End of file", FLexer->Describe()}));
  ResolveFixups();
  BindFields();
  FinishLoading();
  return FRoot;
}

TReader::THeader TReader::ReadHeader() {
  THeader Header;
  if (FLexer->IsSymbol("inherited"))
    Header.Inherited = true;
  else if (!FLexer->IsSymbol("object"))
    FLexer->Error(Format(SReadExpected.Load(), {"object", FLexer->Describe()}));
  FLexer->Next();
  Header.Line = FLexer->Token().Line;
  Header.Column = FLexer->Token().Column;
  std::string First = FLexer->ExpectSymbol();
  if (FLexer->IsPunct(':')) {
    FLexer->Next();
    Header.Line = FLexer->Token().Line;
    Header.Column = FLexer->Token().Column;
    Header.Name = std::move(First);
    Header.ClassName = FLexer->ExpectSymbol();
  } else {
    Header.ClassName = std::move(First);
  }
  return Header;
}

TComponent* TReader::StartRoot(const THeader& Header, TComponent* Root, TComponent* Owner) {
  const bool Fresh = !Root;
  if (Root) {
    CheckClass(Root, Header);
  } else {
    const TClassInfo* Class = GetClass(Header.ClassName);
    if (!Class) ClassNotFound(Header);
    Guarded(Header.Line, Header.Column, Header.ClassName, [&] { Root = Class->CreateComponent(Owner); });
    FCreated.push_back(Root);
    if (FDesigning) Root->SetDesigning(true);
  }
  StartLoading(Root, Fresh);
  FRootTextName = Header.Name;
  if (!Header.Name.empty())
    Guarded(Header.Line, Header.Column, Header.Name, [&] { Root->SetName(UniqueRootName(*Root, Header.Name)); });
  return Root;
}

void TReader::ReadBody(TComponent* Instance, int Depth) {
  for (;;) {
    if (FLexer->IsSymbol("end")) {
      FLexer->Next();
      return;
    }
    if (FLexer->IsSymbol("object") || FLexer->IsSymbol("inherited"))
      ReadChild(Instance, Depth + 1);
    else if (FLexer->Token().Kind == toSymbol)
      ReadProperty(Instance);
    else
      FLexer->Error(Format(SReadExpected.Load(), {"end", FLexer->Describe()}));
  }
}

// The child is owned by the parent's child owner (by default the root) and
// gets the parent as its parent component.
void TReader::ReadChild(TComponent* Parent, int Depth) {
  if (Depth > FMaxDepth) FLexer->Error(Format(SReadTooDeep.Load(), {FMaxDepth}));
  const THeader Header = ReadHeader();
  TComponent* Owner = Parent->GetChildOwner();
  if (!Owner) Owner = FRoot;
  TComponent* Child = nullptr;
  if (Header.Inherited) {
    Child = FindAncestor(Owner, Header);
  } else {
    const TClassInfo* Class = GetClass(Header.ClassName);
    if (!Class) ClassNotFound(Header);
    Guarded(Header.Line, Header.Column, Header.ClassName, [&] { Child = Class->CreateComponent(Owner); });
    FCreated.push_back(Child);
  }
  StartLoading(Child, !Header.Inherited);
  const std::string What = Header.Name.empty() ? Header.ClassName : Header.Name;
  Guarded(Header.Line, Header.Column, What, [&] {
    if (!Header.Inherited) Child->SetName(Header.Name);
    Child->SetParentComponent(Parent);
  });
  ReadBody(Child, Depth);
}

// Only a component that existed before the read (made by its owner's
// class) is an ancestor; one made from this text is not.
TComponent* TReader::FindAncestor(TComponent* Owner, const THeader& Header) {
  TComponent* Existing = Header.Name.empty() ? nullptr : Owner->FindComponent(Header.Name);
  if (Existing && std::find(FCreated.begin(), FCreated.end(), Existing) != FCreated.end()) Existing = nullptr;
  if (!Existing) FLexer->ErrorAt(Header.Line, Header.Column, Format(SReadNoAncestor.Load(), {Header.Name}));
  CheckClass(Existing, Header);
  Existing->FComponentState.Include(csAncestor);
  return Existing;
}

void TReader::CheckClass(TComponent* Instance, const THeader& Header) const {
  for (const TClassInfo* C = &Instance->ClassType(); C; C = C->Parent())
    if (SameText(C->Name(), Header.ClassName)) return;
  FLexer->ErrorAt(Header.Line, Header.Column,
                  Format(SReadWrongClass.Load(), {Instance->GetName(), Instance->ClassName(), Header.ClassName}));
}

void TReader::StartLoading(TComponent* Instance, bool Fresh) {
  Instance->FComponentState.Include(csLoading);
  Instance->FComponentState.Include(csReading);
  // One made by this read is new to the list; only one that existed
  // before (the root, an ancestor's) may be met twice.
  if (Fresh || FLoadedSet.insert(Instance).second) FLoaded.push_back(Instance);
}

// References may point down the text, so they are set once all is read.
void TReader::ResolveFixups() {
  for (const TFixup& F : FFixups) {
    TComponent* Target = FindReference(F.Name);
    if (!Target) FLexer->ErrorAt(F.Line, F.Column, Format(SReadNoReference.Load(), {F.Name, F.Prop->Name()}));
    const TClassInfo* Wanted = F.Prop->PropType().ClassData;
    if (Wanted && !Target->InheritsFrom(*Wanted))
      FLexer->ErrorAt(F.Line, F.Column, Format(SReadWrongClass.Load(), {F.Name, Target->ClassName(), Wanted->Name()}));
    Guarded(F.Line, F.Column, F.What, [&] { SetObjectProp(F.Instance, F.Prop, Target); });
  }
  FFixups.clear();
}

// Components named in the text have bound themselves as they were named;
// inherited ones were named before, by an ancestor class that could not
// see this class's fields.
void TReader::BindFields() {
  if (!FFieldClass) return;
  const int Line = FLexer->Token().Line;
  const int Column = FLexer->Token().Column;
  for (const TClassInfo* C = FFieldClass; C; C = C->Parent()) {
    for (const TFieldInfo& Field : C->Fields()) {
      TComponent* Target = FRoot->FindComponent(Field.Name());
      if (!Target) FLexer->ErrorAt(Line, Column, Format(SFieldNoComponent.Load(), {Field.Name(), FRoot->ClassName()}));
      if (!Target->InheritsFrom(Field.FieldClass()))
        FLexer->ErrorAt(Line, Column,
                        Format(SReadWrongClass.Load(), {Field.Name(), Target->ClassName(), Field.FieldClass().Name()}));
      Field.Set(*FRoot, Target);
    }
  }
}

// "Name", "Owner.Name", ...: a path of owned components from the root, which
// may itself be named first.
TComponent* TReader::FindReference(const std::string& Name) const {
  std::vector<std::string_view> Parts;
  std::string_view Rest = Name;
  for (std::size_t Dot; (Dot = Rest.find('.')) != std::string_view::npos; Rest.remove_prefix(Dot + 1))
    Parts.push_back(Rest.substr(0, Dot));
  Parts.push_back(Rest);
  TComponent* Current = FRoot;
  std::size_t First = 0;
  // The root answers to the name the text gives it, also when it took another.
  if ((!FRoot->GetName().empty() && SameText(Parts[0], FRoot->GetName())) ||
      (!FRootTextName.empty() && SameText(Parts[0], FRootTextName)))
    First = 1;
  for (std::size_t I = First; I < Parts.size() && Current; ++I) Current = Current->FindComponent(Parts[I]);
  return Current;
}

// A Loaded that raises still counts as a failed read: the lists stay
// until every component is through, so Abandon can undo it all.
void TReader::FinishLoading() {
  for (TComponent* C : FLoaded) C->FComponentState.Exclude(csReading);
  for (std::size_t I = 0; I < FLoaded.size(); ++I) FLoaded[I]->Loaded();
  FLoaded.clear();
  FCreated.clear();
  FLoadedSet.clear();
}

// Undoes a failed read: components that existed before lose their loading
// marks, and everything created is deleted, the last created first, so that
// a child goes before the owner that would delete it too.
void TReader::Abandon() noexcept {
  for (const TComponent* Existing : FLoadedSet) { // the ones not made by this read
    auto* C = const_cast<TComponent*>(Existing);
    C->FComponentState.Exclude(csReading);
    C->FComponentState.Exclude(csLoading);
  }
  for (auto It = FCreated.rbegin(); It != FCreated.rend(); ++It) delete *It;
  FCreated.clear();
  FLoaded.clear();
  FLoadedSet.clear();
  FFixups.clear();
}

void TReader::ClassNotFound(const THeader& Header) const {
  throw EClassNotFound(
      Format(SReadPosition.Load(), {Header.Line, Header.Column, Format(SClassNotFound.Load(), {Header.ClassName})}));
}

void TReader::Guarded(int Line, int Column, const std::string& What, const std::function<void()>& Fn) const {
  try {
    Fn();
  } catch (const EReadError&) {
    throw;
  } catch (const Exception& E) {
    FLexer->ErrorAt(Line, Column, Format(SReadProperty.Load(), {What, E.Message()}));
  }
}

TComponent* ReadComponentFromText(std::string_view Text, TComponent* Owner) {
  return TReader(Text).ReadRootComponent(nullptr, Owner);
}

void ReadRootFromText(std::string_view Text, TComponent* Root) { TReader(Text).ReadRootComponent(Root); }

} // namespace platform
