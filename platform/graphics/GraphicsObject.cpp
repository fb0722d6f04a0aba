/*
 * Passes each change notice to the one handler in FOnChange; with none set, nothing happens.
 */
#include "platform/graphics/GraphicsObject.h"

#include "platform/core/Published.h"

namespace platform {

const TClassInfo& TGraphicsObject::ClassInfo() { return ClassInfoOf<TGraphicsObject, TPersistent>("TGraphicsObject"); }

void TGraphicsObject::Changed() {
  if (FOnChange) FOnChange(this);
}

} // namespace platform
