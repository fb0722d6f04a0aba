#include "platform/core/ResourceStrings.h"

#include <mutex>
#include <unordered_map>

namespace platform {
namespace {

struct TStringTable {
  std::mutex Lock;
  std::unordered_map<int, std::string> Texts;
};

// Built on first use, so units may register from their static initialisers.
TStringTable& Table() {
  static TStringTable Instance;
  return Instance;
}

} // namespace

void RegisterStringTable(std::span<const TStringTableEntry> Entries) {
  auto& T = Table();
  std::lock_guard Guard(T.Lock);
  for (const auto& E : Entries) T.Texts[E.Ident] = E.Text;
}

std::string LoadStr(int Ident) {
  auto& T = Table();
  std::lock_guard Guard(T.Lock);
  auto It = T.Texts.find(Ident);
  return It == T.Texts.end() ? std::string() : It->second;
}

std::string TResString::Load() const { return LoadStr(Ident); }

} // namespace platform
