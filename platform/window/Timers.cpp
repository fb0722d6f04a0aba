#include "platform/window/Timers.h"

#include "platform/window/detail/SystemInstance.h"

namespace platform {

UINT_PTR SetTimer(HWND Wnd, UINT_PTR Id, UINT Elapse, TIMERPROC Proc) {
  detail::TWindowSystem& S = detail::Sys();
  if (Wnd ? !detail::Wnd(Wnd) : !Proc) return 0;
  const UINT_PTR Result = S.Timers.Set(Wnd, Id, Elapse, Proc, S.Clock.Now());
  // A window's timer may be number 0; success is still reported nonzero.
  return Result ? Result : 1;
}

bool KillTimer(HWND Wnd, UINT_PTR Id) { return detail::Sys().Timers.Kill(Wnd, Id); }

} // namespace platform
