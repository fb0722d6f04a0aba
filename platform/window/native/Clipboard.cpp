#include "platform/window/native/Clipboard.h"

#include <optional>

namespace platform {
namespace {

std::optional<std::string>& Store() {
  static std::optional<std::string> Text;
  return Text;
}

} // namespace

void SetClipboardText(const std::string& Text) { Store() = Text; }
std::string GetClipboardText() { return Store().value_or(std::string()); }
bool HasClipboardText() { return Store().has_value(); }
void EmptyClipboard() { Store().reset(); }

} // namespace platform
