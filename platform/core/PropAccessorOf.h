/*
 * Turns a getter and setter, fixed as template arguments, into the type-erased operations of
 * TPropAccessor. Each operation chooses its body at compile time from the getter's value type: the
 * ones that fit the property convert the value, the others raise through WrongKind. Reads of the
 * value end in Get and writes in Set, and both go through Self to reach the typed object. An
 * accessor keeps no instance, only the name and the stored settings, so one serves every object of
 * the class.
 */
#pragma once
// TPropAccessorOf: the accessor of one Prop<Getter, Setter> table entry. It
// reaches the instance through a checked cast, so a TPropInfo used with an
// object of another class raises instead of calling into the wrong object.

#include "platform/core/Exceptions.h"
#include "platform/core/MethodInfo.h"
#include "platform/core/PropInfo.h"
#include "platform/core/PublishedDetail.h"

#include <string>
#include <type_traits>

namespace platform::PublishedDetail {

template <auto Getter, auto Setter>
class TPropAccessorOf final : public TPropAccessor {
  using TGetClass = typename GetterTraits<decltype(Getter)>::TClass;
  using TValue = typename GetterTraits<decltype(Getter)>::TValue;
  static constexpr bool HasSetter = !std::is_null_pointer_v<decltype(Setter)>;

  // Without a setter there is no second class to weigh, so the getter's class stands in and TClass
  // stays well formed.
  template <class S>
  struct SetterClass {
    using Type = TGetClass;
  };
  // Getter and setter may come from different levels of one hierarchy. Self casts to a single
  // class on which both are called, so it has to be the lower of the two.
  template <class S>
  requires SetterTraits<S>::Valid struct SetterClass<S> {
    using Type = typename SetterTraits<S>::TClass;
  };
  using TClass = MoreDerived<TGetClass, typename SetterClass<decltype(Setter)>::Type>;

public:
  using TStoredFn = bool (TGetClass::*)() const;

  TPropAccessorOf(const char* Name, bool Stored, TStoredFn StoredFn)
      : FName(Name), FStored(Stored), FStoredFn(StoredFn) {}

  bool Writable() const override { return HasSetter; }

  bool Stored(const TObject& Instance) const override {
    // A stored function takes precedence: once one is given, FStored is not consulted.
    if (FStoredFn) return (Self(Instance).*FStoredFn)();
    return FStored;
  }

  std::int64_t GetOrd(const TObject& Instance) const override {
    // The branch not taken is discarded at compile time, so ToOrd need not accept, say, a string
    // value.
    if constexpr (OrdinalValue<TValue>)
      return ToOrd(Get(Instance));
    else
      WrongKind("ordinal");
  }
  void SetOrd(TObject& Instance, std::int64_t Value) const override {
    if constexpr (OrdinalValue<TValue>)
      Set(Instance, FromOrd<TValue>(Value));
    else
      WrongKind("ordinal");
  }

  std::string GetStr(const TObject& Instance) const override {
    if constexpr (StringValue<TValue>)
      return Get(Instance);
    else
      WrongKind("string");
  }
  void SetStr(TObject& Instance, const std::string& Value) const override {
    if constexpr (StringValue<TValue>)
      Set(Instance, Value);
    else
      WrongKind("string");
  }

  double GetFloat(const TObject& Instance) const override {
    if constexpr (FloatValue<TValue>)
      return static_cast<double>(Get(Instance));
    else
      WrongKind("float");
  }
  void SetFloat(TObject& Instance, double Value) const override {
    if constexpr (FloatValue<TValue>)
      Set(Instance, static_cast<TValue>(Value));
    else
      WrongKind("float");
  }

  TObject* GetObject(const TObject& Instance) const override {
    if constexpr (ObjectValue<TValue>)
      return Get(Instance);
    else
      WrongKind("object");
  }
  void SetObject(TObject& Instance, TObject* Value) const override {
    if constexpr (ObjectValue<TValue>) {
      // A null Value also casts to null, so the test below needs both pointers: null clears the
      // reference, while an object of another class raises before the setter runs.
      auto* Typed = dynamic_cast<TValue>(Value);
      if (Value && !Typed)
        throw EConvertError("Property \"" + std::string(FName) + "\" cannot hold a " + Value->ClassName());
      Set(Instance, Typed);
    } else {
      WrongKind("object");
    }
  }

  bool MethodAssigned(const TObject& Instance) const override {
    if constexpr (MethodValue<TValue>)
      return Get(Instance).Assigned();
    else
      WrongKind("method");
  }
  bool MethodCalls(const TObject& Instance, TObject& Target, const TMethodInfo& Method) const override {
    if constexpr (MethodValue<TValue>) {
      // BindTo writes through an untyped pointer, so the signatures must be matched first.
      if (Method.Signature() != typeid(typename DelegateSignature<TValue>::Type)) return false;
      TValue Bound;
      // The cast to the TDelegate base comes before the pointer turns into void*, because Bind
      // casts it back to exactly that type.
      Method.BindTo(Target, static_cast<TDelegate<typename DelegateSignature<TValue>::Type>*>(&Bound));
      return Get(Instance) == Bound;
    } else {
      WrongKind("method");
    }
  }
  void SetMethod(TObject& Instance, TObject* Target, const TMethodInfo* Method) const override {
    if constexpr (MethodValue<TValue>) {
      TValue Bound;
      // If either pointer is null, Bound stays unassigned and the setter receives an empty
      // delegate, which clears the event.
      if (Method && Target) {
        if (Method->Signature() != typeid(typename DelegateSignature<TValue>::Type))
          throw EConvertError("Method \"" + Method->Name() + "\" does not fit event \"" + FName + "\"");
        Method->BindTo(*Target, static_cast<TDelegate<typename DelegateSignature<TValue>::Type>*>(&Bound));
      }
      Set(Instance, Bound);
    } else {
      WrongKind("method");
    }
  }

protected:
  const char* PropName() const override { return FName; }

private:
  template <class C = TClass>
  const C& Self(const TObject& Instance) const {
    auto* Typed = dynamic_cast<const C*>(&Instance);
    if (!Typed) NotMine(Instance);
    return *Typed;
  }
  template <class C = TClass>
  C& Self(TObject& Instance) const {
    auto* Typed = dynamic_cast<C*>(&Instance);
    if (!Typed) NotMine(Instance);
    return *Typed;
  }
  [[noreturn]] void NotMine(const TObject& Instance) const {
    throw EConvertError(Instance.ClassName() + " has no property \"" + FName + "\"");
  }

  TValue Get(const TObject& Instance) const { return (Self(Instance).*Getter)(); }
  void Set(TObject& Instance, const TValue& Value) const {
    // A null Setter cannot be called through .*, so this choice must be made at compile time.
    if constexpr (HasSetter)
      (Self(Instance).*Setter)(Value);
    else
      ReadOnly();
  }

  // Only the pointer is kept, so the text must outlive the accessor, as a string literal does.
  const char* FName;
  bool FStored;
  TStoredFn FStoredFn;
};

} // namespace platform::PublishedDetail
