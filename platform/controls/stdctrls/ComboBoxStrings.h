#pragma once
// The items of a combo box, kept by its native window.

#include "platform/controls/stdctrls/NativeItemStrings.h"

namespace platform {

class TComboBoxStrings : public TNativeItemStrings {
public:
  explicit TComboBoxStrings(TWinControl* ComboBox);
};

} // namespace platform
