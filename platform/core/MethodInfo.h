#pragma once
// Published methods: the event handlers a form file may name. A class lists
// them in its Published<T> table (Method<&T::Handler>("Handler")); a method
// property then streams as the handler's name and is bound again by name.

#include <string>
#include <typeinfo>

namespace platform {

class TObject;

class TMethodInfo {
public:
  // Binds the method to Instance and stores the result in *Delegate, which
  // is a TDelegate of the method's signature.
  using TBindFn = void (*)(TObject& Instance, void* Delegate);

  TMethodInfo(std::string Name, const std::type_info& Signature, TBindFn Bind)
      : FName(std::move(Name)), FSignature(&Signature), FBind(Bind) {}

  const std::string& Name() const { return FName; }
  // The function type R(Args...) of the method, matched against the
  // signature of a method property before binding.
  const std::type_info& Signature() const { return *FSignature; }
  void BindTo(TObject& Instance, void* Delegate) const { FBind(Instance, Delegate); }

private:
  std::string FName;
  const std::type_info* FSignature;
  TBindFn FBind;
};

// A method property's value without its signature: the object whose
// published method the delegate calls, and that method. Assigned is true
// for any assigned delegate; Data and Code stay nullptr when it calls
// something that is not a published method (a lambda, say).
struct TMethod {
  TObject* Data = nullptr;
  const TMethodInfo* Code = nullptr;
  bool Assigned = false;
};

} // namespace platform
