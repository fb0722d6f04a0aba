#pragma once
// MessageBeep: every beep is logged with its sound type and time, so a test
// can see that one happened; a host may also sound it.

#include "platform/window/WinTypes.h"

#include <functional>
#include <vector>

namespace platform {

struct TBeepRecord {
  UINT Type = 0; // 0, 0xFFFFFFFF (simple beep) or an MB_ICON* sound
  DWORD Time = 0;
};

bool MessageBeep(UINT Type);
const std::vector<TBeepRecord>& BeepLog();
void ClearBeepLog();
void SetBeepHandler(std::function<void(UINT Type)> Host);

} // namespace platform
