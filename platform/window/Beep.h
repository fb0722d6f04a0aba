#pragma once
// MessageBeep: every beep is logged with its sound type and time, so a test
// can see that one happened; a host may also sound it.

#include "platform/window/WinTypes.h"

#include <functional>
#include <vector>

namespace platform {

bool MessageBeep(UINT Type);
const std::vector<TBeepRecord>& BeepLog();
void ClearBeepLog();
void SetBeepHandler(std::function<void(UINT Type)> Host);

} // namespace platform
