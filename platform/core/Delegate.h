#pragma once
// Events: a small copyable delegate bound to an object and one of its member
// functions, or to any callable.
//
//   TNotifyEvent E(Form, &TForm1::ButtonClick);   // or E.Bind(Form, ...)
//   if (E) E(Sender);                             // E.Assigned() alike
//
// Two member-bound delegates are equal when they name the same object and
// the same member function, which is what a form file or an inspector
// compares. A callable has no such identity, so a callable delegate equals
// only its own copies. Binding a member function allocates nothing; a
// callable is kept on the heap and shared by the copies.

#include "platform/core/Exceptions.h"

#include <cstddef>
#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>

namespace platform {

class TObject;

// Raised when an unassigned delegate is called; callers test Assigned().
void RaiseUnassignedEvent();

template <class Signature>
class TDelegate;

template <class R, class... Args>
class TDelegate<R(Args...)> {
public:
  TDelegate() = default;
  TDelegate(std::nullptr_t) {}

  template <class T, class C>
  TDelegate(T* Object, R (C::*Method)(Args...)) {
    Bind(Object, Method);
  }
  template <class T, class C>
  TDelegate(const T* Object, R (C::*Method)(Args...) const) {
    Bind(Object, Method);
  }

  // Any callable other than a delegate (or an event type made from one),
  // e.g. a lambda or a plain function.
  template <class F, class = std::enable_if_t<!std::is_base_of_v<TDelegate, std::decay_t<F>> &&
                                              !std::is_same_v<std::decay_t<F>, std::nullptr_t> &&
                                              std::is_invocable_r_v<R, F&, Args...>>>
  TDelegate(F&& Callable) {
    using TCallable = std::decay_t<F>;
    if constexpr (std::is_pointer_v<TCallable>)
      if (!Callable) return; // a null function leaves the delegate unassigned
    FCallable = std::make_shared<TCallable>(std::forward<F>(Callable));
    FInvoke = &InvokeCallable<TCallable>;
  }

  template <class T, class C>
  void Bind(T* Object, R (C::*Method)(Args...)) {
    static_assert(std::is_convertible_v<T*, C*>, "the object must be of the method's class");
    BindMember<C, R (C::*)(Args...), &InvokeMember<C, R (C::*)(Args...)>>(Object, Method);
  }
  template <class T, class C>
  void Bind(const T* Object, R (C::*Method)(Args...) const) {
    static_assert(std::is_convertible_v<const T*, const C*>, "the object must be of the method's class");
    BindMember<const C, R (C::*)(Args...) const, &InvokeMember<const C, R (C::*)(Args...) const>>(Object, Method);
  }

  void Clear() { *this = TDelegate(); }

  bool Assigned() const { return FInvoke != nullptr; }
  explicit operator bool() const { return Assigned(); }

  // The bound object, or nullptr for an empty or callable delegate.
  void* Data() const { return FData; }

  R operator()(Args... A) const {
    if (!FInvoke) RaiseUnassignedEvent();
    return FInvoke(*this, std::forward<Args>(A)...);
  }

  friend bool operator==(const TDelegate& L, const TDelegate& R2) {
    if (L.FInvoke != R2.FInvoke) return false;
    if (L.FCallable || R2.FCallable) return L.FCallable == R2.FCallable;
    return L.FData == R2.FData && std::memcmp(L.FCode, R2.FCode, sizeof(L.FCode)) == 0;
  }

private:
  using TInvoke = R (*)(const TDelegate&, Args...);

  // Large enough for a member pointer under the Itanium ABI (pointer and
  // this-adjustment), the ABI of every Linux compiler.
  static constexpr std::size_t CodeSize = 2 * sizeof(void*);

  template <class C, class M, TInvoke Invoke, class T>
  void BindMember(T* Object, M Method) {
    static_assert(sizeof(M) <= CodeSize, "member pointer larger than expected");
    *this = TDelegate();
    if (!Object || !Method) return;
    C* Target = Object;
    FData = const_cast<void*>(static_cast<const void*>(Target));
    std::memcpy(FCode, &Method, sizeof(M));
    FInvoke = Invoke;
  }

  template <class C, class M>
  static R InvokeMember(const TDelegate& D, Args... A) {
    M Method;
    std::memcpy(&Method, D.FCode, sizeof(M));
    return (static_cast<C*>(D.FData)->*Method)(std::forward<Args>(A)...);
  }

  // The callable is held for the call: a handler that frees the delegate's
  // owner must not free the code that is running.
  template <class F>
  static R InvokeCallable(const TDelegate& D, Args... A) {
    std::shared_ptr<void> Keep = D.FCallable;
    return static_cast<R>((*static_cast<F*>(Keep.get()))(std::forward<Args>(A)...));
  }

  void* FData = nullptr;
  alignas(void*) unsigned char FCode[CodeSize] = {};
  TInvoke FInvoke = nullptr;
  std::shared_ptr<void> FCallable;
};

// The name of an event type, as a template argument: TEvent<"TKeyEvent", ...>.
template <std::size_t N>
struct TEventName {
  constexpr TEventName(const char (&Text)[N]) {
    for (std::size_t I = 0; I < N; ++I) Chars[I] = Text[I];
  }
  char Chars[N];
};

// An event type: a delegate under a name of its own, which form files and
// the inspector show. Two event types of one signature stay apart by it (a
// close-up and an up/down event both take Sender and a Boolean), yet a
// handler of one may be assigned to the other, as the signature fits.
//
//   using TCloseUpEvent = TEvent<"TCloseUpEvent", void(TObject* Sender, bool Accept)>;
template <TEventName Name, class Signature>
class TEvent : public TDelegate<Signature> {
public:
  using TDelegate<Signature>::TDelegate;
  TEvent() = default;
  TEvent(const TDelegate<Signature>& Other) : TDelegate<Signature>(Other) {}

  static constexpr const char* TypeName = Name.Chars;
};

// The one event type the platform itself raises; others belong to units.
using TNotifyEvent = TEvent<"TNotifyEvent", void(TObject* Sender)>;

} // namespace platform
