#include "platform/window/Dispatch.h"

#include "platform/window/detail/Internals.h"
#include "platform/window/detail/SystemInstance.h"

#include <algorithm>

namespace platform {
namespace detail {

void NotifySpies(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam, bool Posted) {
  std::vector<TSpyEntryHook>& Spies = Sys().Spies;
  if (Spies.empty()) return;
  const TSpyEntry Entry{Wnd, Msg, WParam, LParam, Posted};
  // By id, looked up afresh: a hook may remove another (or itself).
  std::vector<int> Ids;
  for (const TSpyEntryHook& H : Spies)
    if (!H.Wnd || H.Wnd == Wnd) Ids.push_back(H.Id);
  for (int Id : Ids) {
    auto It = std::find_if(Spies.begin(), Spies.end(), [&](const TSpyEntryHook& H) { return H.Id == Id; });
    if (It == Spies.end()) continue;
    TMessageHook Hook = It->Hook;
    Hook(Entry);
  }
}

LRESULT Deliver(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam, bool Posted) {
  // The hold keeps the record readable if the procedure destroys it.
  TWindowRecord* Window = detail::Wnd(Wnd);
  if (!Window) return 0;
  const TDispatchHold Hold(*Window);
  if (!Sys().Spies.empty()) NotifySpies(Wnd, Msg, WParam, LParam, Posted);
  WNDPROC Proc = Window->WndProc;
  return Proc ? Proc(Wnd, Msg, WParam, LParam) : 0;
}

} // namespace detail

LRESULT SendMessage(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) {
  return detail::Deliver(Wnd, Msg, WParam, LParam, false);
}

LRESULT CallWindowProc(WNDPROC Proc, HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) {
  // A saved procedure is often called after a handler destroyed the window;
  // it must not run on the dead window's state.
  if (!Proc || (Wnd && !detail::Wnd(Wnd))) return 0;
  return Proc(Wnd, Msg, WParam, LParam);
}

} // namespace platform
