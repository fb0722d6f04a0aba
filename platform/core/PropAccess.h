#pragma once
// Generic access to published properties by name or by TPropInfo, for the
// form files and the property inspector.
//
// A property of the wrong kind for the call, a property the instance does
// not have, a read-only property being set, or an ordinal outside its
// type's range raises EConvertError; nothing is changed then.

#include "platform/core/ClassInfo.h"
#include "platform/core/MethodInfo.h"
#include "platform/core/Persistent.h"
#include "platform/core/PropInfo.h"
#include "platform/core/TypeInfo.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The property named PropName (letter case ignored), or nullptr.
const TPropInfo* GetPropInfo(const TObject* Instance, std::string_view PropName);
const TPropInfo* GetPropInfo(const TClassInfo& AClass, std::string_view PropName);
// The properties whose kinds are in Kinds, in stream order.
std::vector<const TPropInfo*> GetPropList(const TClassInfo& AClass, TTypeKinds Kinds = TTypeKinds(0xFFFF));
std::vector<const TPropInfo*> GetPropList(const TObject* Instance, TTypeKinds Kinds = TTypeKinds(0xFFFF));

// Ordinal kinds: integers, chars, enumerations (ordinal), sets (raw bits).
std::int64_t GetOrdProp(const TObject* Instance, const TPropInfo* PropInfo);
void SetOrdProp(TObject* Instance, const TPropInfo* PropInfo, std::int64_t Value);
std::int64_t GetOrdProp(const TObject* Instance, std::string_view PropName);
void SetOrdProp(TObject* Instance, std::string_view PropName, std::int64_t Value);

// Enumerations and sets by name: "clRed", "[fsBold,fsItalic]".
std::string GetEnumProp(const TObject* Instance, const TPropInfo* PropInfo);
void SetEnumProp(TObject* Instance, const TPropInfo* PropInfo, std::string_view Value);
std::string GetSetProp(const TObject* Instance, const TPropInfo* PropInfo, bool Brackets = false);
void SetSetProp(TObject* Instance, const TPropInfo* PropInfo, std::string_view Value);

std::string GetStrProp(const TObject* Instance, const TPropInfo* PropInfo);
void SetStrProp(TObject* Instance, const TPropInfo* PropInfo, const std::string& Value);
std::string GetStrProp(const TObject* Instance, std::string_view PropName);
void SetStrProp(TObject* Instance, std::string_view PropName, const std::string& Value);

double GetFloatProp(const TObject* Instance, const TPropInfo* PropInfo);
void SetFloatProp(TObject* Instance, const TPropInfo* PropInfo, double Value);
double GetFloatProp(const TObject* Instance, std::string_view PropName);
void SetFloatProp(TObject* Instance, std::string_view PropName, double Value);

// An object property: a sub-object or a component reference. Setting checks
// that Value is of the property's class.
TObject* GetObjectProp(const TObject* Instance, const TPropInfo* PropInfo);
void SetObjectProp(TObject* Instance, const TPropInfo* PropInfo, TObject* Value);
TObject* GetObjectProp(const TObject* Instance, std::string_view PropName);
void SetObjectProp(TObject* Instance, std::string_view PropName, TObject* Value);

// A method property. Reading finds the published method called among the
// instance and the objects it belongs to (its owner chain), where event
// handlers live; Setting binds Value.Code to Value.Data (both nullptr
// clears it). A method of another signature raises EConvertError.
TMethod GetMethodProp(const TObject* Instance, const TPropInfo* PropInfo);
void SetMethodProp(TObject* Instance, const TPropInfo* PropInfo, const TMethod& Value);
TMethod GetMethodProp(const TObject* Instance, std::string_view PropName);
void SetMethodProp(TObject* Instance, std::string_view PropName, const TMethod& Value);
// The published method of Target's class chain that the property calls
// bound to Target, or nullptr.
const TMethodInfo* FindMethodProp(const TObject* Instance, const TPropInfo* PropInfo, TObject* Target);

// Whether the property's stored flag or function says to store it.
bool IsStoredProp(const TObject* Instance, const TPropInfo* PropInfo);
bool IsStoredProp(const TObject* Instance, std::string_view PropName);
// Whether the property holds its default (see Published.h for the values
// of properties declared without one). An object property is never
// default here: whether it is written depends on what it holds.
bool IsDefaultPropValue(const TObject* Instance, const TPropInfo* PropInfo);

} // namespace platform
