/*
 * Reads and writes published properties at run time through their TPropInfo descriptors. Overloads
 * taking a name find the descriptor with Require and pass it to the overload taking a descriptor,
 * which does the work. There Check confirms that the object's class has the property and that its
 * kind suits the call, and setters go on to test whether it is writable. Only then does the
 * accessor returned by Access touch the instance. Enumeration and set texts become ordinals and
 * are stored through SetOrdProp, so they meet the same tests as plain numbers.
 */
#include "platform/core/PropAccess.h"

#include "platform/core/ClassesConst.h"
#include "platform/core/Component.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/SysUtils.h"

#include <cfloat>
#include <cmath>

namespace platform {
namespace {

const TPropInfo& Require(const TObject* Instance, std::string_view PropName) {
  if (const TPropInfo* P = GetPropInfo(Instance, PropName)) return *P;
  throw EConvertError(Format(SUnknownProperty.Load(), {Instance->ClassName(), PropName}));
}

// The instance must really have this property: a TPropInfo of another class
// would otherwise reach into an object of the wrong type.
const TPropInfo& Check(const TObject* Instance, const TPropInfo* PropInfo, bool Kinds(TTypeKind),
                       const char* KindName) {
  if (!Instance || !PropInfo) throw EConvertError("No instance or property given");
  if (!Instance->ClassType().HasProp(PropInfo))
    throw EConvertError(Format(SUnknownProperty.Load(), {Instance->ClassName(), PropInfo->Name()}));
  // KindName only fills the message. Passing this test is what entitles the caller to use the
  // accessor of that kind, such as GetOrd for ordinals or GetStr for strings.
  if (!Kinds(PropInfo->Kind())) throw EConvertError(Format(SPropertyKind.Load(), {PropInfo->Name(), KindName}));
  return *PropInfo;
}

// Check takes its kind test as a function pointer, so each test is a plain function of this one
// signature.
bool OrdinalKind(TTypeKind K) { return IsOrdinalKind(K); }
bool EnumKind(TTypeKind K) { return K == tkEnumeration; }
bool SetKind(TTypeKind K) { return K == tkSet; }
bool StringKind(TTypeKind K) { return IsStringKind(K); }
bool FloatKind(TTypeKind K) { return K == tkFloat; }
bool ClassKind(TTypeKind K) { return K == tkClass; }
bool MethodKind(TTypeKind K) { return K == tkMethod; }
// For questions that make sense for a property of whatever kind, such as whether it is stored;
// Check then tests only the instance and the membership.
bool AnyKind(TTypeKind) { return true; }

void CheckWritable(const TPropInfo& P) {
  if (!P.Writable()) throw EConvertError(Format(SReadReadOnly.Load(), {P.Name()}));
}

// For a set, MaxValue serves as a mask of the allowed bits: with MaxValue 7 the value 5 passes,
// while 8 has a bit outside the mask and fails. For other kinds both bounds are inclusive.
void CheckRange(const TPropInfo& P, std::int64_t Value) {
  const TTypeInfo& T = P.PropType();
  const bool Fits = T.Kind == tkSet ? (static_cast<std::uint64_t>(Value) & ~static_cast<std::uint64_t>(T.MaxValue)) == 0
                                    : Value >= T.MinValue && Value <= T.MaxValue;
  if (!Fits) throw EConvertError(Format(SPropertyRange.Load(), {Value, P.Name()}));
}

// TMethod::Data is a pointer to a non-const object, so GetMethodProp needs this to start its
// search at a const Instance.
TObject* Mutable(const TObject* Instance) { return const_cast<TObject*>(Instance); }

} // namespace

const TPropInfo* GetPropInfo(const TObject* Instance, std::string_view PropName) {
  return Instance ? Instance->ClassType().FindProp(PropName) : nullptr;
}

const TPropInfo* GetPropInfo(const TClassInfo& AClass, std::string_view PropName) { return AClass.FindProp(PropName); }

std::vector<const TPropInfo*> GetPropList(const TClassInfo& AClass, TTypeKinds Kinds) {
  std::vector<const TPropInfo*> Result;
  // The result keeps the order of Props().
  for (const TPropInfo* P : AClass.Props())
    if (Kinds.Contains(P->Kind())) Result.push_back(P);
  return Result;
}

std::vector<const TPropInfo*> GetPropList(const TObject* Instance, TTypeKinds Kinds) {
  return Instance ? GetPropList(Instance->ClassType(), Kinds) : std::vector<const TPropInfo*>();
}

std::int64_t GetOrdProp(const TObject* Instance, const TPropInfo* PropInfo) {
  return Check(Instance, PropInfo, OrdinalKind, "ordinal").Access().GetOrd(*Instance);
}

// The tests come before SetOrd, so a refused value never reaches the object's setter.
void SetOrdProp(TObject* Instance, const TPropInfo* PropInfo, std::int64_t Value) {
  const TPropInfo& P = Check(Instance, PropInfo, OrdinalKind, "ordinal");
  CheckWritable(P);
  CheckRange(P, Value);
  P.Access().SetOrd(*Instance, Value);
}

std::int64_t GetOrdProp(const TObject* Instance, std::string_view PropName) {
  return GetOrdProp(Instance, &Require(Instance, PropName));
}

void SetOrdProp(TObject* Instance, std::string_view PropName, std::int64_t Value) {
  SetOrdProp(Instance, &Require(Instance, PropName), Value);
}

std::string GetEnumProp(const TObject* Instance, const TPropInfo* PropInfo) {
  const TPropInfo& P = Check(Instance, PropInfo, EnumKind, "enumeration");
  return GetEnumName(P.PropType(), P.Access().GetOrd(*Instance));
}

void SetEnumProp(TObject* Instance, const TPropInfo* PropInfo, std::string_view Value) {
  const TPropInfo& P = Check(Instance, PropInfo, EnumKind, "enumeration");
  const int Ordinal = GetEnumValue(P.PropType(), Value);
  // A negative ordinal is the sign that Value names no element of the enumeration.
  if (Ordinal < 0) throw EConvertError(Format(SReadBadValue.Load(), {P.Name(), P.PropType().Name}));
  // Storing through SetOrdProp adds the writable and range tests, which this method does not make
  // itself.
  SetOrdProp(Instance, PropInfo, Ordinal);
}

std::string GetSetProp(const TObject* Instance, const TPropInfo* PropInfo, bool Brackets) {
  const TPropInfo& P = Check(Instance, PropInfo, SetKind, "set");
  return SetToString(P.PropType(), P.Access().GetOrd(*Instance), Brackets);
}

void SetSetProp(TObject* Instance, const TPropInfo* PropInfo, std::string_view Value) {
  const TPropInfo& P = Check(Instance, PropInfo, SetKind, "set");
  // The parsed bits still pass the mask test in CheckRange before they are stored.
  SetOrdProp(Instance, PropInfo, StringToSet(P.PropType(), Value));
}

std::string GetStrProp(const TObject* Instance, const TPropInfo* PropInfo) {
  return Check(Instance, PropInfo, StringKind, "string").Access().GetStr(*Instance);
}

void SetStrProp(TObject* Instance, const TPropInfo* PropInfo, const std::string& Value) {
  const TPropInfo& P = Check(Instance, PropInfo, StringKind, "string");
  CheckWritable(P);
  P.Access().SetStr(*Instance, Value);
}

std::string GetStrProp(const TObject* Instance, std::string_view PropName) {
  return GetStrProp(Instance, &Require(Instance, PropName));
}

void SetStrProp(TObject* Instance, std::string_view PropName, const std::string& Value) {
  SetStrProp(Instance, &Require(Instance, PropName), Value);
}

double GetFloatProp(const TObject* Instance, const TPropInfo* PropInfo) {
  return Check(Instance, PropInfo, FloatKind, "float").Access().GetFloat(*Instance);
}

// For an ftSingle property 1e39 raises the range error, while infinities and NaN pass, since a
// float can hold them. Other float types take the value without a range test.
void SetFloatProp(TObject* Instance, const TPropInfo* PropInfo, double Value) {
  const TPropInfo& P = Check(Instance, PropInfo, FloatKind, "float");
  CheckWritable(P);
  // A double beyond a float's range has no float value to convert to.
  if (P.PropType().FloatType == ftSingle && std::isfinite(Value) && std::fabs(Value) > FLT_MAX)
    throw EConvertError(Format(SReadRange.Load(), {FloatToStr(Value), P.Name()}));
  P.Access().SetFloat(*Instance, Value);
}

double GetFloatProp(const TObject* Instance, std::string_view PropName) {
  return GetFloatProp(Instance, &Require(Instance, PropName));
}

void SetFloatProp(TObject* Instance, std::string_view PropName, double Value) {
  SetFloatProp(Instance, &Require(Instance, PropName), Value);
}

TObject* GetObjectProp(const TObject* Instance, const TPropInfo* PropInfo) {
  return Check(Instance, PropInfo, ClassKind, "class").Access().GetObject(*Instance);
}

void SetObjectProp(TObject* Instance, const TPropInfo* PropInfo, TObject* Value) {
  const TPropInfo& P = Check(Instance, PropInfo, ClassKind, "class");
  CheckWritable(P);
  P.Access().SetObject(*Instance, Value);
}

TObject* GetObjectProp(const TObject* Instance, std::string_view PropName) {
  return GetObjectProp(Instance, &Require(Instance, PropName));
}

void SetObjectProp(TObject* Instance, std::string_view PropName, TObject* Value) {
  SetObjectProp(Instance, &Require(Instance, PropName), Value);
}

const TMethodInfo* FindMethodProp(const TObject* Instance, const TPropInfo* PropInfo, TObject* Target) {
  const TPropInfo& P = Check(Instance, PropInfo, MethodKind, "method");
  if (!Target) return nullptr;
  // The search starts at Target's own class and climbs to its ancestors, so a method published by
  // the nearest class is found first. The accessor compares object and method together: the same
  // method bound to another object is no match.
  for (const TClassInfo* C = &Target->ClassType(); C; C = C->Parent())
    for (const TMethodInfo& M : C->Methods())
      if (P.Access().MethodCalls(*Instance, *Target, M)) return &M;
  return nullptr;
}

TMethod GetMethodProp(const TObject* Instance, const TPropInfo* PropInfo) {
  const TPropInfo& P = Check(Instance, PropInfo, MethodKind, "method");
  TMethod Result;
  Result.Assigned = P.Access().MethodAssigned(*Instance);
  if (!Result.Assigned) return Result;
  // The handler usually belongs to an owner rather than to Instance, so the search climbs the
  // GetOwner chain: for a button owned by a form it tries the button, then the form. A delegate
  // bound to an object outside this chain is not found, and the result then has Assigned true with
  // Data and Code null.
  for (TObject* Target = Mutable(Instance); Target;) {
    if (const TMethodInfo* M = FindMethodProp(Instance, PropInfo, Target)) {
      Result.Data = Target;
      Result.Code = M;
      break;
    }
    // Only a TPersistent has an owner to ask, so another kind of object ends the climb.
    auto* Persistent = dynamic_cast<TPersistent*>(Target);
    Target = Persistent ? Persistent->GetOwner() : nullptr;
  }
  return Result;
}

void SetMethodProp(TObject* Instance, const TPropInfo* PropInfo, const TMethod& Value) {
  const TPropInfo& P = Check(Instance, PropInfo, MethodKind, "method");
  CheckWritable(P);
  // Assigned is not consulted, and Code counts only together with Data. A value that GetMethodProp
  // returned for a lambda has no Data and is therefore passed on as two null pointers, not as the
  // lambda.
  P.Access().SetMethod(*Instance, Value.Data, Value.Data ? Value.Code : nullptr);
}

TMethod GetMethodProp(const TObject* Instance, std::string_view PropName) {
  return GetMethodProp(Instance, &Require(Instance, PropName));
}

void SetMethodProp(TObject* Instance, std::string_view PropName, const TMethod& Value) {
  SetMethodProp(Instance, &Require(Instance, PropName), Value);
}

bool IsStoredProp(const TObject* Instance, const TPropInfo* PropInfo) {
  return Check(Instance, PropInfo, AnyKind, "any").Access().Stored(*Instance);
}

bool IsStoredProp(const TObject* Instance, std::string_view PropName) {
  return IsStoredProp(Instance, &Require(Instance, PropName));
}

bool IsDefaultPropValue(const TObject* Instance, const TPropInfo* PropInfo) {
  const TPropInfo& P = Check(Instance, PropInfo, AnyKind, "any");
  const TPropDefault& D = P.Default();
  const TTypeKind Kind = P.Kind();
  // An ordinal without a declared default never counts as default, not even at 0, whereas floats
  // and strings without one are compared with 0.0 and the empty string below. The type held in the
  // default must match the kind, or std::get throws.
  if (IsOrdinalKind(Kind)) return P.HasDefault() && P.Access().GetOrd(*Instance) == std::get<std::int64_t>(D);
  if (Kind == tkFloat) return P.Access().GetFloat(*Instance) == (P.HasDefault() ? std::get<double>(D) : 0.0);
  if (IsStringKind(Kind))
    return P.Access().GetStr(*Instance) == (P.HasDefault() ? std::get<std::string>(D) : std::string());
  // A delegate that calls no published method still counts as assigned, and so as different from
  // the default.
  if (Kind == tkMethod) return !P.Access().MethodAssigned(*Instance);
  // Only a null reference is the default; an existing object is not, whatever its own properties
  // hold.
  if (Kind == tkClass) return P.Access().GetObject(*Instance) == nullptr;
  return false;
}

} // namespace platform
