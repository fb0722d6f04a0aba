/*
 * Keeps the watchers of messages in one shared list, Spies, each under an id of its own. A
 * TMessageRecorder enters a hook there when built and takes it out when destroyed. In between it
 * logs the entries it is handed, and its queries read that log in order of arrival.
 */
#include "platform/window/MessageSpy.h"

#include "platform/window/detail/SystemInstance.h"

#include <algorithm>

namespace platform {

int AddMessageHook(HWND Wnd, TMessageHook Hook) {
  detail::TWindowSystem& S = detail::Sys();
  const int Id = S.NextSpyId++;
  S.Spies.push_back({Id, Wnd, std::move(Hook)});
  return Id;
}

void RemoveMessageHook(int Id) {
  std::erase_if(detail::Sys().Spies, [&](const detail::TSpyEntryHook& H) { return H.Id == Id; });
}

TMessageRecorder::TMessageRecorder(HWND Wnd) {
  // The hook holds this object's address, so the recorder must not be copied and has to remove the
  // hook before it dies.
  FHookId = AddMessageHook(Wnd, [this](const TSpyEntry& Entry) { FEntries.push_back(Entry); });
}

TMessageRecorder::~TMessageRecorder() { RemoveMessageHook(FHookId); }

std::vector<UINT> TMessageRecorder::Messages() const {
  std::vector<UINT> Result;
  for (const TSpyEntry& E : FEntries) Result.push_back(E.Msg);
  return Result;
}

std::vector<UINT> TMessageRecorder::Messages(std::initializer_list<UINT> Only) const {
  std::vector<UINT> Result;
  for (const TSpyEntry& E : FEntries)
    if (std::find(Only.begin(), Only.end(), E.Msg) != Only.end()) Result.push_back(E.Msg);
  return Result;
}

std::size_t TMessageRecorder::Count(UINT Msg) const {
  return static_cast<std::size_t>(
      std::count_if(FEntries.begin(), FEntries.end(), [&](const TSpyEntry& E) { return E.Msg == Msg; }));
}

} // namespace platform
