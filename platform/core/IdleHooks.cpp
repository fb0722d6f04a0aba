#include "platform/core/IdleHooks.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace platform {

namespace {

struct THook {
  int Id;
  std::function<void()> Run;
};

struct THooks {
  std::vector<THook> List;
  int NextId = 1;
};

THooks& Hooks() {
  thread_local THooks Instance;
  return Instance;
}

} // namespace

int AddIdleHook(std::function<void()> Hook) {
  THooks& H = Hooks();
  H.List.push_back({H.NextId, std::move(Hook)});
  return H.NextId++;
}

void RemoveIdleHook(int Id) {
  std::erase_if(Hooks().List, [Id](const THook& H) { return H.Id == Id; });
}

void RunIdleHooks() {
  // By id, so a hook that changes the list neither skips nor repeats one.
  std::vector<int> Ids;
  for (const THook& H : Hooks().List) Ids.push_back(H.Id);
  for (int Id : Ids) {
    auto& List = Hooks().List;
    auto It = std::find_if(List.begin(), List.end(), [Id](const THook& H) { return H.Id == Id; });
    if (It == List.end()) continue;
    std::function<void()> Run = It->Run; // the hook may remove itself
    Run();
  }
}

} // namespace platform
