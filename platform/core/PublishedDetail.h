#pragma once
// The machinery behind Published.h: what a getter, a setter or a method
// pointer tells about its class and value type, and how a property value
// travels as the ordinal, float, string, object or method of TPropAccessor.

#include "platform/core/DateTime.h"
#include "platform/core/Delegate.h"
#include "platform/core/Persistent.h"
#include "platform/core/Set.h"

#include <cstdint>
#include <string>
#include <type_traits>

namespace platform::PublishedDetail {

template <class M>
struct GetterTraits {
  static constexpr bool Valid = false;
};
template <class C, class R>
struct GetterTraits<R (C::*)() const> {
  static constexpr bool Valid = true;
  using TClass = C;
  using TValue = std::remove_cvref_t<R>;
};

template <class M>
struct SetterTraits {
  static constexpr bool Valid = false;
};
template <class C, class P>
struct SetterTraits<void (C::*)(P)> {
  static constexpr bool Valid = true;
  using TClass = C;
  using TParam = P;
};

template <class M>
struct MethodTraits {
  static constexpr bool Valid = false;
};
template <class C, class R, class... A>
struct MethodTraits<R (C::*)(A...)> {
  static constexpr bool Valid = true;
  using TClass = C;
  using TSignature = R(A...);
};
template <class C, class R, class... A>
struct MethodTraits<R (C::*)(A...) const> {
  static constexpr bool Valid = true;
  using TClass = const C;
  using TSignature = R(A...);
};

template <class V>
struct IsSetType : std::false_type {};
template <class E, int Count>
struct IsSetType<TSet<E, Count>> : std::true_type {};

template <class V>
struct DelegateSignature {};
template <class S>
struct DelegateSignature<TDelegate<S>> {
  using Type = S;
};
template <TEventName Name, class S>
struct DelegateSignature<TEvent<Name, S>> {
  using Type = S;
};

// A delegate without an event type's name: not publishable, since its
// type would show as its signature.
template <class V>
struct IsUnnamedDelegate : std::false_type {};
template <class S>
struct IsUnnamedDelegate<TDelegate<S>> : std::true_type {};

template <class V>
concept OrdinalValue = std::is_integral_v<V> || std::is_enum_v<V> || IsSetType<V>::value;
template <class V>
concept FloatValue = std::is_floating_point_v<V> || std::is_same_v<V, TDateTime>;
template <class V>
// A string type of its own (TFontName) derives from std::string.
concept StringValue = std::is_same_v<V, std::string> || std::is_base_of_v<std::string, V>;
template <class V>
concept ObjectValue = std::is_pointer_v<V> && std::is_base_of_v<TObject, std::remove_pointer_t<V>>;
template <class V>
concept MethodValue = requires {
  typename DelegateSignature<V>::Type;
};
template <class V>
concept PublishableValue = OrdinalValue<V> || FloatValue<V> || StringValue<V> || ObjectValue<V> || MethodValue<V>;

// What a table entry holds as default: the value itself for ordinals and
// floats, a literal for strings, nothing for objects and methods.
template <class V>
using DefaultArg = std::conditional_t<StringValue<V>, const char*,
                                      std::conditional_t<OrdinalValue<V> || FloatValue<V>, V, std::nullptr_t>>;

template <class V>
constexpr std::int64_t ToOrd(V Value) {
  if constexpr (IsSetType<V>::value)
    return static_cast<std::int64_t>(Value.Raw());
  else if constexpr (std::is_same_v<V, char>)
    return static_cast<unsigned char>(Value);
  else if constexpr (std::is_same_v<V, bool>)
    return Value ? 1 : 0;
  else
    return static_cast<std::int64_t>(Value);
}

template <class V>
constexpr V FromOrd(std::int64_t Ord) {
  if constexpr (IsSetType<V>::value)
    return V::FromRaw(static_cast<typename V::TRaw>(Ord));
  else if constexpr (std::is_same_v<V, char>)
    return static_cast<char>(static_cast<unsigned char>(Ord));
  else if constexpr (std::is_same_v<V, bool>)
    return Ord != 0;
  else
    return static_cast<V>(Ord);
}

// A setter agrees with a getter of V when it takes V (by value or const
// reference), or for an object property a pointer to a const object.
template <class P, class V>
constexpr bool SetterTakes() {
  using TArg = std::remove_cvref_t<P>;
  if constexpr (std::is_same_v<TArg, V>)
    return true;
  else if constexpr (std::is_pointer_v<V>)
    return std::is_same_v<TArg, const std::remove_pointer_t<V>*>;
  else
    return false;
}

// The class a property belongs to: the more derived of the getter's and
// the setter's classes.
template <class G, class S>
using MoreDerived = std::conditional_t<std::is_base_of_v<G, S>, S, G>;

} // namespace platform::PublishedDetail
