#include "platform/window/MessageLoop.h"

#include "platform/core/Exceptions.h"
#include "platform/window/Clock.h"
#include "platform/window/KeyState.h"
#include "platform/window/KeyboardLayout.h"
#include "platform/window/Messages.h"
#include "platform/window/VirtualKeys.h"
#include "platform/window/WindowHost.h"
#include "platform/window/detail/Internals.h"
#include "platform/window/detail/SystemInstance.h"

#include <poll.h>

#include <algorithm>
#include <climits>
#include <vector>

namespace platform {
namespace {

using detail::Sys;

const HWND ThreadOnly = reinterpret_cast<HWND>(std::intptr_t(-1));

MSG MakeMsg(HWND Wnd, UINT Message, WPARAM WParam, LPARAM LParam) {
  MSG M;
  M.hwnd = Wnd;
  M.message = Message;
  M.wParam = WParam;
  M.lParam = LParam;
  M.time = GetTickCount();
  GetCursorPos(M.pt);
  return M;
}

// Input waiting at the head of the queue; false when it is not for this
// filter (it then waits, keeping input in order).
bool TakeInput(MSG& Msg, HWND Wnd, UINT Min, UINT Max, bool Remove) {
  detail::TMessageQueue& Q = Sys().Queue;
  while (Q.HasInput()) {
    const detail::TInputEvent Event = Q.FrontInput();
    std::optional<MSG> Preview = detail::PreviewInput(Event);
    if (Preview && !detail::PassesFilter(Preview->hwnd, Preview->message, Wnd, Min, Max)) return false;
    // Input that makes no message (a click on a disabled window) is carried
    // out when first seen, even by a peek: it must not block what follows.
    if (!Remove && Preview) {
      Msg = *Preview;
      return true;
    }
    // Out of the queue before anything is sent: a handler may run a loop.
    Q.PopInput();
    std::optional<MSG> Result = detail::CommitInput(Event);
    if (!Result) continue;
    if (!Remove) {
      // Made a message after all: keep it for the next taker.
      Q.Post(*Result);
      Msg = *Result;
      return true;
    }
    if (!detail::PassesFilter(Result->hwnd, Result->message, Wnd, Min, Max)) {
      Q.Post(*Result);
      return false;
    }
    Msg = *Result;
    return true;
  }
  return false;
}

bool TakePaint(MSG& Msg, HWND Wnd, UINT Min, UINT Max, bool Remove) {
  if (!detail::PassesFilter(nullptr, WM_PAINT, nullptr, Min, Max) || Wnd == ThreadOnly) return false;
  while (detail::TWindowRecord* W = detail::NextWindowToPaint(Wnd)) {
    if (W->Update.IsEmpty()) {
      // Only the frame is due: drawn now, no WM_PAINT.
      if (!Remove) return false;
      detail::PaintFrameIfDue(*W);
      continue;
    }
    if (Remove) detail::PaintFrameIfDue(*W);
    if (!W->Alive) continue;
    Msg = MakeMsg(W->Handle(), WM_PAINT, 0, 0);
    return true;
  }
  return false;
}

bool TakeTimer(MSG& Msg, HWND Wnd, UINT Min, UINT Max, bool Remove) {
  detail::TWindowSystem& S = Sys();
  for (;;) {
    const std::uint64_t Now = S.Clock.Now();
    const detail::TTimer* T = S.Timers.NextDue(Now, [&](const detail::TTimer& Candidate) {
      if (Candidate.Internal) return Remove;
      return detail::PassesFilter(Candidate.Wnd, WM_TIMER, Wnd, Min, Max);
    });
    if (!T) return false;
    if (T->Internal) {
      // The system's own timers run in place and make no message.
      std::function<void()> Callback = T->Internal;
      S.Timers.Rearm(nullptr, T->Id, Now);
      Callback();
      continue;
    }
    Msg = MakeMsg(T->Wnd, WM_TIMER, T->Id, reinterpret_cast<LPARAM>(T->Proc));
    if (Remove) S.Timers.Rearm(T->Wnd, T->Id, Now);
    return true;
  }
}

[[noreturn]] void RaiseWaitForever() {
  throw EInvalidOperation("The message loop would wait forever: nothing is pending, no timer is set and no host "
                          "delivers input");
}

TWindowHost* Host = nullptr;

// One poll over the watched descriptors and the host's connection; runs the
// handlers of those that are ready. TimeoutMs -1 waits without end, 0 only
// looks. True when a handler ran.
bool PollDescriptors(int TimeoutMs) {
  detail::TWindowSystem& S = Sys();
  std::vector<pollfd> Fds;
  Fds.reserve(S.Hooks.Watches.size() + 1);
  for (const detail::TFdWatch& W : S.Hooks.Watches) Fds.push_back({W.Fd, POLLIN, 0});
  const int HostFd = Host ? Host->ConnectionFd() : -1;
  if (HostFd >= 0) Fds.push_back({HostFd, POLLIN, 0});
  // A signal ends the wait early (-1, EINTR): the loop simply looks again.
  if (poll(Fds.data(), Fds.size(), TimeoutMs) <= 0) return false;
  bool Ran = false;
  for (const pollfd& P : Fds) {
    if (!P.revents) continue;
    if (P.fd == HostFd && &P == &Fds.back()) {
      // The host may have been detached by a handler that ran before.
      if (Host && Host->ConnectionFd() == HostFd) {
        Host->ReadConnection();
        Ran = true;
      }
      continue;
    }
    auto& Watches = S.Hooks.Watches;
    auto It = std::find_if(Watches.begin(), Watches.end(), [&](const detail::TFdWatch& W) { return W.Fd == P.fd; });
    // Unwatched by a handler that ran before it.
    if (It == Watches.end()) continue;
    if (P.revents & POLLNVAL) {
      // Closed without being unwatched: it would be ready forever.
      Watches.erase(It);
      continue;
    }
    // A copy: the handler may unwatch itself.
    std::function<void()> Handler = It->OnReadable;
    Handler();
    Ran = true;
  }
  return Ran;
}

int PollTimeout(std::optional<std::uint64_t> WaitMs) {
  if (!WaitMs) return -1;
  return static_cast<int>(std::min<std::uint64_t>(*WaitMs, INT_MAX));
}

// Waits until something may have arrived for a taker with this filter.
void WaitForInput(HWND Wnd, UINT Min, UINT Max) {
  detail::TWindowSystem& S = Sys();
  if (Host && Host->DeliverPending()) return;
  const std::uint64_t Now = S.Clock.Now();
  // The real clock moves on between the look at the queue and now: a
  // timer that has come due meanwhile is not waited past.
  if (!S.Clock.Virtual() && S.Timers.NextDue(Now, [&](const detail::TTimer& T) {
        return T.Internal || detail::PassesFilter(T.Wnd, WM_TIMER, Wnd, Min, Max);
      }))
    return;
  const std::optional<std::uint64_t> Due = S.Timers.EarliestDueAfter(Now);
  if (S.Clock.Virtual()) {
    // Tests never block: what is readable now, else the next timer.
    if (PollDescriptors(0)) return;
    if (Due)
      S.Clock.SetVirtualNow(*Due);
    else if (S.Hooks.Wait)
      S.Hooks.Wait(std::nullopt);
    else
      RaiseWaitForever();
    return;
  }
  std::optional<std::uint64_t> Timeout;
  if (Due) Timeout = *Due - Now;
  if (S.Hooks.Wait) {
    S.Hooks.Wait(Timeout ? std::optional<DWORD>(static_cast<DWORD>(*Timeout)) : std::nullopt);
    return;
  }
  const bool CanArrive = !S.Hooks.Watches.empty() || (Host && Host->ConnectionFd() >= 0);
  if (!Timeout && !CanArrive) RaiseWaitForever();
  PollDescriptors(PollTimeout(Timeout));
}

} // namespace

namespace detail {

void ProcessMessage(MSG& Msg) {
  TMessagePreprocessor Pre = Sys().Hooks.Preprocessor;
  if (Pre && Pre(Msg)) return;
  TranslateMessage(Msg);
  DispatchMessage(Msg);
}

} // namespace detail

bool PostMessage(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) {
  if (Wnd && !detail::Wnd(Wnd)) return false;
  Sys().Queue.Post(MakeMsg(Wnd, Msg, WParam, LParam));
  return true;
}

bool PostThreadMessage(UINT Msg, WPARAM WParam, LPARAM LParam) { return PostMessage(nullptr, Msg, WParam, LParam); }

void PostQuitMessage(int ExitCode) { Sys().Queue.PostQuit(ExitCode); }

bool PeekMessage(MSG& Msg, HWND Wnd, UINT Min, UINT Max, UINT RemoveFlags) {
  detail::TWindowSystem& S = Sys();
  const bool Remove = (RemoveFlags & PM_REMOVE) != 0;
  if (auto Posted = S.Queue.TakePosted(Wnd, Min, Max, Remove)) {
    Msg = *Posted;
    return true;
  }
  if (TakeInput(Msg, Wnd, Min, Max, Remove)) return true;
  // Input that made no message of its own may have posted one (a mouse
  // leave when the pointer went to the desktop).
  if (auto Posted = S.Queue.TakePosted(Wnd, Min, Max, Remove)) {
    Msg = *Posted;
    return true;
  }
  if (S.Queue.QuitPending()) {
    Msg = MakeMsg(nullptr, WM_QUIT, static_cast<WPARAM>(S.Queue.ExitCode()), 0);
    if (Remove) S.Queue.TakeQuit();
    return true;
  }
  if (TakePaint(Msg, Wnd, Min, Max, Remove)) return true;
  return TakeTimer(Msg, Wnd, Min, Max, Remove);
}

bool GetMessage(MSG& Msg, HWND Wnd, UINT Min, UINT Max) {
  while (!PeekMessage(Msg, Wnd, Min, Max, PM_REMOVE)) WaitForInput(Wnd, Min, Max);
  return Msg.message != WM_QUIT;
}

void WaitMessage() {
  MSG Msg;
  if (!PeekMessage(Msg, nullptr, 0, 0, PM_NOREMOVE)) WaitForInput(nullptr, 0, 0);
}

bool TranslateMessage(const MSG& Msg) {
  if (Msg.message != WM_KEYDOWN && Msg.message != WM_SYSKEYDOWN) return false;
  char32_t Char = Msg.lPrivate;
  if (!Char) {
    TKeyModifiers M;
    M.Shift = GetKeyState(VK_SHIFT) < 0;
    M.Ctrl = GetKeyState(VK_CONTROL) < 0;
    M.Alt = GetKeyState(VK_MENU) < 0;
    M.CapsLock = (GetKeyState(VK_CAPITAL) & 1) != 0;
    Char = CharFromKey(static_cast<UINT>(Msg.wParam), M);
  }
  if (!Char) return false;
  const UINT CharMsg = Msg.message == WM_SYSKEYDOWN ? WM_SYSCHAR : WM_CHAR;
  MSG Out = Msg;
  Out.message = CharMsg;
  Out.wParam = Char;
  Out.lPrivate = 0;
  Sys().Queue.Post(Out);
  return true;
}

LRESULT DispatchMessage(const MSG& Msg) {
  detail::TWindowSystem& S = Sys();
  if (Msg.message == WM_TIMER && Msg.lParam) {
    // Only the procedure of a live timer is called: a posted WM_TIMER must
    // not make the system jump to any address it names.
    auto Proc = reinterpret_cast<TIMERPROC>(Msg.lParam);
    if (!S.Timers.HasTimer(Msg.hwnd, Msg.wParam, Proc)) return 0;
    detail::NotifySpies(Msg.hwnd, Msg.message, Msg.wParam, Msg.lParam, true);
    Proc(Msg.hwnd, WM_TIMER, Msg.wParam, GetTickCount());
    return 0;
  }
  if (!Msg.hwnd) return 0;
  if (Msg.message != WM_PAINT) return detail::Deliver(Msg.hwnd, Msg.message, Msg.wParam, Msg.lParam, true);
  detail::TWindowPtr W = detail::WndPtr(Msg.hwnd);
  if (!W) return 0;
  const std::uint64_t Before = W->InvalidateCount;
  LRESULT Result = detail::Deliver(Msg.hwnd, WM_PAINT, Msg.wParam, Msg.lParam, true);
  // A handler that neither painted nor asked for more would be asked again
  // and again; what it left is taken as painted.
  if (W->Alive && W->InvalidateCount == Before) {
    W->Update.Clear();
    W->ErasePending = false;
  }
  return Result;
}

bool PumpMessages() {
  MSG Msg;
  while (PeekMessage(Msg, nullptr, 0, 0, PM_REMOVE)) {
    if (Msg.message == WM_QUIT) {
      // Left for the loop that owns the quit request.
      PostQuitMessage(static_cast<int>(Msg.wParam));
      return false;
    }
    detail::ProcessMessage(Msg);
  }
  if (auto Idle = Sys().Hooks.Idle) Idle();
  return true;
}

void SetMessagePreprocessor(TMessagePreprocessor Preprocessor) { Sys().Hooks.Preprocessor = std::move(Preprocessor); }

void SetIdleHandler(std::function<void()> Idle) { Sys().Hooks.Idle = std::move(Idle); }

void SetMessageWaitHook(TMessageWaitHook Wait) { Sys().Hooks.Wait = std::move(Wait); }

void WatchFd(int Fd, std::function<void()> OnReadable) {
  if (Fd < 0) throw EInvalidOperation("WatchFd needs an open descriptor");
  if (!OnReadable) throw EInvalidOperation("WatchFd needs a handler");
  auto& Watches = Sys().Hooks.Watches;
  for (detail::TFdWatch& W : Watches)
    if (W.Fd == Fd) {
      W.OnReadable = std::move(OnReadable);
      return;
    }
  Watches.push_back({Fd, std::move(OnReadable)});
}

void UnwatchFd(int Fd) {
  std::erase_if(Sys().Hooks.Watches, [&](const detail::TFdWatch& W) { return W.Fd == Fd; });
}

void SetWindowHost(TWindowHost* NewHost) { Host = NewHost; }

TWindowHost* GetWindowHost() { return Host; }

} // namespace platform
