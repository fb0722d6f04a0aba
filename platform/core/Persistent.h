#pragma once
// The root classes of the class library: TObject and TPersistent.
//
// Every class that has a name of its own at run time (ClassName, the class
// registry, form files) carries a TClassInfo. The per-class boilerplate is
// two declarations in the class and one line in its .cpp:
//
//   class TFoo : public TComponent {
//   public:
//     static const TClassInfo& ClassInfo();
//     const TClassInfo& ClassType() const override { return ClassInfo(); }
//     ...
//   };
//   const TClassInfo& TFoo::ClassInfo() { return ClassInfoOf<TFoo, TComponent>("TFoo"); }
//
// A class that leaves this out answers with its nearest ancestor's info.

#include <string>
#include <string_view>

namespace platform {

class TClassInfo;

class TObject {
public:
  TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;
  virtual ~TObject();

  static const TClassInfo& ClassInfo();
  // The class info of the object's dynamic class.
  virtual const TClassInfo& ClassType() const;

  const std::string& ClassName() const;
  bool InheritsFrom(const TClassInfo& AClass) const;
  template <class T>
  bool InheritsFrom() const {
    return InheritsFrom(T::ClassInfo());
  }
};

// An object that can copy itself from another (Assign) and name itself
// within its owner's tree (GetNamePath).
class TPersistent : public TObject {
public:
  static const TClassInfo& ClassInfo();
  const TClassInfo& ClassType() const override { return ClassInfo(); }

  // Copies Source into this object. A class that knows Source's type
  // overrides Assign; otherwise Source is asked through AssignTo, and when
  // neither knows the other EConvertError "Cannot assign a X to a Y" is
  // raised (X is "nil" for a null Source).
  virtual void Assign(const TPersistent* Source);

  // The object's path for the user: its owner's path, a dot and its class
  // name; a component overrides it with its name.
  virtual std::string GetNamePath() const;

  // The object this one belongs to (a font its control, a component its
  // owner), or nullptr.
  virtual TPersistent* GetOwner() const { return nullptr; }

  // Data an object keeps besides its published properties (a bitmap's
  // pixels), stored in form files as a block of hex digits under this
  // name: "Glyph.Data = {...}". Null: the object has none. Empty bytes are
  // not written; LoadBinary raises an exception for data it cannot take.
  virtual const char* BinaryPropertyName() const { return nullptr; }
  virtual std::string SaveBinary() const { return {}; }
  virtual void LoadBinary(std::string_view Bytes);

protected:
  virtual void AssignTo(TPersistent* Dest) const;
  [[noreturn]] void AssignError(const TPersistent* Source) const;
};

} // namespace platform
