#pragma once
// The clipboard of text that edits cut to, copy to and paste from. It is
// kept in the process for now; a host that has a system clipboard takes
// its place later behind the same calls.

#include <string>

namespace platform {

void SetClipboardText(const std::string& Text);
std::string GetClipboardText();
bool HasClipboardText();
void EmptyClipboard();

} // namespace platform
