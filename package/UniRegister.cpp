// Unit Uni's registration: the multi-part edit and the button go on the
// palette here, in this order, since their own units put nothing there.
#include "buttons/UniButton.h"
#include "package/Uni.h"
#include "platform/core/ClassRegistry.h"
#include "platform/design/Palette.h"
#include "uniedit/UniEdit.h"

namespace Uni {

void Register() {
  const platform::TClassInfo* Classes[] = {&UniEdit::TUniEdit::ClassInfo(), &UniButton::TUniButton::ClassInfo()};
  platform::RegisterClasses(Classes);
  platform::RegisterComponents("Zelmar", Classes);
}

} // namespace Uni
