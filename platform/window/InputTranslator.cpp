// Raw input into messages, at the moment the loop takes it.
#include "platform/window/Capture.h"
#include "platform/window/Dispatch.h"
#include "platform/window/Focus.h"
#include "platform/window/MessageLoop.h"
#include "platform/window/Messages.h"
#include "platform/window/Styles.h"
#include "platform/window/SystemMetrics.h"
#include "platform/window/VirtualKeys.h"
#include "platform/window/WindowPos.h"
#include "platform/window/detail/Geometry.h"
#include "platform/window/detail/Internals.h"
#include "platform/window/detail/SystemInstance.h"

#include <cstdlib>

namespace platform::detail {
namespace {

using TKind = TInputEvent::TKind;

// A null Wnd means that nobody gets the event. HTERROR in Hit marks a disabled window.
struct TTarget {
  HWND Wnd = nullptr;
  LRESULT Hit = HTNOWHERE;
};

// The window a mouse event is for. Send: ask the window (WM_NCHITTEST),
// else judge by the frame's geometry (a preview sends nothing).
TTarget FindTarget(TPoint Screen, bool Send) {
  // The capture holder is not asked for a hit test; HTCLIENT gives it client messages wherever the
  // pointer is.
  if (HWND C = GetCapture()) return {C, HTCLIENT};
  std::vector<const TWindowRecord*> Excluded;
  for (;;) {
    TWindowRecord* W = WindowAt(Screen, Excluded);
    if (!W) return {};
    const HWND H = W->Handle();
    // WindowAt can return a disabled top-level window, which ends the search here without being
    // asked.
    if (!IsEnabledChain(*W)) return {H, HTERROR};
    const LRESULT Hit = Send ? SendMessage(H, WM_NCHITTEST, 0, PointToLParam(Screen)) : HitTestFrame(*W, Screen);
    // The window may be destroyed while it answers, so its handle is looked up again before the
    // answer is used.
    if (!Wnd(H)) return {};
    if (Hit != HTTRANSPARENT) return {H, Hit};
    // Each transparent window joins the list, so the next search finds the one below it. The loop
    // ends at the latest when WindowAt finds nothing more.
    Excluded.push_back(W);
  }
}

// Reads SyncKeys, so the flags belong to this event's place in the queue and not to input that
// arrived later.
WPARAM MouseKeys() {
  const std::array<BYTE, 256>& K = Sys().Input.SyncKeys;
  WPARAM Result = 0;
  if (K[VK_LBUTTON] & 0x80) Result |= MK_LBUTTON;
  if (K[VK_RBUTTON] & 0x80) Result |= MK_RBUTTON;
  if (K[VK_MBUTTON] & 0x80) Result |= MK_MBUTTON;
  if (K[VK_SHIFT] & 0x80) Result |= MK_SHIFT;
  if (K[VK_CONTROL] & 0x80) Result |= MK_CONTROL;
  return Result;
}

bool KeyDown(UINT Key) { return (Sys().Input.SyncKeys[Key] & 0x80) != 0; }

UINT ButtonDownMsg(UINT Button) {
  switch (Button) {
  case VK_RBUTTON: return WM_RBUTTONDOWN;
  case VK_MBUTTON: return WM_MBUTTONDOWN;
  default: return WM_LBUTTONDOWN;
  }
}

MSG MouseMsg(const TTarget& T, UINT ClientMsg, const TInputEvent& E) {
  MSG M;
  M.hwnd = T.Wnd;
  M.time = E.Time;
  M.pt = E.Pos;
  if (T.Hit == HTCLIENT) {
    TPoint P = E.Pos;
    ScreenToClient(T.Wnd, P);
    M.message = ClientMsg;
    M.wParam = MouseKeys();
    M.lParam = PointToLParam(P);
  } else {
    // Client and frame messages run in the same order, so one offset serves them all:
    // WM_LBUTTONDOWN 0x201 - 0x200 + 0xA0 gives 0xA1, WM_NCLBUTTONDOWN. Frame messages carry the
    // hit code and keep screen coordinates.
    M.message = ClientMsg - WM_MOUSEMOVE + WM_NCMOUSEMOVE;
    M.wParam = static_cast<WPARAM>(T.Hit);
    M.lParam = PointToLParam(E.Pos);
  }
  return M;
}

// A second press of the same button on the same window, soon enough and
// near enough. Client-area double clicks need CS_DBLCLKS; frame ones not.
bool IsDoubleClick(const TInputEvent& E, const TTarget& T) {
  const TClickRecord& L = Sys().Input.LastClick;
  if (!L.Valid || L.Button != E.Button || L.Wnd != T.Wnd) return false;
  // The unsigned difference holds when the tick count wraps: a press at 0xFFFFFFF0 and one at 0x10
  // are 32 ms apart.
  if (static_cast<DWORD>(E.Time - L.Time) > GetDoubleClickTime()) return false;
  // The metric is the full width around the first press, so half of it counts on each side: 4
  // allows a distance of 2.
  if (std::abs(E.Pos.X - L.Pos.X) > GetSystemMetrics(SM_CXDOUBLECLK) / 2) return false;
  if (std::abs(E.Pos.Y - L.Pos.Y) > GetSystemMetrics(SM_CYDOUBLECLK) / 2) return false;
  if (T.Hit != HTCLIENT) return true;
  TWindowRecord* W = Wnd(T.Wnd);
  return W && W->Class && (W->Class->Info.style & CS_DBLCLKS);
}

// Records a press; true when it makes a double click (which then starts
// no new sequence: a third press is a single one again).
bool RecordPress(const TInputEvent& E, const TTarget& T) {
  TClickRecord& L = Sys().Input.LastClick;
  // The old record must be compared before this press overwrites it.
  if (IsDoubleClick(E, T)) {
    L.Valid = false;
    return true;
  }
  L = {true, E.Button, T.Wnd, E.Pos, E.Time};
  return false;
}

void SendSetCursor(HWND Wnd, LRESULT Hit, UINT MouseMsg) {
  SendMessage(Wnd, WM_SETCURSOR, HandleToWParam(Wnd), MAKELPARAM(static_cast<WORD>(Hit), static_cast<WORD>(MouseMsg)));
}

// A press in a top-level window that is not active: asks the window and
// activates; true when the press is to be eaten.
bool MouseActivate(HWND H, LRESULT Hit, UINT Msg) {
  TWindowRecord* W = Wnd(H);
  TWindowRecord* Root = W ? TWindowTable::Root(*W) : nullptr;
  if (!Root || !IsActivatable(*Root) || GetActiveWindow() == Root->Handle()) return false;
  // The handle is taken before the message is sent, because the handler may destroy the window and
  // Root with it. Nothing below touches the record again.
  const HWND R = Root->Handle();
  const LRESULT Answer =
      SendMessage(H, WM_MOUSEACTIVATE, HandleToWParam(R), MAKELPARAM(static_cast<WORD>(Hit), static_cast<WORD>(Msg)));
  // MA_NOACTIVATE falls through both tests: the window stays inactive and the press still arrives.
  if (Answer == MA_ACTIVATE || Answer == MA_ACTIVATEANDEAT) ActivateWindow(R, WA_CLICKACTIVE);
  return Answer == MA_ACTIVATEANDEAT || Answer == MA_NOACTIVATEANDEAT;
}

bool PointerOverClient(HWND H, TPoint Screen) {
  TWindowRecord* W = Wnd(H);
  if (!W || WindowAt(Screen, {}) != W) return false;
  TPoint P = Screen;
  ScreenToClient(H, P);
  TRect Client;
  GetClientRect(H, Client);
  return PtInRect(Client, P);
}

void TrackPointer(TPoint Screen) {
  TInputState& In = Sys().Input;
  if (In.LeaveTracked && !PointerOverClient(In.LeaveTracked, Screen)) {
    const HWND Left = In.LeaveTracked;
    // Cleared before the message is posted, so one request gives one leave. The window has to ask
    // again for the next.
    In.LeaveTracked = nullptr;
    PostMessage(Left, WM_MOUSELEAVE, 0, 0);
  }
  if (In.HoverTracked) {
    // Leaving the client area ends the hover request, while moving out of the rest rectangle just
    // starts its time again from the new place.
    if (!PointerOverClient(In.HoverTracked, Screen))
      StopHover();
    else if (!PtInRect(In.HoverRect, Screen))
      RestartHover(Screen);
  }
}

// With Commit false this is a preview: it sends no message and leaves tracking alone. A scroll bar
// drag takes all moves, so no window gets a WM_MOUSEMOVE meanwhile.
std::optional<MSG> Move(const TInputEvent& E, bool Commit) {
  TWindowSystem& S = Sys();
  if (S.ScrollTracker.Active()) {
    if (Commit) S.ScrollTracker.Move(E.Pos);
    return std::nullopt;
  }
  if (Commit) TrackPointer(E.Pos);
  const TTarget T = FindTarget(E.Pos, Commit);
  if (!T.Wnd) return std::nullopt;
  if (Commit && !GetCapture()) {
    SendSetCursor(T.Wnd, T.Hit, WM_MOUSEMOVE);
    // The WM_SETCURSOR handler may have destroyed the window.
    if (!Wnd(T.Wnd)) return std::nullopt;
  }
  // Comes after WM_SETCURSOR, so a disabled window still gets that message but no move.
  if (T.Hit == HTERROR) return std::nullopt;
  return MouseMsg(T, WM_MOUSEMOVE, E);
}

std::optional<MSG> Button(const TInputEvent& E, bool Commit) {
  TWindowSystem& S = Sys();
  // Done first, so that the MK_ flags of a committed press include its own button and those of a
  // release do not. It also runs during a scroll bar drag, to keep the table right.
  if (Commit) UpdateKeyTable(S.Input.SyncKeys, E.Button, E.Down, false);
  if (S.ScrollTracker.Active()) {
    if (Commit && !E.Down && E.Button == VK_LBUTTON) S.ScrollTracker.Release(E.Pos);
    return std::nullopt;
  }
  const TTarget T = FindTarget(E.Pos, Commit);
  if (!T.Wnd) return std::nullopt;
  const UINT DownMsg = ButtonDownMsg(E.Button);
  // Down, up and double click are consecutive codes for each button: 0x201, 0x202 and 0x203 for
  // the left one.
  const UINT Msg = E.Down ? DownMsg : DownMsg + 1;
  if (!Commit) {
    if (T.Hit == HTERROR) return std::nullopt;
    // IsDoubleClick just reads the click record; RecordPress, which writes it, is kept for the
    // commit.
    return MouseMsg(T, E.Down && IsDoubleClick(E, T) ? DownMsg + 2 : Msg, E);
  }
  bool Eat = false;
  if (E.Down && !GetCapture() && T.Hit != HTERROR) Eat = MouseActivate(T.Wnd, T.Hit, Msg);
  // Capture and handle are tested anew, because the activation handlers may have taken the capture
  // or destroyed the window.
  if (Wnd(T.Wnd) && !GetCapture()) SendSetCursor(T.Wnd, T.Hit, Msg);
  if (!Wnd(T.Wnd) || Eat || T.Hit == HTERROR) return std::nullopt;
  // An eaten press has already returned above, so it is not recorded and cannot be the first half
  // of a double click.
  return MouseMsg(T, E.Down && RecordPress(E, T) ? DownMsg + 2 : Msg, E);
}

// The wheel follows the focus, then the active window, and not the window under the pointer.
std::optional<MSG> Wheel(const TInputEvent& E) {
  HWND Target = GetFocus();
  if (!Target) Target = GetActiveWindow();
  if (!Target) return std::nullopt;
  MSG M;
  M.hwnd = Target;
  M.message = WM_MOUSEWHEEL;
  // The delta goes through SHORT to keep its sign in the high word: -120 becomes 0xFF88.
  M.wParam = MAKEWPARAM(static_cast<WORD>(MouseKeys()), static_cast<WORD>(static_cast<SHORT>(E.WheelDelta)));
  M.lParam = PointToLParam(E.Pos);
  M.time = E.Time;
  M.pt = E.Pos;
  return M;
}

bool IsExtendedKey(UINT Key) {
  switch (Key) {
  case VK_INSERT:
  case VK_DELETE:
  case VK_HOME:
  case VK_END:
  case VK_PRIOR:
  case VK_NEXT:
  case VK_LEFT:
  case VK_RIGHT:
  case VK_UP:
  case VK_DOWN:
  case VK_DIVIDE:
  case VK_NUMLOCK: return true;
  default: return false;
  }
}

// The classic key lParam: repeat count 1, the extended-key bit, the Alt
// context bit, the previous state and the transition.
LPARAM KeyLParam(const TInputEvent& E, bool Alt) {
  DWORD L = 1;
  if (IsExtendedKey(E.Key)) L |= 1u << 24;
  if (Alt) L |= 1u << 29;
  // A release counts as previously down, like a repeat. The Left arrow without Alt gives
  // 0x01000001 when first pressed and 0xC1000001 when released.
  if (!E.Down || E.Repeat) L |= 1u << 30;
  if (!E.Down) L |= 1u << 31;
  return static_cast<LPARAM>(L);
}

std::optional<MSG> Key(const TInputEvent& E, bool Commit) {
  if (Commit) UpdateKeyTable(Sys().Input.SyncKeys, E.Key, E.Down, E.Repeat);
  // A commit has already put this key in the table. A preview has not, so the press of Alt itself
  // is added by hand.
  const bool Alt = Commit ? KeyDown(VK_MENU) : (KeyDown(VK_MENU) || (E.Key == VK_MENU && E.Down));
  // Ctrl with Alt gives plain key messages, except for F10 and Alt, which are system keys in any
  // case.
  bool System = (Alt && !KeyDown(VK_CONTROL)) || E.Key == VK_F10 || E.Key == VK_MENU;
  HWND Target = GetFocus();
  if (!Target) {
    Target = GetActiveWindow();
    System = true;
  }
  if (!Target) return std::nullopt;
  MSG M;
  M.hwnd = Target;
  M.message = System ? (E.Down ? WM_SYSKEYDOWN : WM_SYSKEYUP) : (E.Down ? WM_KEYDOWN : WM_KEYUP);
  M.wParam = E.Key;
  M.lParam = KeyLParam(E, Alt);
  M.time = E.Time;
  M.pt = E.Pos;
  // Carries the host's character along with the key message; 0 when the host gave none.
  M.lPrivate = static_cast<DWORD>(E.Char);
  return M;
}

// Without a focus window the character is dropped; there is no fallback to the active window as
// there is for keys.
std::optional<MSG> Char(const TInputEvent& E) {
  HWND Target = GetFocus();
  if (!Target) return std::nullopt;
  MSG M;
  M.hwnd = Target;
  M.message = WM_CHAR;
  M.wParam = E.Char;
  M.lParam = 1;
  M.time = E.Time;
  M.pt = E.Pos;
  return M;
}

std::optional<MSG> Translate(const TInputEvent& E, bool Commit) {
  switch (E.Kind) {
  case TKind::MouseMove: return Move(E, Commit);
  case TKind::MouseButton: return Button(E, Commit);
  case TKind::MouseWheel: return Wheel(E);
  case TKind::Key: return Key(E, Commit);
  case TKind::Char: return Char(E);
  }
  return std::nullopt;
}

UINT LeftKeyOf(UINT Common) {
  switch (Common) {
  case VK_SHIFT: return VK_LSHIFT;
  case VK_CONTROL: return VK_LCONTROL;
  case VK_MENU: return VK_LMENU;
  default: return 0;
  }
}

// 0x80 is the down bit and 0x01 the toggle, which flips on a fresh press and not on a repeat or a
// release. Starting from 0, press, release, press, release gives 0x81, 0x01, 0x80, 0x00.
void SetKeyBit(std::array<BYTE, 256>& Keys, UINT Key, bool Down, bool Repeat) {
  BYTE& B = Keys[Key];
  if (Down) {
    if (!Repeat && !(B & 0x80)) B ^= 0x01;
    B |= 0x80;
  } else {
    B &= static_cast<BYTE>(~0x80);
  }
}

} // namespace

std::optional<MSG> PreviewInput(const TInputEvent& Event) { return Translate(Event, false); }

std::optional<MSG> CommitInput(const TInputEvent& Event) { return Translate(Event, true); }

UINT CommonKey(UINT Key) {
  switch (Key) {
  case VK_LSHIFT:
  case VK_RSHIFT: return VK_SHIFT;
  case VK_LCONTROL:
  case VK_RCONTROL: return VK_CONTROL;
  case VK_LMENU:
  case VK_RMENU: return VK_MENU;
  default: return Key;
  }
}

void UpdateKeyTable(std::array<BYTE, 256>& Keys, UINT Key, bool Down, bool Repeat) {
  if (Key > 255) return;
  const UINT Common = CommonKey(Key);
  // A common code counts as its left key, so VK_SHIFT also sets VK_LSHIFT. Keys without sides get
  // 0 and need one entry only.
  const UINT Side = Common != Key ? Key : LeftKeyOf(Common);
  if (!Side) {
    SetKeyBit(Keys, Key, Down, Repeat);
    return;
  }
  SetKeyBit(Keys, Side, Down, Repeat);
  // The left and right codes are neighbours. When Left Shift goes up, Other is VK_RSHIFT, and its
  // bit decides whether VK_SHIFT stays down.
  const UINT Other = Side == LeftKeyOf(Common) ? Side + 1 : Side - 1;
  // The common code is down while either side is.
  SetKeyBit(Keys, Common, Down || (Keys[Other] & 0x80), Repeat || (Keys[Common] & 0x80));
}

void RestartHover(TPoint Screen) {
  TWindowSystem& S = Sys();
  TInputState& In = S.Input;
  // The old timer goes first, so that one hover timer at most is running.
  if (In.HoverTimer) S.Timers.KillInternal(In.HoverTimer);
  const int Half = GetSystemMetrics(SM_CXDOUBLECLK) / 2;
  // PtInRect leaves out the right and bottom edges, hence the + 1: a metric of 4 covers the 5
  // pixels from X - 2 to X + 2.
  In.HoverRect = {Screen.X - Half, Screen.Y - Half, Screen.X + Half + 1, Screen.Y + Half + 1};
  In.HoverTimer = S.Timers.SetInternal(
      In.HoverTime,
      [] {
        TInputState& State = Sys().Input;
        const HWND H = State.HoverTracked;
        // Ends the request, so H must be read before this. The window may be gone by the time the
        // timer fires, which the next test catches.
        StopHover();
        if (!Wnd(H)) return;
        TPoint P = State.CursorPos;
        ScreenToClient(H, P);
        PostMessage(H, WM_MOUSEHOVER, MouseKeys(), PointToLParam(P));
      },
      S.Clock.Now());
}

void StopHover() {
  TWindowSystem& S = Sys();
  if (S.Input.HoverTimer) S.Timers.KillInternal(S.Input.HoverTimer);
  S.Input.HoverTimer = 0;
  S.Input.HoverTracked = nullptr;
}

} // namespace platform::detail
