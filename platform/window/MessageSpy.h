#pragma once
// Watching the message stream: a hook sees every message sent to a window
// (SendMessage and the system's own sends) and every message dispatched to
// it from the queue, before the window procedure runs. Calls of a saved
// procedure (CallWindowProc) are not seen again.

#include "platform/window/WinTypes.h"

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <vector>

namespace platform {

// Wnd nullptr watches every window. Returns an id for RemoveMessageHook.
int AddMessageHook(HWND Wnd, TMessageHook Hook);
void RemoveMessageHook(int Id);

// Records the messages of one window (or of all) while it lives.
class TMessageRecorder {
public:
  explicit TMessageRecorder(HWND Wnd = nullptr);
  ~TMessageRecorder();
  TMessageRecorder(const TMessageRecorder&) = delete;
  TMessageRecorder& operator=(const TMessageRecorder&) = delete;

  const std::vector<TSpyEntry>& Entries() const { return FEntries; }
  // The message numbers in order; with a list, only those numbers.
  std::vector<UINT> Messages() const;
  std::vector<UINT> Messages(std::initializer_list<UINT> Only) const;
  std::size_t Count(UINT Msg) const;
  void Clear() { FEntries.clear(); }

private:
  int FHookId = 0;
  std::vector<TSpyEntry> FEntries;
};

} // namespace platform
