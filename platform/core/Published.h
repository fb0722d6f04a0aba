#pragma once
// Published properties and methods, declared as a plain table per class:
//
//   template <> struct Published<TGauge> {
//     using T = TGauge;
//     static constexpr auto Props = std::tuple{
//         Prop<&T::GetMaxValue, &T::SetMaxValue>("MaxValue", 100),
//         Prop<&T::GetKind, &T::SetKind>("Kind", gkHorizontal),
//         Prop<&T::GetCaption, &T::SetCaption>("Caption"),
//         Prop<&T::GetFont>("Font"),                      // sub-object, read-only pointer
//         Prop<&T::GetOnChange, &T::SetOnChange>("OnChange")};
//     static constexpr auto Methods = std::tuple{Method<&T::TimerTick>("TimerTick")};
//   };
//   const TClassInfo& TGauge::ClassInfo() { return ClassInfoOf<TGauge, TComponent>("TGauge"); }
//
// Rules:
// - A table is the class's own list, in its stream order. The class
//   publishes what its parent publishes and the table does not name, then
//   the table's entries in table order: a name the parent publishes moves
//   to its place in the table, with the table's default (and type, when
//   the class has a property of its own under that name). Base and
//   "custom" classes publish only what every descendant streams (Name,
//   Tag, Left, Top, Width, Height); a concrete class lists the rest,
//   inherited properties included, through the inherited getter/setter.
// - `Declared` (same syntax) names the properties a base class has for
//   its descendants to publish. They are not published: the inspector and
//   generic access by name do not see them, and nothing writes them, but
//   the reader still applies them, so a form file written while they were
//   published reads as it did.
// - A class without a table publishes what its parent does.
// - The property's type comes from the getter, `V Get() const` or
//   `const V& Get() const`; the setter `void Set(V)` or `void Set(const V&)`
//   must agree (checked at compile time). Without a setter the property is
//   read-only: it is not written to form files, except an object property,
//   whose own properties are written and read through the getter.
// - Each value type needs type information (TypeInfoOf.h). An event's type
//   is an event type with its own name, TEvent<"TNameEvent", Signature>
//   (Delegate.h), not a bare TDelegate.
// - Default: a value equal to the default is not written. Without one an
//   ordinal or set is always written, a float unless 0, a string unless
//   empty, an object reference unless nil, a method unless unassigned.
// - `.NotStored()` is the classic "stored False"; `.StoredWhen(&T::IsXStored)`
//   asks the instance.
// - Methods names the published methods (event handlers) that method
//   properties of components owned by an instance may be bound to by name.
// - Fields names the component pointers of a root class (a form) that are
//   bound by name to the components it owns (Field<&T::Memo>("Memo")).
// - Getters, setters, methods and fields must be accessible here (public).

#include "platform/core/ClassInfo.h"
#include "platform/core/Exceptions.h"
#include "platform/core/PropAccessorOf.h"
#include "platform/core/PublishedDetail.h"
#include "platform/core/TypeInfoOf.h"

#include <memory>
#include <tuple>
#include <type_traits>

namespace platform {

class TComponent;

// The published table of a class; specialised next to each class that
// publishes something. A class without one publishes what its parent does.
template <class T>
struct Published {};

template <auto Getter, auto Setter = nullptr>
class Prop {
  using TGet = PublishedDetail::GetterTraits<decltype(Getter)>;
  static_assert(TGet::Valid, "a getter is a const member function taking nothing: V Get() const");

public:
  using TValue = typename TGet::TValue;
  using TClass = typename TGet::TClass;
  using TDefault = PublishedDetail::DefaultArg<TValue>;
  using TStoredFn = bool (TClass::*)() const;

  static_assert(PublishedDetail::PublishableValue<TValue>,
                "a published property is an ordinal, set, float, string, object pointer or event");
  static_assert(std::is_base_of_v<TObject, TClass>, "only classes derived from TObject publish");
  static_assert(!PublishedDetail::IsUnnamedDelegate<TValue>::value,
                "a published event has an event type with a name: TEvent<\"TNameEvent\", Signature>");

  constexpr explicit Prop(const char* Name) : FName(Name) { CheckSetter(); }
  constexpr Prop(const char* Name, TDefault Default) requires(!std::is_same_v<TDefault, std::nullptr_t>)
      : FName(Name), FHasDefault(true), FDefault(Default) {
    CheckSetter();
  }

  constexpr Prop NotStored() const {
    Prop Result = *this;
    Result.FStored = false;
    return Result;
  }
  constexpr Prop StoredWhen(TStoredFn Fn) const {
    Prop Result = *this;
    Result.FStoredFn = Fn;
    return Result;
  }

