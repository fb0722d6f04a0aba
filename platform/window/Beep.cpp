/*
 * Logs each beep with its tick count, then passes its type to a host handler when one is set.
 */
#include "platform/window/Beep.h"

#include "platform/window/Clock.h"
#include "platform/window/detail/SystemInstance.h"

namespace platform {

bool MessageBeep(UINT Type) {
  detail::TBeepState& S = detail::Sys().Beeps;
  S.Log.push_back({Type, GetTickCount()});
  // Calls a copy, so the handler may replace itself while it runs.
  if (auto Host = S.Host) Host(Type);
  return true;
}

const std::vector<TBeepRecord>& BeepLog() { return detail::Sys().Beeps.Log; }

void ClearBeepLog() { detail::Sys().Beeps.Log.clear(); }

void SetBeepHandler(std::function<void(UINT Type)> Host) { detail::Sys().Beeps.Host = std::move(Host); }

} // namespace platform
