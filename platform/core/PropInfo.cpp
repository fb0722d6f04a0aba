/*
 * Supplies what TPropAccessor does for operations an accessor does not override: they raise
 * EConvertError with the property's name and touch no instance.
 */
#include "platform/core/PropInfo.h"

#include "platform/core/Exceptions.h"

namespace platform {

// Must be virtual, because TPropInfo owns its accessor through a pointer to this base.
TPropAccessor::~TPropAccessor() = default;

// The name comes from the derived accessor through PropName(). GetFloat on a string property
// Caption gives: Property "Caption" has no float value.
void TPropAccessor::WrongKind(const char* Operation) const {
  throw EConvertError("Property \"" + std::string(PropName()) + "\" has no " + Operation + " value");
}

void TPropAccessor::ReadOnly() const {
  throw EConvertError("Property \"" + std::string(PropName()) + "\" is read-only");
}

// These bodies need no return value, since WrongKind is declared noreturn.
std::int64_t TPropAccessor::GetOrd(const TObject&) const { WrongKind("ordinal"); }
void TPropAccessor::SetOrd(TObject&, std::int64_t) const { WrongKind("ordinal"); }
std::string TPropAccessor::GetStr(const TObject&) const { WrongKind("string"); }
void TPropAccessor::SetStr(TObject&, const std::string&) const { WrongKind("string"); }
double TPropAccessor::GetFloat(const TObject&) const { WrongKind("float"); }
void TPropAccessor::SetFloat(TObject&, double) const { WrongKind("float"); }
TObject* TPropAccessor::GetObject(const TObject&) const { WrongKind("object"); }
void TPropAccessor::SetObject(TObject&, TObject*) const { WrongKind("object"); }
bool TPropAccessor::MethodAssigned(const TObject&) const { WrongKind("method"); }
bool TPropAccessor::MethodCalls(const TObject&, TObject&, const TMethodInfo&) const { WrongKind("method"); }
void TPropAccessor::SetMethod(TObject&, TObject*, const TMethodInfo*) const { WrongKind("method"); }

} // namespace platform