  TPropInfo Info() const {
    return TPropInfo(FName, &TypeInfoOf<TValue>, Default(),
                     std::make_unique<PublishedDetail::TPropAccessorOf<Getter, Setter>>(FName, FStored, FStoredFn));
  }

private:
  static constexpr void CheckSetter() {
    if constexpr (!std::is_null_pointer_v<decltype(Setter)>) {
      using TSetter = PublishedDetail::SetterTraits<decltype(Setter)>;
      static_assert(TSetter::Valid, "a setter is a member function taking the value: void Set(V)");
      static_assert(PublishedDetail::SetterTakes<typename TSetter::TParam, TValue>(),
                    "the setter takes another type than the getter returns");
      static_assert(std::is_base_of_v<typename TSetter::TClass, TClass> ||
                        std::is_base_of_v<TClass, typename TSetter::TClass>,
                    "getter and setter belong to unrelated classes");
    }
  }

  TPropDefault Default() const {
    if (!FHasDefault) return {};
    if constexpr (PublishedDetail::StringValue<TValue>)
      return std::string(FDefault ? FDefault : "");
    else if constexpr (PublishedDetail::FloatValue<TValue>)
      return static_cast<double>(FDefault);
    else if constexpr (PublishedDetail::OrdinalValue<TValue>)
      return PublishedDetail::ToOrd(FDefault);
    else
      return {};
  }

  const char* FName;
  bool FHasDefault = false;
  TDefault FDefault{};
  bool FStored = true;
  TStoredFn FStoredFn = nullptr;
};

template <auto M>
class Method {
  using TTraits = PublishedDetail::MethodTraits<decltype(M)>;
  static_assert(TTraits::Valid, "a published method is a member function");
  using TSignature = typename TTraits::TSignature;
  using TClass = std::remove_const_t<typename TTraits::TClass>;

public:
  constexpr explicit Method(const char* Name) : FName(Name) {}

  TMethodInfo Info() const { return TMethodInfo(FName, typeid(TSignature), &Bind); }

private:
  static void Bind(TObject& Instance, void* Delegate) {
    auto* Object = dynamic_cast<TClass*>(&Instance);
    if (!Object) throw EConvertError("Cannot bind a method of " + Instance.ClassName());
    *static_cast<TDelegate<TSignature>*>(Delegate) = TDelegate<TSignature>(Object, M);
  }

  const char* FName;
};

template <auto F>
class Field;

template <class C, class V, V* C::*F>
class Field<F> {
  static_assert(std::is_base_of_v<TObject, V>, "a published field points to a class with class info");

public:
  constexpr explicit Field(const char* Name) : FName(Name) {}

  TFieldInfo Info() const { return TFieldInfo(FName, &V::ClassInfo, &Get, &Set); }

private:
  static TComponent* Get(const TObject& Instance) {
    auto* Object = dynamic_cast<const C*>(&Instance);
    return Object ? Object->*F : nullptr;
  }
  // The caller has checked the class against FieldClass.
  static void Set(TObject& Instance, TComponent* Value) {
    if (auto* Object = dynamic_cast<C*>(&Instance)) Object->*F = dynamic_cast<V*>(Value);
  }

  const char* FName;
};

namespace PublishedDetail {

template <class T, class Parent>
std::unique_ptr<TClassInfo> BuildClassInfo(const char* Name) {
  auto Info = std::make_unique<TClassInfo>(Name, &Parent::ClassInfo(), typeid(T));
  if constexpr (requires { Published<T>::Props; })
    std::apply([&](const auto&... P) { (Info->AddProp(P.Info()), ...); }, Published<T>::Props);
  if constexpr (requires { Published<T>::Declared; })
    std::apply([&](const auto&... P) { (Info->AddDeclared(P.Info()), ...); }, Published<T>::Declared);
  if constexpr (requires { Published<T>::Methods; })
    std::apply([&](const auto&... M) { (Info->AddMethod(M.Info()), ...); }, Published<T>::Methods);
  if constexpr (requires { Published<T>::Fields; })
    std::apply([&](const auto&... F) { (Info->AddField(F.Info()), ...); }, Published<T>::Fields);
  if constexpr (std::is_base_of_v<TComponent, T> && !std::is_abstract_v<T> && std::is_constructible_v<T, TComponent*>)
    Info->SetFactory([](TComponent* Owner) -> TComponent* { return new T(Owner); });
  return Info;
}

} // namespace PublishedDetail

// The class info of T, built on first use from Published<T> on top of
// Parent's. Call it from T::ClassInfo() only, in T's .cpp.
template <class T, class Parent>
const TClassInfo& ClassInfoOf(const char* Name) {
  static_assert(std::is_base_of_v<Parent, T> && !std::is_same_v<Parent, T>,
                "Parent is T's direct ancestor with class info");
  static const std::unique_ptr<TClassInfo> Info = PublishedDetail::BuildClassInfo<T, Parent>(Name);
  return *Info;
}

} // namespace platform
