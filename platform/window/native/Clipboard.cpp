/*
 * Keeps the process's text as an optional, so an empty string still counts as text. Setting and
 * emptying change the store before publishing it. Reads go to the host only if Fetch and Owned are
 * both set and Owned answers false; otherwise the store answers.
 */
#include "platform/window/native/Clipboard.h"

namespace platform {
namespace {

std::optional<std::string>& Store() {
  static std::optional<std::string> Text;
  return Text;
}

TClipboardHost& Host() {
  static TClipboardHost H;
  return H;
}

bool HostHasTheText() { return Host().Fetch && Host().Owned && !Host().Owned(); }

} // namespace

void SetClipboardText(const std::string& Text) {
  Store() = Text;
  if (Host().Publish) Host().Publish(Store());
}

std::string GetClipboardText() {
  if (HostHasTheText()) return Host().Fetch().value_or(std::string());
  return Store().value_or(std::string());
}

bool HasClipboardText() {
  if (HostHasTheText()) return Host().Fetch().has_value();
  return Store().has_value();
}

void EmptyClipboard() {
  Store().reset();
  if (Host().Publish) Host().Publish(Store());
}

void SetClipboardHost(TClipboardHost NewHost) { Host() = std::move(NewHost); }

} // namespace platform
