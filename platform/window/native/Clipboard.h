#pragma once
// The clipboard of text that edits cut to, copy to and paste from. Without
// a host it is kept in the process. A host with a system clipboard (the X
// CLIPBOARD selection) is told each text set, so other programs can paste
// it, and is asked for the text when pasting, so text other programs copied
// arrives; a reply it cannot read gives no text (nothing is pasted). Its
// line breaks are the platform's (LF): an edit copies out with LF and
// pastes any kind as its own.

#include <functional>
#include <optional>
#include <string>

namespace platform {

void SetClipboardText(const std::string& Text);
std::string GetClipboardText();
bool HasClipboardText();
void EmptyClipboard();

struct TClipboardHost {
  // The process's text is now the system's (nullopt: emptied).
  std::function<void(const std::optional<std::string>& Text)> Publish;
  // The system clipboard's text; nullopt when there is none or it cannot
  // be read. Called only while another program owns it.
  std::function<std::optional<std::string>()> Fetch;
  // Whether this process still owns the system clipboard.
  std::function<bool()> Owned;
};
// An empty host detaches.
void SetClipboardHost(TClipboardHost Host);

} // namespace platform
