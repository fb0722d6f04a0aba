#pragma once
// TPropInfo: one published property of a class, with its type, its default
// and a type-erased accessor. Built once per class from its Published<T>
// table (Published.h); generic code reaches properties through
// PropAccess.h.

#include "platform/core/TypeInfo.h"

#include <cstdint>
#include <memory>
#include <string>
#include <variant>

namespace platform {

class TObject;
class TMethodInfo;

// The value a property takes when it is not stored: none, an ordinal (a set
// as its raw bits), a float or a string.
using TPropDefault = std::variant<std::monostate, std::int64_t, double, std::string>;

// Reads and writes one property of an instance. Each operation that does
// not fit the property's kind raises EConvertError; the generic functions of
// PropAccess.h check the kind before they get here.
class TPropAccessor {
public:
  virtual ~TPropAccessor();

  virtual bool Writable() const = 0;
  // Whether the property is stored for Instance: its stored flag or stored
  // function. A default value is a separate test.
  virtual bool Stored(const TObject& Instance) const = 0;

  virtual std::int64_t GetOrd(const TObject& Instance) const;
  virtual void SetOrd(TObject& Instance, std::int64_t Value) const;
  virtual std::string GetStr(const TObject& Instance) const;
  virtual void SetStr(TObject& Instance, const std::string& Value) const;
  virtual double GetFloat(const TObject& Instance) const;
  virtual void SetFloat(TObject& Instance, double Value) const;
  virtual TObject* GetObject(const TObject& Instance) const;
  virtual void SetObject(TObject& Instance, TObject* Value) const;
  virtual bool MethodAssigned(const TObject& Instance) const;
  // Whether the delegate calls Method bound to Target.
  virtual bool MethodCalls(const TObject& Instance, TObject& Target, const TMethodInfo& Method) const;
  // Binds Method to Target; a null Method clears the delegate.
  virtual void SetMethod(TObject& Instance, TObject* Target, const TMethodInfo* Method) const;

protected:
  [[noreturn]] void WrongKind(const char* Operation) const;
  [[noreturn]] void ReadOnly() const;
  virtual const char* PropName() const = 0;
};

class TPropInfo {
public:
  using TTypeInfoFn = const TTypeInfo& (*)();

  TPropInfo(std::string Name, TTypeInfoFn Type, TPropDefault Default, std::unique_ptr<const TPropAccessor> Access)
      : FName(std::move(Name)), FType(Type), FDefault(std::move(Default)), FAccess(std::move(Access)) {}

  const std::string& Name() const { return FName; }
  // Resolved on use, so that a class may have a property of its own type.
  const TTypeInfo& PropType() const { return FType(); }
  TTypeKind Kind() const { return PropType().Kind; }
  bool Writable() const { return FAccess->Writable(); }
  bool HasDefault() const { return !std::holds_alternative<std::monostate>(FDefault); }
  const TPropDefault& Default() const { return FDefault; }
  const TPropAccessor& Access() const { return *FAccess; }

private:
  std::string FName;
  TTypeInfoFn FType;
  TPropDefault FDefault;
  std::unique_ptr<const TPropAccessor> FAccess;
};

} // namespace platform
