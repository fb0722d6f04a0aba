#include "platform/core/Persistent.h"

#include "platform/core/Exceptions.h"

#include <typeinfo>

namespace platform {

TObject::~TObject() = default;

void TPersistent::Assign(const TPersistent* Source) {
  if (Source) {
    Source->AssignTo(this);
    return;
  }
  throw EConvertError("Cannot assign a nil to a " + std::string(typeid(*this).name()));
}

void TPersistent::AssignTo(TPersistent* Dest) const {
  throw EConvertError("Cannot assign a " + std::string(typeid(*this).name()) + " to a " +
                      std::string(typeid(*Dest).name()));
}

std::string TPersistent::GetNamePath() const { return std::string(); }

} // namespace platform
