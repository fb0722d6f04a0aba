#pragma once
// TReader: builds a component tree from form-file text (see Writer.h for
// the format).
//
// Only registered classes are created (ClassRegistry.h). While the tree is
// read, every component read is marked csLoading and csReading; when the
// text is through, component references are resolved (they may name
// components further down), csReading is cleared, and Loaded is called on
// every component read, in reading order.
//
// A root read outside a designer whose name its owner already holds for
// another component (a second window of one form class) takes the first
// free "Name_N"; references in the text still find it by its own name.
//
// A component that is no control may carry its design position as Left
// and Top (Writer.h).
//
// Malformed or hostile input raises EReadError naming the line and column:
// an unknown class (EClassNotFound, an EReadError) or property, a value of
// the wrong type or out of range, truncated text, objects nested deeper
// than MaxDepth, a string longer than MaxStringLength, a name or a property
// path longer than the format allows (checked while reading), an unresolved
// reference, an error raised by a property's setter, binary data that is
// malformed, longer than MaxStringLength or refused by its object. Whatever the reader
// created is then destroyed again: no half-built component is left
// behind. An existing root read into keeps the values set before the
// error.

#include "platform/core/Component.h"
#include "platform/core/FormLexer.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace platform {

class TPropInfo;
class TStrings;

class TReader {
public:
  static constexpr int DefaultMaxDepth = 32;
  static constexpr std::size_t DefaultMaxStringLength = 1 << 20;
  // Limits of the format: a dotted property path has at most this many
  // parts (names are at most TFormLexer::MaxIdentLength characters).
  static constexpr int MaxPathParts = 32;

  explicit TReader(std::string_view Text) : FText(Text) {}

  void SetMaxDepth(int Value) { FMaxDepth = Value; }
  void SetMaxStringLength(std::size_t Value) { FMaxStringLength = Value; }
  // Once the text is read and before Loaded, every published field of
  // Class and its ancestors is bound to the root's component of its name;
  // a field without one, or with one of another class, is an EReadError.
  void SetFieldClass(const TClassInfo* Class) { FFieldClass = Class; }
  // A new root is put in the design state (csDesigning) as soon as it is
  // made, so everything read into it is designed before it loads.
  void SetDesigning(bool Value) { FDesigning = Value; }

  // Reads the text into Root, or, with Root nullptr, into a new component of
  // the class the text names, owned by Owner. Returns the root.
  TComponent* ReadRootComponent(TComponent* Root, TComponent* Owner = nullptr);

private:
  struct THeader {
    bool Inherited = false;
    std::string Name;
    std::string ClassName;
    int Line = 0;
    int Column = 0;
  };
  struct TFixup {
    TObject* Instance;
    const TPropInfo* Prop;
    std::string Name;
    std::string What;
    int Line;
    int Column;
  };

  TComponent* ReadTree(TComponent* Root, TComponent* Owner);
  THeader ReadHeader();
  TComponent* StartRoot(const THeader& Header, TComponent* Root, TComponent* Owner);
  void ReadBody(TComponent* Instance, int Depth);
  void ReadChild(TComponent* Parent, int Depth);
  TComponent* FindAncestor(TComponent* Owner, const THeader& Header);
  // Fresh: made by this read, so not met before.
  void StartLoading(TComponent* Instance, bool Fresh);
  void CheckClass(TComponent* Instance, const THeader& Header) const;

  void ReadProperty(TComponent* Instance);
  void ReadValue(TObject* Target, const TPropInfo& Prop, const std::string& Path);
  std::int64_t ReadOrdinalValue(const TPropInfo& Prop, const std::string& Path);
  std::int64_t ReadSetValue(const TPropInfo& Prop, const std::string& Path);
  double ReadFloatValue(const TPropInfo& Prop, const std::string& Path);
  std::string ReadStringValue();
  void ReadDesignPosition(TComponent& Instance, bool Left);
  void ReadReference(TObject* Target, const TPropInfo& Prop, const std::string& Path);
  void ReadMethod(TObject* Target, const TPropInfo& Prop, const std::string& Path);
  void ReadStringList(TStrings& Lines, const std::string& Path);
  std::string ReadReferenceName();

  void ResolveFixups();
  void BindFields();
  TComponent* FindReference(const std::string& Name) const;
  void FinishLoading();
  void Abandon() noexcept;

  [[noreturn]] void BadValue(const TPropInfo& Prop, const std::string& Path) const;
  // "Button1.Caption": a property path with the component being read.
  std::string Qualified(const std::string& Path) const;
  [[noreturn]] void ClassNotFound(const THeader& Header) const;
  // Runs Fn, turning a failure of the program's code (a setter, a
  // constructor) into an EReadError at the given position.
  void Guarded(int Line, int Column, const std::string& What, const std::function<void()>& Fn) const;

  std::string_view FText;
  int FMaxDepth = DefaultMaxDepth;
  std::size_t FMaxStringLength = DefaultMaxStringLength;
  TFormLexer* FLexer = nullptr;
  TComponent* FRoot = nullptr;
  std::vector<TComponent*> FCreated;
  std::vector<TComponent*> FLoaded;
  // Those of FLoaded that existed before the read, as a set: a form of many
  // components must not cost a search of all of them per component.
  std::unordered_set<const TComponent*> FLoadedSet;
  std::vector<TFixup> FFixups;
  std::string FComponentName;
  std::string FRootTextName; // the root's name in the text
  const TClassInfo* FFieldClass = nullptr;
  bool FDesigning = false;
};

// A new tree from Text: its root is of the class the text names, owned by
// Owner (or by whoever takes the pointer).
TComponent* ReadComponentFromText(std::string_view Text, TComponent* Owner = nullptr);
// Reads Text into the existing Root, whose class the text must name (or one
// of its ancestors).
void ReadRootFromText(std::string_view Text, TComponent* Root);

} // namespace platform
