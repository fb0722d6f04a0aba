#pragma once
// The queue of the GUI thread: posted messages, raw input waiting to be
// turned into messages, and the quit request. Paint and timer messages are
// not stored; the loop makes them when nothing else is waiting.

#include "platform/window/WinTypes.h"

#include <deque>
#include <optional>

namespace platform::detail {

struct TInputEvent {
  enum class TKind { MouseMove, MouseButton, MouseWheel, Key, Char };
  TKind Kind = TKind::MouseMove;
  TPoint Pos;      // screen coordinates of the pointer
  UINT Button = 0; // VK_LBUTTON, VK_RBUTTON or VK_MBUTTON
  bool Down = false;
  int WheelDelta = 0;
  UINT Key = 0;        // virtual-key code
  bool Repeat = false; // a key-down while the key was already down
  char32_t Char = 0;   // the character typed (keys: the host's, 0 for none)
  DWORD Time = 0;
};

// Whether a message passes the filter of PeekMessage and GetMessage.
// Wnd: nullptr any window, (HWND)-1 only messages without a window, else
// that window's. Min = Max = 0: any number.
bool PassesFilter(HWND MsgWnd, UINT Msg, HWND Wnd, UINT Min, UINT Max);

class TMessageQueue {
public:
  void Post(const MSG& Msg) { FPosted.push_back(Msg); }
  // The first posted message that passes the filter, taken out if Remove.
  std::optional<MSG> TakePosted(HWND Wnd, UINT Min, UINT Max, bool Remove);
  // Drops what was posted to a window that is gone.
  void DropFor(HWND Wnd);
  bool HasPosted() const { return !FPosted.empty(); }

  void PostInput(const TInputEvent& Event) { FInput.push_back(Event); }
  bool HasInput() const { return !FInput.empty(); }
  const TInputEvent& FrontInput() const { return FInput.front(); }
  void PopInput() { FInput.pop_front(); }

  void PostQuit(int ExitCode);
  bool QuitPending() const { return FQuitPending; }
  int ExitCode() const { return FExitCode; }
  void TakeQuit() { FQuitPending = false; }

  void Clear();

private:
  std::deque<MSG> FPosted;
  std::deque<TInputEvent> FInput;
  bool FQuitPending = false;
  int FExitCode = 0;
};

} // namespace platform::detail
