#include "platform/core/Packages.h"

#include <mutex>
#include <string>
#include <utility>

namespace platform {
namespace {

struct TNotifiers {
  std::mutex Lock;
  int NextId = 1;
  std::vector<std::pair<int, TUnitNotifier>> List;
};

TNotifiers& Notifiers() {
  static TNotifiers Instance;
  return Instance;
}

} // namespace

int AddUnitNotifier(TUnitNotifier Notifier) {
  TNotifiers& N = Notifiers();
  std::lock_guard Guard(N.Lock);
  const int Id = N.NextId++;
  N.List.emplace_back(Id, std::move(Notifier));
  return Id;
}

void RemoveUnitNotifier(int Id) {
  TNotifiers& N = Notifiers();
  std::lock_guard Guard(N.Lock);
  std::erase_if(N.List, [Id](const auto& Entry) { return Entry.first == Id; });
}

void NotifyUnit(std::string_view Unit, bool Started) {
  // A copy, so that a notifier may add or remove notifiers; the name is
  // copied too, since it may live in the package that is going away.
  std::vector<std::pair<int, TUnitNotifier>> List;
  {
    TNotifiers& N = Notifiers();
    std::lock_guard Guard(N.Lock);
    List = N.List;
  }
  const std::string Name(Unit);
  for (const auto& Entry : List)
    if (Entry.second) Entry.second(Name, Started);
}

} // namespace platform
