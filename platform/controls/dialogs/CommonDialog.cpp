/*
 * Centres a prepared form, runs it modally and treats every modal result other than mrOk as not
 * confirmed.
 */
#include "platform/controls/dialogs/CommonDialog.h"

#include "platform/controls/Form.h"

namespace platform {

const TClassInfo& TCommonDialog::ClassInfo() { return ClassInfoOf<TCommonDialog, TComponent>("TCommonDialog"); }

bool TCommonDialog::RunModal(TCustomForm& Form) {
  Form.SetPosition(poOwnerFormCenter);
  return Form.ShowModal() == mrOk;
}

} // namespace platform
