/*
 * Supplies the class infos of the two root classes and the fallback behaviour of TPersistent.
 * Copying goes both ways: Assign asks the source through AssignTo, and the default AssignTo makes
 * the destination raise the error, so the message names both classes. ClassName and InheritsFrom
 * go through the virtual ClassType and so answer for the dynamic class.
 */
#include "platform/core/Persistent.h"

#include "platform/core/ClassInfo.h"
#include "platform/core/ClassesConst.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"

namespace platform {

TObject::~TObject() = default;

const TClassInfo& TObject::ClassInfo() {
  static const TClassInfo Info("TObject", nullptr, typeid(TObject));
  return Info;
}

const TClassInfo& TObject::ClassType() const { return ClassInfo(); }

const std::string& TObject::ClassName() const { return ClassType().Name(); }

bool TObject::InheritsFrom(const TClassInfo& AClass) const { return ClassType().InheritsFrom(AClass); }

const TClassInfo& TPersistent::ClassInfo() {
  static const TClassInfo Info("TPersistent", &TObject::ClassInfo(), typeid(TPersistent));
  return Info;
}

void TPersistent::Assign(const TPersistent* Source) {
  if (!Source) AssignError(nullptr);
  Source->AssignTo(this);
}

void TPersistent::AssignTo(TPersistent* Dest) const { Dest->AssignError(this); }

void TPersistent::LoadBinary(std::string_view) {
  throw EReadError(Format(SReadBinary.Load(), {ClassName() + " keeps no binary data"}));
}

void TPersistent::AssignError(const TPersistent* Source) const {
  const std::string SourceName = Source ? Source->ClassName() : std::string("nil");
  throw EConvertError(Format(SAssignError.Load(), {SourceName, ClassName()}));
}

std::string TPersistent::GetNamePath() const {
  std::string Result = ClassName();
  // An object of class TFoo whose owner's path is "Form1" answers "Form1.TFoo"; with no owner, or
  // an owner whose path is empty, it answers "TFoo".
  if (const TPersistent* Owner = GetOwner()) {
    const std::string OwnerPath = Owner->GetNamePath();
    if (!OwnerPath.empty()) Result = OwnerPath + "." + Result;
  }
  return Result;
}

} // namespace platform
